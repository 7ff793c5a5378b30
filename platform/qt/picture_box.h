// A black picture box of a dialog, sized in twips, whose content a Canvas routine paints on
// every repaint.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/canvas.h"

namespace plat {

class PictureBox : public QWidget {
public:
  PictureBox(int width_twips, int height_twips, QWidget* parent = nullptr);
  std::function<void(qlv::Canvas&)> PaintRoutine;

protected:
  void paintEvent(QPaintEvent* event) override;
};

} // namespace plat
