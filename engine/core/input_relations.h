// The relations between input values: values each possible on its own whose combination
// describes no wall (a buoyancy that pulls down, an earth pressure taken from a table that is not
// there, a block standing in the air). One row per relation, judged by every program from here:
// the main program's check before a run stops or asks as the row says, naming the page; the
// engine stops where a hand-edited calculation-input file carries a relation that the main
// program stops on, and computes on where the main program only asks (as the answer Yes would).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class Judgement { stop, question };

struct Relation {
  const char* key;     // names the row in code and tests
  const char* relates; // what it relates, in words (for readers of this table)
  Judgement judgement; // in the main program's check before a run
  const char* caption; // the page and item the main program's box names (UTF-8)
  const char* head;    // the first line of the main program's box (UTF-8)
  const char* because; // why the run cannot use it, or what follows from it; "" none (UTF-8)
};

namespace rel {
inline constexpr Relation tide_trial_order{
    "tide_trial_order",
    "tide-level trial: H.W.L. not below L.W.L.",
    Judgement::stop,
    "設計条件-１",
    "L.W.L.からH.W.L.まで検討する際のH.W.L.がL.W.L.より下に設定されています。",
    "L.W.L.からH.W.L.まで検討できません。値を確認して下さい。"};
inline constexpr Relation crown_level{"crown_level",
                                      "crown level not below a study plane or the wall base",
                                      Judgement::stop,
                                      "設計条件-１",
                                      "天端高が検討点または壁体底面より下に設定されています。",
                                      "残留水圧が正しく計算されません。天端高を確認して下さい。"};
inline constexpr Relation given_intensity_cover{
    "given_intensity_cover",
    "given earth-pressure intensities: a table for every computed case, with an interval for every "
    "layer of every study point",
    Judgement::stop,
    "設計条件：土圧強度入力値",
    "土圧強度入力値を使用する設定ですが、次の検討点の土圧強度が入力されていません。",
    "入力のない土層の土圧は0として計算されます。[土圧強度／土圧入力]で土圧変化点初期化を行い、"
    "土圧強度を入力して下さい。"};
inline constexpr Relation given_force_cover{
    "given_force_cover",
    "given earth-pressure forces: a table for every computed case and study point",
    Judgement::stop,
    "設計条件：土圧入力値",
    "土圧入力値を使用する設定ですが、次の検討点の土圧が入力されていません。",
    "入力のない検討点の土圧は0として計算されます。[土圧強度／土圧入力]で土圧変化点初期化を行い、"
    "土圧を入力して下さい。"};
inline constexpr Relation pull_out_row_height{
    "pull_out_row_height",
    "pull-out load row: upper level above the lower level",
    Judgement::stop,
    "設計条件-５",
    "セルラー抜け出しの検討の載荷重の標高で、上側が下側より上に設定されていません。",
    "載荷重の重量が負になります。値を確認して下さい。"};
inline constexpr Relation block_gamma{
    "block_gamma",
    "block: unit weight in water below the unit weight in air (saturated)",
    Judgement::stop,
    "壁体構成：単位体積重量",
    "次のブロックの水中の単位体積重量が水上（飽和）の単位体積重量以上です。",
    "浮力が下向きに働くことになります。値を確認して下さい。"};
inline constexpr Relation fill_gamma{
    "fill_gamma",
    "fill layer: submerged unit weight below the saturated one (a void layer 0 and 0 is sound)",
    Judgement::stop,
    "壁体構成：中詰め層の単位体積重量",
    "次の中詰め層の水中の単位体積重量が飽和の単位体積重量以上です。",
    "浮力が下向きに働くことになります。値を確認して下さい。"};
inline constexpr Relation block_overlap{"block_overlap",
                                        "related blocks: no two overlap",
                                        Judgement::question,
                                        "壁体構成：ブロック配置",
                                        "次のブロックが重なっています。",
                                        "重なった部分の重量は二重に計算されます。"};
inline constexpr Relation action_point_level{
    "action_point_level",
    "earth-pressure action point: not below its study plane",
    Judgement::question,
    "検討点：土圧作用点",
    "次の土圧作用点が検討点（検討面）より下にあります。",
    "検討面より下の土圧も検討点に作用するものとして計算されます。"};
// Blocks and their study planes.
inline constexpr Relation block_outline_crossing{
    "block_outline_crossing",
    "polygon block: no two edges of its outline meet but neighbours at their common vertex",
    Judgement::stop,
    "壁体構成：ブロック形状",
    "次のブロックの外形線が交差しています。",
    "ブロックの重量と重心が求まりません。構成点の入力順を確認して下さい。"};
inline constexpr Relation block_centroid{
    "block_centroid",
    "block with a given centroid (vertical wave-absorbing block): the centroid inside or on its "
    "outline",
    Judgement::stop,
    "壁体構成：ブロック重心",
    "次のブロックの重心がブロックの外にあります。",
    "ブロックの重量がブロックの外に作用することになります。重心の値を確認して下さい。"};
inline constexpr Relation related_block_below{
    "related_block_below",
    "related block of a study point: not wholly at or below its study plane",
    Judgement::stop,
    "検討点：関連ブロック",
    "次の関連ブロックは検討点（検討面）より下にあります。",
    "検討面より下のブロックの重量も検討点に加わることになります。関連ブロックの設定を確認して"
    "下さい。"};
inline constexpr Relation study_point_above_blocks{
    "study_point_above_blocks",
    "crown taken from the blocks: no study point above the top of the blocks",
    Judgement::stop,
    "検討点：検討点位置",
    "次の検討点がブロックの上端より上にあります。",
    "天端高はブロックの上端から求めています。検討点の位置を確認して下さい。"};
inline constexpr Relation related_block_left_out{
    "related_block_left_out",
    "related blocks of a study point: every block above its plane that a related block stands on",
    Judgement::question,
    "検討点：関連ブロック",
    "次の関連ブロックが載っているブロックが、同じ検討点の関連ブロックに含まれていません。",
    "含まれていないブロックの重量は検討点に加わりません。"};
inline constexpr Relation related_block_contact{
    "related_block_contact",
    "related block of a study point: joined by shared edges, through other related blocks of the "
    "point, to its study plane under the wall",
    Judgement::question,
    "壁体構成：ブロック配置",
    "次の関連ブロックは、同じ検討点の他の関連ブロックとも検討面とも辺で接していません。",
    "接していないブロックの重量も検討点に加わります。"};
inline constexpr Relation study_point_toe{
    "study_point_toe",
    "study point: the most seaward point where its related blocks meet its study plane",
    Judgement::question,
    "検討点：検討点位置",
    "次の検討点は、検討面上の関連ブロックの最も海側の点にありません。",
    "重量と外力のモーメントは検討点のまわりに計算されます。"};
} // namespace rel

// Fixed rules of the check before a run that the engine judges too, for the study points they
// judge (counted and registered): the main program shows them in its own place of the order,
// not with the rows above.
namespace fixed_rule {
inline constexpr Relation related_blocks{"related_blocks",
                                         "registered study point: a related block in use",
                                         Judgement::stop,
                                         "検討点：関連ブロック",
                                         "検討点に対する関連ブロックが未設定です。",
                                         "関連ブロックの設定を行ってください。"};
inline constexpr Relation action_points{"action_points",
                                        "registered study point: at least two action points",
                                        Judgement::stop,
                                        "検討点：土圧作用点",
                                        "各検討点に対する土圧作用点が未設定です。",
                                        "土圧作用点の設定を行ってください。"};
inline constexpr Relation surcharge_ends{"surcharge_ends",
                                         "surcharge range: start x not landward of its end x",
                                         Judgement::stop,
                                         "設計条件：上載荷重",
                                         "上載荷重の作用位置(Xmin,Xmax)が逆に設定されています。",
                                         "Xmin<Xmaxとなるように設定して下さい。"};
} // namespace fixed_rule

// Every row, in the order the main program judges them.
inline constexpr const Relation* kRelations[] = {
    &rel::tide_trial_order,
    &rel::crown_level,
    &rel::given_intensity_cover,
    &rel::given_force_cover,
    &rel::pull_out_row_height,
    &rel::block_gamma,
    &rel::fill_gamma,
    &rel::block_overlap,
    &rel::action_point_level,
    // Blocks and their study planes.
    &rel::block_outline_crossing,
    &rel::block_centroid,
    &rel::related_block_below,
    &rel::study_point_above_blocks,
    &rel::related_block_left_out,
    &rel::related_block_contact,
    &rel::study_point_toe,
};

// The tolerance of levels and lengths in these relations.
inline constexpr double kRelationTol = 0.0001;
// Blocks closer than this touch; two outlines of one wall drawn from rounded vertices meet
// within it.
inline constexpr double kBlockContactTol = 0.001;
// Two blocks overlap when their common area exceeds this (m², a 1 mm sliver of a 1 m face).
inline constexpr double kBlockOverlapArea = 0.001;

// tide_trial_order.
bool tide_trial_ordered(double lwl, double hwl);
// crown_level: the given crown against a study plane or the wall base.
bool crown_not_below(double crown, double level);
// pull_out_row_height: the rule by which the conditions page keeps a load row.
bool load_row_has_height(double top, double bottom);
// block_gamma: a block's unit weight in water against its unit weight in air (saturated).
bool block_gamma_sound(double gamma, double gamma_sub);
// fill_gamma: a fill layer's submerged and saturated unit weights; a layer of sea water (0 in
// water) and a void (0 and 0) are sound.
bool fill_gamma_sound(double gamma_sat, double gamma_sub);
// action_point_level.
bool action_point_not_below(double ap_y, double plane_y);

// The first layer of a study point whose action points lie at ap_y[0..n-1], top down, that the
// residual water level crosses strictly inside (ap_y[j] > rwl > ap_y[j + 1]); -1 when none. The
// earth-pressure stage makes the level a boundary there.
int rwl_crossing(const double* ap_y, int n, double rwl);
// given_intensity_cover: the layers of that study point once the residual water level is a
// boundary where rwl_crossing finds it. 0 for fewer than two points.
int layers_with_rwl(const double* ap_y, int n, double rwl);

// The states of a load case by their number, c % 3 of case c (UTF-8).
inline constexpr const char* kCaseStateNames[] = {"常時", "地震時", "引波時"};

// The tab of the earth-pressure strength dialog that holds the table of load case c: "L.W.L. 常時"
// (UTF-8).
std::string given_table_caption(int c);

// One block's outline, closed implicitly.
struct BlockOutline {
  int block = -1; // slot, carried through for the caller's names
  std::vector<double> x, y;
  int first = 0; // the index of vertex 0 in the block's own vertex storage
};

// The wall base: the lowest vertex of all the outlines; none without a vertex.
std::optional<double> wall_base(const std::vector<BlockOutline>& blocks);
// block_overlap: the area the two outlines share (m²).
double overlap_area(const BlockOutline& a, const BlockOutline& b);

} // namespace eng
