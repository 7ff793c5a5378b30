/*
 * Builds a fixed-size dialog with two radio buttons, an OK and a cancel button. The constructor
 * reads the stored setting from the work folder and checks the matching radio button. The choice
 * is written back only by the OK handler, which stores the index of the checked button and then
 * accepts; cancel rejects without writing.
 */
#include "main/output/ui/custom_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "main/output/zumen_setting.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "platform/qt/twips.h"

namespace qlv {

Custom1::Custom1(std::filesystem::path work_dir, UserMessages& msg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), work_dir_(std::move(work_dir)),
      msg_(msg) {
  plat::ReturnMovesOn(this);
  setObjectName("Custom1");
  setWindowTitle(plat::to_qstring("カスタマイズ"));
  // Set before the centring below, which takes the dialog's own centre from rect().
  setFixedSize(plat::twips_to_px(9360), plat::twips_to_px(6345));
  // Centred on the screen, whatever its owner.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  auto* frame = new QGroupBox(plat::to_qstring("図形式帳票（横方向）の向き"), this);
  frame->setObjectName("fra_f(0)");
  plat::place_twips(frame, 420, 300, 3135, 1095);
  const char* options[] = {"タイトル左", "タイトル右"};
  for (int i = 0; i < 2; ++i) {
    // Sharing the group box as parent makes the two buttons exclude each other; the index i is
    // also the value stored in the file.
    opt_[i] = new QRadioButton(plat::to_qstring(options[i]), frame);
    opt_[i]->setObjectName(QString("opt_f(%1)").arg(i));
    plat::place_twips(opt_[i], 240, 300 + 360 * i, 2700, 300);
  }
  // The reader returns only 0 or 1, so the index stays inside opt_.
  opt_[ReadZumenSetting(work_dir_)]->setChecked(true);
  const char* buttons[] = {"O K", "ｷｬﾝｾﾙ"};
  for (int i = 0; i < 2; ++i) {
    cmd_[i] = new QPushButton(plat::to_qstring(buttons[i]), this);
    cmd_[i]->setObjectName(QString("cmd(%1)").arg(i));
    plat::place_twips(cmd_[i], 6720 + 1320 * i, 5760, 1125, 435);
  }
  connect(cmd_[0], &QPushButton::clicked, this, [this] {
    // The dialog closes also when the file could not be written; the message has said so.
    WriteZumenSetting(work_dir_, opt_[0]->isChecked() ? 0 : 1, msg_);
    accept();
  });
  connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
  new plat::EscapeGuard(*this, &msg_);
}

} // namespace qlv
