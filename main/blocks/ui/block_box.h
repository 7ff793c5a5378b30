// The text box of the block dialogs, placed in twips.
#pragma once

#include <QWidget>

#include "main/blocks/block_dialog.h"
#include "platform/qt/input_box.h"
#include "platform/qt/twips_layout.h"

namespace qlv {

inline constexpr int kBlockBoxH = 285;

// A box of the block's name when its byte limit is a name's, else a box of a number (a limit of
// 0: none).
inline plat::TextBox* NewBlockBox(QWidget* parent, int x, int y, int w, int byte_limit,
                                  int h = kBlockBoxH) {
  auto* box = new plat::TextBox(parent);
  plat::PlaceTwips(box, x, y, w, h);
  if (byte_limit > 0)
    box->SetByteLimit(byte_limit);
  if (byte_limit != kTypedNameBytes)
    box->SetTakesNumbers();
  return box;
}

} // namespace qlv
