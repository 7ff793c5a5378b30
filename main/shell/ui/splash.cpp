/*
 * Builds a frameless window that stays on top, shows the program title and a version text centred
 * on the primary screen, and closes at the first key press. Closing also deletes the object, so a
 * pointer to it must not be used after that.
 */
#include "main/shell/ui/splash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "main/shell/layout.h"
#include "main/shell/shell_texts.h"
#include "platform/messages.h"
#include "platform/qt/qt_ports.h"

namespace qlv {

frmSplash::frmSplash(const std::string& sys_ver)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmSplash");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(4800 / kTwipsPerPixel, 3000 / kTwipsPerPixel);
  // In place of a picture: a dark blue ground that the white labels stand out on.
  setStyleSheet("QWidget#frmSplash { background-color: rgb(0, 40, 100); }");

  auto* product = new QLabel(plat::to_qstring(kAppTitle), this);
  product->setObjectName("lblProductName");
  product->setAlignment(Qt::AlignCenter);
  product->setStyleSheet("color: white; font-size: 22pt; font-weight: bold; font-style: italic;");
  auto* version = new QLabel(plat::to_qstring(kVersionLabel + sys_ver), this);
  version->setObjectName("lblVersion");
  version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  version->setStyleSheet("color: white; font-weight: bold;");

  auto* box = new QVBoxLayout(this);
  // Two thirds of the spare height go above the title and one third between it and the version,
  // which ends at the bottom margin.
  box->addStretch(2);
  box->addWidget(product);
  box->addStretch(1);
  box->addWidget(version);
  box->setContentsMargins(16, 16, 16, 16);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The available area leaves out taskbars and need not start at 0, hence the added x and y.
    const QRect r = screen->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
  event->accept();
  close();
}

} // namespace qlv
