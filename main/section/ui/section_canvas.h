// The cross-section canvas pic_gm: paints the section through PaintCanvas, reports the pointer
// coordinates and hands every mouse press on. It keeps no state of its own: the view lives in the
// EditorState.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "main/pages/editor_state.h"
#include "main/project/project.h"

namespace qlv {

class SectionCanvas : public QWidget {
public:
  SectionCanvas(const Project& prj, EditorState& es, QWidget* parent = nullptr);

  // Status panel 2 receives the pointer read-out.
  void SetPanel2(std::function<void(const std::string&)> show) { panel2_ = std::move(show); }
  // Receives every mouse press: button (1 left, 2 right, 4 middle) and position in twips.
  void SetMouseDown(std::function<void(int, float, float)> down) { mouse_down_ = std::move(down); }
  // The zoom pointer while zooming, the default one otherwise.
  void SetZoomPointer(bool on);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  const Project& prj_;
  EditorState& es_;
  std::function<void(const std::string&)> panel2_;
  std::function<void(int, float, float)> mouse_down_;
};

// The magnifier pointer of the zoom state, drawn in code.
QCursor ZoomCursor();

} // namespace qlv
