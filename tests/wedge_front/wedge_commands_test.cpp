#include "wedge_front/wedge_commands.h"

#include <gtest/gtest.h>

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/program_folder.h"
#include "tests/wedge_calc/wedge_file_damage.h"

namespace {

using plat::ChildState;
using plat::FakeChildPrograms;

struct FakeErrors : twq::ChildErrorText {
  std::string text;
  std::string TakeErrorText() override {
    std::string t;
    t.swap(text);
    return t;
  }
};

struct Fixture {
  qlv_test::TempDir dir;
  FakeChildPrograms children;
  FakeErrors errors;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  twq::WedgeScreen screen;
  twq::WedgeEnv env() { return {dir.path(), children, &errors, nullptr, msg, dialogs}; }
};

const char* kAns = "57\r\n75.357000\r\n162.360000\r\n3.247038,0.000000\r\n15.000000\r\n";

TEST(WedgeCalculation, OutcomesOfTheRun) {
  struct Case {
    const char* name;
    FakeChildPrograms::Script child;
    bool answer_file;
    std::string stderr_text;
    bool result;
    std::string message; // "" none
    std::string caption;
  } cases[] = {
      {"finished", {true, 2, {ChildState::Exited, 0}}, true, "", true, "", ""},
      {"no result",
       {true, 0, {ChildState::Exited, 1}},
       false,
       "LOMVEX.DAT の内容が正しくありません。\n",
       false,
       "LOMVEX.DAT の内容が正しくありません。",
       "error"},
      {"other code",
       {true, 0, {ChildState::Exited, 3}},
       true,
       "",
       false,
       "LOMVEXが異常終了しました。(終了コード 3)",
       qlv::kAppTitle},
      {"crash",
       {true, 0, {ChildState::Crashed, 11}},
       true,
       "",
       false,
       "LOMVEXが異常終了しました。(シグナル 11 (SIGSEGV) で終了)",
       qlv::kAppTitle},
      {"not started", {false, 0, {}}, true, "", false, "LOMVEXを起動できません。", qlv::kAppTitle},
      {"answer unreadable",
       {true, 0, {ChildState::Exited, 0}},
       false,
       "",
       false,
       twq::kAnsUnreadable,
       "error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.children.scripts.push_back(c.child);
    f.errors.text = c.stderr_text;
    if (c.answer_file)
      qlv_test::write_text(f.dir.path() / "lomvex.ans", kAns); // found without case
    EXPECT_EQ(twq::RunWedgeCalculation(f.screen, f.env()), c.result);
    EXPECT_EQ(f.screen.result_mode, c.result);
    ASSERT_EQ(f.children.calls.size(), 1u);
    EXPECT_EQ(f.children.calls[0].program.filename(), "LOMVEX");
    EXPECT_TRUE(f.children.calls[0].args.empty());
    EXPECT_EQ(f.children.calls[0].work_dir, f.dir.path());
    // The input file is written before the start.
    EXPECT_EQ(plat::read_lines(f.dir.path() / "LOMVEX.DAT").value().size(), 61u);
    if (c.message.empty()) {
      EXPECT_TRUE(f.msg.entries.empty());
      EXPECT_EQ(f.screen.labels[9], "75.357kN/m");
      EXPECT_EQ(f.screen.labels[8], "57°  ");
      continue;
    }
    ASSERT_EQ(f.msg.entries.size(), 1u);
    EXPECT_EQ(f.msg.entries[0].text.substr(0, c.message.size()), c.message);
    EXPECT_EQ(f.msg.entries[0].caption, c.caption);
  }
}

TEST(WedgeCommands, PrintOpenAndSave) {
  unsetenv(plat::kProjectFolderVariable); // the dialogs start in the program folder
  Fixture f;
  qlv_test::write_text(f.dir.path() / "LOMVEX.PDT", "");
  twq::RunWedgePrint(f.env());
  ASSERT_EQ(f.children.calls.size(), 1u);
  EXPECT_EQ(f.children.calls[0].program.filename(), "VIEWDYL2");
  EXPECT_EQ(f.children.calls[0].args, (std::vector<std::string>{"/PDTOPEN", "LOMVEX.PDT"}));

  // Save under a name typed without an extension: the file gets ".twq", which the open dialog
  // lists; then open it again.
  f.screen.in.jk[twq::kJkH] = "7.5";
  const std::string path = (f.dir.path() / "wall").string();
  f.dialogs.answers = {path, path + ".twq", std::nullopt};
  EXPECT_TRUE(twq::SaveWedgeFile(f.screen, f.env()));
  EXPECT_TRUE(std::filesystem::exists(path + ".twq"));
  EXPECT_FALSE(std::filesystem::exists(path));
  const plat::FileDialogRequest& save = f.dialogs.requests[0];
  EXPECT_TRUE(save.save);
  EXPECT_TRUE(save.confirm_overwrite);
  EXPECT_EQ(save.default_suffix, "twq");
  EXPECT_EQ(save.initial_dir, f.dir.path().string());
  ASSERT_EQ(save.filters.size(), 1u);
  EXPECT_EQ(save.filters[0].label, "試行くさびファイル (*.twq)");
  EXPECT_EQ(save.filters[0].patterns, std::vector<std::string>{"*.twq"});

  f.screen.in.jk[twq::kJkH] = "1";
  f.screen.result_mode = true;
  EXPECT_TRUE(twq::OpenWedgeFile(f.screen, f.env()));
  EXPECT_EQ(f.screen.in.jk[twq::kJkH], "7.500");
  EXPECT_TRUE(f.dialogs.requests[1].must_exist);
  EXPECT_TRUE(f.screen.result_mode); // opening changes no mode
  // Cancel: nothing changes, no message.
  EXPECT_FALSE(twq::OpenWedgeFile(f.screen, f.env()));
  EXPECT_TRUE(f.msg.entries.empty());
}

// Engineers put decimals in names: a name with a dot and without ".twq" is saved with it, so
// that 開く, which lists "*.twq" files, finds it and reads it back; a name ending in ".twq" in any
// case is kept.
TEST(WedgeCommands, NameWithADotIsSavedWithTheExtensionOpenLists) {
  unsetenv(plat::kProjectFolderVariable);
  const std::pair<const char*, const char*> names[] = {
      {"H6.5", "H6.5.twq"},
      {"H6", "H6.twq"},
      {"H6.5.twq", "H6.5.twq"},
      {"H6.5.TWQ", "H6.5.TWQ"},
      {"岸壁-6.50m", "岸壁-6.50m.twq"},
      {"H6.5.dat", "H6.5.dat.twq"},
  };
  for (const auto& [typed, saved] : names) {
    SCOPED_TRACE(typed);
    Fixture f;
    f.screen.in.jk[twq::kJkH] = "6.5";
    f.dialogs.answers = {(f.dir.path() / typed).string()};
    ASSERT_TRUE(twq::SaveWedgeFile(f.screen, f.env()));
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(f.dir.path()))
      files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{saved});
    // 開く's list: the saved file matches one of the patterns its dialog shows.
    f.dialogs.answers = {(f.dir.path() / saved).string()};
    f.screen.in.jk[twq::kJkH] = "1";
    ASSERT_TRUE(twq::OpenWedgeFile(f.screen, f.env()));
    const plat::FileDialogRequest& open = f.dialogs.requests.back();
    bool listed = false;
    for (const plat::FileFilter& filter : open.filters) {
      std::istringstream patterns(plat::filter_patterns(filter));
      for (std::string pattern; patterns >> pattern;)
        listed = listed || fnmatch(pattern.c_str(), saved, 0) == 0;
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(f.screen.in.jk[twq::kJkH], "6.500");
  }
}

// A wedge file damaged or cut anywhere is refused naming its line and item, and the problem on
// screen stays as it was, every box and the delta option; its sound neighbours open (an empty
// last line, an end-of-file mark, LF line ends).
TEST(WedgeCommands, ADamagedOrCutFileIsRefusedAndTheScreenStays) {
  Fixture f;
  twq::WedgeInputs typed = twq::DefaultWedgeInputs();
  typed.jk[twq::kJkPhi] = "33.5";
  typed.tkx[4] = "2.25", typed.tky[4] = "-0.75", typed.tkj[4] = "6";
  typed.tkj[19] = "1.5";
  twq::GroundProfile profile;
  twq::BuildGroundProfile(typed, profile);
  const std::filesystem::path file = f.dir.path() / "壁.twq";
  ASSERT_TRUE(twq::WriteWedgeData(file, typed, profile));
  const std::vector<std::string> sound = plat::read_lines(file).value();
  ASSERT_EQ(sound.size(), 61u);

  std::vector<wedge_test::WedgeDamage> damages = wedge_test::wedge_file_damages(sound, "壁.twq", 1);
  auto header = [&](const std::string& line) {
    std::vector<std::string> v = sound;
    v[0] = line;
    return v;
  };
  const std::string not_header =
      "」は試行くさびファイルの見出し「\"Ver\",1」でも数値でもありません。";
  damages.push_back({"header with a value added", header("\"Ver\",1,7"), 1,
                     "壁.twq の 1 行目「\"Ver\",1,7" + not_header});
  damages.push_back(
      {"header damaged", header("\"Ver\"x,1"), 1, "壁.twq の 1 行目「\"Ver\"x,1" + not_header});
  damages.push_back({"header version damaged", header("\"Ver\",1x"), 1,
                     "壁.twq の 1 行目「\"Ver\",1x" + not_header});
  damages.push_back({"empty", {}, 1, "壁.twq は空です。"});
  for (const std::string text : {"nan", "inf", "-1e999", "0x10", ""}) {
    std::vector<std::string> v = sound;
    v[6] = text;
    damages.push_back(
        {"φ " + text, v, 7,
         "壁.twq の 7 行目の内部摩擦角 φ" +
             (text.empty() ? " がありません。" : "「" + text + "」は数値として読めません。")});
  }

  twq::WedgeInputs shown = twq::DefaultWedgeInputs();
  shown.jk[twq::kJkH] = "12.000";
  shown.delta_mode = 1;
  shown.tkj[7] = "8.000";
  for (const wedge_test::WedgeDamage& d : damages) {
    SCOPED_TRACE(d.name);
    qlv_test::write_text(file, d.lines.empty() ? "" : wedge_test::join_crlf(d.lines));
    f.screen.in = shown;
    f.msg.entries.clear();
    f.dialogs.answers = {file.string()};
    EXPECT_FALSE(twq::OpenWedgeFile(f.screen, f.env()));
    ASSERT_EQ(f.msg.entries.size(), 1u);
    const std::string& text = f.msg.entries[0].text;
    const std::string tail = std::string("\n") + twq::kOpenRefused;
    ASSERT_TRUE(text.ends_with(tail)) << text;
    const std::string refusal = text.substr(0, text.size() - tail.size());
    if (!d.expected.empty())
      EXPECT_EQ(refusal, d.expected);
    else
      EXPECT_GE(wedge_test::first_line_named(refusal), d.line) << refusal;
    EXPECT_EQ(f.msg.entries[0].caption, "error");
    EXPECT_EQ(f.screen.in.jk, shown.jk);
    EXPECT_EQ(f.screen.in.delta_mode, shown.delta_mode);
    EXPECT_EQ(f.screen.in.tkx, shown.tkx);
    EXPECT_EQ(f.screen.in.tky, shown.tky);
    EXPECT_EQ(f.screen.in.tkj, shown.tkj);
  }

  std::string lf;
  for (const std::string& l : sound)
    lf += l + "\n";
  for (const std::string& bytes :
       {wedge_test::join_crlf(sound) + "\r\n", wedge_test::join_crlf(sound) + "\x1a", lf}) {
    qlv_test::write_text(file, bytes);
    f.screen.in = shown;
    f.msg.entries.clear();
    f.dialogs.answers = {file.string()};
    EXPECT_TRUE(twq::OpenWedgeFile(f.screen, f.env()));
    EXPECT_TRUE(f.msg.entries.empty());
    EXPECT_EQ(f.screen.in.jk[twq::kJkPhi], "33.500");
    EXPECT_EQ(f.screen.in.delta_mode, 0);
    EXPECT_EQ(f.screen.in.tky[4], "-0.750");
    EXPECT_EQ(f.screen.in.tkj[19], "1.500");
  }
}

} // namespace

namespace {

// 開く of a file that cannot be opened as a file says why beside the reader's refusal (a folder
// chosen; a file without read permission where the tests do not run as root), and the values on
// screen stay; a readable file beside it opens.
TEST(WedgeOpen, AFileThatCannotBeOpenedIsRefusedSayingWhy) {
  Fixture f;
  std::filesystem::create_directories(f.dir.path() / "壁.twq");
  std::vector<std::pair<std::filesystem::path, std::string>> cases = {
      {f.dir.path() / "壁.twq", "ファイルではなくフォルダです。"}};
  const std::filesystem::path locked = f.dir.path() / "鍵.twq";
  qlv_test::write_text(locked, "\"Ver\",1\r\n");
  if (::geteuid() != 0 && ::chmod(locked.c_str(), 0) == 0)
    cases.push_back({locked, "ファイルを読む権限がありません。"});
  f.screen.in.jk[twq::kJkH] = "12.000";
  for (const auto& [file, why] : cases) {
    SCOPED_TRACE(file.filename().string());
    f.msg.entries.clear();
    f.dialogs.answers = {file.string()};
    EXPECT_FALSE(twq::OpenWedgeFile(f.screen, f.env()));
    ASSERT_EQ(f.msg.entries.size(), 1u);
    const std::string& text = f.msg.entries[0].text;
    EXPECT_TRUE(text.starts_with(file.filename().string())) << text;
    EXPECT_NE(text.find("\n" + why + "\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(twq::kOpenRefused)) << text;
    EXPECT_EQ(f.screen.in.jk[twq::kJkH], "12.000");
  }
  twq::GroundProfile p;
  ASSERT_TRUE(twq::WriteWedgeData(f.dir.path() / "開ける.twq", twq::DefaultWedgeInputs(), p));
  f.msg.entries.clear();
  f.dialogs.answers = {(f.dir.path() / "開ける.twq").string()};
  EXPECT_TRUE(twq::OpenWedgeFile(f.screen, f.env()));
  EXPECT_TRUE(f.msg.entries.empty());
  EXPECT_EQ(f.screen.in.jk[twq::kJkH], "5.000");
}

// Values whose profile would reach the wedge file as inf or nan are refused before the file is
// written, naming the item; their finite neighbours run.
TEST(WedgeCalculation, NoNumberReachesTheInputFile) {
  struct Case {
    const char* name;
    std::vector<std::pair<twq::JkBox, const char*>> jk;
    std::vector<std::pair<size_t, const char*>> dx; // ⊿X of surface rows
    const char* message;                            // nullptr: runs
  } cases[] = {
      {"H and α 1e308",
       {{twq::kJkH, "1e308"}, {twq::kJkAlpha, "1e308"}},
       {},
       "土圧作用高 Ｈ と壁面傾斜角 α から求まる壁下端の位置が数値になりません。"
       "データを確認して下さい。"},
      {"H 1e308, α 89.99999999",
       {{twq::kJkH, "1e308"}, {twq::kJkAlpha, "89.99999999"}},
       {},
       "土圧作用高 Ｈ と壁面傾斜角 α から求まる壁下端の位置が数値になりません。"
       "データを確認して下さい。"},
      {"surface running beyond the largest double",
       {},
       {{1, "1.7e308"}, {2, "1.7e308"}},
       "地表面形状 3 行目までの構成点の位置が数値になりません。データを確認して下さい。"},
      {"H 1e308 upright", {{twq::kJkH, "1e308"}, {twq::kJkAlpha, "0"}}, {}, nullptr},
      {"α 89.99999999", {{twq::kJkAlpha, "89.99999999"}}, {}, nullptr},
      {"surface 1.7e308 once", {}, {{1, "1.7e308"}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.screen.in = twq::DefaultWedgeInputs();
    for (const auto& [b, t] : c.jk)
      f.screen.in.jk[b] = t;
    for (const auto& [r, t] : c.dx)
      f.screen.in.tkx[r] = t;
    f.children.scripts.push_back({true, 2, {ChildState::Exited, 0}});
    qlv_test::write_text(f.dir.path() / "lomvex.ans", kAns);
    const bool ran = twq::RunWedgeCalculation(f.screen, f.env());
    if (!c.message) {
      EXPECT_TRUE(ran);
      const std::string dat = qlv_test::read_text(f.dir.path() / "LOMVEX.DAT");
      EXPECT_EQ(dat.find("inf"), std::string::npos);
      EXPECT_EQ(dat.find("nan"), std::string::npos);
      continue;
    }
    EXPECT_FALSE(ran);
    EXPECT_TRUE(f.children.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "LOMVEX.DAT"));
    ASSERT_EQ(f.msg.entries.size(), 1u);
    EXPECT_EQ(f.msg.entries[0].text, c.message);
    EXPECT_EQ(f.msg.entries[0].caption, "error");
  }
}

} // namespace
