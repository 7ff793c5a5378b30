// The widget of input page 6 "寸法線": the options opt_SP(0..9) that register or clear a change
// point of each of the five kinds, the clear-all buttons cmd_SP(0..4) and the colour keys.
#pragma once

#include <QTabWidget>

#include "main/section/section_editors.h"
#include "platform/qt/input_box.h"

namespace qlv {

class DimPageWidget : public QTabWidget {
public:
  DimPageWidget(SectionEditors& editors, QWidget* parent = nullptr);

private:
  SectionEditors& ed_;
  plat::OptionGroup opt_SP_;
};

} // namespace qlv
