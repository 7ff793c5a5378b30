// The main window Form1: menu bar, toolbar, page buttons, the eight pages, the canvas with its
// scroll bars and the status bar. It forwards its events to the MainShell and keeps no state of
// its own beyond its controls.
#pragma once

#include <QMainWindow>
#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "main/conditions/jkn_option_logic.h"
#include "main/ground/embankment_page.h"
#include "main/section/ui/section_canvas.h"
#include "main/shell/main_shell.h"
#include "main/shell/main_window_view.h"

class QAction;
class QFrame;

namespace plat {
class EndSignals;
class KeptDecimalsNotice;
} // namespace plat
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace qlv {

class frmSplash;
class JknPageWidget;
class JknInputPage;
class SectionEditors;
class WallPageWidget;
class KntPageWidget;
class KntInputPage;
class DimPageWidget;
class WavePageWidget;
class WaveInputPage;
class ExtForcePageWidget;
class ExtForceInputPage;
class EmbankmentPageWidget;
class EmbankmentInputPage;
class GroundPageWidget;
class GroundInputPage;

class Form1 : public QMainWindow, public MainWindowView, public SectionRefresh, public JknOutside {
public:
  explicit Form1(MainShell& sh);
  ~Form1() override;

  // Runs the load of the window (before it is shown).
  void Load();

  // The menu item or toolbar separator of that control name; nullptr when there is none.
  QAction* Item(const char* name) const;
  // Toolbar1's button of index 1..12 (the separators 4, 7 and 11 are actions too).
  QAction* ToolbarButton(int index) const { return toolbar_actions_.at(index - 1); }
  QWidget* Canvas() const { return pic_gm_; }
  int CanvasRepaints() const { return canvas_repaints_; }
  // The clock of the version box's link.
  void SetClock(std::function<std::tm()> clock) { clock_ = std::move(clock); }
  // The version box's web address (the product's by default).
  void SetWebAddress(std::string address) { web_address_ = std::move(address); }

  // MainWindowView
  void ShowSplash(const std::string& sys_ver) override;
  void CloseSplash() override;
  void SizeAndCentre(int width_px, int height_px) override;
  void PlacePages() override;
  void SetCaption(const std::string& caption) override;
  void ShowPage(int page) override;
  bool PageVisible(int page) const override;
  void SetScrollBars(int horizontal, int vertical) override;
  void ShowRecentFiles(const RecentFilesMenu& menu) override;
  void ApplyMarkers(const MarkerFiles& markers) override;
  void SetNewverChecked(bool on) override;
  void SetUpdaterItemsShown(bool on) override;
  // CanvasHost
  void RepaintCanvas() override;
  void ShowPanel1(const std::string& text) override;
  void ZoomEnded() override;
  void StartZoom(int mode) override;
  void FitAllView() override { ZentaiClick(); }
  void SelectSubTab(int page, int tab) override;
  // JknOutside: what page 0 enables in the window.
  void SetPageEnabled(int page, bool on) override;
  void SetHenshinOldEnabled(bool on) override;
  int ShowPopup(const PopupMenu& menu, float x, float y) override;
  // SectionRefresh: the embankment points changed.
  void FitAndRepaint() override;
  // ChildWaitWindow
  void SetEnabled(bool on) override;
  void Focus() override;
  void SetChildRunning(bool running) override;
  void ProcessEvents() override;
  void Pause(int ms) override;
  void ShowWaiting(const std::string& text) override;

  // Help-menu and File-menu commands.
  void VerClick();
  // View commands: fit all ("全表示"), with the scroll values and the zoom state back to 0.
  void ZentaiClick();
  void MnuHelpUpdateClick();
  // From here on SIGHUP, SIGINT and SIGTERM end the program as the end command does (save question
  // included); while a child program runs, once it has ended.
  void EndOnSignals();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void BuildMenus();
  void BuildToolbar();
  void BuildPages();
  void ConnectFileCommands();
  // The windows of this subsystem that the commands open through the launcher.
  void RegisterDialogs();
  void ConnectRunCommands();
  void ApplyLayout();
  void ConnectViewCommands();
  void ShowViewButtons();

  MainShell& sh_;
  QWidget* central_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  std::array<QAction*, 12> toolbar_actions_{};
  QFrame* frm_menu_ = nullptr;
  std::array<QPushButton*, 8> opt_menu_{};
  std::array<QTabWidget*, 8> tab_gm_{};
  JknPageWidget* jkn_page_ = nullptr;
  std::unique_ptr<JknInputPage> jkn_input_;
  std::unique_ptr<SectionEditors> editors_;
  WallPageWidget* wall_page_ = nullptr;
  KntPageWidget* knt_page_ = nullptr;
  std::unique_ptr<KntInputPage> knt_input_;
  DimPageWidget* dim_page_ = nullptr;
  WavePageWidget* wave_page_ = nullptr;
  std::unique_ptr<WaveInputPage> wave_input_;
  ExtForcePageWidget* ext_force_page_ = nullptr;
  std::unique_ptr<ExtForceInputPage> ext_force_input_;
  EmbankmentPageWidget* embankment_page_ = nullptr;
  std::unique_ptr<EmbankmentInputPage> embankment_input_;
  GroundPageWidget* ground_page_ = nullptr;
  std::unique_ptr<GroundInputPage> ground_input_;
  SectionCanvas* pic_gm_ = nullptr;
  QScrollBar* vsb_gm_ = nullptr;
  QScrollBar* hsb_gm_ = nullptr;
  QLabel* panel1_ = nullptr;
  QString before_waiting_; // panel 1 as it was before a wait for a child took it
  QLabel* panel2_ = nullptr;
  frmSplash* splash_ = nullptr;
  bool child_running_ = false;
  bool end_now_ = false;         // the updater asked to end: close without prompt or settings
  bool end_after_child_ = false; // a signal asked to end while a child program ran
  std::unique_ptr<plat::EndSignals> end_signals_;
  // Every box of the program, the dialogs' too, tells through the window's messages.
  std::unique_ptr<plat::KeptDecimalsNotice> kept_decimals_;
  bool shown_ = false;
  int canvas_repaints_ = 0;
  std::function<std::tm()> clock_;
  std::string web_address_;
};

} // namespace qlv
