// The three dialogs of the design conditions as a user closes them, and their pictures.
#include "main/conditions/ui/conditions_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "main/project/project_defaults.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"

namespace {

namespace fs = std::filesystem;

struct ConditionsDialogsTest : ::testing::Test {
  // The application has to exist before any widget, and the output folder before Grab saves into
  // it. CaseSw turns on cases 1 and 3, which decides the tabs the earth-pressure dialog enables.
  void SetUp() override {
    qlv_test::qt_app();
    qlv::ResetProjectData(prj);
    fs::create_directories(QLV_TEST_OUTPUT);
    prj.CaseSw = {0, 1, 0, 1, 0, 0, 0, 0, 0};
    prj.CaseRwl = {0.5, 0.5, 0.5};
    prj.KntCnt = 2;
    prj.KntDat[0].ApCnt = 4;
    prj.KntDat[0].ApY = {3, 1, -2, -5};
    prj.KntDat[1].ApCnt = 2;
    prj.KntDat[1].ApY = {2, -6};
  }
  static void Grab(QWidget& w, const char* name) {
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/" + name)) << name;
  }
  // Types text into cell (r, c) of the grid and leaves the editor open.
  static void Type(plat::EditGrid* g, int r, int c, const char* text) {
    // setText changes only the open editor; nothing is committed to the cell, so the caller can
    // test what Finish does with it. A failed ASSERT here leaves this helper, not the calling
    // test.
    g->setCurrentCell(r, c);
    g->editItem(g->item(r, c));
    auto* line = g->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->setText(text);
  }

  // Members are built in the order they are declared, so owner has to stand before the reference
  // bound to it.
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
};

TEST_F(ConditionsDialogsTest, EarthPressureDialogCancelPutsTheTablesBack) {
  const auto before = prj.DapDat; // a new project: every table inactive
  {
    // Opening the dialog already writes to the project's tables, so cancelling has to restore them
    // even when the user typed nothing.
    qlv::FrmInpDat d(prj, msg);
    EXPECT_EQ(d.Tabs()->currentIndex(), 1);
    EXPECT_TRUE(d.Tabs()->isTabEnabled(3));
    EXPECT_FALSE(d.Tabs()->isTabEnabled(0));
    EXPECT_EQ(prj.DapDat[1].LevelCnt[0], 4); // initialised at opening
    EXPECT_EQ(d.Grid(1)->CellText(2, 2), "0.500");
    Grab(d, "dap_dialog_strengths.png");
    d.reject();
  }
  // Member by member: the padding between them is no part of the tables.
  EXPECT_TRUE(prj.DapDat == before);
}

TEST_F(ConditionsDialogsTest, EarthPressureDialogStoresTheValueStillInItsEditor) {
  qlv::FrmInpDat d(prj, msg);
  d.show();
  Type(d.Grid(1), 2, 3, "12.5");
  d.Finish();
  // Grid row 2 is the second row of values, hence index 1.
  EXPECT_EQ(prj.DapDat[1].Pa[0][1][0], 12.5);
  EXPECT_EQ(prj.DapDat[1].Lv[0][1][1], 0.5);

  // Set before the dialog is built, which then heads the same grid with force columns.
  prj.DapForm = 1;
  qlv::FrmInpDat forces(prj, msg);
  EXPECT_EQ(forces.Grid(1)->CellText(0, 1), "土圧水平力");
  Grab(forces, "dap_dialog_forces.png");
}

TEST_F(ConditionsDialogsTest, PartialFactorDialogFinishesOrPutsTheGroupBack) {
  // Copies only the PsfGroup base out of the project, the part this dialog has to put back.
  const qlv::PsfGroup before = prj;
  {
    qlv::FrmPSafetyFactor d(prj, msg, dialogs);
    EXPECT_TRUE(d.Txt_Psf(1)->isReadOnly());
    EXPECT_EQ(plat::from_qstring(d.Txt_Psf(1)->text()), "1.00");
    d.Txt_Psf(0)->setText("0.5");
    Grab(d, "psf_dialog.png");
    d.reject(); // the close box alike
  }
  EXPECT_TRUE(static_cast<const qlv::PsfGroup&>(prj) == before);
  qlv::FrmPSafetyFactor d(prj, msg, dialogs);
  d.show();
  // Focus moves, and with them the formatting on leaving a box, need an active window, so the
  // events are processed before the first setFocus.
  d.activateWindow();
  QApplication::processEvents();
  d.Txt_Psf(0)->setFocus();
  d.Txt_Psf(0)->setText("1.234");
  d.Txt_Psf(12)->setFocus(); // leaving formats the box
  QApplication::processEvents();
  EXPECT_EQ(plat::from_qstring(d.Txt_Psf(0)->text()), "1.23");
  d.Finish();
  // The stored number is that of the formatted text, 1.23, not the 1.234 typed.
  EXPECT_EQ(prj.PsfMu[1], 1.23);
}

TEST_F(ConditionsDialogsTest, PassiveResistanceDialogStoresOnlyOnFinish) {
  prj.KntDat[0].No = 0;
  prj.KntDat[0].Y = -3.5;
  const auto pp_before = prj.PpDat;
  {
    qlv::FrmInpPp d(prj, msg);
    EXPECT_EQ(d.GridB()->CellText(1, 1), "0");
    EXPECT_EQ(d.GridA(0)->CellText(1, 0), "a点 ( -3.500m)");
    d.GridB()->SetCellText(1, 1, "1");
    d.reject();
  }
  // The typed 1 would have been stored as 2, the cell's value plus one.
  EXPECT_EQ(prj.PpDat[0].Sw, pp_before[0].Sw);
  qlv::FrmInpPp d(prj, msg);
  d.show();
  Type(d.GridB(), 1, 1, "1");
  d.Finish();
  EXPECT_EQ(prj.PpDat[0].Sw, 2);
  // Finish has already stored the values; Grab shows the dialog again just for the picture.
  d.Tabs()->setCurrentIndex(3);
  Grab(d, "pp_dialog.png");
}

} // namespace
