// A main window that records what the start-up and the commands ask of it.
#pragma once

#include <string>
#include <vector>

#include "main/shell/main_window_view.h"

namespace qlv_test {

// Stands in for the main window: nothing is drawn, and each request is either written as a line of
// text to one list, kept as the latest value in a public field, or both. The list keeps the order
// of the logged calls, while a field shows just the last value given. Calls that only set a field
// leave no line, so their order against the others can't be read back.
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
  void ShowPage(int page) override {
    shown_page = page;
    log("page " + std::to_string(page));
  }
  // Follows the last ShowPage, so one page at most counts as visible; before the first call
  // shown_page is -1 and no page from 0 up does.
  bool PageVisible(int page) const override { return page == shown_page; }
  void SetScrollBars(int h, int v) override {
    log("bars " + std::to_string(h) + " " + std::to_string(v));
  }
  void ShowRecentFiles(const qlv::RecentFilesMenu& menu) override { recent = menu; }
  void ApplyMarkers(const qlv::MarkerFiles& m) override {
    markers = m;
    log("markers");
  }
  void SetNewverChecked(bool on) override { newver_checked = on; }
  void SetUpdaterItemsShown(bool on) override { updater_items = on; }
  void RepaintCanvas() override { log("repaint"); }
  void ShowPanel1(const std::string& text) override { panel1 = text; }
  void ZoomEnded() override { log("zoom ended"); }
  void StartZoom(int mode) override { log("zoom " + std::to_string(mode)); }
  void FitAllView() override { log("fit all"); }
  void SelectSubTab(int page, int tab) override {
    log("sub-tab " + std::to_string(page) + " " + std::to_string(tab));
  }
  // The answer is popup_choice whatever the menu holds, so it must be set before the code under
  // test opens the popup.
  int ShowPopup(const qlv::PopupMenu& menu, float, float) override {
    log("popup " + menu.name);
    return popup_choice;
  }
  void SetEnabled(bool on) override { log(on ? "enable" : "disable"); }
  void Focus() override { log("focus"); }
  void SetChildRunning(bool running) override { log(running ? "child on" : "child off"); }
  void ProcessEvents() override {}
  // Returns at once, so a wait costs no time.
  void Pause(int) override {}
  void ShowWaiting(const std::string& text) override { waiting.push_back(text); }

  void log(const std::string& s) { calls.push_back(s); }
  // SizeAndCentre(800, 600) adds "size 800x600".
  std::vector<std::string> calls;
  std::string caption;
  std::string panel1;
  std::vector<std::string> waiting; // the status line's texts of the waits, "" at each end
  int shown_page = -1;
  int popup_choice = -1;
  qlv::RecentFilesMenu recent;
  qlv::MarkerFiles markers;
  bool newver_checked = false;
  // Starts true, unlike newver_checked, so a call with false shows as a change.
  bool updater_items = true;
};

} // namespace qlv_test
