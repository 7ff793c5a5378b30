/*
 * Asks for the start, end and step of a trial in three number boxes filled from the project, and
 * passes their texts to KhTrialExecute when the run button is pressed. The dialog is accepted only
 * if that call returns true, and rejected by the cancel button.
 */
#include "main/shell/ui/trial_kh_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "main/shell/calc_run.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "platform/qt/twips.h"

namespace qlv {

// prj and msg are held by reference and must outlive the dialog; work_dir is its own copy.
FrmTrialKh::FrmTrialKh(Project& prj, std::filesystem::path work_dir, UserMessages& msg,
                       QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), prj_(prj),
      work_dir_(std::move(work_dir)), msg_(msg) {
  plat::ReturnMovesOn(this);
  setObjectName("FrmTrialKh");
  setWindowTitle(plat::to_qstring("震度トライアル"));
  setFixedSize(plat::twips_to_px(4905), plat::twips_to_px(1845));
  // Captions, values and boxes share one index: 0 start, 1 end, 2 step. Execute passes the texts
  // on in the same order.
  const char* labels[] = {"開  始", "終  了", "計算ピッチ"};
  const double values[] = {prj.KhTrialFrom, prj.KhTrialTo, prj.KhTrialStep};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(plat::to_qstring(labels[i]), this);
    label->setObjectName(QString("Label1(%1)").arg(i));
    label->setAlignment(Qt::AlignCenter);
    plat::place_twips(label, 240 + 1500 * i, 180, 1320, 300);
    auto* box = new plat::TextBox(this);
    box->setObjectName(QString("Text1(%1)").arg(i));
    box->SetTakesNumbers();
    box->setAlignment(Qt::AlignRight);
    box->setText(plat::to_qstring(KhBoxText(values[i])));
    box->Left = [box] {
      box->setText(plat::to_qstring(KhBoxLeft(plat::from_qstring(box->text()))));
    };
    plat::place_twips(box, 240 + 1500 * i, 540, 1320, 360);
    text1_[i] = box;
  }
  const char* buttons[] = {"実    行", "キャンセル"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(plat::to_qstring(buttons[i]), this);
    b->setObjectName(QString("Command1(%1)").arg(i));
    // Buttons in a QDialog are auto-default, so without this Return in a box could press one and
    // start the run.
    b->setAutoDefault(false);
    // Starts at 1740 and 3240 twips, which puts the two buttons under the second and third boxes.
    plat::place_twips(b, 1740 + 1500 * i, 1140, 1320, 450);
    command1_[i] = b;
  }
  connect(command1_[0], &QPushButton::clicked, this, [this] { Execute(); });
  // Cancel and the close box leave KhTrialCancel at -1, as the command set it.
  connect(command1_[1], &QPushButton::clicked, this, &QDialog::reject);
  new plat::EscapeGuard(*this, &msg_);
}

void FrmTrialKh::Execute() {
  const std::array<std::string, 3> texts = {plat::from_qstring(text1_[0]->text()),
                                            plat::from_qstring(text1_[1]->text()),
                                            plat::from_qstring(text1_[2]->text())};
  // On false the dialog stays open with the texts as they are, so the user can correct them.
  if (KhTrialExecute(prj_, work_dir_, texts, msg_))
    accept();
}

} // namespace qlv
