// A main shell on port doubles with recording pages and editors, loaded as at start-up.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/shell/main_shell.h"
#include "main/shell/page_switch.h"
#include "tests/main/section/recording_editors.h"
#include "tests/main/shell/fake_view.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

// An input page that logs its calls; Store may also run a change of the page's controls.
class RecordingPage : public qlv::InputPage {
public:
  RecordingPage(int no, std::vector<std::string>& log) : no_(no), log_(log) {}
  void Load() override { put("load"); }
  void Store() override {
    put("store");
    if (on_store)
      on_store();
  }
  void LoadSection(int k) override { put("load section", k); }
  void StoreSection(int k) override { put("store section", k); }
  void LayoutSection(int t) override { put("layout", t); }
  void ShowSubPage(int t) override { put("sub-page", t); }
  std::function<void()> on_store;

private:
  void put(const std::string& what, int arg = -1) {
    log_.push_back(what + " " + std::to_string(no_) +
                   (arg >= 0 ? " " + std::to_string(arg) : std::string()));
  }
  int no_;
  std::vector<std::string>& log_;
};

struct ShellPortDoubles {
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  qlv::ShellPorts ports() { return {settings, children, shell, msg, dialogs}; }
};

// The shell after the load of the main window, with recording pages and editors.
class ShellFixture {
public:
  ShellFixture() {
    for (int k = 0; k < 8; ++k)
      pages.push_back(std::make_unique<RecordingPage>(k, log));
    sh = std::make_unique<qlv::MainShell>(work.path(), p.ports());
    for (int k = 0; k < 8; ++k)
      sh->pages[k] = pages[k].get();
    sh->editors = &editors;
    sh->FormLoad(view);
    log.clear();
    view.calls.clear();
  }
  qlv::Project& prj() { return sh->prj(); }
  qlv::EditorState& ed() { return sh->ed; }

  TempDir work;
  ShellPortDoubles p;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingPage>> pages;
  RecordingEditors editors;
  FakeMainWindowView view;
  std::unique_ptr<qlv::MainShell> sh;
};

} // namespace qlv_test
