// Places and sizes of the main window's canvas, scroll bars and pages, in twips, and the rule
// that resizes them with the window.
#pragma once

#include <array>

namespace qlv {

inline constexpr int kTwipsPerPixel = 15;

// Outer size of the main window when it opens, in pixels. Wider than the 808 of the original
// screens: the ground page's section frame, whose groups stand where their twips put them but
// at 13 twips to the pixel so that their captions fit today's fonts, needs 863 px beside a
// vertical scroll bar, and its input boxes would otherwise lie beyond the window's right edge.
// 920 still fits a 1024-pixel-wide screen.
inline constexpr int kMainWindowWidthPx = 920;
inline constexpr int kMainWindowHeightPx = 615;
// Smallest outer size the window accepts: below 5265 twips wide the canvas width of the rule
// turns negative, and a canvas drawing width of 0 would make the fit divide by zero.
inline constexpr int kMainWindowMinWidthPx = 360;
inline constexpr int kMainWindowMinHeightPx = 200;

struct TwipRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TwipRect&) const = default;
};

struct MainLayout {
  TwipRect pic_gm{300, 1260, 6855, 6435};
  TwipRect vsb_gm{300, 1020, 6855, 6915};
  TwipRect hsb_gm{60, 1260, 7335, 6435};
  // tab_gm(0..3) full width, tab_gm(4..7) beside the canvas.
  std::array<TwipRect, 8> tab_gm{TwipRect{60, 1020, 11775, 6915}, {60, 1020, 11775, 6915},
                                 {60, 1020, 11775, 6915},         {60, 1020, 11775, 6915},
                                 {7500, 1060, 4335, 6855},        {7500, 1060, 4335, 6855},
                                 {7500, 1060, 4335, 6855},        {7500, 1060, 4335, 6855}};
  bool operator==(const MainLayout&) const = default;
};

// Applies the layout rule for the outer window size W × H (twips) to lay and sets the canvas
// drawing size pic_w, pic_h. A window not above 5200 wide or 2800 high changes nothing and
// gives false.
bool ApplyLayoutRule(int W, int H, MainLayout& lay, int& pic_w, int& pic_h);

} // namespace qlv
