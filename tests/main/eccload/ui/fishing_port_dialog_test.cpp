// The fishing-port window and its chart windows offscreen: what the boxes and labels show, the
// finish and cancel commands' files, and pictures of all three windows; the boxes of each row
// judged from their own layout.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <map>

#include "main/eccload/ui/fishing_port_dialog.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

qlv::HskDatRow Row(int case_no, int tpj, double e) {
  qlv::HskDatRow r;
  r.PtNo = case_no;
  r.TpJ = tpj;
  r.V = 100;
  r.H = 20;
  r.B = 10;
  r.E = e;
  r.FAllow = 2.5;
  r.Phi = 45;
  r.JcalSw = 2;
  // A base reaction the ground takes: the engine made the bearing check.
  r.P1 = 100;
  r.P2 = 50;
  r.BDash = 10;
  return r;
}

std::string Text(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w))
    return plat::from_qstring(l->text());
  return plat::from_qstring(static_cast<QLineEdit*>(w)->text());
}

class FishingPortWindow : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    qlv_test::WriteCharts(dir.path());
    qlv::HskDat d;
    d.Rows = {Row(3, 0, 1.5), Row(3, 1, 1.0)};
    plat::write_file_bytes(dir.path() / "VNQHSK.DAT",
                           qlv::FormatHskDat(d, qlv::HskWriter::Harbour));
    fs::create_directories(QLV_TEST_OUTPUT);
  }
  std::string Hsk() { return qlv_test::read_text(dir.path() / "VNQHSK.DAT"); }

  // Box b of row k typed into in a fresh window and left with Tab: the row's box, N and F before
  // and after, and the messages.
  struct Typed {
    std::string box, n, f, n_before, f_before;
    qlv::MessageRecorder msg;
  };
  Typed TypeInto(qlv::FpRowBox b, int k, const char* text) {
    Typed out;
    qlv::FishingPortCheck chk(dir.path(), prj, st, out.msg);
    if (!chk.Open()) {
      ADD_FAILURE() << "the window did not open";
      return out;
    }
    qlv::frmFishingPort w(chk, st);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    out.n_before = Text(w.txtN(k));
    out.f_before = Text(w.lblF(k));
    plat::TextBox* box = w.Box(b, k);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    out.box = Text(box);
    out.n = Text(w.txtN(k));
    out.f = Text(w.lblF(k));
    w.reject();
    return out;
  }

  qlv_test::TempDir dir;
  qlv::Project prj;
  qlv::EccLoadState st;
  qlv::MessageRecorder msg;
};

TEST_F(FishingPortWindow, RowsBoxesAndCommands) {
  qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
  ASSERT_TRUE(chk.Open());
  const std::string before = Hsk();
  {
    qlv::frmFishingPort w(chk, st);
    EXPECT_EQ(Text(w.txtF(0)), "45.0");
    EXPECT_EQ(Text(w.txtN(0)), "100.00"); // 45° chart at |ε| 0.3, tanθ 0.2
    EXPECT_TRUE(w.txtF(1)->isVisibleTo(&w));
    EXPECT_FALSE(w.txtF(2)->isVisibleTo(&w));
    w.txtF(1)->Entered();
    EXPECT_EQ(Text(w.Hint()), "Ｎ値を求めるφを入力してください(通常の値より 5ﾟ大きい値)");
    w.txtF(1)->setText("33");
    w.txtF(1)->Left();
    EXPECT_EQ(Text(w.txtF(1)), "33.0");
    // |ε| 0.2 lies on the first curve: the 30° chart gives 30, the 35° one 60;
    // N = 30 + 3/5·30 = 48; F = 10·10·48/2·10/100 = 240.
    EXPECT_EQ(Text(w.txtN(1)), "48.00");
    EXPECT_EQ(Text(w.lblF(1)), "240.000");
    w.txtN(1)->Entered();
    EXPECT_EQ(Text(w.Hint()), "支持力係数Ｎを入力して下さい");
    w.resize(w.sizeHint());
    EXPECT_TRUE(w.grab().save(QLV_TEST_OUTPUT "/fishing_port.png"));
    w.reject();
  }
  EXPECT_EQ(Hsk(), before); // "取消" writes nothing
  EXPECT_FALSE(fs::exists(dir.path() / "20HSKKJ.PDT"));
  {
    qlv::frmFishingPort w(chk, st);
    w.CloseClick();
    EXPECT_EQ(w.result(), QDialog::Accepted);
  }
  EXPECT_NE(Hsk(), before);
  EXPECT_TRUE(fs::exists(dir.path() / "20HSKKJ.PDT"));
}

// Tab from φ moves the focus into the N box of the same row: it shows the N of the new φ, and
// leaving it again keeps F.
TEST_F(FishingPortWindow, TabFromPhiShowsTheNewNInTheBoxTakingTheFocus) {
  qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
  ASSERT_TRUE(chk.Open());
  qlv::frmFishingPort w(chk, st);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtF(1)->setFocus();
  QTest::keyClick(w.txtF(1), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w.txtF(1), "33");
  QTest::keyClick(w.txtF(1), Qt::Key_Tab);
  ASSERT_TRUE(w.txtN(1)->hasFocus());
  EXPECT_EQ(Text(w.txtN(1)), "48.00"); // by hand above: 30 + 3/5·30
  EXPECT_EQ(Text(w.lblF(1)), "240.000");
  QTest::keyClick(w.txtN(1), Qt::Key_Tab);
  EXPECT_EQ(Text(w.txtN(1)), "48.00");
  EXPECT_EQ(Text(w.lblF(1)), "240.000");
  w.reject();
}

TEST_F(FishingPortWindow, ChartWindows) {
  qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
  ASSERT_TRUE(chk.Open());
  const qlv::CaseNames names = qlv::BuildCaseNames(false, "");
  ASSERT_EQ(chk.GraphCheck(), qlv::FpGraph::One);
  {
    qlv::frmGraph g(false, st, names);
    EXPECT_EQ(Text(g.findChild<QLabel*>("lblT(0)")), "H.W.L. 常  時");
    EXPECT_EQ(Text(g.findChild<QLabel*>("lblT(1)")), "上載なし");
    ASSERT_EQ(g.Values().size(), 4u);
    EXPECT_EQ(Text(g.Values()[0]), "45.0");
    EXPECT_EQ(Text(g.Values()[3]), "100.00");
    EXPECT_TRUE(g.grab().save(QLV_TEST_OUTPUT "/fishing_port_graph1.png"));
  }
  chk.EnterPhi(1);
  chk.LeavePhi(1, "33");
  ASSERT_EQ(chk.GraphCheck(), qlv::FpGraph::Two);
  qlv::frmGraph g(true, st, names);
  EXPECT_EQ(Text(g.findChild<QLabel*>("lblT(1)")), "上載あり");
  ASSERT_EQ(g.Values().size(), 10u);
  EXPECT_EQ(Text(g.Values()[0]), "30.0");
  EXPECT_EQ(Text(g.Values()[4]), "33.0");
  EXPECT_EQ(Text(g.Values()[6]), "35.0");
  EXPECT_EQ(Text(g.Values()[9]), "60.00");
  EXPECT_TRUE(g.grab().save(QLV_TEST_OUTPUT "/fishing_port_graph2.png"));
}

TEST_F(FishingPortWindow, WithoutResultsOnlyTheMessage) {
  fs::remove(dir.path() / "VNQHSK.DAT");
  qlv::OpenFishingPortCheck(nullptr, dir.path(), prj, st, msg);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "計算結果データがありません。\r\n計算を実行してください。");
  EXPECT_EQ(msg.entries[0].caption, "偏心傾斜荷重");
}

// The boxes of each row judged from their own layout: every box of a row has a kind, and each box
// of every row shown is typed into as a user types (a click, the whole text replaced, Tab to
// leave): φ outside 0 to 90 becomes 0 (N then stays as it was), and an N below 0 is refused with a
// message naming the row and the box; the neighbours inside pass.
enum class Kind { angle, coefficient };

struct BoxKind {
  Kind kind;
  const char* open; // the relation nobody judges yet; nullptr: walked below
};

// Beside the boxes of a row.
const std::map<qlv::FpRowBox, BoxKind> kBoxKinds = {
    {qlv::FpRowBox::phi, {Kind::angle, nullptr}},
    {qlv::FpRowBox::n, {Kind::coefficient, nullptr}},
};

TEST_F(FishingPortWindow, EveryBoxOfARowHasAKindAndEachBoxOfEveryRowIsWalked) {
  const char* const rows[] = {"H.W.L. 常  時 上載なし", "H.W.L. 常  時 上載あり"};
  for (const qlv::FpRowBoxField& fld : qlv::kFpRowBoxes) {
    SCOPED_TRACE(fld.caption);
    const auto it = kBoxKinds.find(fld.box);
    ASSERT_NE(it, kBoxKinds.end()) << "a box without a kind";
    if (it->second.open)
      continue;
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(rows[k]);
      switch (it->second.kind) {
      case Kind::angle: {
        // No friction angle above a right angle: φ 0 keeps the row's N, typed or not.
        const Typed broken = TypeInto(fld.box, k, "95");
        EXPECT_EQ(broken.box, "0.0");
        EXPECT_EQ(broken.n, broken.n_before);
        EXPECT_EQ(broken.f, broken.f_before);
        EXPECT_TRUE(broken.msg.entries.empty());
        EXPECT_EQ(TypeInto(fld.box, k, "90").box, "90.0");
        EXPECT_EQ(TypeInto(fld.box, k, "0").box, "0.0");
        break;
      }
      case Kind::coefficient: {
        const Typed broken = TypeInto(fld.box, k, "-5");
        EXPECT_EQ(broken.box, broken.n_before);
        EXPECT_EQ(broken.f, broken.f_before);
        ASSERT_EQ(broken.msg.entries.size(), 1u);
        const auto& e = broken.msg.entries[0];
        EXPECT_FALSE(e.question);
        EXPECT_NE(e.text.find(std::string(rows[k]) + " の支持力係数" + fld.caption),
                  std::string::npos)
            << e.text;
        // Rounded to the box's two decimals it is 0: typing precision, not a negative factor.
        const Typed zero = TypeInto(fld.box, k, "-0.004");
        EXPECT_TRUE(zero.msg.entries.empty());
        EXPECT_EQ(zero.box, "0.00");
        EXPECT_EQ(zero.f, "0.000");
        // V 100, B 10, γa' 10: F = 10·10·12/2·10/100 = 60.
        const Typed sound = TypeInto(fld.box, k, "12");
        EXPECT_TRUE(sound.msg.entries.empty());
        EXPECT_EQ(sound.box, "12.00");
        EXPECT_EQ(sound.f, "60.000");
        break;
      }
      }
    }
  }
}

} // namespace
