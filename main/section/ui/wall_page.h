// The widget of input page 4 "壁体構成": the block-edit mode options opt_mgm12(0..6) and the
// frame "ブロックタイプ" with the block-type options opt_gm12(0..6) and the button "詳細設定".
// It binds the options to the editor state and hands clicks to the block editor.
#pragma once

#include <QPushButton>
#include <QTabWidget>

#include "main/section/block_editor.h"
#include "platform/qt/input_box.h"

class QGroupBox;

namespace qlv {

class WallPageWidget : public QTabWidget {
public:
  WallPageWidget(EditorState& es, BlockEditor& blk, QWidget* parent = nullptr);

  // Shows the editor's enabled states and the options selected in the editor state.
  void ShowControls();

  QRadioButton* ModeOption(int i) const { return opt_mgm12_.Button(i); }
  QRadioButton* TypeOption(int i) const { return opt_gm12_.Button(i); }
  QPushButton* Register() const { return cmd_gm12_; }

private:
  EditorState& es_;
  BlockEditor& blk_;
  plat::OptionGroup opt_mgm12_, opt_gm12_;
  QGroupBox* fra_gm12_ = nullptr;
  QPushButton* cmd_gm12_ = nullptr;
  bool showing_ = false;
};

} // namespace qlv
