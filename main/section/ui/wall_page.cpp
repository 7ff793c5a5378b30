/*
 * Builds the wall page with its block-edit modes and block types, and links the options to the
 * EditorState and the BlockEditor. A click stores the choice in the state and, for a mode, also
 * runs the editor's actions. The editor calls ControlsChanged to have ShowControls write its
 * enabled states and the stored choices back. Meanwhile showing_ keeps the option handlers from
 * taking those writes for clicks.
 */
#include "main/section/ui/wall_page.h"

#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

#include "main/section/section_texts.h"

namespace qlv {
namespace {

// Runs `f` when the watched option gets or loses the focus.
class FocusHook : public QObject {
public:
  FocusHook(QObject* parent, std::function<void()> in, std::function<void()> out)
      : QObject(parent), in_(std::move(in)), out_(std::move(out)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn && in_)
      in_();
    else if (e->type() == QEvent::FocusOut && out_)
      out_();
    // The option still gets the event; the hook just listens.
    return false;
  }

private:
  std::function<void()> in_, out_;
};

} // namespace

WallPageWidget::WallPageWidget(EditorState& es, BlockEditor& blk, QWidget* parent)
    : QTabWidget(parent), es_(es), blk_(blk) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* modes = new QGroupBox;
  auto* modes_layout = new QVBoxLayout(modes);
  for (int i = 0; i < 7; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(kBlkModeCaptions[i]));
    b->setObjectName(QString("opt_mgm12(%1)").arg(i));
    // The mode options need no action on losing the focus; FocusHook skips an empty callback.
    b->installEventFilter(new FocusHook(
        b, [this, i] { blk_.OptMgm12GotFocus(i); }, nullptr));
    opt_mgm12_.Add(i, b);
    modes_layout->addWidget(b);
  }
  opt_mgm12_.Clicked = [this](int i) {
    // Clicking the mode that is already active does nothing, so OptMgm12Click runs on a real
    // change of mode.
    if (showing_ || es_.opt_mgm12 == i)
      return;
    // The state is set before the editor is called, so both calls below find the new mode in it.
    es_.opt_mgm12 = i;
    blk_.OptMgm12Click(i);
    blk_.OptMgm12GotFocus(i);
  };
  layout->addWidget(modes);

  fra_gm12_ = new QGroupBox(QString::fromUtf8("ブロックタイプ"));
  fra_gm12_->setObjectName("fra_gm12");
  auto* types = new QVBoxLayout(fra_gm12_);
  for (int i = 0; i < 7; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(kBlkTypeCaptions[i]));
    b->setObjectName(QString("opt_gm12(%1)").arg(i));
    b->installEventFilter(new FocusHook(
        b, [this] { blk_.OptGm12GotFocus(); }, [this] { blk_.OptGm12LostFocus(); }));
    opt_gm12_.Add(i, b);
    types->addWidget(b);
  }
  opt_gm12_.Clicked = [this](int i) {
    if (!showing_)
      es_.opt_gm12 = i;
  };
  cmd_gm12_ = new QPushButton(QString::fromUtf8("詳細設定"));
  cmd_gm12_->setObjectName("cmd_gm12");
  connect(cmd_gm12_, &QPushButton::clicked, this, [this] { blk_.CmdGm12Click(); });
  types->addWidget(cmd_gm12_);
  layout->addWidget(fra_gm12_);
  layout->addStretch(1);
  addTab(page, QString::fromUtf8("壁体構成"));

  // Set after the controls are built, since ShowControls uses them all.
  blk_.ControlsChanged = [this] { ShowControls(); };
  ShowControls();
}

void WallPageWidget::ShowControls() {
  showing_ = true;
  for (int i = 0; i < 7; ++i)
    opt_mgm12_.Button(i)->setEnabled(blk_.controls.opt_mgm12_enabled[i]);
  // A stored value outside 0 to 6, such as -1, shows no option as selected.
  if (es_.opt_mgm12 >= 0 && es_.opt_mgm12 < 7)
    opt_mgm12_.SetChecked(es_.opt_mgm12);
  else
    opt_mgm12_.ClearAll();
  if (es_.opt_gm12 >= 0 && es_.opt_gm12 < 7)
    opt_gm12_.SetChecked(es_.opt_gm12);
  else
    opt_gm12_.ClearAll();
  fra_gm12_->setEnabled(blk_.controls.opt_gm12_enabled);
  showing_ = false;
}

} // namespace qlv
