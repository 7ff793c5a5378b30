// Placing the controls of a dialog laid out in twips (15 to a pixel).
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "platform/qt/qt_ports.h"

namespace plat {

inline int TwipsToPixels(int twips) {
  return (twips + 7) / 15;
}

inline void PlaceTwips(QWidget* w, int x, int y, int width, int height) {
  w->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
}

// A caption label at (x, y), one line high.
inline QLabel* CaptionTwips(QWidget* parent, const std::string& text, int x, int y, int width) {
  auto* l = new QLabel(to_qstring(text), parent);
  PlaceTwips(l, x, y, width, 255);
  return l;
}

inline QGroupBox* FrameTwips(QWidget* parent, const std::string& title, int x, int y, int w,
                             int h) {
  auto* g = new QGroupBox(to_qstring(title), parent);
  PlaceTwips(g, x, y, w, h);
  return g;
}

// A fixed dialog: title and close box, no minimise or maximise button.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
    Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

inline QPushButton* ButtonTwips(QWidget* parent, const std::string& text, int x, int y, int w,
                                int h) {
  auto* b = new QPushButton(to_qstring(text), parent);
  PlaceTwips(b, x, y, w, h);
  return b;
}

// Widens w to `width` pixels when it is narrower, and each widget it stands in, up to its window,
// so that w keeps `margin` pixels to spare at its right: a table shows every column whole.
inline void WidenWithin(QWidget* w, int width, int margin) {
  if (w->width() >= width)
    return;
  if (w->minimumWidth() == w->maximumWidth())
    w->setFixedWidth(width);
  else
    w->resize(width, w->height());
  for (QWidget* p = w->parentWidget(); p; w = p, p = p->parentWidget()) {
    const int right = w->geometry().right() + 1 + margin;
    if (p->width() < right) {
      if (p->isWindow() || p->minimumWidth() == p->maximumWidth())
        p->setFixedWidth(right);
      else
        p->resize(right, p->height());
    }
    if (p->isWindow())
      break;
  }
}

// Sets a box's text only when it differs, so the cursor of a box being typed into stays.
inline void SetTextIfChanged(QLineEdit* box, const std::string& text) {
  const QString q = to_qstring(text);
  if (box->text() != q)
    box->setText(q);
}

} // namespace plat
