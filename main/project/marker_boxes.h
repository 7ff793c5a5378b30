// The codes whose box shows only where a marker file of the program folder is present. With the
// marker there, a value outside the code's range opens the project as it is, and the check before
// a run stops on it naming the box, where the user mends it; without the marker no box shows the
// value, and the reader refuses it naming the line, as it does a code no box shows.
#pragma once

#include <array>

#include "main/project/project.h"
#include "rules/input_codes.h"

namespace qlv::marker_box {

// 設計条件: the frame of the seismic coefficient's digits, with the seismic-trial marker.
inline constexpr const char* kh_digits = "設計震度桁数";
inline bool KhDigitsShown(const Project& p) {
  return p.KhTrialAvail != 0;
}

// 受働抵抗: the dialog's frame of the treatment, whose button the study-point page shows with the
// marker of inclined study planes.
inline constexpr const char* pp_mode = "受働抵抗を考慮した検討";
inline bool PpModeShown(const Project& p) {
  return p.KntLvRotOn != 0;
}

// A caisson's dialog: the top band's frame and its partitions' buttons, with the top-band marker.
inline constexpr const char* ksn_hachi_drop = "鉢巻き部 隔壁下げ";
inline bool KsnHachiDropShown(const Project& p, const BlkRec& b) {
  return p.KsnHachiOn != 0 && b.Kind == kKindCaisson;
}

// A cellular block's dialog: the frame of its side walls, with the marker of slits.
inline constexpr const char* ksn_side_opt = "側壁（港外・港内側）";
inline bool KsnSideOptShown(const Project& p, const BlkRec& b) {
  return p.KsnSlitOn != 0 && b.Kind == kKindCellular;
}

// Every code above.
inline constexpr std::array<const eng::ItemCode*, 4> kCodes = {
    &eng::code::kh_digits, &eng::code::pp_mode, &eng::code::ksn_hachi_drop,
    &eng::code::ksn_side_opt};

} // namespace qlv::marker_box
