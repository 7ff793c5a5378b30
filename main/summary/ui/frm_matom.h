// The summary window "検討結果のまとめ": the case and section tab bars over one content widget
// with the result labels, the caption and slip boxes, the two scroll bars and the two buttons.
// It binds the controls to the core's MtmForm; loading, tabs, scrolling and the report are the
// core's (main/summary/summary_dialog.h).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <array>
#include <functional>
#include <memory>

#include "main/summary/summary_dialog.h"
#include "platform/messages.h"
#include "platform/qt/input_box.h"

namespace qlv {

class FrmMatom : public QDialog {
public:
  // Loads at once; messages of the load go to msg.
  FrmMatom(const Project& prj, UserMessages& msg, QWidget* parent = nullptr);

  // Asked by 帳票作成 for the number of decimals; the default shows FrmFiguresDialog.
  std::function<int()> AskDecimals;

  QTabBar* STabA() const { return STabA_; }
  QTabBar* STabB() const { return STabB_; }
  QScrollBar* VsbK() const { return VsbK_; }
  QScrollBar* VsbT() const { return VsbT_; }
  QLabel* LblKK(int r) const { return LblKK_[r]; }
  QLabel* LblSkip() const { return LblSkip_; }
  plat::TextBox* TxtC(int k) const { return TxtC_[k]; }
  plat::TextBox* SlipBox(int col, bool fa, int u) const { return (fa ? SlipFa_ : SlipF_)[col][u]; }
  QPushButton* CmdMake() const { return CmdMake_; }
  QPushButton* CmdCancel() const { return CmdCancel_; }
  const MtmData& Data() const { return *m_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  struct StabLabels {
    std::array<QLabel*, kMtmRowSlots> L{}, Sign{}, R{};
  };
  struct ColumnLabels {
    std::array<QLabel*, kMtmUnitLabels> Lbl{};
    std::array<QLabel*, kMtmValueLabels> SL{};
    std::array<QLabel*, 4> SSign{}, SR{};
    std::array<QLabel*, kMtmSbrRows> SlipSign{};
    std::array<QLabel*, kMtmShijiMax> NoCheck{}, NoCheckWhy{};
  };
  QLabel* Label(int x, int y, int w, const char* text = "", Qt::Alignment align = Qt::AlignLeft);
  void Build();
  void ShowForm();
  void ReadForm();

  const Project& prj_;
  UserMessages& msg_;
  MtmForm form_;
  std::unique_ptr<MtmData> m_ = std::make_unique<MtmData>();
  bool showing_ = false;

  QTabBar* STabA_ = nullptr;
  QTabBar* STabB_ = nullptr;
  QWidget* FraMtm_ = nullptr;
  std::array<QLabel*, kMtmRowSlots> LblKK_{}, LblKT_{};
  std::array<StabLabels, 2> Kat_{}, Ten_{};
  std::array<ColumnLabels, 2> Col_{};
  std::array<plat::TextBox*, kMtmCaptionBoxes> TxtC_{};
  std::array<std::array<plat::TextBox*, kMtmSbrRows>, 2> SlipF_{}, SlipFa_{};
  QLabel* LblSkip_ = nullptr;
  QScrollBar* VsbK_ = nullptr;
  QScrollBar* VsbT_ = nullptr;
  QPushButton* CmdMake_ = nullptr;
  QPushButton* CmdCancel_ = nullptr;
};

// The menu command "結果のまとめ": shows the window modally over owner.
void ShowFrmMatom(QWidget* owner, const Project& prj);

} // namespace qlv
