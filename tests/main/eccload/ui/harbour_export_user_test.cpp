// The slope-stability export from the harbour-standard window as a user drives it: with the
// window's default levels the mound's bottom (0) lies above its top on both sides, and
// 「Bishopデータ作成」 says so for both sides in one message, with what belongs there (the mound's
// bottom that the ground page gives), and writes no data file; once the bottoms are typed it
// writes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "main/eccload/ui/harbour_dialog.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "main/slope_export/export_input.h"
#include "main/slope_export/kh_trial_export.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/eccload/ui/harbour_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

int SdwFiles(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    n += e.path().extension() == ".SDW" ? 1 : 0;
  return n;
}

struct Typed {
  int box;
  const char* text;
};

TEST(HarbourExportUser, MoundBottomAboveItsTopStopsTheExportNamingTheBox) {
  const struct {
    const char* name;
    std::vector<Typed> typed; // over the window's defaults (tops at the section's lowest level)
    std::vector<const char*> sides; // the bottoms named; none: the files are written
  } cases[] = {
      {"the window's defaults", {}, {"捨石下端高（港外側）", "捨石下端高（港内側）"}},
      {"sea side typed, harbour side left", {{16, "-14"}}, {"捨石下端高（港内側）"}},
      {"both bottoms typed", {{16, "-14"}, {18, "-14"}}, {}},
      {"bottom at the top: a mound of no height", {{16, "-14"}, {18, "-11.5"}}, {}},
      {"cover stones: a top above the wall's base",
       {{15, "-10.5"}, {16, "-14"}, {17, "-10.5"}, {18, "-14"}},
       {}},
      {"bottom just above the top", {{16, "-11.499"}, {18, "-14"}}, {"捨石下端高（港外側）"}},
  };
  qlv_test::qt_app();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir dir;
    auto owner = std::make_unique<qlv::Project>();
    qlv::Project& prj = *owner;
    qlv::ResetProjectData(prj);
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(
        prj, (fs::path(QLV_SOURCE_DIR) / "examples/caisson/ケーソン岸壁-10m.TJ2").string(), msg));
    prj.WorkDir = dir.path().string();
    prj.PrjPath = prj.SidePath = (dir.path() / "岸壁").string();
    prj.SideTitle = "岸壁";
    qlv_test::WriteHarbourResults(dir.path(), 12.0);
    qlv::HarbourCheck chk(dir.path(), prj, msg);
    ASSERT_TRUE(chk.Open());
    ASSERT_EQ(chk.Sbr()[15], "-11.500"); // the tops stand at the section's lowest level
    ASSERT_EQ(chk.Sbr()[16], "0.000");
    // As the main window wires the buttons.
    qlv::frmHarbors w(chk, prj, [&](int i, const qlv::HarbourCheck& h) {
      return qlv::SlopeDataExporter(prj, msg).Export(i, qlv::HarbourExportOf(h, prj));
    });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const Typed& t : c.typed) {
      qlv_test::TypeOver(w.TxtSbr(t.box), t.text);
      QTest::keyClick(w.TxtSbr(t.box), Qt::Key_Tab);
    }
    QTest::mouseClick(w.Command3(0), Qt::LeftButton);
    ASSERT_EQ(msg.entries.size(), 1u);
    const std::string& text = msg.entries[0].text;
    if (!c.sides.empty()) {
      EXPECT_EQ(SdwFiles(dir.path()), 0);
      for (const char* side : {"捨石下端高（港外側）", "捨石下端高（港内側）"}) {
        const bool named =
            std::find(c.sides.begin(), c.sides.end(), std::string(side)) != c.sides.end();
        EXPECT_EQ(text.find(std::string("\r\n  ") + side + " = ") != std::string::npos, named)
            << text;
      }
      // What belongs there: the mound's bottom under the wall, as the ground page gives it
      // (the wall's base -11.5 less the mound's 2.0).
      EXPECT_NE(text.find("捨石下端高にはマウンドの下端の標高（壁体底面より下）"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("A断面 -13.500 （検討点 -11.500 − ＤS1 2.000）"), std::string::npos)
          << text;
    } else {
      EXPECT_EQ(SdwFiles(dir.path()), 2);
      EXPECT_EQ(text, "Bishopデータ(SDW Ver1.0) 作成終了");
    }
  }
}

} // namespace
