// The order of the action points on the study-point page, one rule whichever way a point comes
// in: a level typed into the Y box above the one before it (or below the next one), and a nudge
// that would leave a study point's points out of order, are refused as a point added by mouse
// above the last one is, with the same message; the box shows the level kept.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/input_numbers.h"
#include "rules/relations/levels.h"
#include "rules/relations/relation.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

void Click(QWidget& w, const char* name) {
  auto* b = w.findChild<QAbstractButton*>(name);
  ASSERT_NE(b, nullptr) << name;
  qlv_test::reveal(b);
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
  QApplication::processEvents();
}

std::string Refusal(const std::string& pair) {
  const eng::Relation& r = eng::rel::action_point_order;
  return std::string(r.head) + "\r\n   " + pair + "\r\n\r\n" + r.because;
}

// The caisson sample's study point a: No.1 at 3.0, No.2 at -10.5, No.3 at -10.7.
class ActionPointOrderTyped : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    window_ = std::make_unique<qlv_test::SampleWindow>("caisson");
    ASSERT_TRUE(qlv_test::Activate(win().window()));
    QTabWidget* page = win().open_page(5);
    ASSERT_NE(page, nullptr);
    qlv_test::click_tab(page, 1);
    y = win().window().findChild<QLineEdit*>("txt_KT2(1)");
    ASSERT_NE(y, nullptr);
  }

  // The warnings shown since the last call.
  std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    for (size_t i = seen; i < win().msg().entries.size(); ++i)
      out.push_back(win().msg().entries[i].text);
    seen = win().msg().entries.size();
    return out;
  }

  qlv_test::SampleWindow& win() { return *window_; }

  std::unique_ptr<qlv_test::SampleWindow> window_;
  QLineEdit* y = nullptr;
  size_t seen = 0;
};

TEST_F(ActionPointOrderTyped, ALevelTypedOutOfOrderIsRefusedAndTheKeptLevelShown) {
  Click(win().window(), "cmd_KT2(3)"); // No.2
  ASSERT_EQ(win().window().findChild<QLabel*>("lbl_KT2(1)")->text().toStdString(), "2");
  const double* ap_y = win().prj().KntDat[0].ApY.data();
  Warnings();
  const struct {
    const char* typed;
    std::string refusal; // empty: kept
    double kept;
  } rows[] = {
      {"4", Refusal("No.2 Y = 4.000 ,   No.1 Y = 3.000"), -10.5},
      {"-10.8", Refusal("No.3 Y = -10.700 ,   No.2 Y = -10.800"), -10.5},
      {"3", "", 3.0}, // level with No.1
      {"-10.7", "", -10.7},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    qlv_test::TypeIntoBox(y, r.typed);
    const std::vector<std::string> shown = Warnings();
    if (r.refusal.empty()) {
      EXPECT_TRUE(shown.empty()) << shown.front();
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0], r.refusal);
    }
    EXPECT_EQ(ap_y[1], r.kept);
    EXPECT_EQ(y->text().toStdString(), plat::format_number(r.kept, "###0.000"));
  }
}

// A hand-edited file may bring the points out of order; nudged, they stay where they are.
TEST_F(ActionPointOrderTyped, ANudgeThatLeavesThePointsOutOfOrderMovesNone) {
  qlv::KntRec& k = win().prj().KntDat[0];
  k.ApY[2] = -10.0; // No.3 above No.2 at -10.5
  Click(win().window(), "Chk_Knt(0)");
  Warnings();
  Click(win().window(), "Cmd_knt(0)"); // ↑
  const std::vector<std::string> shown = Warnings();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], Refusal("No.3 Y = -9.900 ,   No.2 Y = -10.400"));
  EXPECT_EQ(k.ApY[0], 3.0);
  EXPECT_EQ(k.ApY[2], -10.0);

  k.ApY[2] = -10.7; // in order again: the nudge moves every point
  Click(win().window(), "Cmd_knt(0)");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_NEAR(k.ApY[0], 3.1, 1e-9);
  EXPECT_NEAR(k.ApY[2], -10.6, 1e-9);
}

} // namespace
