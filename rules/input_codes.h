// The whole-number items of the calculation-input files that pick a rule or a type, with the
// range the engine's readers hold each to: outside it the item describes no wall the calculation
// can take, and the reader stops naming the line. The main program holds the project to the same
// ranges: in the check before a run where a box of a page or a dialog shows the value (a text
// box, a list, a group of option buttons, a check box), naming the box, so that the project opens
// and the user mends the value there; when it reads a project file where no box does, naming the
// file and the line.
#pragma once

#include <span>
#include <string>

#include "rules/capacities.h"
#include "rules/input_domains.h"

namespace eng {

struct ItemCode {
  const char* name; // its label, as the readers' stops name it (UTF-8)
  int lo, hi;
  // The page, tab or dialog of the main program where the value is set, as the messages name it.
  const char* page = nullptr;
  // Where a box of that page shows the value and the user can change it: its caption, which the
  // check before a run names. nullptr where none does (no page sets it, its frame shows only with
  // a marker of the program folder, or the value steers the layout of a file or a table).
  const char* box = nullptr;

  constexpr bool holds(int v) const { return v >= lo && v <= hi; }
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

// The uplift and the residual water pressure of each tide row: 0 considered, 1 not; read by
// every run. The page's table shows the three rows a case can compute; the fourth is a spare no
// box shows.
inline constexpr ItemCode uplift_off{"揚圧力の考慮", 0, 1, dom::kWavePage, "揚圧力SW"};
inline constexpr ItemCode zansui_off{"残留水圧の考慮", 0, 1, dom::kWavePage, "残留水圧SW"};
// Its frame shows only with the seismic-trial marker.
inline constexpr ItemCode kh_digits{"設計震度の桁数", 2, 3, dom::kJkn1};
inline constexpr ItemCode marume_rule{"丸め方法", 0, 1, dom::kJkn1, "丸め方法"};
// Kinds -1 (empty), 0 to 5 and 8: the range's holes 6 and 7 are no kind either.
inline constexpr ItemCode blk_kind{"ブロック種別", -1, 8, dom::kBlockPage};
// Judged where a calculation reads them. The rule of the receding wave's uplift intensity, where
// an uplift is computed: 0 pu at the wall base, 1 pu on every plane, 2 the wave's intensity.
inline constexpr ItemCode pu_rule{"負の揚圧力の扱い", 0, 2, dom::kJkn4, "負の揚圧力"};
// A passive fill cut by a computed tide, fishing-port standard: 0 its height above the water
// converted by γ/γ', 1 taken whole as submerged.
inline constexpr ItemCode pp_fp_conv{"受働抵抗の水上部分の換算", 0, 1, dom::kPpPage};
// A backfill layer in the seismic state with the liquefaction earth pressure on: 1 liquefiable.
inline constexpr ItemCode lyr_liq{"液状化層の指定", 0, 1, dom::kSoilPage, "液状化層"};

// The conditions file: earth pressure, seismic coefficients, surcharges and the fill.
// Option buttons of page 0, each read by a calculation: where the row's comment says.
// k' below the residual water level in the seismic state: 1 given, 2 and 3 by a formula.
inline constexpr ItemCode mikake_kh_sw{"見かけの震度 k'", 1, 3, dom::kJkn1, "見かけの震度 k'"};
// The computed seismic strength at the residual water level with k' given or by the Arai-Yokoi
// formula: 0 discontinuous, 1 continuous.
inline constexpr ItemCode rwl_seis_cont{"地震時残留水位での土圧強度", 0, 1, dom::kJkn3,
                                        "地震時残留水位での土圧強度(入力値/荒井･横井式)"};
// The vertical component where sin(ψ+δ) < 0, wherever it is computed: 0 negative, 1 zero.
inline constexpr ItemCode doatsu_neg_zero{"土圧鉛直力 sin(ψ+δ)<0 の場合", 0, 1, dom::kJkn3,
                                          "土圧鉛直力  ｓｉｎ（Ψ+δ） ＜ 0 の場合"};
// The surcharges' ω of the computed strengths: 0 per layer, 1 per study plane, 2 the lowest.
inline constexpr ItemCode sur_w_rule{"上載荷重複数作用時", 0, 2, dom::kJkn3, "上載荷重複数作用時"};
// The ground surface: 0 straight, 1 the embankment's points.
inline constexpr ItemCode moritsuchi_sw{"地表面形状", 0, 1, dom::kJkn2, "地表面形状"};
// The embankment's wedges of the computed earth pressure: 0 the first layer's angle, 1 90°.
inline constexpr ItemCode moritsuchi_angle_sw{"盛土形状内の崩壊角", 0, 1, dom::kJkn2,
                                              "盛土形状内の崩壊角"};
// The base reaction of every computed case: e < 0 taken uniform (0) or reversed (1); its spread
// angles 30° ± θ (0) or 30° (1); the back side's 30° − θ (0) or 30° (1).
inline constexpr ItemCode e_neg_rev{"偏心量 e<0 の場合の反力", 0, 1, dom::kJkn4,
                                    "偏心量 e<0 の場合の反力"};
inline constexpr ItemCode e_neg_angle_sw{"偏心量 e<0 の場合の分散角", 0, 1, dom::kJkn4,
                                         "偏心量 ｅ<0 の場合の分散角"};
inline constexpr ItemCode back_angle_sw{"背面側分散角", 0, 1, dom::kJkn4, "背面側分散角"};
// The earth pressure's components where they are computed, and in the slope-stability export of
// an L-shaped block: 0 by cos and sin of the resultant, 1 the strength horizontal and tan.
inline constexpr ItemCode doatsu_kei_sw{"土圧係数", 0, 1, dom::kJkn3, "土圧係数"};
// The slope-stability export of an L-shaped block, which no page sets: 1 writes the first
// surcharge row, 0 zeros.
inline constexpr ItemCode kl2_sur_sw{"斜面安定用の上載荷重の出力", 0, 1, dom::kJknFile};

// The conditions file: load cases, tides, water, waves and uplift.
// Each load case (3 x tide row + state) computed, 1, or not, 0: read by every run.
inline constexpr ItemCode case_sw{"検討パターン", 0, 1, dom::kJkn1, "検討パターン"};
// The tide-level trial from L.W.L. to H.W.L.: 0 off, 1 on; read by every run.
inline constexpr ItemCode tide_trial_sw{"L.W.L.からH.W.L.まで検討", 0, 1, dom::kJkn1,
                                        "L.W.L.からH.W.L.まで検討"};
// The hydrodynamic pressure, where a seismic state is computed: 1 considered, 2 not.
inline constexpr ItemCode dosui_sw{"地震時動水圧", 1, 2, dom::kJkn1, "地震時動水圧"};
// The ground of its water depth, where it is computed: 0 the wall base, 1 the given level.
inline constexpr ItemCode dosui_ground_sw{"動水圧 水深Ｈにおける地盤高", 0, 1, dom::kJkn1,
                                          "動水圧 水深Ｈにおける地盤高"};
// The liquefaction earth pressure and hydrodynamic pressure, where a seismic state is computed.
// Its frame shows only with the liquefaction marker.
inline constexpr ItemCode dosui_rwl_sw{"液状化土圧、動水圧", 0, 1, dom::kJkn3};
// The backfill: 1 a single layer, 2 the layers of each study point; read by every run.
inline constexpr ItemCode haimen_sw{"背面土の単層／複数層", 1, 2, dom::kSoilPage, "単層／複数層"};
// The lower end of the wave pressure, where a receding wave is computed: 0 the wall base, 1 the
// given level.
inline constexpr ItemCode haatsu_low_sw{"波圧作用下端高", 0, 1, dom::kJkn1, "波圧作用下端高"};
// The lower end of the residual water pressure: 0 the study plane, 1 the lowest earth-pressure
// action point; read by every run.
inline constexpr ItemCode zansui_low_sw{"残留水圧下端", 0, 1, dom::kJkn3, "残留水圧下端"};
// The wave length of a tide row whose receding wave is computed: 0 from the period, 1 given.
inline constexpr ItemCode wave_len_sw{"波長SW", 0, 1, dom::kWavePage, "波長SW"};

// The conditions file: the base, the bearing capacity and its sections.
// Read by every run: the base width of the reaction (0 the wall's, 1 the given width), the
// surcharge on the wall also taken in the bearing and in sliding and overturning, and the
// surcharge table's layout (0 one set per state, 1 per load case) that the conditions report
// prints.
inline constexpr ItemCode base_width_sw{"反力計算時底面幅", 0, 1, dom::kJkn1, "反力計算時底面幅"};
inline constexpr ItemCode jskajyu_bearing_sw{
    "壁体上の上載荷重を考慮した支持力計算", 0, 1, dom::kJkn2,
    "壁体上の上載荷重を 鉛直力として考慮した計算（支持力）"};
inline constexpr ItemCode jskajyu_stab_sw{
    "壁体上の上載荷重を考慮した滑動／転倒の計算", 0, 1, dom::kJkn2,
    "壁体上の上載荷重を 鉛直力として考慮した計算（滑動／転倒）"};
// The page lays the surcharge table out by it.
inline constexpr ItemCode jskajyu_case_sw{"上載荷重の設定方法", 0, 1, dom::kJkn2};
// Where a section in use lies on sand over clay or SCP: 0 the second layer's reaction from the
// first's, 1 from the wall base's.
inline constexpr ItemCode jib2_reaction{"２層目の地盤反力の計算方法", 0, 1, dom::kJkn4,
                                        "２層目の地盤反力の計算方法"};
// A sandy or clay section under the fishing-port standard: 0 the former method, 1 the shoulder
// width decides; 2 an older file's code for 1, which both programs take as 1.
inline constexpr ItemCode fp_bearing{"支持力検討方法－漁港基準", 0, 2, dom::kGroundPage,
                                     "支持力検討方法－漁港基準"};
// A sandy section of that check: γ of the Nq term with the upper layer finite, 0 the rubble's,
// 1 the smaller of the rubble's and the ground's.
inline constexpr ItemCode nq_gamma{"許容支持力式のNq項のγの取り扱い", 0, 1, dom::kGroundPage,
                                   "許容支持力式のNq項のγの取り扱い"};
// A section the sandy formula takes: Nγ and Nq 0 as typed, 1 computed from φ; the formula of φ
// 1 to 5 from N, 6 typed, 7 the overburden formula over the table of N values, whose weights are
// 0 one for every row, 1 one a row.
inline constexpr ItemCode nr_nq{"Nγ,Nqの算出", 0, 1, dom::kGroundPage, "Nγ,Nqの算出"};
inline constexpr ItemCode phi_formula{"φを求める式", 1, 7, dom::kGroundPage, "φを求める式"};
inline constexpr ItemCode fai_gamma_sw{"φ算定の単位体積重量の設定", 0, 1, dom::kFaiPage,
                                       "単位体積重量 (kN/m3)"};

// The conditions file: anchors, other forces, names and the division of the blocks.
// The study points' names in every report: 0 letters, 1 "Sec." and the number.
inline constexpr ItemCode knt_name_sw{"検討点表記", 0, 1, dom::kJkn1, "検討点表記"};
// With the partial-factor method: 1 the safety-factor reports as well.
inline constexpr ItemCode sf_also{"安全率法の帳票作成", 0, 1, dom::kJkn1, "安全率法の帳票作成"};
// The pull-out check of the fill of cellular blocks: 1 on.
inline constexpr ItemCode snaka_sw{"セルラー抜け出しの検討", 0, 1, dom::kJkn5,
                                   "セルラー抜け出しの検討"};
// The check with ground anchors: 1 on.
inline constexpr ItemCode anka_on{"アンカー工法による検討", 0, 1, dom::kJkn5,
                                  "アンカー工法による検討（※安全率法のみ検討可）"};
// A counted study point with the anchor method on: 1 the anchor's tension acts there.
inline constexpr ItemCode knt_anka_sw{"検討点のアンカー張力の考慮", 0, 1, dom::kKntPage,
                                      "アンカー張力の考慮"};
// An other force of a computed case considered at a counted study point: 0 its moments computed
// from its point of action, 1 given (the page's list: 計算値, 入力値).
inline constexpr ItemCode gai_msw{"他外力のM計算SW", 0, 1, dom::kGaiPage, "M計算SW"};
// Where the weight divides a polygon block a study point counts: 0 vertical cuts, 1 horizontal.
inline constexpr ItemCode blk_div_dir{"ブロック分割", 0, 1, dom::kJkn5, "ブロック分割"};

// The page's option buttons of the standard, the earth pressure's source, the method, the
// overturning check of roads and rivers; the receding wave's formula; the passive resistance.
inline constexpr ItemCode kijun{"設計基準", 1, 3, dom::kJkn1, "設計基準"};
// The earth-pressure file is laid out by it.
inline constexpr ItemCode doatsu_input{"土圧の入力方法", 0, 2, dom::kJkn1};
inline constexpr ItemCode psf_method{"検討方法", 0, 1, dom::kJkn1, "部分係数を考慮した検討"};
inline constexpr ItemCode tento_d_sw{"転倒の照査方法", 0, 1, dom::kJkn1,
                                     "転倒照査方法(道路,河川基準)"};
// Read by every run.
inline constexpr ItemCode wave_formula{"引き波の算定式", 0, 1, dom::kWavePage, "波圧式"};
inline constexpr ItemCode pp_mode{"受働抵抗の扱い", 0, 2, dom::kPpPage};

// The block and study-point files.
// An L-shaped block's shape: 1 footing horizontal, 2 footing trapezoidal, 3 front wall inclined,
// 4 no footing.
inline constexpr ItemCode lbk_shape{"Ｌ型ブロックの形状", 1, 4, dom::kBlockPage, "形状タイプ"};
// A cellular block's side walls: 0 both, 1 the sea side's alone, 2 the harbour side's alone.
inline constexpr ItemCode ksn_side_opt{"側壁（港外・港内側）", 0, 2, dom::kBlockPage};
// A slit group of a cellular block where its wall stands: the dialog stores -1 for openings,
// older data 1; 0 none.
inline constexpr ItemCode ksn_slit_sw{"スリットの有無", -1, 1, dom::kBlockPage};
// A caisson's top band: 1 it has one; 1 its partitions are lowered (0 without a band).
inline constexpr ItemCode ksn_hachi_on{"鉢巻き部の有無", 0, 1, dom::kBlockPage};
inline constexpr ItemCode ksn_hachi_drop{"隔壁下げ", 0, 1, dom::kBlockPage};
// A layered wave-absorbing block: 0 facing left, 1 right (mirrored).
inline constexpr ItemCode shb_mirror{"消波ブロックの向き", 0, 1, dom::kBlockPage, "向き"};
// A shape a layered wave-absorbing block uses: the centroid x of its layer table, 0 the shape's
// for every layer, 1 one per layer (the catalogue's centroid switch).
inline constexpr ItemCode shb_gx_sw{"ブロック形状の重心位置 X Sw", 0, 1, dom::kBlockPage};
// A computed study point's flag of each block: 1 related.
inline constexpr ItemCode rel_blk{"関連ブロック", 0, 1, dom::kRelBlkPage};
// Where a study point computes its passive resistance: 1 the bearing capacity considers it.
inline constexpr ItemCode pp_shiji_sw{"受働抵抗の支持力計算での考慮", 0, 1, dom::kPpPage};

} // namespace code

// "設計条件-１「見かけの震度 k'」": the row as a message names it; a page named after its box alone
// ("検討点：関連ブロック").
std::string code_label(const ItemCode& c);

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
