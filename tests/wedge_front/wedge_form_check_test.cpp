// The trial-wedge form before its calculation: a value outside its item's domain, γ' at or above
// γ with water, and a ground surface that runs back toward the wall or into it are refused in a
// box naming the form's box or table row, and LOMVEX is not started; a surface that drops below
// the heel is asked about, No staying at the form. The values are typed into the boxes.
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/numtext.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"
#include "tests/wedge_calc/ground_shape_cases.h"
#include "wedge_front/ui/form1.h"
#include "wedge_front/wedge_commands.h"
#include "wedge_front/wedge_form_check.h"

namespace {

namespace fs = std::filesystem;

void type_into(plat::TextBox* box, const char* text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(box, &out);
}

struct Typed {
  enum Where { value, dx, dy } where;
  int index;
  const char* text;
};

void type_all(twq::Form1& form, const std::vector<Typed>& typed) {
  for (const Typed& t : typed) {
    const size_t i = static_cast<size_t>(t.index);
    type_into(t.where == Typed::value ? form.txt_jk[i]
              : t.where == Typed::dx  ? form.txt_tkx[i]
                                      : form.txt_tky[i],
              t.text);
  }
}

struct Case {
  const char* name;
  std::vector<Typed> typed;
  std::string message; // the head of the box
  bool question;
};

// The defaults: H 5, α 11.31 (heel at x 1.0), γ 20, γ' 10, Hw 3; the surface rises 2.5 over the
// first 3 m, then runs level.
TEST(WedgeFormCheck, RefusesOrAsksBeforeTheCalculation) {
  qlv_test::qt_app();
  const Case cases[] = {
      {"Kh 1.5",
       {{Typed::value, twq::kJkKh, "1.5"}},
       "水平震度 Ｋh 1.5 が範囲 (0 以上 1 以下) を外れています。",
       false},
      {"γ' 25 with γ 20",
       {{Typed::value, twq::kJkGamma2, "25"}},
       "水中重量 γ’ 25 が空中重量 γ 20 以上です。",
       false},
      {"second row running back",
       {{Typed::dx, 1, "-5"}},
       "地表面形状の 2 行目の⊿X -5.000 が負です。",
       false},
      {"second row overhanging the first",
       {{Typed::dx, 1, "-1"}, {Typed::dy, 1, "2"}},
       "地表面形状の 2 行目の⊿X -1.000 が負です。",
       false},
      // The back face at y -3 lies at x 0.6.
      {"first point inside the wall",
       {{Typed::dx, 0, "0.5"}, {Typed::dy, 0, "-3"}},
       "地表面形状の 1 行目の点 (0.500, -3.000) が壁体の背面より壁側にあります。",
       false},
      // No water: it would stand above the dropped surface, which the form asks about too.
      {"second row dropping below the heel",
       {{Typed::dy, 1, "-9"}, {Typed::value, twq::kJkHw, "0"}},
       "地表面形状の 2 行目の点の高さ -6.500 が壁体下端の高さ -5.000 より下にあります。",
       true},
  };
  for (const Case& c : cases)
    for (const qlv::MsgAnswer answer : {qlv::MsgAnswer::No, qlv::MsgAnswer::Yes}) {
      if (!c.question && answer == qlv::MsgAnswer::Yes)
        continue;
      SCOPED_TRACE(std::string(c.name) + (answer == qlv::MsgAnswer::Yes ? ", Yes" : ""));
      qlv_test::TempDir dir;
      plat::FakeChildPrograms children;
      children.scripts.push_back({true, 0, {plat::ChildState::Exited, 1}});
      qlv::MessageRecorder msg;
      msg.answers = {answer};
      plat::FakeFileDialogs dialogs;
      plat::FakeInstanceLock lock;
      twq::Form1 form(dir.path(), children, nullptr, msg, dialogs);
      ASSERT_TRUE(form.Load(lock));
      type_all(form, c.typed);
      QTest::mouseClick(form.cmd_cal, Qt::LeftButton);
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text.rfind(c.message, 0), 0u) << msg.entries[0].text;
      EXPECT_EQ(msg.entries[0].question, c.question);
      if (c.question) {
        EXPECT_EQ(msg.entries[0].default_button, qlv::MsgAnswer::No);
        EXPECT_EQ(msg.entries[0].caption, twq::kFormCaption);
      } else {
        EXPECT_EQ(msg.entries[0].caption, twq::kErrorCaption);
      }
      const bool runs = answer == qlv::MsgAnswer::Yes;
      EXPECT_EQ(children.calls.size(), runs ? 1u : 0u);
      EXPECT_EQ(fs::exists(dir.path() / "LOMVEX.DAT"), runs);
      EXPECT_TRUE(form.fra_jkn->isVisibleTo(&form));
    }
}

// Values next to the refused ones run: Kh 1.0, γ' just below γ, a vertical step down to the heel
// (without water, which would stand above it).
TEST(WedgeFormCheck, NeighboursRun) {
  qlv_test::qt_app();
  const std::vector<Typed> cases[] = {
      {{Typed::value, twq::kJkKh, "1"}},
      {{Typed::value, twq::kJkGamma2, "19.99"}},
      {{Typed::dx, 1, "0"}, {Typed::dy, 1, "-7.5"}, {Typed::value, twq::kJkHw, "0"}},
  };
  for (const auto& typed : cases) {
    qlv_test::TempDir dir;
    plat::FakeChildPrograms children;
    children.scripts.push_back({true, 0, {plat::ChildState::Exited, 1}});
    qlv::MessageRecorder msg;
    plat::FakeFileDialogs dialogs;
    plat::FakeInstanceLock lock;
    twq::Form1 form(dir.path(), children, nullptr, msg, dialogs);
    ASSERT_TRUE(form.Load(lock));
    type_all(form, typed);
    QTest::mouseClick(form.cmd_cal, Qt::LeftButton);
    EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
    EXPECT_EQ(children.calls.size(), 1u);
  }
}

// Each ground surface of the shared table, judged at the form and by the calculation on the file
// the form writes from the same boxes: the form refuses exactly what the calculation stops on.
TEST(WedgeFormCheck, JudgesTheSurfaceAsTheCalculationDoes) {
  qlv_test::ProgramFolder pf;
  for (const wedge_test::ShapeCase& c : wedge_test::ground_shape_cases()) {
    SCOPED_TRACE(c.name);
    twq::WedgeInputs in = twq::DefaultWedgeInputs();
    for (size_t r = 0; r < twq::kTkRows; ++r) {
      const wedge_test::ShapeRow row = r < c.rows.size() ? c.rows[r] : wedge_test::ShapeRow{};
      in.tkx[r] = plat::fmt("%.3f", row.dx);
      in.tky[r] = plat::fmt("%.3f", row.dy);
      in.tkj[r] = plat::fmt("%.3f", row.q);
    }
    twq::GroundProfile p;
    twq::BuildGroundProfile(in, p);
    // The surface's own findings: a water level above a surface that dips asks besides.
    std::vector<twq::WedgeFormFinding> found = twq::CheckWedgeForm(in, p);
    std::erase_if(found, [](const twq::WedgeFormFinding& f) {
      return f.box.column == twq::WedgeColumn::value && f.box.index == twq::kJkHw;
    });
    if (*c.form) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].text.rfind(c.form, 0), 0u) << found[0].text;
      EXPECT_EQ(found[0].stop, !c.question);
    } else {
      EXPECT_TRUE(found.empty()) << found[0].text;
    }
    ASSERT_TRUE(twq::WriteWedgeData(pf.path() / "LOMVEX.DAT", in, p));
    const qlv_test::RunResult run = qlv_test::run_program(pf.path(), "LOMVEX");
    EXPECT_EQ(run.exit_code, *c.stop ? 1 : 0) << run.err;
    EXPECT_EQ(run.err, *c.stop ? std::string(c.stop) + "\n" : "");
    EXPECT_EQ(!*c.form || c.question, run.exit_code == 0);
  }
}

} // namespace
