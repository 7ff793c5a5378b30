// Fixed rules of the check before a run that the engine judges too.
#pragma once

#include "rules/relations/relation.h"

namespace eng {

// Fixed rules of the check before a run that the engine judges too, for the study points the
// calculation computes (counted, and registered or the last): the main program shows them in its
// own place of the order, not with the rows above.
namespace fixed_rule {
inline constexpr Relation related_blocks{"related_blocks",
                                         "computed study point: a related block in use",
                                         Judgement::stop,
                                         dom::kRelBlkPage,
                                         "検討点に対する関連ブロックが未設定です。",
                                         "関連ブロックの設定を行ってください。"};
inline constexpr Relation action_points{"action_points",
                                        "computed study point: at least two action points",
                                        Judgement::stop,
                                        dom::kApPage,
                                        "各検討点に対する土圧作用点が未設定です。",
                                        "土圧作用点の設定を行ってください。"};
// A study point deleted in a hand-edited file but still counted, before the last one: the
// calculation takes every counted point with whatever its record holds. Shown with the order's
// stop below.
inline constexpr Relation study_point_deleted{
    "study_point_deleted",
    "counted study point before the last one: registered (not deleted)",
    Judgement::stop,
    dom::kKntPage,
    "次の検討点は削除されていますが、検討点の数に含まれています。",
    "削除された検討点も、記録に残った位置と値のまま計算されます。検討点を設定し直すか、「削除」で"
    "除いて下さい。"};
// The bearing check, the base reaction, the eccentric inclined load and the summaries take the
// last study point as the wall base: none lies below it. Shown after the values' domains and
// before the relation rows, which take the last point as the base too.
inline constexpr Relation study_point_order{
    "study_point_order",
    "computed study point: not below the last study point (the wall base)",
    Judgement::stop,
    dom::kKntPage,
    "次の検討点が最後の検討点より下にあります。",
    "支持力、底面反力、偏心傾斜荷重と結果の集計は最後の検討点を壁体底面として計算されます。検討点"
    "は上から順に並べ、最後の検討点が壁体底面となるように、「挿入」（表示中の検討点の前に挿入）また"
    "は「移動」で直して下さい。"};
inline constexpr Relation surcharge_ends{"surcharge_ends",
                                         "surcharge range: start x not landward of its end x",
                                         Judgement::stop,
                                         dom::kSurchargePage,
                                         "上載荷重の作用位置(Xmin,Xmax)が逆に設定されています。",
                                         "Xmin<Xmaxとなるように設定して下さい。"};
// No load case switched on and no tide-level trial: the run would compute no case and end as if
// it had checked the wall. Current data keep the legacy check-pattern flags at 1, 1, 0, 0
// whatever the load cases say, so the pattern's rule does not find it. Shown after that rule.
inline constexpr Relation load_cases{
    "load_cases",
    "load cases: one switched on, or the tide-level trial (which computes its own)",
    Judgement::stop,
    dom::kJkn1,
    "検討ケースが未設定です。",
    "検討ケースがないため、照査が行われません。検討する潮位と状態（常時、地震時、引波時）を設定"
    "して下さい。"};
} // namespace fixed_rule

} // namespace eng
