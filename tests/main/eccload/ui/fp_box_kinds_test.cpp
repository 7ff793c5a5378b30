// The fishing-port window's boxes of each row judged from their own layout: every box of a row
// has a kind, and each box of every row shown is typed into as a user types (a click, the whole
// text replaced, Tab to leave): φ outside 0 to 90 becomes 0 (N then stays as it was), and an N
// below 0 is refused with a message naming the row and the box; the neighbours inside pass.
#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <string>

#include "main/eccload/ui/fishing_port_dialog.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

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

// V 100, H 20, B 10 under the default γa' 10: F = 10·10·N/2·10/100 = 5N.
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
  return r;
}

std::string Text(const QLineEdit* w) {
  return plat::from_qstring(w->text());
}

class FpBoxKinds : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    qlv_test::WriteCharts(dir.path());
    qlv::HskDat d;
    d.Rows = {Row(0, 0, 1.5), Row(3, 1, 1.0)};
    plat::write_file_bytes(dir.path() / "VNQHSK.DAT",
                           qlv::FormatHskDat(d, qlv::HskWriter::Harbour));
  }

  // The box of row k typed into in a fresh window, left with Tab: what the row shows then, and
  // the messages.
  struct Typed {
    std::string box, n, f, n_before, f_before;
    qlv::MessageRecorder msg;
  };
  Typed TypeInto(qlv::FpRowBox b, int k, const char* text) {
    Typed t;
    qlv::FishingPortCheck chk(dir.path(), prj, st, t.msg);
    if (!chk.Open()) {
      ADD_FAILURE() << "the window did not open";
      return t;
    }
    qlv::frmFishingPort w(chk, st);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    t.n_before = Text(w.txtN(k));
    t.f_before = plat::from_qstring(w.lblF(k)->text());
    plat::TextBox* box = w.Box(b, k);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    t.box = Text(box);
    t.n = Text(w.txtN(k));
    t.f = plat::from_qstring(w.lblF(k)->text());
    w.reject();
    return t;
  }

  qlv_test::TempDir dir;
  qlv::Project prj;
  qlv::EccLoadState st;
};

TEST_F(FpBoxKinds, EveryBoxOfARowHasAKindAndEachBoxOfEveryRowIsWalked) {
  const char* const rows[] = {"L.W.L. 常  時 上載なし", "H.W.L. 常  時 上載あり"};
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
