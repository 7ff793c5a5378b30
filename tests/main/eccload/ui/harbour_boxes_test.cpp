// The harbour-standard window's section boxes judged from the window's own layout: every box has a
// kind, and each is typed into as a user types (a click, the whole text replaced, Tab to leave)
// before 「Bishopデータ作成」: a value that models no section stops the export naming its box and
// goes back to the box the stop names, with no data file written; the sound neighbour writes the
// files with no word but the closing message. The caisson sample over the window's defaults, with
// both mound bottoms typed at -14 (its tops and the wall's base stand at -11.5).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/eccload/ui/harbour_dialog.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "main/slope_export/export_input.h"
#include "main/slope_export/kh_trial_export.h"
#include "tests/main/eccload/ui/harbour_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using K = qlv::SbrKind;

struct Typed {
  int box;
  const char* text;
};

// The boxes typed first, then the value under test; named: what the stop holds (nullptr: the
// files are written); focus: the box the window goes back to.
struct Walk {
  std::vector<Typed> before;
  const char* text;
  const char* named;
  int focus;
};

struct BoxWalk {
  K kind;
  std::vector<Walk> walks;
};

constexpr const char* kMound = "捨石下端高がマウンドの天端高または壁体底面高より上";

// Beside the layout of the section boxes, by box.
const std::map<int, BoxWalk> kWalks = {
    {0, {K::width, {{{}, "-1", "法肩幅（港外側）が負の値", 0}, {{}, "0", nullptr, -1}}}},
    {1, {K::slope, {{{}, "-0.5", "捨石法勾配（港外側）が負の値", 1}, {{}, "0", nullptr, -1}}}},
    {2, {K::width, {{{}, "-1", "法肩幅（港内側）が負の値", 2}, {{}, "0", nullptr, -1}}}},
    {3, {K::slope, {{{}, "-0.5", "捨石法勾配（港内側）が負の値", 3}, {{}, "0", nullptr, -1}}}},
    // Below the bottoms the wall stands under its mound; at them a side has no mound under it.
    {4, {K::level, {{{}, "-14.001", kMound, 16}, {{}, "-14", nullptr, -1}}}},
    {5,
     {K::angle,
      {{{}, "90", "基礎捨石 φが範囲", 5},
       {{}, "-1", "基礎捨石 φが範囲", 5},
       {{}, "0", nullptr, -1},
       {{}, "89.999", nullptr, -1}}}},
    {6,
     {K::unit_weight,
      {{{}, "10", "基礎捨石 γ（水中）がγ（飽和）以上", 24}, {{}, "10.001", nullptr, -1}}}},
    // A wet unit weight of 0 is not given, as on the main pages.
    {7,
     {K::unit_weight,
      {{{}, "10", "基礎捨石 γ（水中）がγ（湿潤）以上", 24},
       {{}, "10.001", nullptr, -1},
       {{}, "0", nullptr, -1}}}},
    {8, {K::cohesion, {{{}, "-1", "基礎捨石 基準粘着力が負の値", 8}, {{}, "0", nullptr, -1}}}},
    // The cohesion may fall with depth below its reference level.
    {9, {K::gradient, {{{}, "-1", nullptr, -1}}}},
    {10,
     {K::angle,
      {{{}, "90", "支持層 φが範囲", 10},
       {{}, "-0.001", "支持層 φが範囲", 10},
       {{}, "0", nullptr, -1}}}},
    {11,
     {K::unit_weight,
      {{{}, "10", "支持層 γ（水中）がγ（飽和）以上", 25}, {{}, "10.001", nullptr, -1}}}},
    {12,
     {K::unit_weight,
      {{{}, "9", "支持層 γ（水中）がγ（湿潤）以上", 25}, {{}, "10.001", nullptr, -1}}}},
    {13, {K::cohesion, {{{}, "-1", "支持層 基準粘着力が負の値", 13}, {{}, "0", nullptr, -1}}}},
    {14, {K::gradient, {{{}, "-1", nullptr, -1}}}},
    {15, {K::mound_level, {{{}, "-14.001", kMound, 16}, {{}, "-14", nullptr, -1}}}},
    {16,
     {K::mound_level,
      {{{}, "-11.499", kMound, 16},
       {{}, "-12", nullptr, -1},
       // Cover stones: a top above the wall's base, the bottom still under it. (A bottom at the
       // base's level gives the export no circle centre, which it says in its own words.)
       {{{15, "-10.5"}}, "-11.4", kMound, 16},
       {{{15, "-10.5"}}, "-12", nullptr, -1}}}},
    {17, {K::mound_level, {{{}, "-14.001", kMound, 18}, {{}, "-14", nullptr, -1}}}},
    {18, {K::mound_level, {{{}, "-11.499", kMound, 18}, {{}, "-11.5", nullptr, -1}}}},
    {19, {K::width, {{{}, "-1", "根固ブロックB（港外側）が負の値", 19}, {{}, "0", nullptr, -1}}}},
    // A block's height counts only with its width.
    {20,
     {K::height,
      {{{{19, "2"}}, "-1", "根固ブロックH（港外側）が負の値", 20},
       {{{19, "2"}}, "0", nullptr, -1},
       {{}, "-1", nullptr, -1}}}},
    {21, {K::width, {{{}, "-1", "根固ブロックB（港内側）が負の値", 21}, {{}, "0", nullptr, -1}}}},
    {22,
     {K::height,
      {{{{21, "2"}}, "-1", "根固ブロックH（港内側）が負の値", 22},
       {{{21, "2"}}, "0", nullptr, -1},
       {{}, "-1", nullptr, -1}}}},
    // Judged by nothing yet: a concrete block lighter than the water it displaces.
    {23, {K::block_weight, {{{}, "5", nullptr, -1}}}},
    {24,
     {K::unit_weight,
      {{{}, "20", "基礎捨石 γ（水中）がγ（飽和）以上", 24}, {{}, "17.999", nullptr, -1}}}},
    {25,
     {K::unit_weight,
      {{{}, "18", "支持層 γ（水中）がγ（湿潤）以上", 25}, {{}, "17.999", nullptr, -1}}}},
};

int SdwFiles(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    n += e.path().extension() == ".SDW" ? 1 : 0;
  return n;
}

struct Outcome {
  qlv::MessageRecorder msg;
  int files = 0;
  int focus = -1;
};

Outcome TypeAndExport(const Walk& w, int box) {
  Outcome out;
  qlv_test::TempDir dir;
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::ResetProjectData(prj);
  EXPECT_TRUE(qlv::LoadProjectFiles(
      prj, (fs::path(QLV_SOURCE_DIR) / "examples/caisson/ケーソン岸壁-10m.TJ2").string(), out.msg));
  out.msg.entries.clear();
  prj.WorkDir = dir.path().string();
  prj.PrjPath = prj.SidePath = (dir.path() / "岸壁").string();
  prj.SideTitle = "岸壁";
  qlv_test::WriteHarbourResults(dir.path(), 12.0);
  qlv::HarbourCheck chk(dir.path(), prj, out.msg);
  EXPECT_TRUE(chk.Open());
  qlv::frmHarbors win(chk, prj, [&](int i, const qlv::HarbourCheck& h) {
    return qlv::SlopeDataExporter(prj, out.msg).Export(i, qlv::HarbourExportOf(h, prj));
  });
  win.show();
  win.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&win));
  std::vector<Typed> typed = {{16, "-14"}, {18, "-14"}};
  typed.insert(typed.end(), w.before.begin(), w.before.end());
  typed.push_back({box, w.text});
  for (const Typed& t : typed) {
    qlv_test::TypeOver(win.TxtSbr(t.box), t.text);
    QTest::keyClick(win.TxtSbr(t.box), Qt::Key_Tab);
  }
  QTest::mouseClick(win.Command3(0), Qt::LeftButton);
  out.files = SdwFiles(dir.path());
  for (int b = 0; b < qlv::kSbrCnt; ++b)
    if (QApplication::focusWidget() == win.TxtSbr(b))
      out.focus = b;
  win.reject();
  return out;
}

TEST(HarbourBoxes, EverySectionBoxHasAKindAndIsWalked) {
  qlv_test::qt_app();
  for (int b = 0; b < qlv::kSbrCnt; ++b) {
    SCOPED_TRACE(qlv::kSbrFields[b].caption);
    const auto it = kWalks.find(b);
    ASSERT_NE(it, kWalks.end()) << "a box without a walk";
    EXPECT_EQ(it->second.kind, qlv::kSbrKinds[b]);
    bool sound = false;
    for (const Walk& w : it->second.walks) {
      SCOPED_TRACE(w.text);
      const Outcome o = TypeAndExport(w, b);
      ASSERT_EQ(o.msg.entries.size(), 1u);
      const auto& e = o.msg.entries[0];
      if (!w.named) {
        sound = true;
        EXPECT_EQ(e.text, "Bishopデータ(SDW Ver1.0) 作成終了");
        EXPECT_EQ(o.files, 2);
        continue;
      }
      EXPECT_NE(e.text.find(w.named), std::string::npos) << e.text;
      EXPECT_FALSE(e.question);
      EXPECT_EQ(o.files, 0);
      EXPECT_EQ(o.focus, w.focus);
    }
    EXPECT_TRUE(sound) << "no sound value typed";
  }
}

} // namespace
