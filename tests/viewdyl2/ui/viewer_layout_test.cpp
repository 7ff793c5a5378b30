// The viewer window on the reports of each sample's engine run, in the application font: every
// caption, every line of the report list and the page number whole, no control covering another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "tests/e2e/support/sample_run.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/report_list.h"
#include "viewdyl2/ui/viewer_window.h"

namespace {

class ViewerLayout : public ::testing::TestWithParam<const qlv::samples::Sample*> {};

TEST_P(ViewerLayout, ListButtonsAndPageNumberShowWhole) {
  qlv_test::qt_app();
  const qlv::samples::Sample& s = *GetParam();
  qlv_test::TempDir dir;
  const qlv_test::SampleRun run = qlv_test::run_sample(s);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  for (const auto& [name, bytes] : run.outputs)
    if (name.rfind("program/", 0) == 0)
      qlv_test::write_text(dir.path() / name.substr(8), bytes);

  const auto reports = viewdyl2::list_reports(dir.path());
  ASSERT_FALSE(reports.empty());
  viewdyl2::ViewerWindow w(dir.path(), reports);
  w.show();
  QApplication::processEvents();
  qlv_test::expect_layout_ok(&w, {}, s.id);
  // The list elides nothing: each entry's lines fit the list's view.
  auto* list = w.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  const QFontMetrics fm = list->fontMetrics();
  for (int i = 0; i < list->count(); ++i) {
    const QString text = list->item(i)->text();
    const int need = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).width();
    EXPECT_LE(need + 8, list->viewport()->width()) << s.id << ": " << text.toStdString();
  }
}

std::vector<const qlv::samples::Sample*> samples() {
  std::vector<const qlv::samples::Sample*> out;
  for (const auto& s : qlv::samples::AllSamples())
    out.push_back(&s);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, ViewerLayout, ::testing::ValuesIn(samples()),
                         [](const auto& info) { return std::string(info.param->id); });

} // namespace
