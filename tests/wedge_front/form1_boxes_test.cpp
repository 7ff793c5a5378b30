// The trial-wedge form's boxes judged from the form's own layout: the nine value boxes and the
// three columns of every row of the ground-surface table each have a kind, and each box is typed
// into as a user types (a click, the whole text replaced, Tab to leave) before 計算: a value that
// describes no wedge stops naming the box, one that may be real asks (No stays at the form), and
// the form goes back to the box; the sound neighbour starts LOMVEX with no word. Over the
// defaults: H 5 (heel at y -5), α 11.31, γ 20, γ' 10, Hw 3; the surface rises 2.5 over 3 m, then
// runs level 20 m with q 10.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"
#include "wedge_front/ui/form1.h"
#include "wedge_front/wedge_commands.h"

namespace {

using twq::WedgeColumn;

enum class Kind { height, width, angle, unit_weight, level, seismic, dx, dy, q };

struct Typed {
  WedgeColumn column;
  int index;
  const char* text;
};

// Boxes typed first, then the value under test; named: the head of the message (empty: LOMVEX
// starts with no message).
struct Walk {
  std::vector<Typed> before;
  const char* text;
  std::string named;
  bool question;
};

struct BoxWalk {
  WedgeColumn column;
  int index;
  Kind kind;
  std::vector<Walk> walks;
};

std::string RowHead(int r) {
  return "地表面形状の " + std::to_string(r + 1) + " 行目";
}

// The walks of every box of the form, beside its layout.
std::vector<BoxWalk> Walks() {
  std::vector<BoxWalk> w = {
      {WedgeColumn::value,
       twq::kJkH,
       Kind::height,
       {{{}, "0", "土圧作用高 Ｈが0以下", false}, {{}, "10", "", false}}},
      {WedgeColumn::value,
       twq::kJkB,
       Kind::width,
       {{{}, "0", "壁体底面幅 Ｂが0以下", false}, {{}, "0.001", "", false}}},
      {WedgeColumn::value,
       twq::kJkAlpha,
       Kind::angle,
       {{{}, "90", "壁面傾斜角 α 90 が範囲", false},
        {{}, "-65", "壁面傾斜角 α -65 が範囲", false},
        {{}, "-64.999", "", false},
        {{}, "89", "", false}}},
      {WedgeColumn::value,
       twq::kJkDelta,
       Kind::angle,
       {{{}, "-90", "壁面摩擦角 δ -90 が範囲", false}, {{}, "-89.999", "", false}}},
      {WedgeColumn::value,
       twq::kJkPhi,
       Kind::angle,
       {{{}, "90", "内部摩擦角 φ 90 が範囲", false},
        {{}, "-0.001", "内部摩擦角 φ -0.001 が範囲", false},
        {{}, "0", "", false}}},
      {WedgeColumn::value,
       twq::kJkGamma,
       Kind::unit_weight,
       {{{}, "0", "空中重量 γが0以下", false}, {{}, "10.001", "", false}}},
      {WedgeColumn::value,
       twq::kJkGamma2,
       Kind::unit_weight,
       {{{}, "20", "水中重量 γ’ 20 が空中重量 γ 20 以上", false},
        {{}, "0", "水中重量 γ’が0以下", false},
        {{}, "19.999", "", false}}},
      // Water over the wall top: the surface there is under water.
      {WedgeColumn::value,
       twq::kJkHw,
       Kind::level,
       {{{},
         "30",
         "水位WL Ｈｗ 30.000 の水面の高さ 25.000 が地表面の最も低い点の高さ 0.000 "
         "より上にあります。",
         true},
        {{}, "5.001", "水位WL Ｈｗ 5.001 の水面の高さ 0.001", true},
        {{}, "5", "", false},
        {{}, "-1", "", false},
        // The first row ending 2 m below the wall top: water above that point asks, though it
        // stands below the top.
        {{{WedgeColumn::dy, 0, "-2"}},
         "4",
         "水位WL Ｈｗ 4.000 の水面の高さ -1.000 が地表面の最も低い点の高さ -2.000 "
         "より上にあります。",
         true},
        {{{WedgeColumn::dy, 0, "-2"}}, "3", "", false}}},
      {WedgeColumn::value,
       twq::kJkKh,
       Kind::seismic,
       {{{}, "-0.001", "水平震度 Ｋh -0.001 が範囲", false},
        {{}, "1.001", "水平震度 Ｋh 1.001 が範囲", false},
        {{}, "1", "", false}}},
  };
  for (int r = 0; r < static_cast<int>(twq::kTkRows); ++r) {
    const std::string head = RowHead(r);
    // Rows 1 and 2 are used; a row of zeros from row 3 on is skipped until a step is typed.
    const bool used = r < 2;
    const std::string dx_head = head + "の⊿X", dy_head = head + "の点の高さ",
                      q_head = head + "のｑが負の値です。";
    w.push_back({WedgeColumn::dx,
                 r,
                 Kind::dx,
                 {{{}, "-1", dx_head, false}, {{}, used ? "0" : "1", "", false}}});
    w.push_back({WedgeColumn::dy,
                 r,
                 Kind::dy,
                 {{{}, used ? "-9" : "-20", dy_head, true}, {{}, "1", "", false}}});
    std::vector<Walk> q;
    if (used) {
      q = {{{}, "-1", q_head, false}, {{}, "0", "", false}};
    } else {
      // Read only where the row steps across.
      q = {{{{WedgeColumn::dx, r, "1"}}, "-1", q_head, false},
           {{{WedgeColumn::dx, r, "1"}}, "0", "", false},
           {{}, "-1", "", false}};
    }
    w.push_back({WedgeColumn::q, r, Kind::q, q});
  }
  return w;
}

plat::TextBox* BoxOf(twq::Form1& form, WedgeColumn c, int i) {
  const size_t k = static_cast<size_t>(i);
  switch (c) {
  case WedgeColumn::value:
    return form.txt_jk[k];
  case WedgeColumn::dx:
    return form.txt_tkx[k];
  case WedgeColumn::dy:
    return form.txt_tky[k];
  case WedgeColumn::q:
    return form.txt_tkj[k];
  case WedgeColumn::none:
    break;
  }
  return nullptr;
}

struct Outcome {
  qlv::MessageRecorder msg;
  size_t runs = 0;
  bool focused = false;
};

Outcome TypeAndCalc(const BoxWalk& b, const Walk& w) {
  Outcome out;
  out.msg.answers = {qlv::MsgAnswer::No};
  qlv_test::TempDir dir;
  plat::FakeChildPrograms children;
  children.scripts.push_back({true, 0, {plat::ChildState::Exited, 1}});
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(dir.path(), children, nullptr, out.msg, dialogs);
  EXPECT_TRUE(form.Load(lock));
  form.show();
  form.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  std::vector<Typed> typed = w.before;
  typed.push_back({b.column, b.index, w.text});
  for (const Typed& t : typed) {
    plat::TextBox* box = BoxOf(form, t.column, t.index);
    qlv_test::TypeOver(box, t.text);
    QTest::keyClick(box, Qt::Key_Tab);
  }
  QTest::mouseClick(form.cmd_cal, Qt::LeftButton);
  out.runs = children.calls.size();
  out.focused = QApplication::focusWidget() == BoxOf(form, b.column, b.index);
  // Hidden, not closed: a close would ask about the values typed and not calculated.
  form.hide();
  return out;
}

TEST(Form1Boxes, EveryBoxHasAKindAndIsWalked) {
  qlv_test::qt_app();
  const std::vector<BoxWalk> walks = Walks();
  // Every box of the layout once: the value boxes, then three per table row.
  ASSERT_EQ(walks.size(), static_cast<size_t>(twq::kJkBoxes) + 3 * twq::kTkRows);
  for (int i = 0; i < twq::kJkBoxes; ++i)
    EXPECT_EQ(std::count_if(
                  walks.begin(), walks.end(),
                  [i](const BoxWalk& b) { return b.column == WedgeColumn::value && b.index == i; }),
              1)
        << "value box " << i;
  for (const BoxWalk& b : walks) {
    SCOPED_TRACE(std::to_string(static_cast<int>(b.column)) + " " + std::to_string(b.index));
    bool sound = false;
    for (const Walk& w : b.walks) {
      SCOPED_TRACE(w.text);
      const Outcome o = TypeAndCalc(b, w);
      if (w.named.empty()) {
        sound = true;
        EXPECT_TRUE(o.msg.entries.empty()) << o.msg.entries[0].text;
        EXPECT_EQ(o.runs, 1u);
        continue;
      }
      ASSERT_EQ(o.msg.entries.size(), 1u);
      const auto& e = o.msg.entries[0];
      EXPECT_EQ(e.text.rfind(w.named, 0), 0u) << e.text;
      EXPECT_EQ(e.question, w.question);
      EXPECT_EQ(e.caption, w.question ? twq::kFormCaption : twq::kErrorCaption);
      EXPECT_EQ(o.runs, 0u);
      EXPECT_TRUE(o.focused);
    }
    EXPECT_TRUE(sound) << "no sound value typed";
  }
}

} // namespace
