// The trial-wedge form "試行くさび": the input area (sketch, delta option, value boxes, ground
// table) and the result area (picture, input echoes, result lines), with the commands of the
// display-free core behind its buttons.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>

#include "platform/child_wait.h"
#include "platform/instance_lock.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/input_box.h"
#include "wedge_front/wedge_commands.h"

namespace twq {

// pic_ans: paints the picture of the screen's last result and echoes the cursor in metres.
class WedgePicture : public QWidget {
public:
  WedgePicture(const WedgeScreen& s, QWidget* parent);
  QLabel* lbl_ckx;
  QLabel* lbl_cky;
  // The cursor texts for a position in pixels.
  void ShowCursor(QPointF pixel);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void PlaceCursorLabels();
  const WedgeScreen& s_;
};

class Form1 : public QWidget, public qlv::ChildWaitWindow {
public:
  Form1(std::filesystem::path dir, plat::ChildPrograms& children, ChildErrorText* errors,
        qlv::UserMessages& msg, plat::FileDialogs& dialogs);

  // Start-up: refuses a second copy (false, after the message), else reads the last problem
  // (saying so where it cannot, and keeping that file aside).
  bool Load(plat::InstanceLock& lock);

  void CalcClick();
  void AnsClick();
  void PrintClick();
  void OpenClick();
  void SaveClick();
  void DeltaClick(int index);

  // ChildWaitWindow
  void SetEnabled(bool on) override;
  void Focus() override;
  void SetChildRunning(bool running) override { child_running_ = running; }
  void ProcessEvents() override;
  void Pause(int ms) override;

  // Controls, for the program's tests.
  std::array<plat::TextBox*, kJkBoxes> txt_jk{};
  std::array<plat::TextBox*, kTkRows> txt_tkx{}, txt_tky{}, txt_tkj{};
  plat::OptionGroup opt_dlt;
  QLabel* img_gm;
  QPushButton *Cmd_Open, *Cmd_Save, *cmd_end, *cmd_cal, *cmd_ans, *cmd_prn;
  QWidget* fra_jkn;
  QWidget* fra_ans;
  WedgePicture* pic_ans;
  std::array<QLabel*, kAnsLabels> lbl_ans{};
  const WedgeScreen& Screen() const { return s_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  // What the boxes show is what a file now holds: 終了, the close box and Esc close at once.
  void TakeAsKept();
  void BuildInputArea();
  void BuildResultArea();
  void BoxesToScreen();
  void ScreenToBoxes();
  void ShowMode();
  WedgeEnv Env();

  std::filesystem::path dir_;
  plat::ChildPrograms& children_;
  ChildErrorText* errors_;
  qlv::UserMessages& msg_;
  plat::FileDialogs& dialogs_;
  WedgeScreen s_;
  bool child_running_ = false;
  // A box that keeps fewer decimals than were typed says so, and the buttons commit first.
  std::unique_ptr<plat::KeptDecimalsNotice> kept_decimals_;
  // 終了, the close box and Esc ask before they throw away values typed since the boxes were last
  // read from or written to a file.
  plat::EscapeGuard* unsaved_ = nullptr;
};

} // namespace twq
