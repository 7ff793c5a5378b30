/*
 * Starts the calculation engine as a child program after writing the files it reads into the
 * program folder. Both menu commands go through PrepareRun, where the save prompt, the input check
 * or a failed write can end the command before the engine starts. The ordinary run then removes
 * the trial settings file, while the trial run opens a modal dialog whose KhTrialExecute checks
 * the range and writes that file. KhTrialCancel in the shared Project carries the dialog's outcome
 * back to the waiting command.
 */
#include "main/shell/calc_run.h"

#include <cerrno>
#include <cmath>
#include <system_error>

#include "main/check/input_check.h"
#include "main/check/relation_check.h"
#include "main/project/record_io.h"
#include "main/project/save_project.h"
#include "main/section/section_data.h"
#include "main/shell/commands.h"
#include "main/shell/main_shell.h"
#include "main/shell/page_switch.h"
#include "main/shell/project_commands.h"
#include "main/shell/shell_texts.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"
#include "rules/kh_trial_steps.h"

namespace qlv {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTrialCaption = "震度トライアル";

// Removes every spelling of name from dir; false when one is left.
bool RemoveChecked(const fs::path& dir, const char* name) {
  std::error_code ec;
  // Each pass removes one spelling. The limit of 8 ends the loop when a file cannot be deleted,
  // and the test after it, not ec, decides the result.
  for (int tries = 0; tries < 8 && plat::exists_nocase(dir, name); ++tries)
    fs::remove(plat::find_nocase(dir, name), ec);
  return !plat::exists_nocase(dir, name);
}

bool WriteFileChecked(const fs::path& dir, const char* name, const std::string& bytes,
                      const char* what, UserMessages& msg) {
  const fs::path path = dir / name;
  // Cleared so that the reason added to the warning is not left over from an earlier call.
  errno = 0;
  if (RemoveChecked(dir, name) && plat::write_file_bytes(path, bytes))
    return true;
  msg.Warning(plat::with_write_failure_reason(
      std::string(what) + "に書き込み出来ません。\r\n" + path.string(), errno, path, "\r\n"));
  return false;
}

// Steps 1 to 6 shared by both commands; false when the request ends.
bool PrepareRun(MainShell& sh, MainWindowView& view) {
  if (ConfirmSaveChanges(sh, view) == kCancelled)
    return false;
  return WriteRunInputs(sh.prj(), sh.WorkDir(), sh.ports.msg);
}

ChildResult RunEngine(MainShell& sh, MainWindowView& view) {
  return RunChildProgram({kEngineCommand, {}},
                         {ChildEndRule::ZeroOrOne, 0, true, kWaitingForEngine}, sh.WorkDir(),
                         sh.ports.children, &view, sh.ports.msg);
}

} // namespace

bool WriteRunInputs(Project& prj, const fs::path& work_dir, UserMessages& msg) {
  if (CheckInputData(prj, msg) == 1)
    return false;
  if (!WriteDtPath(work_dir, DataPathBase(prj), msg))
    return false;
  // Comes before the save, so that the CAL files hold the crest level it sets.
  ApplyAutoCrest(prj);
  if (!SaveProjectFiles(prj, "CAL", kSaveWorkDir, msg))
    return false;
  // Comes last, so a failed check or write above returns with the previous results still in place.
  DeleteResultFiles(work_dir, msg);
  return true;
}

bool WriteDtPath(const fs::path& work_dir, const std::string& data_path, UserMessages& msg) {
  // The engine reads the path up to the first line end: a folder named with a line break would
  // send its files into another folder, an empty name make hidden ones.
  if (data_path.find_first_of("\r\n") != std::string::npos) {
    msg.Warning(kDtPathLineBreakText);
    return false;
  }
  // A path ending in a separator has no file name: "data/" stops here, "data/a" goes on.
  if (fs::path(data_path).filename().empty()) {
    msg.Warning(kDtPathNoNameText);
    return false;
  }
  return WriteFileChecked(work_dir, kDtPathFile, data_path + "\r\n",
                          "データパスファイル (DT_PATH) ", msg);
}

bool WriteKhTrialCal(const fs::path& work_dir, double from, double to, double step,
                     UserMessages& msg) {
  RecordWriter w;
  w.Int(1);
  w.EndLine();
  for (double v : {from, to, step}) {
    w.Dbl(v);
    w.EndLine();
  }
  // Tested before WriteFileChecked, which would first remove the file already in place.
  if (!w.ok()) {
    msg.Warning(std::string("震度トライアル設定ファイル (KH_TRIAL.CAL) に書き込み出来ません。") +
                "\r\n" + (work_dir / kKhTrialCalFile).string());
    return false;
  }
  return WriteFileChecked(work_dir, kKhTrialCalFile, w.bytes(),
                          "震度トライアル設定ファイル (KH_TRIAL.CAL) ", msg);
}

void MnuCalCal(MainShell& sh, MainWindowView& view) {
  if (!PrepareRun(sh, view))
    return;
  // Only a trial run may find the settings file.
  sh.prj().KhTrialSw = 0;
  if (!RemoveChecked(sh.WorkDir(), kKhTrialCalFile)) {
    sh.ports.msg.Warning(std::string("ファイルを削除できません。\r\n") +
                         (sh.WorkDir() / kKhTrialCalFile).string());
    return;
  }
  const ChildResult r = RunEngine(sh, view);
  // A failed start, a crash or a code other than 0 opens no results.
  if (r.started && !r.crashed && r.exit_code == 0)
    Kekka(sh, view);
}

void MnuCalCalKh(MainShell& sh, MainWindowView& view) {
  if (!PrepareRun(sh, view))
    return;
  // Stays -1 unless KhTrialExecute succeeds, so closing the dialog, or having none registered,
  // ends the command without the engine. PrepareRun has already dealt with the old results by
  // then.
  sh.prj().KhTrialCancel = -1;
  sh.launcher.Open(DialogId::FrmTrialKh, sh.ports.msg);
  if (sh.prj().KhTrialCancel == -1)
    return;
  RunEngine(sh, view);
}

std::string KhBoxText(double v) {
  return plat::format_number(v, "0.000");
}

// "0.15x" becomes "0.150", and text without a number "0.000".
std::string KhBoxLeft(std::string_view text) {
  return KhBoxText(plat::leading_number(text));
}

bool KhTrialExecute(Project& prj, const fs::path& work_dir, const std::array<std::string, 3>& texts,
                    UserMessages& msg) {
  const double from = plat::leading_number(texts[0]);
  const double to = plat::leading_number(texts[1]);
  const double step = plat::leading_number(texts[2]);
  std::string problem;
  // The steps themselves are not kept: an empty list means the range is refused, with the reason
  // in problem.
  if (eng::kh_trial_steps(from, to, step, &problem).empty()) {
    msg.Show(problem, kTrialCaption, MsgIcon::Warning);
    return false;
  }
  // The trial's steps lie between its two ends: the one farther from 0 bounds the seismic angle.
  if (CheckActiveRangeOfTrial(prj, std::fabs(to) >= std::fabs(from) ? to : from, msg) != 0)
    return false;
  if (!WriteKhTrialCal(work_dir, from, to, step, msg))
    return false;
  // Set only once the file is written, so a refusal above leaves the earlier range and
  // KhTrialCancel unchanged.
  prj.KhTrialFrom = from;
  prj.KhTrialTo = to;
  prj.KhTrialStep = step;
  prj.KhTrialSw = 1;
  prj.KhTrialCancel = 0;
  return true;
}

} // namespace qlv
