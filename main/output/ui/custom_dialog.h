// Custom1: the side of the title of landscape drawing reports, kept in "ZUMEN.DAT".
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "platform/messages.h"

class QPushButton;
class QRadioButton;

namespace qlv {

class Custom1 : public QDialog {
public:
  Custom1(std::filesystem::path work_dir, UserMessages& msg, QWidget* owner);
  QRadioButton* opt_f(int i) const { return opt_.at(i); }
  QPushButton* cmd(int i) const { return cmd_.at(i); }

private:
  std::filesystem::path work_dir_;
  UserMessages& msg_;
  std::array<QRadioButton*, 2> opt_{};
  std::array<QPushButton*, 2> cmd_{};
};

} // namespace qlv
