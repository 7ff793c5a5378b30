/*
 * Asks for the number of decimals with three radio buttons in a modal dialog and returns the
 * choice as an int.
 */
#include "main/summary/ui/frm_figures_dialog.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "main/summary/summary_dialog.h"
#include "platform/qt/return_key.h"

namespace qlv {

FrmFiguresDialog::FrmFiguresDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(kFiguresCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  const char* captions[] = {"小数点以下を1桁に設定", "小数点以下を２桁に設定",
                            "小数点以下を３桁に設定"};
  // The button ids 1 to 3 are the numbers of decimals themselves, so Decimals can return the
  // checked id directly.
  for (int i = 1; i <= 3; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(captions[i - 1]), this);
    opt_.Add(i, b);
    layout->addWidget(b);
  }
  opt_.SetChecked(3);
  CmdOK_ = new QPushButton(QString::fromUtf8("終了"), this);
  plat::ReturnMovesOn(this, CmdOK_);
  layout->addWidget(CmdOK_);
  connect(CmdOK_, &QPushButton::clicked, this, [this] { accept(); });
}

int FrmFiguresDialog::Decimals() const {
  // An id outside 1 to 3 falls back to 3, the button set at the start.
  const int d = opt_.Checked();
  return d >= 1 && d <= 3 ? d : 3;
}

int AskSummaryDecimals(QWidget* owner) {
  FrmFiguresDialog dialog(owner);
  // The result of exec() is not used: closing the window by its title bar also yields the button
  // chosen at that moment.
  dialog.exec();
  return dialog.Decimals();
}

} // namespace qlv
