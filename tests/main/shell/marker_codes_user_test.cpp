// A code whose box shows only with a marker file of the program folder (the seismic coefficient's
// digits, the treatment of the passive resistance, a caisson's lowered partitions, a cellular
// block's side walls), outside its range as a file may hold it. With the marker the project
// opens, a save writes the value back, the check before a run stops naming the box, the box shows
// no choice and keeps the value until the user picks one, which clears the stop. Without the
// marker no box shows the value, and the project is refused naming the line and the code's label.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/caisson/ui/frm_blk_ksn.h"
#include "main/conditions/ui/conditions_dialogs.h"
#include "main/project/marker_boxes.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/codes_user.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace code = eng::code;
namespace fs = std::filesystem;
using qlv::Project;

// The check's lines on codes outside that name `box`.
bool Names(const Project& p, const std::string& box) {
  for (const qlv::CodeFinding& f : qlv::FindOutsideInputCodes(p))
    if (f.line.find(box) != std::string::npos)
      return true;
  return false;
}

// `sample` with `change` made, saved as dir/P; opened by a program without the marker, it is
// refused naming the code's label and the value; with `marker` set in the process state, it opens
// holding `outside`, saves it back untouched, and stops the check naming the page and `box`.
void SavedWithTheValueOutside(const std::string& sample, const qlv_test::ProjectChange& change,
                              const qlv_test::CodeField& field, int outside,
                              const eng::ItemCode& row, const qlv_test::ProjectChange& marker,
                              const std::string& box, const fs::path& dir) {
  auto prj = qlv_test::CoverageSample(sample);
  marker(*prj); // as a program with the marker saves it
  change(*prj);
  field(*prj) = outside;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::SaveProjectFiles(*prj, (dir / "P").string(), qlv::kSaveProject, msg));

  qlv::MessageRecorder refused;
  auto without = std::make_unique<Project>();
  EXPECT_FALSE(qlv::LoadProjectFiles(*without, (dir / "P.TJ2").string(), refused));
  ASSERT_FALSE(refused.entries.empty());
  EXPECT_NE(refused.entries[0].text.find(eng::code_label(row) + " の値 " + std::to_string(outside) +
                                         " が範囲"),
            std::string::npos)
      << refused.entries[0].text;

  auto opened = std::make_unique<Project>();
  marker(*opened);
  qlv::MessageRecorder quiet;
  ASSERT_TRUE(qlv::LoadProjectFiles(*opened, (dir / "P.TJ2").string(), quiet))
      << quiet.entries.front().text;
  EXPECT_EQ(field(*opened), outside);
  ASSERT_TRUE(qlv::SaveProjectFiles(*opened, (dir / "Q").string(), qlv::kSaveProject, quiet));
  auto again = std::make_unique<Project>();
  marker(*again);
  ASSERT_TRUE(qlv::LoadProjectFiles(*again, (dir / "Q.TJ2").string(), quiet));
  EXPECT_EQ(field(*again), outside);

  const std::string stops = qlv_test::CheckStops(*opened);
  EXPECT_NE(stops.find(std::string(row.page) + ": 次の値は設定できません。"), std::string::npos)
      << stops;
  EXPECT_NE(stops.find(box + " = " + std::to_string(outside) + "  （"), std::string::npos) << stops;
}

TEST(MarkerCodesUser, TheDigitsOfTheSeismicCoefficientOpenWithTheMarkerAndAPickMendsThem) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  const qlv_test::CodeField digits = qlv_test::Member<&Project::JknKhDigits>();
  for (int outside : {1, 4}) {
    SCOPED_TRACE(outside);
    SavedWithTheValueOutside(
        "coverage/総合確認.TJ2", [](Project&) {}, digits, outside, code::kh_digits,
        [](Project& p) { p.KhTrialAvail = -1; }, qlv::marker_box::kh_digits, dir.path());

    qlv_test::SampleWindow s(qlv_test::ProjectFiles{dir.path() / "P.TJ2"}, {"KH_TRIAL.DAT"});
    ASSERT_EQ(digits(s.prj()), outside);
    // Page 0, the tab that shows the frame, as the user clicks through it.
    auto shown = [&] {
      QTabWidget* page = s.open_page(0);
      EXPECT_NE(page, nullptr);
      auto* three = s.window().findChild<QAbstractButton*>("opt_gm1(26)");
      EXPECT_NE(three, nullptr);
      if (page && three)
        qlv_test::reveal(three);
      return three;
    };
    QAbstractButton* three = shown();
    ASSERT_NE(three, nullptr);
    ASSERT_TRUE(three->isVisible());
    EXPECT_FALSE(three->isChecked());
    EXPECT_FALSE(s.window().findChild<QAbstractButton*>("opt_gm1(25)")->isChecked());
    s.open_page(5);
    EXPECT_EQ(digits(s.prj()), outside);
    EXPECT_TRUE(Names(s.prj(), qlv::marker_box::kh_digits));

    three = shown();
    QTest::mouseClick(three, Qt::LeftButton, {}, QPoint(6, three->height() / 2));
    s.open_page(5);
    EXPECT_EQ(digits(s.prj()), 3);
    EXPECT_FALSE(Names(s.prj(), qlv::marker_box::kh_digits));
  }
}

TEST(MarkerCodesUser, TheTreatmentOfThePassiveResistanceOpensWithTheMarkerAndAPickMendsIt) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  const qlv_test::CodeField mode = qlv_test::Member<&Project::PpMode>();
  SavedWithTheValueOutside(
      "coverage/総合確認.TJ2", [](Project&) {}, mode, 3, code::pp_mode,
      [](Project& p) { p.KntLvRotOn = -1; }, qlv::marker_box::pp_mode, dir.path());

  qlv_test::SampleWindow s(qlv_test::ProjectFiles{dir.path() / "P.TJ2"}, {"KNTLVROT.DAT"});
  ASSERT_EQ(mode(s.prj()), 3);
  // The study-point page shows the dialog's button with the marker.
  s.open_page(5);
  auto* button = s.window().findChild<QAbstractButton*>("Cmd_PpInp");
  ASSERT_NE(button, nullptr);
  qlv_test::reveal(button);
  EXPECT_TRUE(button->isVisible());

  auto modes = [](qlv::FrmInpPp& d) {
    std::vector<QRadioButton*> out;
    for (const char* caption : {"受働抵抗考慮しない", "裏込抵抗式で計算する", "入力値を使用する"})
      for (QRadioButton* b : d.findChildren<QRadioButton*>())
        if (b->text() == QString::fromUtf8(caption))
          out.push_back(b);
    return out;
  };
  auto finish = [](qlv::FrmInpPp& d) {
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("終  了"))
        b->click();
  };
  {
    // None of the three on; 終了 keeps the value for the check.
    qlv::FrmInpPp d(s.prj(), s.msg());
    d.show();
    const std::vector<QRadioButton*> shown = modes(d);
    ASSERT_EQ(shown.size(), 3u);
    for (QRadioButton* b : shown)
      EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
    finish(d);
    EXPECT_EQ(mode(s.prj()), 3);
    EXPECT_TRUE(Names(s.prj(), qlv::marker_box::pp_mode));
  }
  {
    qlv::FrmInpPp d(s.prj(), s.msg());
    d.show();
    QRadioButton* formula = modes(d).at(1);
    QTest::mouseClick(formula, Qt::LeftButton, {}, QPoint(6, formula->height() / 2));
    finish(d);
    EXPECT_EQ(mode(s.prj()), 1);
    EXPECT_FALSE(Names(s.prj(), qlv::marker_box::pp_mode));
  }
}

// The block dialog's codes: a caisson's lowered partitions (its top band on) and a cellular
// block's side walls.
TEST(MarkerCodesUser, ABlockDialogsCodeOpensWithTheMarkerAndAPickMendsIt) {
  qlv_test::qt_app();
  const struct {
    const char* sample;
    int kind;
    const eng::ItemCode* row;
    int qlv::BlkRec::*member;
    int outside;
    void (*change)(qlv::BlkRec&);
    void (*marker)(Project&);
    const char* box;
    std::vector<const char*> buttons;
    int pick; // -1: the sample's own
  } cases[] = {
      // A top band 0.5 high, 0.3 below the caisson's top, widening the walls by 0.1.
      {"caisson/ケーソン岸壁-10m.TJ2",
       qlv::kKindCaisson,
       &code::ksn_hachi_drop,
       &qlv::BlkRec::KsnHachiDrop,
       2,
       [](qlv::BlkRec& b) {
         b.KsnHachiOn = 1;
         b.KsnHachi = {0.5, 0.3, 0.0, 0.1, 0.1};
       },
       [](Project& p) { p.KsnHachiOn = -1; },
       qlv::marker_box::ksn_hachi_drop,
       {"隔壁下げない", "隔壁下げる"},
       1},
      {"coverage/総合確認.TJ2",
       qlv::kKindCellular,
       &code::ksn_side_opt,
       &qlv::BlkRec::KsnSideOpt,
       3,
       [](qlv::BlkRec&) {},
       [](Project& p) { p.KsnSlitOn = -1; },
       qlv::marker_box::ksn_side_opt,
       {"港外・内両方", "港外のみ", "港内のみ"},
       -1},
      {"coverage/総合確認.TJ2",
       qlv::kKindCellular,
       &code::ksn_side_opt,
       &qlv::BlkRec::KsnSideOpt,
       -1,
       [](qlv::BlkRec&) {},
       [](Project& p) { p.KsnSlitOn = -1; },
       qlv::marker_box::ksn_side_opt,
       {"港外・内両方", "港外のみ", "港内のみ"},
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row->name) + " " + std::to_string(c.outside));
    qlv_test::TempDir dir;
    const auto sample = qlv_test::CoverageSample(c.sample);
    const int slot = qlv_test::SlotOf(*sample, c.kind);
    ASSERT_GE(slot, 0);
    const int pick = c.pick >= 0 ? c.pick : sample->BlkDat[slot].*c.member;
    const qlv_test::CodeField field = [&c, slot](Project& p) -> int& {
      return p.BlkDat[slot].*c.member;
    };
    SavedWithTheValueOutside(
        c.sample, [&c, slot](Project& p) { c.change(p.BlkDat[slot]); }, field, c.outside, *c.row,
        c.marker, qlv::check::BlockName(*sample, slot) + " " + c.box, dir.path());

    auto prj = std::make_unique<Project>();
    c.marker(*prj);
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(*prj, (dir.path() / "P.TJ2").string(), msg));
    auto buttons = [&c](qlv::FrmBlkKsn& d) {
      std::vector<QRadioButton*> out;
      for (const char* caption : c.buttons)
        for (QRadioButton* b : d.findChildren<QRadioButton*>())
          if (b->text() == QString::fromUtf8(caption))
            out.push_back(b);
      return out;
    };
    // The page of the dialog that shows the buttons, reached by 次画面.
    auto reach = [](qlv::FrmBlkKsn& d, QRadioButton* b) {
      for (int k = 0; k < 3 && !b->isVisible(); ++k)
        d.Cmd(1)->click();
      return b->isVisible();
    };
    {
      // No button on; 終了 stores the block and keeps the value for the check.
      qlv::FrmBlkKsn d(*prj, msg, {slot, false, 0});
      d.show();
      const std::vector<QRadioButton*> shown = buttons(d);
      ASSERT_EQ(shown.size(), c.buttons.size());
      EXPECT_TRUE(reach(d, shown[0]));
      for (QRadioButton* b : shown)
        EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
      d.Cmd(2)->click();
      EXPECT_TRUE(d.Stored()) << (msg.entries.empty() ? "" : msg.entries.back().text);
      EXPECT_EQ(field(*prj), c.outside);
      EXPECT_TRUE(Names(*prj, c.box));
    }
    {
      qlv::FrmBlkKsn d(*prj, msg, {slot, false, 0});
      d.show();
      QRadioButton* picked = buttons(d).at(static_cast<size_t>(pick));
      ASSERT_TRUE(reach(d, picked));
      QTest::mouseClick(picked, Qt::LeftButton, {}, QPoint(6, picked->height() / 2));
      d.Cmd(2)->click();
      EXPECT_TRUE(d.Stored()) << (msg.entries.empty() ? "" : msg.entries.back().text);
      EXPECT_EQ(field(*prj), pick);
      EXPECT_FALSE(Names(*prj, c.box));
    }
  }
}

} // namespace
