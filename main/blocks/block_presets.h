// The unit-weight presets of the polygon and rectangle dialogs, and the check of their boxes.
#pragma once

#include <array>
#include <string>

#include "engine/core/input_relations.h"
#include "main/project/box_domains.h"
#include "platform/input_numbers.h"

namespace qlv {

struct UnitWeightPreset {
  const char* sat; // 飽和
  const char* wet; // 湿潤
  const char* sub; // 水中
  int psf;
};

// Btn_Tn(0) "無筋C", (1) "鉄筋C", (2) "土ブロック".
inline constexpr std::array<UnitWeightPreset, 3> kUnitWeightPresets = {
    {{"22.600", "22.600", "12.500", 1},
     {"24.000", "24.000", "13.900", 0},
     {"20.000", "18.000", "10.000", 2}}};

// The three unit-weight boxes (飽和, 湿潤, 水中) all above 0, a block of 0 or below would
// lighten the wall; and the submerged one below the other two, as the check before a run
// compares them.
inline bool HasUnitWeights(const std::string& sat, const std::string& wet, const std::string& sub) {
  if (!BoxesInDomain({&sat, &wet, &sub}, eng::dom::blk_gamma))
    return false;
  // In the order of the block's unit-weight array: wet, submerged, saturated.
  const double v[] = {plat::leading_number(wet), plat::leading_number(sub),
                      plat::leading_number(sat)};
  const eng::BlockGammaPairs pairs = eng::block_gamma_pairs(kKindRect);
  for (int i = 0; i < pairs.count; ++i)
    if (!eng::block_gamma_sound(v[pairs.pair[i].air], v[eng::kBlockGammaSub]))
      return false;
  return true;
}
inline constexpr const char* kUnitWeightRefusal = "単位体積重量入力に誤りがあります。";
// A polygon whose edges cross, in whatever order its vertices come.
inline constexpr const char* kOutlineCrossingRefusal =
    "ブロックの外形線が交差しています。\r\n構成点の入力順を確認して下さい。";
// A vertical wave-absorbing block: its centroid off its box, its weight class not chosen.
inline constexpr const char* kCentroidOutsideRefusal =
    "ﾌﾞﾛｯｸ重心がブロックの外にあります。\r\nﾌﾞﾛｯｸ重心を確認して下さい。";
inline constexpr const char* kNoWeightClassRefusal = "部分係数を選択して下さい。";

// The question before storing a length along the wall with a per-metre length of 1 m.
inline constexpr const char* kLengthAskCaption = "登録確認";

} // namespace qlv
