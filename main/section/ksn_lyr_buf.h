// The fill-layer working copy of the caisson, cellular and L-shaped block dialogs: one row per
// layer of the block being edited. Each dialog owns its buffer; nothing in it is saved.
#pragma once

#include <string>
#include <vector>

#include "main/project/project.h"

namespace qlv {

struct KsnLyrRec {
  std::string Name;
  Arr<double, 9> T{}; // thickness per chamber A..H; element 8 unused (L-shaped: element 0 only)
  double GammaSat = 0, GammaWet = 0, GammaSub = 0;
  int Psf = 0; // weight class 0..3
  int Out = 0; // pull-out switch 0..3 of a cellular block
  friend bool operator==(const KsnLyrRec&, const KsnLyrRec&) = default;
};

// The table shows five rows; a stored block may carry up to kLyrMax layers, each gets a row.
inline constexpr int kLyrBufRows = 5;

struct KsnLyrBuf {
  // Rows in use (KsnLyrBufCnt) are rows.size(); no row past the count carries meaning.
  std::vector<KsnLyrRec> rows;
};

} // namespace qlv
