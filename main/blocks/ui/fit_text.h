#pragma once

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qlv {

// The boxes keep their place in the dialog; a value as wide as the box admits is drawn in the
// dialog's font condensed, never more than it must be, so that it shows whole.
inline void CondenseFontToFit(QWidget* w, int room, const QString& widest) {
  QFont f = w->font();
  for (int stretch = 100; stretch >= 50; --stretch) {
    f.setStretch(stretch);
    const QFontMetrics fm(f);
    if (std::max(fm.horizontalAdvance(widest), fm.boundingRect(widest).width()) <= room)
      break;
  }
  if (f.stretch() != 100)
    w->setFont(f);
}

inline void FitWidest(QLineEdit* box, const QString& widest) {
  QStyleOptionFrame opt;
  opt.initFrom(box);
  opt.lineWidth =
      box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
  QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
  room = room.marginsRemoved(box->textMargins());
  // The line edit draws its text 2 px in from each side.
  CondenseFontToFit(box, room.width() - 4, widest);
}

inline void FitWidest(QLabel* label, const QString& widest) {
  CondenseFontToFit(label, label->contentsRect().width() - 2 * label->margin(), widest);
}

} // namespace qlv
