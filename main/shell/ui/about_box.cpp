/*
 * Builds the fixed-size version box and follows its link. A mouse release on the blue label
 * reaches eventFilter, which passes it to Text5Click; that recolours the label and opens the
 * address through the desktop shell, with the clock's time worked into the target. The shell is
 * held by reference, so it must outlive the box.
 */
#include "main/shell/ui/about_box.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "main/shell/layout.h"
#include "main/shell/main_shell.h"
#include "main/shell/shell_texts.h"
#include "platform/messages.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {
namespace {

// Places a control by twips, as the box was drawn.
void place(QWidget* w, int left, int top, int width, int height) {
  // Integer division drops any remainder, so edges and sizes land on whole pixels.
  w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

} // namespace

std::tm LocalTimeNow() {
  std::time_t t = std::time(nullptr);
  std::tm out{};
  // localtime_r fills the caller's own struct, where localtime would hand back a buffer shared by
  // the whole process.
  localtime_r(&t, &out);
  return out;
}

frmAbout::frmAbout(const std::string& sys_ver, const std::string& address,
                   plat::DesktopShell& shell, std::function<std::tm()> clock, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), address_(address),
      shell_(shell), clock_(std::move(clock)) {
  setObjectName("frmAbout");
  setWindowTitle(plat::to_qstring(AboutCaption()));
  setFixedSize(4950 / kTwipsPerPixel, 3855 / kTwipsPerPixel);

  auto* icon = new QLabel(this);
  icon->setObjectName("picIcon");
  icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
  place(icon, 240, 240, 540, 540);

  auto* title0 = new QLabel(plat::to_qstring(kAppTitle), this);
  title0->setObjectName("lblTitle0");
  title0->setStyleSheet("font-size: 16pt; font-weight: bold;");
  place(title0, 1050, 180, 3600, 480);
  auto* title1 = new QLabel("for Windows", this);
  title1->setObjectName("lblTitle1");
  place(title1, 1050, 660, 3600, 300);

  auto* version = new QLabel(plat::to_qstring(AboutVersionText(sys_ver)), this);
  version->setObjectName("lblVersion");
  place(version, 1050, 1080, 3600, 300);

  text5_ = new QLabel(plat::to_qstring(address), this);
  text5_->setObjectName("Text5");
  text5_->setStyleSheet("color: rgb(0, 0, 255); text-decoration: underline;");
  text5_->setCursor(Qt::PointingHandCursor);
  text5_->installEventFilter(this);
  place(text5_, 1050, 1620, 3600, 300);
  // The label is made even without an address and just hidden, so text5_ is a valid pointer for
  // the filter and the click.
  text5_->setVisible(!address.empty());

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  plat::ReturnMovesOn(this, ok);
  place(ok, 3480, 2880, 1260, 450);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::Text5Click() {
  // A hidden label gets no mouse clicks, but this method is public and can be called directly.
  if (address_.empty())
    return;
  text5_->setStyleSheet("color: rgb(128, 0, 128); text-decoration: underline;");
  shell_.Open(AboutLinkTarget(address_, clock_()));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  // QLabel has no clicked signal, so the release of any mouse button stands in for it. Returning
  // true keeps the event from the label itself.
  if (watched == text5_ && event->type() == QEvent::MouseButtonRelease) {
    Text5Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace qlv
