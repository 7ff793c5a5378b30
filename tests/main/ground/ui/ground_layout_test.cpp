// Every window of the ground input on each sample, as a user opens it: the pages 地盤条件 (each
// section tab) and 盛土形状, and the N-value dialog of each section in both of its forms. No
// caption or value may be cut off, no control may cover another. The ground page of each sample
// is saved as a picture for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "main/ground/fai_dialog.h"
#include "main/ground/ui/fai_dialog.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"

namespace {

class GroundLayout : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override { qlv_test::qt_app(); }
};

TEST_P(GroundLayout, PagesShowEveryCaptionAndValueOnEachTab) {
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  qlv_test::SampleWindow s(GetParam());
  for (int page : {1, 7})
    qlv_test::walk_page_tabs(
        s, GetParam(), page, [&](QTabWidget* tabs, int k, const std::string& where) {
          qlv_test::expect_layout_ok(tabs, {}, where);
          if (page == 1 && k == 1) { // the page as it shows, and its whole section frame
            const std::string out = std::string(QLV_TEST_OUTPUT) + "/ground_page_" + GetParam();
            EXPECT_TRUE(tabs->grab().save(QString::fromStdString(out + ".png")));
            QWidget* frame = tabs->findChild<QWidget*>("fra_tb2(1)");
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->grab().save(QString::fromStdString(out + "_section.png")));
          }
        });
}

TEST_P(GroundLayout, NValueDialogShowsEveryCaptionAndValueInBothForms) {
  qlv_test::SampleWindow s(GetParam());
  for (int j = 0; j < std::max<int>(1, s.prj().JbCnt); ++j) {
    qlv::FaiDialog d(qlv::FaiOfSection(s.prj().JbDat[j]), s.prj(), s.msg(), &s.window());
    d.show();
    QApplication::processEvents();
    for (int mode : {0, 1}) {
      auto* option = d.findChild<QRadioButton*>(QString("Option1(%1)").arg(mode));
      ASSERT_NE(option, nullptr);
      QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
      QApplication::processEvents();
      qlv_test::expect_layout_ok(
          &d, {}, GetParam() + " section " + std::to_string(j) + " form " + std::to_string(mode));
    }
    d.close(); // the close box: as 取 消
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, GroundLayout, ::testing::ValuesIn(qlv_test::sample_ids()),
                         [](const auto& info) { return info.param; });

} // namespace
