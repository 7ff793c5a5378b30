// The small dialog "小数点以下桁数" that asks for the number of decimals of the summary report.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "platform/qt/input_box.h"

namespace qlv {

class FrmFiguresDialog : public QDialog {
public:
  explicit FrmFiguresDialog(QWidget* parent = nullptr);
  // 1, 2 or 3: the option selected last (3 when the dialog was created); closing by the close
  // box keeps it.
  int Decimals() const;
  QRadioButton* Opt(int index) const { return opt_.Button(index); }
  QPushButton* CmdOK() const { return CmdOK_; }

private:
  plat::OptionGroup opt_;
  QPushButton* CmdOK_ = nullptr;
};

// Shows the dialog modally and returns the decimals chosen.
int AskSummaryDecimals(QWidget* owner);

} // namespace qlv
