// Paints a laid-out page on a Canvas: header, text rows and figures. Every drawing record is
// clipped to the text area, so nothing lands outside the page.
#pragma once

#include "platform/canvas.h"
#include "platform/segment_clip.h"
#include "viewdyl2/page_layout.h"

namespace viewdyl2 {

// Page n (from 0) of the layout; the canvas gets the page's own units (kPageWidth × kPageHeight).
void paint_page(const Layout& layout, int n, qlv::Canvas& canvas);

// One figure with its top-left corner at (x0, y0), clipped to the rectangle.
using ClipRect = plat::ClipBox;
void paint_figure(const Figure& fig, double x0, double y0, const ClipRect& clip,
                  qlv::Canvas& canvas);

} // namespace viewdyl2
