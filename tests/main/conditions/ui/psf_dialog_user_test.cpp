// The partial-factor dialog as a user types into it and presses "終  了" or "エクスポート": a
// box that holds no factor above 0 is refused with its message and keeps the focus, its sound
// neighbour is stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "main/conditions/ui/conditions_dialogs.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "platform/input_numbers.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_env_var.h"

namespace {

using qlv::PsfGroup;

QPushButton* ButtonOf(QWidget& d, const char* caption) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (plat::from_qstring(b->text()) == caption)
      return b;
  return nullptr;
}

enum Which { Table, Slip, Shallow };

struct Case {
  const char* what;
  Which which;
  int box;
  const char* typed;
  const char* refusal; // the message, or nullptr when the value is stored
  std::function<double(const PsfGroup&)> stored;
};

TEST(PsfDialogUser, BoxesWithoutAFactorAboveZeroAreRefused) {
  qlv_test::qt_app();
  const char* kPhSlide = "部分係数「土圧水平 PH」（永続・滑動）が0以下か数値ではありません。";
  auto ph1 = [](const PsfGroup& g) { return g.PsfPh[1]; };
  const Case cases[] = {
      {"PH 0", Table, 12, "0", kPhSlide, ph1},
      {"PH -1.15", Table, 12, "-1.15", kPhSlide, ph1},
      {"PH cleared", Table, 12, "", kPhSlide, ph1},
      {"PH letters", Table, 12, "abc", kPhSlide, ph1},
      {"PH 0.01", Table, 12, "0.01", nullptr, ph1},
      {"f -0.6", Table, 0, "-0.6",
       "部分係数「摩擦係数  f」（永続・滑動）が0以下か数値ではありません。",
       [](const PsfGroup& g) { return g.PsfMu[1]; }},
      {"f 0.55", Table, 0, "0.55", nullptr, [](const PsfGroup& g) { return g.PsfMu[1]; }},
      {"weight without caption, waves bias 0", Table, 132 + 10, "0",
       "部分係数「単重」（波浪・平均値の偏り）が0以下か数値ではありません。",
       [](const PsfGroup& g) { return g.PsfGamma[3][11]; }},
      {"weight Sand 0.9", Table, 72 + 10, "0.9", nullptr,
       [](const PsfGroup& g) { return g.PsfGamma[2][11]; }},
      {"seismic coefficient 0", Table, 84 + 7, "0",
       "部分係数「照査用震度」（地震・支持力）が0以下か数値ではありません。",
       [](const PsfGroup& g) { return g.PsfKh[8]; }},
      {"slip w' earthquake 0", Slip, 3 * 1 + 1, "0",
       "部分係数「円弧すべり 分割片重量 w'」（地震）が0以下か数値ではありません。",
       [](const PsfGroup& g) { return g.PsfSlip[1][1]; }},
      {"slip w' earthquake 1.1", Slip, 3 * 1 + 1, "1.1", nullptr,
       [](const PsfGroup& g) { return g.PsfSlip[1][1]; }},
      {"sand γR permanent -0.4", Shallow, 0, "-0.4",
       "部分係数「浅い基礎の支持力 砂質土 γR」（永続）が0以下か数値ではありません。",
       [](const PsfGroup& g) { return g.PsfShallowSand[0]; }},
      {"clay γR waves 0.01", Shallow, 5, "0.01", nullptr,
       [](const PsfGroup& g) { return g.PsfShallowClay[2]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto prj = std::make_unique<qlv::Project>();
    qlv::ResetProjectData(*prj);
    const double before = c.stored(*prj);
    qlv::MessageRecorder msg;
    plat::FakeFileDialogs dialogs;
    qlv::FrmPSafetyFactor d(*prj, msg, dialogs);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    QLineEdit* box = c.which == Table  ? d.Txt_Psf(c.box)
                     : c.which == Slip ? d.Txt_PsfS(c.box)
                                       : d.Txt_PsfZ(c.box);
    qlv_test::TypeOver(box, c.typed);
    QTest::mouseClick(ButtonOf(d, "終  了"), Qt::LeftButton);
    QApplication::processEvents();
    if (c.refusal) {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, c.refusal);
      EXPECT_EQ(msg.entries[0].caption, "部分係数設定");
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(box->hasFocus());
      EXPECT_EQ(c.stored(*prj), before);
    } else {
      EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(c.stored(*prj), plat::leading_number(c.typed));
    }
  }
}

// A greyed box is no input: a 0 it shows (from an imported file) is stored without a word. The
// export stores into the project as well, so it refuses what "終  了" refuses, before it asks for
// a file.
TEST(PsfDialogUser, GreyedBoxesPassAndTheExportRefusesToo) {
  qlv_test::qt_app();
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->PsfMu[2] = 0; // column 1 of the friction row is greyed
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  qlv::FrmPSafetyFactor d(*prj, msg, dialogs);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  qlv_test::TypeOver(d.Txt_PsfS(14), "-1");
  QTest::mouseClick(ButtonOf(d, "エクスポート"), Qt::LeftButton);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "部分係数「円弧すべり 構造解析係数 a」（波浪）が0以下か数値ではありません。");
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_DOUBLE_EQ(prj->PsfSlip[4][2], 1.2);
  qlv_test::TypeOver(d.Txt_PsfS(14), "1.3");
  QTest::mouseClick(ButtonOf(d, "終  了"), Qt::LeftButton);
  EXPECT_EQ(msg.entries.size(), 1u);
  EXPECT_FALSE(d.isVisible());
  EXPECT_DOUBLE_EQ(prj->PsfSlip[4][2], 1.3);
  EXPECT_EQ(prj->PsfMu[2], 0);
}

// エクスポート and インポート start in the projects folder, which outlives the program folder a
// rebuild makes anew; without one named by the start script, in the program folder's DATA, where
// the project dialogs start too.
TEST(PsfDialogUser, TheFileDialogsStartInTheProjectsFolder) {
  qlv_test::qt_app();
  qlv_test::TempDir program, projects;
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "projects folder named" : "none named");
    std::optional<qlv_test::ScopedEnvVar> folder;
    if (named)
      folder.emplace(plat::kProjectFolderVariable, projects.path().string());
    else
      folder.emplace(plat::kProjectFolderVariable, std::nullopt);
    auto prj = std::make_unique<qlv::Project>();
    qlv::ResetProjectData(*prj);
    prj->WorkDir = program.path().string();
    qlv::MessageRecorder msg;
    plat::FakeFileDialogs dialogs;
    qlv::FrmPSafetyFactor d(*prj, msg, dialogs);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    dialogs.answers = {std::nullopt, std::nullopt};
    QTest::mouseClick(ButtonOf(d, "エクスポート"), Qt::LeftButton);
    QTest::mouseClick(ButtonOf(d, "インポート"), Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    const std::string want = named ? projects.path().string() : (program.path() / "DATA").string();
    EXPECT_EQ(dialogs.requests[0].initial_dir, want);
    EXPECT_EQ(dialogs.requests[1].initial_dir, want);
    EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  }
}

// The factors the samples ship with are all accepted as they stand.
TEST(PsfDialogUser, SamplesCloseWithoutAWord) {
  qlv_test::qt_app();
  for (const char* sample : {"caisson/ケーソン岸壁-10m.TJ2", "block_wall/三段ブロック岸壁.TJ2",
                             "l_block/L型ブロック岸壁.TJ2", "coverage/総合確認.TJ2"}) {
    SCOPED_TRACE(sample);
    auto prj = std::make_unique<qlv::Project>();
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(*prj, std::string(QLV_EXAMPLES_DIR) + "/" + sample, msg));
    msg.entries.clear();
    plat::FakeFileDialogs dialogs;
    qlv::FrmPSafetyFactor d(*prj, msg, dialogs);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(ButtonOf(d, "終  了"), Qt::LeftButton);
    EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
    EXPECT_FALSE(d.isVisible());
  }
}

} // namespace
