// What the start-up and the commands of the main window need of the window itself. The Qt main
// window implements it; tests use a recording double.
#pragma once

#include <string>

#include "main/section/canvas_events.h"
#include "main/shell/recent_files.h"
#include "main/shell/startup_files.h"
#include "platform/child_wait.h"

namespace qlv {

class MainWindowView : public ChildWaitWindow, public CanvasHost {
public:
  virtual void ShowSplash(const std::string& sys_ver) = 0;
  virtual void CloseSplash() = 0;
  // Window size in pixels (the outer size once the frame is known), centred on the screen; the
  // resize applies the layout rule.
  virtual void SizeAndCentre(int width_px, int height_px) = 0;
  // Places the eight page tab controls, hidden and disabled.
  virtual void PlacePages() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Shows page tab_gm(page) alone (the canvas only beside pages 4..7) and selects its button.
  virtual void ShowPage(int page) = 0;
  // True while tab_gm(page) is the page shown.
  virtual bool PageVisible(int page) const = 0;
  // Sets the scroll bars without moving the view.
  virtual void SetScrollBars(int horizontal, int vertical) = 0;
  // Shows the recent-files items of the File menu as the model has them.
  virtual void ShowRecentFiles(const RecentFilesMenu& menu) = 0;
  // Shows or hides the controls and menu items that the marker files govern.
  virtual void ApplyMarkers(const MarkerFiles& markers) = 0;
  virtual void SetNewverChecked(bool on) = 0;
  // The two update items of the Help menu, hidden without the updater program.
  virtual void SetUpdaterItemsShown(bool on) = 0;
};

} // namespace qlv
