// A main window that records what the start-up and the commands ask of it.
#pragma once

#include <string>
#include <vector>

#include "main/shell/main_window_view.h"

namespace qlv_test {

class FakeMainWindowView : public qlv::MainWindowView {
public:
  void ShowSplash(const std::string& sys_ver) override { log("splash " + sys_ver); }
  void CloseSplash() override { log("close splash"); }
  void SizeAndCentre(int w, int h) override {
    log("size " + std::to_string(w) + "x" + std::to_string(h));
  }
  void PlacePages() override { log("place pages"); }
  void SetCaption(const std::string& caption) override {
    this->caption = caption;
    log("caption " + caption);
  }
  void ShowPage(int page) override { log("page " + std::to_string(page)); }
  void ApplyMarkers(const qlv::MarkerFiles& m) override {
    markers = m;
    log("markers");
  }
  void SetNewverChecked(bool on) override { newver_checked = on; }
  void SetUpdaterItemsShown(bool on) override { updater_items = on; }
  void RepaintCanvas() override { log("repaint"); }
  void SetEnabled(bool on) override { log(on ? "enable" : "disable"); }
  void Focus() override { log("focus"); }
  void SetChildRunning(bool running) override { log(running ? "child on" : "child off"); }
  void ProcessEvents() override {}
  void Pause(int) override {}

  void log(const std::string& s) { calls.push_back(s); }
  std::vector<std::string> calls;
  std::string caption;
  qlv::MarkerFiles markers;
  bool newver_checked = false;
  bool updater_items = true;
};

} // namespace qlv_test
