#include "wedge_front/wedge_commands.h"

#include <cerrno>
#include <cstdlib>

#include "platform/file_lookup.h"
#include "platform/write_failure.h"
#include "report_files/wedge_files.h"
#include "wedge_front/wedge_form_check.h"

namespace twq {
namespace {

plat::FileDialogRequest wedge_dialog(const WedgeScreen& s, const WedgeEnv& env, bool save) {
  plat::FileDialogRequest r;
  r.save = save;
  const char* projects = std::getenv(plat::kProjectFolderVariable);
  r.initial_dir = !s.file_dir.empty()     ? s.file_dir.string()
                  : projects && *projects ? std::string(projects)
                                          : env.dir.string();
  r.filters = {{kWedgeFilter, {"*.twq"}}};
  r.must_exist = !save;
  r.confirm_overwrite = save;
  // The dialog asks before replacing the file the name with its extension gives.
  if (save)
    r.default_suffix = "twq";
  return r;
}

// A file the save could not write, named as the calculation's messages name theirs, with the
// reason the system gave.
std::string CannotWriteText(const std::filesystem::path& path, int error) {
  return plat::with_write_failure_reason("[" + path.filename().string() + "]に書き込み出来ません。",
                                         error, path, "\n");
}

// The reader's refusal of a file, with the system's reason where it could not be opened at all.
std::string ReadRefusal(const std::filesystem::path& path, const std::string& problem) {
  const std::string why = plat::read_failure_reason(path);
  return why.empty() ? problem : problem + "\n" + why;
}

} // namespace

std::string LoadWedgeScreen(WedgeScreen& s, const std::filesystem::path& dir) {
  s.in = DefaultWedgeInputs();
  s.result_mode = false;
  const std::filesystem::path dat = plat::find_nocase(dir, wedge::kDatName);
  std::string problem;
  if (plat::path_missing(dat) || ReadWedgeData(dat, s.in, &problem))
    return {};
  std::string text = std::string(kDatUnread) + "\n" + ReadRefusal(dat, problem) + "\n\n";
  const std::filesystem::path aside = plat::aside_name(dat, kAsideTag);
  std::error_code ec;
  std::filesystem::rename(dat, aside, ec);
  if (ec)
    return text + kDatNotKept + "\n" + plat::write_failure_reason(ec.value(), aside);
  return text + kDatKeptAside + "\n " + aside.string();
}

bool RunWedgeCalculation(WedgeScreen& s, const WedgeEnv& env) {
  s.focus = {};
  s.inputs_written = false;
  BuildGroundProfile(s.in, s.profile);
  // Refused before the file is written: the calculation could only call it damaged.
  if (const std::string bad = NonFiniteWedgeItem(s.in, s.profile); !bad.empty()) {
    env.msg.Error(bad, kErrorCaption);
    s.result_mode = false;
    return false;
  }
  // Refused or asked at the form, naming the box or the table row, before the calculation could
  // only name the line of its file.
  for (const WedgeFormFinding& f : CheckWedgeForm(s.in, s.profile)) {
    const bool go_on =
        !f.stop && env.msg.Ask(f.text + "\n" + kGoOn, kFormCaption, qlv::MsgButtons::YesNo,
                               qlv::MsgIcon::None, qlv::MsgAnswer::No) == qlv::MsgAnswer::Yes;
    if (f.stop)
      env.msg.Error(f.text, kErrorCaption);
    if (!go_on) {
      s.result_mode = false;
      s.focus = f.box;
      return false;
    }
  }
  const std::filesystem::path dat = plat::find_nocase(env.dir, wedge::kDatName);
  errno = 0;
  s.inputs_written = WriteWedgeData(dat, s.in, s.profile);
  if (!s.inputs_written) {
    env.msg.Error(
        plat::with_write_failure_reason("[LOMVEX.DAT]がオープンできません。", errno, dat, "\n"),
        kErrorCaption);
    return false;
  }
  // The form takes no command while LOMVEX runs: a second run would rewrite its input.
  qlv::ChildResult r =
      qlv::RunChildProgram({"LOMVEX.EXE", {}}, {}, env.dir, env.children, env.window, env.msg);
  if (!r.started || r.crashed || r.exit_code != 0) {
    std::string text = env.errors ? env.errors->TakeErrorText() : std::string();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.pop_back();
    if (r.started && !r.crashed && r.exit_code == 1 && !text.empty())
      env.msg.Error(text, kErrorCaption);
    s.result_mode = false;
    return false;
  }
  std::optional<WedgeResult> res = ReadWedgeResult(env.dir);
  if (!res) {
    env.msg.Error(kAnsUnreadable, kErrorCaption);
    s.result_mode = false;
    return false;
  }
  s.result = *res;
  s.labels = ResultLabels(s.in, s.result);
  s.result_mode = true;
  return true;
}

void RunWedgePrint(const WedgeEnv& env) {
  if (!plat::exists_nocase(env.dir, wedge::kPdtName)) {
    env.msg.Error(kNoWedgeReport, kErrorCaption);
    return;
  }
  qlv::ChildWaitOptions opt;
  opt.pause_ms = 10;
  qlv::RunChildProgram({"VIEWDYL2.EXE", {"/PDTOPEN", wedge::kPdtName}}, opt, env.dir, env.children,
                       env.window, env.msg);
}

bool OpenWedgeFile(WedgeScreen& s, const WedgeEnv& env) {
  std::optional<std::string> path = env.dialogs.Choose(wedge_dialog(s, env, false));
  if (!path)
    return false;
  s.file_dir = std::filesystem::path(*path).parent_path();
  std::string problem;
  if (ReadWedgeData(std::filesystem::path(*path), s.in, &problem))
    return true;
  env.msg.Error(ReadRefusal(*path, problem) + "\n" + kOpenRefused, kErrorCaption);
  return false;
}

bool SaveWedgeFile(WedgeScreen& s, const WedgeEnv& env) {
  if (const std::string bad = NonFiniteWedgeItem(s.in, s.profile); !bad.empty()) {
    env.msg.Error(bad, kErrorCaption);
    return false;
  }
  const plat::FileDialogRequest request = wedge_dialog(s, env, true);
  std::optional<std::string> path = env.dialogs.Choose(request);
  if (!path)
    return false;
  // A name without the extension would be a file that the open dialog does not list.
  const std::filesystem::path file(plat::with_dialog_extension(*path, request));
  s.file_dir = file.parent_path();
  errno = 0;
  if (WriteWedgeData(file, s.in, s.profile))
    return true;
  env.msg.Error(CannotWriteText(file, errno), kErrorCaption);
  return false;
}

} // namespace twq
