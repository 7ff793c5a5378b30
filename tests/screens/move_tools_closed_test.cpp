// The main window's settlement move closed as a user closes it: with Return, or with a click on
// OK while the box is still in edit. The move is by what the box shows either way, so that the
// moved sample, its pages stored as before a run, passes the check before a run without a
// question and computes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "main/blocks/ui/shb_dialogs.h"
#include "main/check/input_check.h"
#include "main/shell/page_switch.h"
#include "platform/qt/qt_ports.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/qt_app.h"
#include "tests/screens/screen_watch.h"
#include "tools/samples/sample_projects.h"

namespace {

// The calculation-input files of the project as the window holds it, after the check before a
// run found nothing to stop at or ask about, and the engine's run on them.
std::map<std::string, std::string> CheckedAndComputed(const std::string& id, qlv::Project& prj,
                                                      const std::string& where) {
  qlv::MessageRecorder msg;
  EXPECT_EQ(qlv::CheckInputData(prj, msg), 0) << where;
  for (const auto& e : msg.entries)
    ADD_FAILURE() << where << ": the check says " << e.text;
  qlv_test::ChangedSample s{qlv::samples::FindSample(id), std::make_unique<qlv::Project>(prj)};
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder written;
  EXPECT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), written)) << where;
  const qlv_test::RunResult r = qlv_test::run_engine(program.path());
  EXPECT_EQ(r.exit_code, 0) << where << "\n" << r.err;
  return qlv_test::input_files_of(s);
}

// Types the settlement into the modal tool's box and closes the tool with Return (the box left,
// then the focused OK pressed) or with a click on OK while the box is still in edit.
void CloseSettlement(qlv_test::SampleWindow& s, const QString& typed, bool with_return,
                     const std::string& where) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* tool = dynamic_cast<qlv::FrmMovXY*>(QApplication::activeModalWidget());
    ASSERT_NE(tool, nullptr) << where;
    seen = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tool)) << where;
    tool->activateWindow();
    QApplication::processEvents();
    plat::TextBox* box = tool->Text1(1);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    if (with_return) {
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_TRUE(tool->isVisible()) << where << ": Return in the box closed the tool";
      QWidget* focus = QApplication::focusWidget();
      EXPECT_EQ(focus, tool->Cmd(0))
          << where << ": the focus went to " << (focus ? qlv_test::type_name(focus) : "nothing")
          << " \"" << (focus ? focus->objectName().toStdString() : "") << "\"";
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
      QTest::mouseClick(tool->Cmd(0), Qt::LeftButton);
    }
    EXPECT_FALSE(tool->isVisible()) << where;
    if (tool->isVisible())
      tool->reject();
  });
  s.window().Item("mnuDataMov")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(seen) << where;
  // The pages stored as 計算 stores them before its check.
  qlv::StorePage(s.shell(), -1);
}

TEST(MoveToolsClosed, EitherWayTheSettlementMovesByWhatTheBoxShowsAndTheSampleComputes) {
  qlv_test::qt_app();
  const struct {
    const char* sample;
    const char* settlement;
    double shown; // the settlement as its box shows it
  } cases[] = {{"caisson", "0.0875", 0.088}, {"coverage", "0.1234", 0.123}};
  for (const auto& c : cases) {
    std::map<std::string, std::string> files[2];
    for (int way = 0; way < 2; ++way) {
      const std::string where = std::string(c.sample) + " settlement " + c.settlement +
                                (way == 0 ? " closed with Return" : " closed with OK");
      qlv_test::SampleWindow s(c.sample);
      const double y0 = s.prj().KntDat[0].Y;
      CloseSettlement(s, c.settlement, way == 0, where);
      EXPECT_NEAR(s.prj().KntDat[0].Y, y0 - c.shown, 1e-9) << where;
      files[way] = CheckedAndComputed(c.sample, s.prj(), where);
    }
    EXPECT_TRUE(files[0] == files[1]) << c.sample << ": Return and OK move the sample differently";
  }
}

} // namespace
