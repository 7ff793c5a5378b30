#include "main/shell/relation_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/input_relations.h"
#include "main/project/block_outline.h"
#include "main/section/section_draw.h"
#include "main/shell/check_common.h"

namespace qlv {
namespace {

using eng::Relation;
using namespace check;

// The unit-weight array of a block, as its kind keeps it; the positions it compares are
// eng::block_gamma_pairs'.
const double* BlockGammaArray(const BlkRec& b) {
  switch (b.Kind) {
  case kKindPolygon:
  case kKindRect:
    return b.NinGamma.data();
  case kKindCaisson:
  case kKindCellular:
    return b.KsnGamma.data();
  case kKindLbk:
    return b.LbkGamma.data();
  case kKindShb:
    return b.ShbGamma.data();
  default:
    return nullptr;
  }
}

std::vector<eng::BlockOutline> RelatedOutlines(const Project& prj) {
  std::vector<eng::BlockOutline> out;
  for (int slot = 0; slot < kBlkMax; ++slot)
    if (Related(prj, slot)) {
      eng::BlockOutline o;
      o.block = slot;
      ForEachOutlineVertex(prj.BlkDat[slot], [&o](double x, double y) {
        o.x.push_back(x);
        o.y.push_back(y);
      });
      out.push_back(std::move(o));
    }
  return out;
}

class RelationChecker {
public:
  RelationChecker(const Project& prj, UserMessages& msg)
      : prj_(prj), msg_(msg), blocks_(RelatedOutlines(prj)) {}

  int Run() {
    for (const Relation* r : eng::kRelations)
      Report(*r, Find(*r));
    return result_;
  }

private:
  using Lines = std::vector<std::string>;

  void Report(const Relation& r, const Lines& lines) {
    if (lines.empty())
      return;
    std::string text = r.head;
    for (const std::string& l : lines)
      text += kCrLf + l;
    text += std::string(kCrLf) + kCrLf + r.because;
    result_ |= r.judgement == eng::Judgement::stop
                   ? StopBox(msg_, text, r.caption)
                   : AskBox(msg_, text + kCrLf + kContinue, r.caption);
  }

  Lines Find(const Relation& r) const {
    using Finder = Lines (RelationChecker::*)() const;
    static const std::pair<const Relation*, Finder> kFinders[] = {
        {&eng::rel::tide_trial_order, &RelationChecker::TideTrialOrder},
        {&eng::rel::crown_level, &RelationChecker::CrownLevel},
        {&eng::rel::given_intensity_cover, &RelationChecker::GivenIntensities},
        {&eng::rel::given_force_cover, &RelationChecker::GivenForces},
        {&eng::rel::pull_out_row_height, &RelationChecker::PullOutRows},
        {&eng::rel::block_gamma, &RelationChecker::BlockGammas},
        {&eng::rel::fill_gamma, &RelationChecker::FillGammas},
        {&eng::rel::block_support, &RelationChecker::BlockSupport},
        {&eng::rel::block_overlap, &RelationChecker::BlockOverlap},
        {&eng::rel::action_point_level, &RelationChecker::ActionPointLevels},
        // unit weights of every material
        {&eng::rel::backfill_gamma, &RelationChecker::BackfillGammas},
        {&eng::rel::ground_gamma, &RelationChecker::GroundGammas},
        {&eng::rel::embankment_gamma, &RelationChecker::EmbankmentGammas},
        {&eng::rel::pull_out_gamma, &RelationChecker::PullOutGammas},
        {&eng::rel::pull_out_gamma_dry, &RelationChecker::PullOutDryRows},
        {&eng::rel::block_buoyancy, &RelationChecker::BlockBuoyancy},
    };
    for (const auto& [row, find] : kFinders)
      if (row == &r)
        return (this->*find)();
    return {};
  }

  Lines TideTrialOrder() const {
    if (prj_.TideTrialSw != 1 || eng::tide_trial_ordered(prj_.CaseTide[0], prj_.CaseTide[1]))
      return {};
    return {"  L.W.L. = " + F3(prj_.CaseTide[0]) + " ,   H.W.L. = " + F3(prj_.CaseTide[1])};
  }

  // The crown the calculation file will carry: the one typed on the page ("入力位置を使用"), or
  // the top of the blocks.
  Lines CrownLevel() const {
    const double top = CrestLevel(prj_);
    const std::string head = "  天端高 = " + F3(top) + " ,   ";
    Lines lines;
    bool any_point = false;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (p.No < 0)
        continue;
      any_point = true;
      if (!eng::crown_not_below(top, p.Y))
        lines.push_back(head + "検討点 " + KntName(prj_, k, true) + " の高さ = " + F3(p.Y));
    }
    // The wall base as the engine finds it: the lowest vertex of the related blocks.
    const std::optional<double> base = eng::wall_base(blocks_);
    if (!any_point && base && !eng::crown_not_below(top, *base))
      lines.push_back(head + "壁体底面高 = " + F3(*base));
    return lines;
  }

  Lines GivenIntensities() const { return GivenCover(1); }
  Lines GivenForces() const { return GivenCover(2); }

  // The tables of the computed cases against the study points' layers (form 1) or the study
  // points themselves (form 2), as the engine takes them by index.
  Lines GivenCover(int form) const {
    if (prj_.DoatsuInput != form)
      return {};
    Lines lines;
    for (int c = 0; c < kCaseCnt; ++c) {
      if (prj_.CaseSw[c] != 1)
        continue;
      const DapRec& t = prj_.DapDat[c];
      for (int k = 0; k < KntCount(prj_); ++k) {
        const KntRec& p = prj_.KntDat[k];
        const int layers =
            eng::layers_with_rwl(p.ApY.data(), std::clamp(p.ApCnt, 0, kApMax), prj_.CaseRwl[c / 3]);
        if (form == 1 && layers == 0)
          continue;
        const bool in_table = t.Case >= 0 && k < t.PointCnt;
        const std::string where =
            "  " + eng::given_table_caption(c) + "   検討点 " + KntName(prj_, k, true);
        if (!in_table)
          lines.push_back(where + "   入力なし");
        else if (form == 1 && t.LevelCnt[k] < layers)
          lines.push_back(where + "   区間数 " + std::to_string(t.LevelCnt[k]) + " ／ 土層数 " +
                          std::to_string(layers));
      }
    }
    return lines;
  }

  Lines PullOutRows() const {
    if (prj_.SnakaSw != 1)
      return {};
    Lines lines;
    for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
      if (!eng::load_row_has_height(prj_.SnakaTop[r], prj_.SnakaBot[r]))
        lines.push_back("  載荷重" + std::to_string(r + 1) + "   上側 = " + F3(prj_.SnakaTop[r]) +
                        " ,   下側 = " + F3(prj_.SnakaBot[r]));
    return lines;
  }

  // Every block in use, as the engine reads them.
  Lines BlockGammas() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      const double* v = BlockGammaArray(b);
      const eng::BlockGammaPairs pairs = eng::block_gamma_pairs(b.Kind);
      for (int i = 0; v && i < pairs.count; ++i) {
        const eng::BlockGammaPair& p = pairs.pair[i];
        if (!eng::block_gamma_sound(v[p.air], v[eng::kBlockGammaSub]))
          lines.push_back("  " + BlockName(prj_, slot) + "   " + p.name + " = " + F3(v[p.air]) +
                          " ,   水中 = " + F3(v[eng::kBlockGammaSub]));
      }
    }
    return lines;
  }

  Lines FillGammas() const {
    Lines lines;
    auto judge = [&](int slot, int cnt, const auto& names, const auto& sat, const auto& wet,
                     const auto& sub) {
      const bool with_wet = eng::fill_wet_weighed(prj_.BlkDat[slot].Kind);
      for (int j = 0; j < CountIn(cnt, sat); ++j)
        if (!eng::fill_gamma_sound(sat[j], sub[j]) ||
            (with_wet && !eng::unit_weight_sound(wet[j], sub[j])))
          lines.push_back("  " + BlockName(prj_, slot) + "   第" + std::to_string(j + 1) + "層 " +
                          names[j] + "   飽和 = " + F3(sat[j]) +
                          (with_wet ? " ,   湿潤 = " + F3(wet[j]) : std::string()) +
                          " ,   水中 = " + F3(sub[j]));
    };
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
        judge(slot, b.KsnLyrCnt, b.KsnLyrName, b.KsnLyrGammaSat, b.KsnLyrGammaWet,
              b.KsnLyrGammaSub);
      else if (b.Kind == kKindLbk)
        judge(slot, b.LbkLyrCnt, b.LbkLyrName, b.LbkLyrGammaSat, b.LbkLyrGammaWet,
              b.LbkLyrGammaSub);
    }
    return lines;
  }

  Lines BlockSupport() const {
    Lines lines;
    for (int i : eng::unsupported_blocks(blocks_))
      lines.push_back("   " + BlockName(prj_, blocks_[static_cast<size_t>(i)].block));
    return lines;
  }

  Lines BlockOverlap() const {
    Lines lines;
    for (size_t i = 0; i < blocks_.size(); ++i)
      for (size_t j = i + 1; j < blocks_.size(); ++j) {
        const double a = eng::overlap_area(blocks_[i], blocks_[j]);
        if (a > eng::kBlockOverlapArea)
          lines.push_back("   " + BlockName(prj_, blocks_[i].block) + " と " +
                          BlockName(prj_, blocks_[j].block) + "   重なり面積 = " + F3(a) + " m2");
      }
    return lines;
  }

  // Every study point below KntCnt, as for the action points off the blocks.
  Lines ActionPointLevels() const {
    Lines lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      for (int a = 0; a < std::clamp(p.ApCnt, 0, kApMax); ++a)
        if (!eng::action_point_not_below(p.ApY[a], p.Y))
          lines.push_back("   検討 " + KntName(prj_, k, true) + "   No." + std::to_string(a + 1) +
                          "   土圧作用点 Y = " + F3(p.ApY[a]) + " ,   検討点 Y = " + F3(p.Y));
    }
    return lines;
  }

  // unit weights of every material

  // "  <what>   <air> = 18.000 ,   <sub> = 19.000" where the pair is unsound.
  static void Pair(Lines& lines, const std::string& what, const std::string& air_name, double air,
                   const std::string& sub_name, double sub) {
    if (!eng::unit_weight_sound(air, sub))
      lines.push_back("  " + what + "   " + air_name + " = " + F3(air) + " ,   " + sub_name +
                      " = " + F3(sub));
  }

  // The single layer when it is chosen, else the layers of the study points in use.
  Lines BackfillGammas() const {
    Lines lines;
    if (prj_.HaimenSw == 1) {
      const auto& v = prj_.HaimenGamma[0];
      Pair(lines, "背面土", "γt", v[0], "γ'", v[1]);
      Pair(lines, "背面土", "γsat", v[2], "γ'", v[1]);
      return lines;
    }
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (p.No < 0)
        continue;
      for (int j = 0; j < std::clamp(p.ApCnt - 1, 0, kApMax); ++j) {
        const std::string what =
            "検討点 " + KntName(prj_, k, true) + " 第" + std::to_string(j + 1) + "層";
        Pair(lines, what, "γt", p.LyrGamma[j][0], "γ'", p.LyrGamma[j][1]);
        Pair(lines, what, "γsat", p.LyrGamma[j][2], "γ'", p.LyrGamma[j][1]);
      }
    }
    return lines;
  }

  Lines GroundGammas() const {
    Lines lines;
    for (int i = 0; i < std::clamp(prj_.JbCnt, 0, kJbMax); ++i) {
      const JbRec& s = prj_.JbDat[i];
      const std::string what = Letter('A' + i) + "断面";
      Pair(lines, what, "γa", s.GammaA[0], "γa'", s.GammaA[1]);
      Pair(lines, what, "γb", s.GammaB[0], "γb'", s.GammaB[1]);
      Pair(lines, what, "γc", s.GammaC[0], "γc'", s.GammaC[1]);
    }
    return lines;
  }

  Lines EmbankmentGammas() const {
    Lines lines;
    if (prj_.MoritsuchiSw == 1)
      for (int k = 0; k < std::clamp(prj_.MoritsuchiLayCnt, 0, kMoritsuchiLayMax); ++k)
        Pair(lines, "第" + std::to_string(k + 1) + "層", "γ", prj_.MoritsuchiLayGamma[k], "γ'",
             prj_.MoritsuchiLayGammaW[k]);
    return lines;
  }

  Lines PullOutGammas() const {
    Lines lines;
    if (prj_.SnakaSw == 1)
      for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
        Pair(lines, "載荷重" + std::to_string(r + 1), "水上", prj_.SnakaGamma[r], "水中",
             prj_.SnakaGammaW[r]);
    return lines;
  }

  // The water levels of the tide rows with a case computed: their tide and residual levels.
  std::vector<std::pair<double, double>> ComputedWaters() const {
    std::vector<std::pair<double, double>> out;
    for (int t = 0; t < kTideCnt; ++t)
      if (prj_.CaseSw[3 * t] == 1 || prj_.CaseSw[3 * t + 1] == 1 || prj_.CaseSw[3 * t + 2] == 1)
        out.emplace_back(prj_.CaseTide[t], prj_.CaseRwl[t]);
    return out;
  }

  // The lowest residual water level computed: the pull-out check weighs a load row above it
  // with its unit weight above water.
  std::optional<double> LowestRwl() const {
    std::optional<double> low;
    for (const auto& [tide, rwl] : ComputedWaters())
      low = std::min(low.value_or(rwl), rwl);
    return low;
  }

  Lines PullOutDryRows() const {
    const std::optional<double> rwl = LowestRwl();
    if (prj_.SnakaSw != 1 || !rwl)
      return {};
    Lines lines;
    for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
      if (std::fabs(prj_.SnakaGamma[r]) < eng::kRelationTol &&
          prj_.SnakaGammaW[r] >= eng::kRelationTol && prj_.SnakaTop[r] > *rwl + eng::kRelationTol)
        lines.push_back("  載荷重" + std::to_string(r + 1) + "   上側 = " + F3(prj_.SnakaTop[r]) +
                        " ,   R.W.L. = " + F3(*rwl) + " ,   水上 = " + F3(prj_.SnakaGamma[r]) +
                        " ,   水中 = " + F3(prj_.SnakaGammaW[r]));
    return lines;
  }

  // The highest water level computed: a block reaching below it is buoyed.
  std::optional<double> HighestWater() const {
    std::optional<double> high;
    for (const auto& [tide, rwl] : ComputedWaters())
      high = std::max({high.value_or(tide), tide, rwl});
    return high;
  }

  Lines BlockBuoyancy() const {
    const std::optional<double> water = HighestWater();
    if (!water)
      return {};
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      const double* v = BlockGammaArray(b);
      if (!v)
        continue;
      std::optional<double> low;
      ForEachOutlineVertex(b, [&low](double, double y) { low = std::min(low.value_or(y), y); });
      const eng::BlockGammaPair& p = eng::block_gamma_pairs(b.Kind).pair[0];
      const double air = v[p.air], sub = v[eng::kBlockGammaSub];
      if (!low || *low >= *water - eng::kRelationTol || std::fabs(air) < eng::kRelationTol ||
          std::fabs(sub) < eng::kRelationTol || eng::buoyancy_near_water(air, sub, prj_.GammaW))
        continue;
      lines.push_back("  " + BlockName(prj_, slot) + "   " + p.name + " = " + F3(air) +
                      " ,   水中 = " + F3(sub) + " ,   差 = " + F3(air - sub) +
                      " ,   水の単位体積重量 = " + F3(prj_.GammaW));
    }
    return lines;
  }

  const Project& prj_;
  UserMessages& msg_;
  const std::vector<eng::BlockOutline> blocks_;
  int result_ = 0;
};

} // namespace

int CheckInputRelations(const Project& prj, UserMessages& msg) {
  return RelationChecker(prj, msg).Run();
}

} // namespace qlv
