// The whole-number items of the calculation-input files that pick a rule or a type, with the
// range the engine's readers hold each to: outside it the item describes no wall the calculation
// can take, and the reader stops naming the line. The main program holds the project to the same
// ranges: in the check before a run where a box of a page or a dialog shows the value, naming
// the box; when it reads a project file where no box does, naming the file and the line.
#pragma once

#include <span>

#include "rules/capacities.h"
#include "rules/input_domains.h"

namespace eng {

struct ItemCode {
  const char* name; // as the reader's stop names it (UTF-8)
  int lo, hi;
  // Where a box of the main program shows the value: the page or dialog as the check before a run
  // names it, and the box's label there. nullptr where no box does.
  const char* page = nullptr;
  const char* box = nullptr;
};

namespace code {

// Shown by a box.
// A ground section in use has one of the six types; the others may stay unset (0).
inline constexpr ItemCode ground_type{"地盤の種類", 1, 6, dom::kGroundPage, "地盤の種類"};
// 1 considers the force at the study point, 0 not.
inline constexpr ItemCode gai_use{"他外力の検討点考慮SW", 0, 1, dom::kGaiPage, "考慮SW"};
// 1 the passive resistance of the study point is not computed, 2 it is; the dialog's cell shows
// the switch less one.
inline constexpr ItemCode pp_sw{"受働土圧計算SW", 1, 2, dom::kPpPage, "SW 受働土圧計算"};
// The pull-out treatments 0 to 3 of a cellular block's fill layer.
inline constexpr ItemCode fill_pull_out{"中詰め層の抜出しSW", 0, 3, dom::kBlockPage, "抜出しSW"};
// The chambers across and along a caisson or cellular block.
inline constexpr ItemCode ksn_cells{"ケーソンの室数", 1, kKsnCellMax, dom::kBlockPage, "室数"};
inline constexpr ItemCode ksn_footing{"ケーソンのフーチング形状", 1, 7, dom::kBlockPage,
                                      "フーチング形状"};
// A layered wave-absorbing block's row of the shape table, from 0; its upper end is the table's
// rows in use less one.
inline constexpr ItemCode shb_index{"ブロック形状番号", 0, kShbMax - 1, dom::kBlockPage,
                                    "形状選択"};

// Shown by no box: a page shows the tide rows' switches and the option pairs by their buttons,
// which take no other value, and an empty slot's kind not at all.
inline constexpr ItemCode uplift_off{"揚圧力の考慮", 0, 1};
inline constexpr ItemCode zansui_off{"残留水圧の考慮", 0, 1};
inline constexpr ItemCode kh_digits{"設計震度の桁数", 2, 3};
inline constexpr ItemCode marume_rule{"丸め方法", 0, 1};
// Kinds -1 (empty), 0 to 5 and 8: the range's holes 6 and 7 are no kind either.
inline constexpr ItemCode blk_kind{"ブロック種別", -1, 8};
// Judged where a calculation reads them. The rule of the receding wave's uplift intensity, where
// an uplift is computed: 0 pu at the wall base, 1 pu on every plane, 2 the wave's intensity.
inline constexpr ItemCode pu_rule{"負の揚圧力の扱い", 0, 2};
// A passive fill cut by a computed tide, fishing-port standard: 0 its height above the water
// converted by γ/γ', 1 taken whole as submerged.
inline constexpr ItemCode pp_fp_conv{"受働抵抗の水上部分の換算", 0, 1};
// A backfill layer in the seismic state with the liquefaction earth pressure on: 1 liquefiable.
inline constexpr ItemCode lyr_liq{"液状化層の指定", 0, 1};

// The conditions file: earth pressure, seismic coefficients, surcharges and the fill.

// The conditions file: load cases, tides, water, waves and uplift.

// The conditions file: the base, the bearing capacity and its sections.

// The conditions file: anchors, other forces, names and the division of the blocks.

// The block and study-point files.
// An L-shaped block's shape: 1 footing horizontal, 2 footing trapezoidal, 3 front wall inclined,
// 4 no footing.
inline constexpr ItemCode lbk_shape{"Ｌ型ブロックの形状", 1, 4};
// A cellular block's side walls: 0 both, 1 the sea side's alone, 2 the harbour side's alone.
inline constexpr ItemCode ksn_side_opt{"側壁（港外・港内側）", 0, 2};
// A slit group of a cellular block where its wall stands: the dialog stores -1 for openings,
// older data 1; 0 none.
inline constexpr ItemCode ksn_slit_sw{"スリットの有無", -1, 1};
// A caisson's top band: 1 it has one; 1 its partitions are lowered (0 without a band).
inline constexpr ItemCode ksn_hachi_on{"鉢巻き部の有無", 0, 1};
inline constexpr ItemCode ksn_hachi_drop{"隔壁下げ", 0, 1};
// A layered wave-absorbing block: 0 facing left, 1 right (mirrored).
inline constexpr ItemCode shb_mirror{"消波ブロックの向き", 0, 1};
// A computed study point's flag of each block: 1 related.
inline constexpr ItemCode rel_blk{"関連ブロック", 0, 1};
// Where a study point computes its passive resistance: 1 the bearing capacity considers it.
inline constexpr ItemCode pp_shiji_sw{"受働抵抗の支持力計算での考慮", 0, 1};

} // namespace code

// Every row above, for the tests that walk them.
std::span<const ItemCode* const> all_item_codes();
// A block kind the block file can hold: the layout of its record follows from it.
bool block_kind_known(int kind);
// Whether the weight reads the switch of slit group `group` of a cellular block whose side option
// is `side_opt`: the sea side's group 0 unless the harbour side stands alone (2), the harbour
// side's group 1 unless the sea side does (1), the groups across (3, 4) always; group 2 no dialog
// offers.
bool slit_group_read(int side_opt, int group);

} // namespace eng
