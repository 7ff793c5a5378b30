// The straight-slip dialog's boxes judged from the window's own layout: every box has a kind, and
// each box is typed into as a user types (a click, the whole text replaced, Tab to leave) before
// 計算: a value that describes no mound stops naming its box and goes back to the box the check
// names, a factor below 1 asks (No stays, Yes computes), and the sound neighbour computes with no
// word. The harbour side, which the calculation does not read, is judged only by the mound check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/slip/slip_files.h"
#include "main/slip/slip_input_check.h"
#include "main/slip/ui/frm_suberi.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/main/slip/slip_fixture.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using K = qlv::SlipBoxKind;

// One value typed into the box under test. named: what the message must hold (nullptr: the
// calculation runs with no message); focus: the box the dialog goes back to.
struct Typed {
  const char* text;
  const char* named;
  bool question;
  int focus;
};

struct BoxWalk {
  K kind;
  std::vector<Typed> typed;
};

constexpr const char* kMound = "マウンド厚が0.0以下となります。";

// The worked section (slip_fixture.h) under a crown of 3: base -5, sea-side mound -4 to -8,
// slope 1:2, shoulder 3, block 2.5 by 1.5; rubble γ 20 / γ' 10, block 22.6 / 12.5; a normal and a
// seismic row. Beside the boxes of the window, by box.
const std::map<int, BoxWalk> kWalks = {
    {0,
     {K::level,
      {{"3.5", "壁体底面高が天端高より上", false, 0},
       {"3", nullptr, false, -1},
       {"-8", "壁体底面高が捨石下端高（港外側）より上に設定されていません", false, 0},
       {"-7.999", nullptr, false, -1}}}},
    // The harbour side: the mound check alone, which tests it as the Part's dialog does.
    {1, {K::level, {{"-8", kMound, false, 2}, {"-7.999", nullptr, false, -1}}}},
    {2, {K::level, {{"-4", kMound, false, 2}, {"-30", nullptr, false, -1}}}},
    {3, {K::width, {{"-5", nullptr, false, -1}}}},
    {4, {K::slope, {{"-5", nullptr, false, -1}}}},
    {5,
     {K::angle,
      {{"-1", "捨石 φが負の値", false, 5},
       {"0", nullptr, false, -1},
       {"90", "捨石 φ が90度以上", false, 5},
       {"89.999", nullptr, false, -1}}}},
    {6,
     {K::unit_weight,
      {{"10", "捨石 γ’（水中）が捨石 γ（飽和）以上", false, 7}, {"10.001", nullptr, false, -1}}}},
    {7,
     {K::unit_weight,
      {{"20", "捨石 γ’（水中）が捨石 γ（飽和）以上", false, 7},
       {"19.999", nullptr, false, -1},
       {"0", "捨石 γ’（水中）が0以下", false, 7},
       {"0.001", nullptr, false, -1}}}},
    {8,
     {K::seismic,
      {{"-0.1", "設計震度が範囲", false, 8},
       {"0", nullptr, false, -1},
       {"1.001", "設計震度が範囲", false, 8},
       {"1", nullptr, false, -1}}}},
    {9, {K::level, {{"-8", kMound, false, 10}, {"-7.999", nullptr, false, -1}}}},
    {10, {K::level, {{"-4", kMound, false, 10}, {"-8.5", nullptr, false, -1}}}},
    {11, {K::width, {{"-0.5", "法肩幅（港外側）が負の値", false, 11}, {"0", nullptr, false, -1}}}},
    {12,
     {K::slope, {{"-0.5", "捨石法勾配（港外側）が負の値", false, 12}, {"0", nullptr, false, -1}}}},
    {13,
     {K::factor,
      {{"0.99", "安全率（常時）が1.0より小さく", true, 13},
       {"1", nullptr, false, -1},
       {"0", "安全率（常時）が0以下", false, 13}}}},
    {14,
     {K::factor,
      {{"0.99", "安全率（地震時）が1.0より小さく", true, 14},
       {"1", nullptr, false, -1},
       {"-1", "安全率（地震時）が0以下", false, 14}}}},
    {15, {K::width, {{"-5", nullptr, false, -1}}}},
    {16, {K::width, {{"-5", nullptr, false, -1}}}},
    {17,
     {K::width, {{"-1", "根固ブロックB（港外側）が負の値", false, 17}, {"0", nullptr, false, -1}}}},
    {18,
     {K::width, {{"-1", "根固ブロックH（港外側）が負の値", false, 18}, {"0", nullptr, false, -1}}}},
    {19,
     {K::unit_weight,
      {{"12.5", "根固ブロック γ’（水中）が根固ブロック γ（飽和）以上", false, 20},
       {"12.501", nullptr, false, -1}}}},
    {20,
     {K::unit_weight,
      {{"22.6", "根固ブロック γ’（水中）が根固ブロック γ（飽和）以上", false, 20},
       {"22.599", nullptr, false, -1},
       {"-1", "根固ブロック γ’（水中）が0以下", false, 20}}}},
};

struct Outcome {
  qlv::MessageRecorder msg;
  bool calculated = false;
  int focus = -1;
};

// A fresh dialog over the worked inputs (its input file), `text` typed into box k, then 計算.
Outcome TypeAndCalc(int k, const char* text, qlv::MsgAnswer answer) {
  Outcome out;
  out.msg.answers = {answer};
  qlv_test::TempDir dir;
  auto prj = qlv_test::SlipProject(dir.path().string());
  prj->SideTitle = "岸壁";
  prj->SidePath = (dir.path() / "岸壁").string();
  prj->JknTopSw = 1;
  prj->JknTopLv = 3.0;
  qlv_test::write_text(dir.path() / "VNQHSK.DAT", qlv_test::HskText({{0, 0}, {1, 0}}, 0));
  const double worked[qlv::kSblBoxCnt] = {-5, -4, -8,  3,   2, 40, 20,  10,  0.1,  -4,  -8,
                                          3,  2,  1.2, 1.0, 0, 0,  2.5, 1.5, 22.6, 12.5};
  qlv::SblInputFile in;
  for (int b = 0; b < qlv::kSblBoxCnt; ++b)
    in.Box[b] = worked[b];
  in.HasBlocks = true;
  EXPECT_TRUE(qlv::WriteSblInput(qlv::SblInputPath(*prj), in));

  qlv::FrmSuberi w(*prj, -8, out.msg);
  w.show();
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.TxtSbr(9)->text(), "-4.000");
  qlv_test::TypeOver(w.TxtSbr(k), text);
  QTest::keyClick(w.TxtSbr(k), Qt::Key_Tab);
  QTest::mouseClick(w.Command2(), Qt::LeftButton);
  out.calculated = fs::exists(dir.path() / "VNQSBL.DAT");
  for (int b = 0; b < qlv::kSblBoxCnt; ++b)
    if (QApplication::focusWidget() == w.TxtSbr(b))
      out.focus = b;
  w.reject();
  return out;
}

TEST(FrmSuberiBoxes, EveryBoxHasAKindAndIsWalked) {
  qlv_test::qt_app();
  for (int k = 0; k < qlv::kSblBoxCnt; ++k) {
    SCOPED_TRACE(qlv::kSlipBoxes[k].name);
    const auto it = kWalks.find(k);
    ASSERT_NE(it, kWalks.end()) << "a box without a walk";
    EXPECT_EQ(it->second.kind, qlv::kSlipBoxes[k].kind);
    bool sound = false;
    for (const Typed& t : it->second.typed) {
      SCOPED_TRACE(t.text);
      const Outcome o = TypeAndCalc(k, t.text, qlv::MsgAnswer::No);
      if (!t.named) {
        sound = true;
        EXPECT_TRUE(o.msg.entries.empty()) << o.msg.entries[0].text;
        EXPECT_TRUE(o.calculated);
        continue;
      }
      ASSERT_EQ(o.msg.entries.size(), 1u);
      const auto& e = o.msg.entries[0];
      EXPECT_NE(e.text.find(t.named), std::string::npos) << e.text;
      EXPECT_EQ(e.question, t.question);
      EXPECT_EQ(e.caption, "入力確認");
      EXPECT_FALSE(o.calculated);
      EXPECT_EQ(o.focus, t.focus);
      if (t.question) {
        EXPECT_EQ(e.default_button, qlv::MsgAnswer::No);
        const Outcome yes = TypeAndCalc(k, t.text, qlv::MsgAnswer::Yes);
        EXPECT_TRUE(yes.calculated);
        EXPECT_EQ(yes.msg.entries.size(), 1u);
      }
    }
    EXPECT_TRUE(sound) << "no sound value typed";
  }
}

} // namespace
