// The floating-stability dialog's number boxes judged from the window's own layout: every number
// box has a kind, and each is typed into as a user types (a click, the whole text replaced, Tab to
// leave) before 計   算: a thickness, height, unit weight, tolerance or pitch below 0 that the
// calculation reads stops naming its box and goes back to it; where the calculation does not read
// the box (no mat laid, no search, the symmetric caisson's ballast) the same value computes, as
// does the sound neighbour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/floating/fu_settings.h"
#include "main/floating/ui/frm_fu.h"
#include "main/project/project_defaults.h"
#include "tests/main/floating/fu_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

struct Counting : qlv::FuDrivers {
  int calls = 0;
  int CalcFloatingSym(int, plat::LineWriter&, const qlv::FuInputs&, qlv::FuResult&,
                      qlv::FuResult& b) override {
    ++calls;
    b = {1, 0.3, 6, 7, 5, 7, 3, 0, 0, 0, 6.5, 0};
    return qlv::kFuStable;
  }
  int CalcFloatingAsym(int, plat::LineWriter&, const qlv::FuInputs&, qlv::FuResult& r) override {
    ++calls;
    r = {1, 0.3, 6, 7, 5, 7, 3, 0, 0, 0, 6.5, 0};
    return qlv::kFuAsymmetric;
  }
};

enum class Kind { thickness, unit_weight, length, height, force, x_position, level };

struct Typed {
  int box;
  const char* text;
};

// Boxes typed first (a load off the centre line makes the caisson asymmetric), then the value
// under test. named: what the message holds (nullptr: calculated with no message).
struct Walk {
  std::vector<Typed> before;
  const char* text;
  const char* named;
  bool question;
};

struct BoxWalk {
  Kind kind;
  std::vector<Walk> walks;
};

const std::vector<Typed> kAsym = {{17, "10"}, {18, "3"}};

// The sample caisson: chambers 11.7 m high, x 0 to 14 from the sea-side edge. Beside the layout of
// the settings file, by box.
const std::map<int, BoxWalk> kWalks = {
    {0,
     {Kind::thickness,
      {{{}, "-0.1", "バラスト材厚さが負の値", false},
       {{}, "0", nullptr, false},
       {kAsym, "12", "バラスト材・安定材の上端がケーソンの内高", false}}}},
    {1,
     {Kind::unit_weight,
      {{kAsym, "-1", "バラスト材単重が負の値", false},
       {kAsym, "0", nullptr, false},
       {{}, "-1", nullptr, false}}}}, // the symmetric calculation places no ballast
    {3,
     {Kind::thickness,
      {
          {{}, "-0.1", "安定材１ 厚さが負の値", false},
          {{}, "0", nullptr, false},
          {{}, "11.702", "バラスト材・安定材の上端がケーソンの内高", false},
          {{}, "11.7", nullptr, false},
      }}},
    {4,
     {Kind::unit_weight, {{{}, "-1", "安定材１ 単重が負の値", false}, {{}, "0", nullptr, false}}}},
    {6,
     {Kind::length,
      {{kAsym, "-0.001", "Gｘ，Cx 許容幅が負の値", false},
       {kAsym, "0", nullptr, false},
       {{}, "-0.001", nullptr, false}}}}, // the symmetric search has no balance to reach
    {7,
     {Kind::length,
      {{{}, "-0.01", "計算ピッチが負の値", false},
       {{}, "0", nullptr, false},
       {{{3, "1"}}, "-0.01", nullptr, false}}}}, // a given stabiliser is not searched
    {8,
     {Kind::thickness,
      {{{{9, "18"}}, "-0.5", "摩擦増大マット厚さが負の値", false},
       {{{9, "18"}}, "0", nullptr, false},
       {{}, "-0.5", nullptr, false}}}}, // a mat of no unit weight is not laid
    {9,
     {Kind::unit_weight,
      {{{{8, "0.5"}}, "-1", "摩擦増大マット単重が負の値", false},
       {{{8, "0.5"}}, "0", nullptr, false},
       {{}, "-1", nullptr, false}}}},
    {10,
     {Kind::thickness, {{{}, "-0.1", "安定材２ 厚さが負の値", false}, {{}, "0", nullptr, false}}}},
    {11,
     {Kind::unit_weight,
      {{{{10, "1"}}, "-1", "安定材２ 単重が負の値", false},
       {{{10, "1"}}, "0", nullptr, false},
       {{}, "-1", nullptr, false}}}}, // no stabiliser 2
    {13, {Kind::height, {{{}, "-0.1", "乾舷許容値が負の値", false}, {{}, "0", nullptr, false}}}},
    {14,
     {Kind::height,
      {{{{15, "12"}}, "-0.1", "据付余裕高許容値が負の値", false},
       {{{15, "12"}}, "0", nullptr, false},
       {{}, "-0.1", nullptr, false}}}}, // no mound depth: the margin is not judged
    {15,
     {Kind::height, {{{}, "-1", "据付時マウンド水深が負の値", false}, {{}, "0", nullptr, false}}}},
    // A negative load lightens the caisson (a float); its y may stand on the caisson or below it.
    {17, {Kind::force, {{{}, "-50", nullptr, false}}}},
    {18,
     {Kind::x_position,
      {{{{17, "100"}}, "50", "任意荷重 重心X (m)", true}, {{{17, "100"}}, "14", nullptr, false}}}},
    {19, {Kind::level, {{{}, "-5", nullptr, false}, {{}, "20", nullptr, false}}}},
};

struct Outcome {
  qlv::MessageRecorder msg;
  int calls = 0;
  int focus = -1;
};

Outcome TypeAndCalc(const Walk& w, int box) {
  Outcome out;
  out.msg.answers = {qlv::MsgAnswer::No};
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  qlv_test::TempDir dir;
  prj->WorkDir = dir.path().string();
  prj->SideTitle = "無題";
  prj->BlkDat[0] = qlv_test::SampleCaisson();
  Counting drv;
  qlv::FrmFU dlg(*prj, drv, out.msg);
  dlg.show();
  dlg.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
  std::vector<Typed> typed = w.before;
  typed.push_back({box, w.text});
  for (const Typed& t : typed) {
    qlv_test::TypeOver(dlg.Box(t.box), t.text);
    QTest::keyClick(dlg.Box(t.box), Qt::Key_Tab);
  }
  QTest::mouseClick(dlg.CalcButton(), Qt::LeftButton);
  out.calls = drv.calls;
  for (int b = 0; b < qlv::kFuBoxCnt; ++b)
    if (QApplication::focusWidget() == dlg.Box(b))
      out.focus = b;
  dlg.reject();
  return out;
}

TEST(FrmFUBoxes, EveryNumberBoxHasAKindAndIsWalked) {
  qlv_test::qt_app();
  for (int b = 0; b < qlv::kFuBoxCnt; ++b) {
    const qlv::FuBoxField& fld = qlv::kFuBoxes[b];
    SCOPED_TRACE(fld.Caption);
    const auto it = kWalks.find(b);
    if (fld.IsName) {
      EXPECT_EQ(it, kWalks.end()) << "a name box has no kind";
      continue;
    }
    ASSERT_NE(it, kWalks.end()) << "a number box without a walk";
    bool sound = false;
    for (const Walk& w : it->second.walks) {
      SCOPED_TRACE(w.text);
      const Outcome o = TypeAndCalc(w, b);
      if (!w.named) {
        sound = true;
        EXPECT_TRUE(o.msg.entries.empty()) << o.msg.entries[0].text;
        EXPECT_EQ(o.calls, 1);
        continue;
      }
      ASSERT_EQ(o.msg.entries.size(), 1u);
      const auto& e = o.msg.entries[0];
      EXPECT_NE(e.text.find(w.named), std::string::npos) << e.text;
      EXPECT_EQ(e.question, w.question);
      EXPECT_EQ(e.caption, "入力確認");
      EXPECT_EQ(o.calls, 0);
      EXPECT_EQ(o.focus, b);
    }
    EXPECT_TRUE(sound) << "no sound value typed";
  }
}

} // namespace
