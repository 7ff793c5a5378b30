// FrmTrialKh: the range of the seismic-coefficient trial, asked before the engine runs.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "main/project/project.h"
#include "platform/messages.h"

class QPushButton;

namespace plat {
class TextBox;
}

namespace qlv {

class FrmTrialKh : public QDialog {
public:
  FrmTrialKh(Project& prj, std::filesystem::path work_dir, UserMessages& msg, QWidget* owner);

  plat::TextBox* Text1(int i) const { return text1_.at(i); }
  QPushButton* Command1(int i) const { return command1_.at(i); }

private:
  void Execute();

  Project& prj_;
  std::filesystem::path work_dir_;
  UserMessages& msg_;
  std::array<plat::TextBox*, 3> text1_{};
  std::array<QPushButton*, 2> command1_{};
};

} // namespace qlv
