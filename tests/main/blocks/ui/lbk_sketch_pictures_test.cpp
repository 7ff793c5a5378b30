// The L-shaped block dialog's dimension page for each shape kind and counterfort count,
// chosen as a user does (the shape picked with the arrow keys, the count typed), saved as a
// picture for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include "main/blocks/ui/block_dialogs.h"
#include "main/project/project_defaults.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

void PressDown(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

TEST(LbkSketchPictures, DimensionPageOfEveryShapeKind) {
  qlv_test::qt_app();
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  qlv::MessageRecorder msg;
  const int expected_image[4][2] = {{6, 10}, {5, 9}, {7, 7}, {8, 11}};
  for (int count = 1; count <= 2; ++count) {
    for (int k = 0; k < 4; ++k) {
      qlv::FrmBlkLbk d(*prj, msg, {0, true, 4});
      d.show();
      // The shape first: passing the inclined front on the way resets the count to 1.
      for (int i = 0; i < k; ++i)
        PressDown(d.Shape());
      qlv_test::TypeInto(d.Lb1(3), count == 1 ? "1" : "2");
      d.Cmd(1)->click();
      EXPECT_EQ(d.Form().pic_LB2, expected_image[k][count - 1]);
      EXPECT_TRUE(qlv_test::GrabTo(d, QLV_TEST_OUTPUT,
                                   "lshaped_sketch_" + std::to_string(d.Form().pic_LB2) + ".png"));
    }
  }
}

} // namespace
