#include "main/shell/layout.h"

namespace qlv {

bool ApplyLayoutRule(int W, int H, MainLayout& lay, int& pic_w, int& pic_h) {
  if (H <= 2800 || W <= 5200)
    return false;
  // 4665: the narrow page (4335) with its margins; 2310: the rows above and below the canvas;
  // each scroll bar reaches 240 twips beyond both ends of the canvas.
  lay.pic_gm.Width = W - 4665 - 480 - 120;
  lay.pic_gm.Height = H - 2310 - 480;
  lay.vsb_gm.Width = W - 4665 - 480 - 120;
  lay.vsb_gm.Height = H - 2310;
  lay.hsb_gm.Width = W - 4665 - 120;
  lay.hsb_gm.Height = H - 2310 - 480;
  for (int k = 4; k < 8; ++k) {
    lay.tab_gm[k].Left = W - 4335 - 195 - 120;
    lay.tab_gm[k].Height = H - 2310 - 60;
  }
  pic_w = lay.pic_gm.Width - 60;
  pic_h = lay.pic_gm.Height - 60;
  for (int k = 0; k < 4; ++k) {
    lay.tab_gm[k].Width = W - 225 - 120;
    lay.tab_gm[k].Height = H - 2310;
  }
  return true;
}

} // namespace qlv
