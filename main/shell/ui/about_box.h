// The version box of the Help menu.
#pragma once

#include <QDialog>
#include <ctime>
#include <functional>
#include <string>

#include "platform/desktop_shell.h"

class QLabel;

namespace qlv {

class frmAbout : public QDialog {
public:
  // address: the product web page ("" hides the link); clock: the time the link's stamp takes.
  frmAbout(const std::string& sys_ver, const std::string& address, plat::DesktopShell& shell,
           std::function<std::tm()> clock, QWidget* owner);

  // The link's click: opens the address with the time stamp.
  void Text5Click();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::string address_;
  plat::DesktopShell& shell_;
  std::function<std::tm()> clock_;
  QLabel* text5_;
};

// The local time now.
std::tm LocalTimeNow();

} // namespace qlv
