// The floating-stability dialog judges what the user typed before it calculates: a fill that
// rises above the chambers is refused naming its box, a load off the caisson is asked about.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/floating/ui/frm_fu.h"
#include "main/project/project_defaults.h"
#include "tests/main/floating/fu_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {

// Counts the calculations; both report a plain stable state.
struct Counting : qlv::FuDrivers {
  int sym = 0, asym = 0;
  int CalcFloatingSym(int, plat::LineWriter&, const qlv::FuInputs&, qlv::FuResult&,
                      qlv::FuResult& b) override {
    ++sym;
    b = {1, 0.3, 6, 7, 5, 7, 3, 0, 0, 0, 6.5, 0};
    return qlv::kFuStable;
  }
  int CalcFloatingAsym(int, plat::LineWriter&, const qlv::FuInputs&, qlv::FuResult& r) override {
    ++asym;
    r = {1, 0.3, 6, 7, 5, 7, 3, 0, 0, 0, 6.5, 0};
    return qlv::kFuAsymmetric;
  }
};

struct Typed {
  int box;
  const char* text;
};

// The sample caisson: H 12.5 on a slab of 0.8 (chambers 11.7 high), two chambers across, B 12
// with a footing of 1.0 on both sides (x 0 to 14 from the sea-side edge).
TEST(FrmFUInputs, FillAboveTheChambersIsRefusedAndALoadOffTheCaissonAsked) {
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char* refusedBox; // caption named in the refusal; nullptr: none
    bool asks;
    qlv::MsgAnswer answer;
    bool calculated;
  } cases[] = {
      {"stabiliser 15 m in a 12.5 m caisson", {{3, "15"}}, "安定材１ 厚さ (m)", false, {}, false},
      {"stabiliser up to the chambers' top", {{3, "11.7"}}, nullptr, false, {}, true},
      {"stabiliser 2 on stabiliser 1 above the top",
       {{3, "6"}, {10, "6"}},
       "安定材２ 厚さ (m)",
       false,
       {},
       false},
      {"two stabilisers filling the chambers", {{3, "6"}, {10, "5.7"}}, nullptr, false, {}, true},
      // The symmetric calculation places no ballast.
      {"ballast the symmetric calculation leaves out", {{0, "15"}}, nullptr, false, {}, true},
      // A load off the centre line makes it asymmetric: stabiliser 1 lies on the ballast.
      {"stabiliser on the ballast above the top",
       {{0, "8"}, {3, "4"}, {17, "10"}, {18, "3"}},
       "安定材１ 厚さ (m)",
       false,
       {},
       false},
      // Ballast 4 and stabiliser 1 of 4 fit the 11.7 m chambers; stabiliser 2 of 4 on both does
      // not, though on stabiliser 1 alone it would.
      {"stabiliser 2 on ballast and stabiliser 1 above the top",
       {{0, "4"}, {3, "4"}, {10, "4"}, {17, "10"}, {18, "3"}},
       "安定材２ 厚さ (m)",
       false,
       {},
       false},
      {"ballast and both stabilisers filling the chambers",
       {{0, "4"}, {3, "4"}, {10, "3.7"}, {17, "10"}, {18, "3"}},
       nullptr,
       false,
       {},
       true},
      {"ballast alone above the top",
       {{0, "12"}, {17, "10"}, {18, "3"}},
       "バラスト材厚さ (m)",
       false,
       {},
       false},
      {"load at x = 50, answered No",
       {{17, "100"}, {18, "50"}},
       nullptr,
       true,
       qlv::MsgAnswer::No,
       false},
      {"load at x = 50, answered Yes",
       {{17, "100"}, {18, "50"}},
       nullptr,
       true,
       qlv::MsgAnswer::Yes,
       true},
      {"load seaward of the footing",
       {{17, "100"}, {18, "-0.5"}},
       nullptr,
       true,
       qlv::MsgAnswer::No,
       false},
      {"load on the land-side edge", {{17, "100"}, {18, "14"}}, nullptr, false, {}, true},
      {"no load at x = 50", {{17, "0"}, {18, "50"}}, nullptr, false, {}, true},
  };
  qlv_test::qt_app();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto prj = std::make_unique<qlv::Project>();
    qlv::ResetProjectData(*prj);
    qlv_test::TempDir dir;
    prj->WorkDir = dir.path().string();
    prj->SideTitle = "無題";
    prj->BlkDat[0] = qlv_test::SampleCaisson();
    Counting drv;
    qlv::MessageRecorder msg;
    if (c.asks)
      msg.answers.push_back(c.answer);
    qlv::FrmFU dlg(*prj, drv, msg);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (const Typed& t : c.typed) {
      qlv_test::TypeOver(dlg.Box(t.box), t.text);
      QTest::keyClick(dlg.Box(t.box), Qt::Key_Tab);
    }
    QTest::mouseClick(dlg.CalcButton(), Qt::LeftButton);

    EXPECT_EQ(drv.sym + drv.asym, c.calculated ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "22FYJ00.PDT"), c.calculated);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "UNTITLED.KFD"), c.calculated);
    EXPECT_EQ(dlg.ValueLabel(true, 0)->text().isEmpty() &&
                  dlg.ValueLabel(false, 0)->text().isEmpty(),
              !c.calculated);
    const bool told = c.refusedBox || c.asks;
    ASSERT_EQ(msg.entries.size(), told ? 1u : 0u);
    if (!told)
      continue;
    const auto& e = msg.entries[0];
    EXPECT_EQ(e.caption, "入力確認");
    EXPECT_EQ(e.question, c.asks);
    if (c.refusedBox) {
      EXPECT_NE(e.text.find(std::string(c.refusedBox) + "を確認して下さい。"), std::string::npos)
          << e.text;
      EXPECT_NE(e.text.find("11.700"), std::string::npos) << e.text;
    } else {
      EXPECT_NE(e.text.find("任意荷重 重心X (m)"), std::string::npos) << e.text;
      EXPECT_NE(e.text.find("14.000"), std::string::npos) << e.text;
      EXPECT_EQ(e.default_button, qlv::MsgAnswer::No);
    }
  }
}

} // namespace
