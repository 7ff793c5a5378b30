// The unit-weight presets of the polygon and rectangle dialogs, and the check of their boxes.
#pragma once

#include <array>
#include <string>

#include "main/project/box_domains.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"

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

inline constexpr const char* kUnitWeightRefusal = "単位体積重量入力に誤りがあります。";

// Why the three unit-weight boxes (飽和, 湿潤, 水中) describe no block: each above 0, as a block
// of 0 or below would lighten the wall, and the submerged one below the other two, as the check
// before a run compares them. The refusal names the box and its value (or the two values), and
// box is the one to correct (0 飽和, 1 湿潤, 2 水中); an empty text where they describe a block.
struct UnitWeightFinding {
  std::string text;
  int box = -1;
};
inline UnitWeightFinding JudgeUnitWeights(const std::string& sat, const std::string& wet,
                                          const std::string& sub) {
  const std::string* texts[] = {&sat, &wet, &sub};
  const char* names[] = {"飽和", "湿潤", "水中"};
  const std::string head = std::string(kUnitWeightRefusal) + "\r\n";
  for (int i = 0; i < 3; ++i)
    if (!BoxInDomain(*texts[i], eng::dom::blk_gamma))
      return {head + names[i] + " = " + *texts[i] + " : " +
                  eng::domain_words(plat::leading_number(*texts[i]), eng::dom::blk_gamma) +
                  "を入力して下さい。",
              i};
  // In the order of the block's unit-weight array: wet, submerged, saturated; the boxes of those.
  const double v[] = {plat::leading_number(wet), plat::leading_number(sub),
                      plat::leading_number(sat)};
  const int box_of[] = {1, 2, 0};
  const eng::BlockGammaPairs pairs = eng::block_gamma_pairs(kKindRect);
  // The saturated weight first: the one a swap with the submerged one gives.
  for (int air : {2, 0})
    for (int i = 0; i < pairs.count; ++i)
      if (pairs.pair[i].air == air && !eng::block_gamma_sound(v[air], v[eng::kBlockGammaSub]))
        return {head + plat::fmt("水中 = %.3f が %s = %.3f 以上です。", v[eng::kBlockGammaSub],
                                 names[box_of[air]], v[air]),
                2};
  return {};
}
// A polygon whose edges cross, in whatever order its vertices come.
inline constexpr const char* kOutlineCrossingRefusal =
    "ブロックの外形線が交差しています。\r\n構成点の入力順を確認して下さい。";
// A vertical wave-absorbing block: its centroid off its box, its weight class not chosen.
inline constexpr const char* kCentroidOutsideRefusal =
    "ﾌﾞﾛｯｸ重心がブロックの外にあります。\r\nﾌﾞﾛｯｸ重心を確認して下さい。";
inline constexpr const char* kNoWeightClassRefusal = "部分係数を選択して下さい。";
// The polygon and the rectangle refuse a missing class where it is read: under the partial-factor
// method (psf_method 1), which multiplies the block's weight by its class's factor.
inline bool WeightClassMissing(int psf_method, int cls) {
  return psf_method == 1 && !eng::weight_class_chosen(cls);
}

// The question before storing a length along the wall with a per-metre length of 1 m.
inline constexpr const char* kLengthAskCaption = "登録確認";

} // namespace qlv
