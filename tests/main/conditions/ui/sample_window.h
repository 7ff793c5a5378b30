// The main window on a copy of one of the sample projects, as a user opens it: a fresh program
// folder, the project chosen through "開く", the input pages reached with the page buttons and
// their tabs clicked.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/shell/main_shell.h"
#include "main/shell/ui/main_window.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

// The sample folders under examples/ that hold a project.
inline std::vector<std::string> sample_ids() {
  std::vector<std::string> ids;
  for (const auto& e : std::filesystem::directory_iterator(QLV_EXAMPLES_DIR))
    if (e.is_directory())
      for (const auto& f : std::filesystem::directory_iterator(e.path()))
        if (f.path().extension() == ".TJ2") {
          ids.push_back(e.path().filename().string());
          break;
        }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A project's files (its .TJ2 and the siblings of its name) to open in place of a sample.
struct ProjectFiles {
  std::filesystem::path tj2;
};

class SampleWindow {
public:
  // markers: marker files put into the program folder before the program starts.
  explicit SampleWindow(const std::string& id, const std::vector<std::string>& markers = {})
      : SampleWindow(std::filesystem::path(QLV_EXAMPLES_DIR) / id, "", markers) {}
  explicit SampleWindow(const ProjectFiles& project, const std::vector<std::string>& markers = {})
      : SampleWindow(project.tj2.parent_path(), project.tj2.stem().string(), markers) {}

private:
  // The files of folder `from` whose name is `stem` (every file with none) copied and opened.
  SampleWindow(const std::filesystem::path& from, const std::string& stem,
               const std::vector<std::string>& markers) {
    namespace fs = std::filesystem;
    for (const std::string& m : markers)
      write_text(program_.path() / m, "\r\n");
    fs::path tj2;
    for (const auto& e : fs::directory_iterator(from)) {
      if (!stem.empty() && e.path().stem() != stem)
        continue;
      fs::copy_file(e.path(), data_.path() / e.path().filename());
      if (e.path().extension() == ".TJ2")
        tj2 = data_.path() / e.path().filename();
    }
    sh_ = std::make_unique<qlv::MainShell>(
        program_.path(), qlv::ShellPorts{settings_, children_, shell_, msg_, dialogs_});
    EXPECT_EQ(sh_->Main(lock_), qlv::StartDecision::ShowWindow);
    w_ = std::make_unique<qlv::Form1>(*sh_);
    w_->Load();
    w_->show();
    QApplication::processEvents();
    dialogs_.answers = {tj2.string()};
    w_->Item("open")->trigger();
    QApplication::processEvents();
  }

public:
  ~SampleWindow() { w_.reset(); }

  qlv::Form1& window() { return *w_; }
  qlv::MainShell& shell() { return *sh_; }
  qlv::Project& prj() { return sh_->prj(); }
  qlv::MessageRecorder& msg() { return msg_; }
  plat::FakeFileDialogs& dialogs() { return dialogs_; }

  // Clicks the page button k; the page's tab control, nullptr when the project leaves the
  // button disabled (a page of no case in use).
  QTabWidget* open_page(int k) {
    auto* b = w_->findChild<QAbstractButton*>(QString("opt_menu(%1)").arg(k));
    EXPECT_NE(b, nullptr) << k;
    if (!b || !b->isEnabled())
      return nullptr;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    return w_->findChild<QTabWidget*>(QString("tab_gm(%1)").arg(k));
  }

private:
  TempDir program_, data_;
  plat::MemorySettings settings_;
  plat::FakeChildPrograms children_;
  plat::RecordingShell shell_;
  qlv::MessageRecorder msg_;
  plat::FakeInstanceLock lock_;
  plat::FakeFileDialogs dialogs_;
  std::unique_ptr<qlv::MainShell> sh_;
  std::unique_ptr<qlv::Form1> w_;
};

// Opens page button `page` and clicks each of its enabled tabs in turn, calling `seen(tabs, k,
// where)` on each; nothing when the project leaves the page's button disabled.
template <class Seen>
void walk_page_tabs(SampleWindow& s, const std::string& sample, int page, Seen seen) {
  QTabWidget* tabs = s.open_page(page);
  if (!tabs)
    return;
  ASSERT_TRUE(tabs->isVisible()) << page;
  for (int k = 0; k < tabs->count(); ++k) {
    if (!tabs->isTabEnabled(k))
      continue;
    click_tab(tabs, k);
    seen(tabs, k,
         sample + " page " + std::to_string(page) + " tab " + tabs->tabText(k).toStdString());
  }
}

} // namespace qlv_test
