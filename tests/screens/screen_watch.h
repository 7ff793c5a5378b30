// Watches every window the program shows (message boxes and Qt's own dialogs included) and
// measures it as a desktop would show it: its outer frame, with the title bar and borders a
// window manager adds, within the screen's available area. A modal window is closed once
// measured, so that the code that opened it goes on.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qlv_test {

// What a window manager adds around a window at 96 dpi: a title bar of 31 pixels with its top
// border, and borders of 8 (Windows 10's; desktops of Linux add as much or less). The offscreen
// platform adds borders of 2 and no title bar.
inline constexpr QMargins kWindowFrame(8, 31, 8, 8);
// The taskbar or panel an office's desktop keeps along the bottom of its screen. The offscreen
// platform reports its whole screen as available, so the tests give it a screen of the area a
// desktop leaves: 1024 x (768 - the panel).
inline constexpr int kPanelHeight = 32;

struct ShownWindow {
  std::string type;    // the window's class, demangled ("qlv::frmHarbors", "QMessageBox")
  std::string title;   // its caption
  QRect frame;         // its outer frame, title bar and borders included
  QSize least;         // the smallest outer frame it can be made (its minimum size)
  std::string problem; // why it does not fit the available area; empty when it does
};

// A window's outer frame where the desktop would draw it.
QRect outer_frame(const QWidget* w);

class ScreenWatch : public QObject {
public:
  ScreenWatch();
  ~ScreenWatch() override;

  // The windows shown and measured since the last Take, in the order they were shown.
  std::vector<ShownWindow> Take();
  // Called once a shown window is measured, before a modal one is closed: a test may work in it
  // (open a window from it). The window is closed afterwards when it is still modal and shown.
  std::function<void(QWidget*)> on_shown;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Measure();

  std::vector<QPointer<QWidget>> pending_;
  std::vector<ShownWindow> seen_;
};

// The class name of the object's dynamic type, demangled.
std::string type_name(const QObject* o);

} // namespace qlv_test
