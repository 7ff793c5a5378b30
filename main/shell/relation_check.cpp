#include "main/shell/relation_check.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/input_relations.h"
#include "main/project/block_outline.h"
#include "main/project/record_io.h"
#include "main/section/section_draw.h"
#include "main/shell/check_common.h"

namespace qlv {
namespace {

using eng::Relation;
using namespace check;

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
        // Levels in their order, lengths that add up, given tables that fit.
        {&eng::rel::pull_out_row_overlap, &RelationChecker::PullOutOverlaps},
        {&eng::rel::pull_out_row_above_crown, &RelationChecker::PullOutAboveCrown},
        {&eng::rel::ksn_footing_height, &RelationChecker::KsnFootings},
        {&eng::rel::ksn_fill_depth, &RelationChecker::KsnFillDepths},
        {&eng::rel::ksn_chamber_width, &RelationChecker::KsnChamberWidths},
        {&eng::rel::action_point_order, &RelationChecker::ActionPointOrder},
        {&eng::rel::rwl_below_tide, &RelationChecker::RwlBelowTide},
        {&eng::rel::tide_trial_steps, &RelationChecker::TideTrialSteps},
        {&eng::rel::given_intensity_levels, &RelationChecker::GivenIntensityLevels},
        // other forces
        {&eng::rel::gai_moment_given, &RelationChecker::GaiMomentsGiven},
        {&eng::rel::gai_unused, &RelationChecker::GaiUnused},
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

  // Every block in use, as the engine reads them; the upright wave-absorbing block derives both
  // of its unit weights from its weight and volume.
  Lines BlockGammas() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      const char* air = "水上";
      const char* water = "水中";
      double g = 0, g_sub = 0;
      switch (b.Kind) {
      case kKindPolygon:
      case kKindRect:
        air = "飽和";
        g = b.NinGamma[2], g_sub = b.NinGamma[1];
        break;
      case kKindCaisson:
      case kKindCellular:
        g = b.KsnGamma[0], g_sub = b.KsnGamma[1];
        break;
      case kKindLbk:
        g = b.LbkGamma[0], g_sub = b.LbkGamma[1];
        break;
      case kKindShb:
        air = "γ", water = "γ'";
        g = b.ShbGamma[0], g_sub = b.ShbGamma[1];
        break;
      default:
        continue;
      }
      if (!eng::block_gamma_sound(g, g_sub))
        lines.push_back("  " + BlockName(prj_, slot) + "   " + air + " = " + F3(g) + " ,   " +
                        water + " = " + F3(g_sub));
    }
    return lines;
  }

  Lines FillGammas() const {
    Lines lines;
    auto judge = [&](int slot, int cnt, const auto& names, const auto& sat, const auto& sub) {
      for (int j = 0; j < CountIn(cnt, sat); ++j)
        if (!eng::fill_gamma_sound(sat[j], sub[j]))
          lines.push_back("  " + BlockName(prj_, slot) + "   第" + std::to_string(j + 1) + "層 " +
                          names[j] + "   飽和 = " + F3(sat[j]) + " ,   水中 = " + F3(sub[j]));
    };
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
        judge(slot, b.KsnLyrCnt, b.KsnLyrName, b.KsnLyrGammaSat, b.KsnLyrGammaSub);
      else if (b.Kind == kKindLbk)
        judge(slot, b.LbkLyrCnt, b.LbkLyrName, b.LbkLyrGammaSat, b.LbkLyrGammaSub);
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

  // Levels in their order, lengths that add up, given tables that fit.
  int SnakaRows() const {
    return prj_.SnakaSw == 1 ? std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax) : 0;
  }

  std::string SnakaRow(int r) const {
    return "載荷重" + std::to_string(r + 1) + " (" + F3(prj_.SnakaTop[r]) + " ～ " +
           F3(prj_.SnakaBot[r]) + ")";
  }

  Lines PullOutOverlaps() const {
    Lines lines;
    for (int a = 0; a < SnakaRows(); ++a)
      for (int b = a + 1; b < SnakaRows(); ++b)
        if (eng::load_rows_overlap(prj_.SnakaTop[a], prj_.SnakaBot[a], prj_.SnakaTop[b],
                                   prj_.SnakaBot[b]))
          lines.push_back("  " + SnakaRow(a) + " と " + SnakaRow(b));
    return lines;
  }

  Lines PullOutAboveCrown() const {
    Lines lines;
    const double crown = CrestLevel(prj_);
    for (int r = 0; r < SnakaRows(); ++r)
      if (eng::load_row_above_crown(prj_.SnakaBot[r], crown))
        lines.push_back("  " + SnakaRow(r) + "   天端高 = " + F3(crown));
    return lines;
  }

  template <class F> void EachKsn(F&& f) const {
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
        f(b, "  " + BlockName(prj_, slot) + "   ");
    }
  }

  Lines KsnFootings() const {
    Lines lines;
    EachKsn([&](const BlkRec& b, const std::string& name) {
      if (b.KsnFooting != Footing::none &&
          !eng::footing_below_top(b.KsnFootH, b.KsnFootHaunch, b.KsnH))
        lines.push_back(name + "フーチング 高さ = " + F3(b.KsnFootH) +
                        " ,   ﾊﾝﾁ = " + F3(b.KsnFootHaunch) + " ,   高さ = " + F3(b.KsnH));
    });
    return lines;
  }

  // Every chamber across in use; a caisson's fill stands on its bottom slab.
  Lines KsnFillDepths() const {
    Lines lines;
    EachKsn([&](const BlkRec& b, const std::string& name) {
      const double fill_h = b.KsnH - (b.Kind == kKindCaisson ? b.KsnBottom : 0.0);
      for (int i = 0; i < std::clamp(b.KsnCellCntX, 0, kCellMax); ++i) {
        double sum = 0;
        for (int j = 0; j < std::clamp(b.KsnLyrCnt, 0, kLyrMax); ++j)
          sum += b.KsnLyrT[j][i];
        if (!eng::fill_fits_chamber(sum, fill_h))
          lines.push_back(name + Letter('A' + i) + "室   層厚合計 = " + F3(sum) +
                          " ,   有効層厚 = " + F3(fill_h));
      }
    });
    return lines;
  }

  // A cellular block may have one side wall only; a caisson has both.
  Lines KsnChamberWidths() const {
    Lines lines;
    EachKsn([&](const BlkRec& b, const std::string& name) {
      const int n = std::clamp(b.KsnCellCntX, 0, kCellMax);
      const int sides = b.Kind == kKindCellular && b.KsnSideOpt != 0 ? 1 : 2;
      const double net = eng::chamber_net_width(b.KsnB, sides, b.KsnSideX, n, b.KsnPartX);
      double sum = 0;
      for (int i = 0; i < n; ++i)
        sum += b.KsnCellX[i];
      if (n > 0 && eng::walls_sized(b.KsnSideX, b.KsnPartX) && !eng::chambers_fill_width(net, sum))
        lines.push_back(name + "幅－側壁/隔壁厚 = " + F3(net) + " ,   入力値合計 = " + F3(sum));
    });
    return lines;
  }

  Lines ActionPointOrder() const {
    Lines lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      for (int a = 1; a < std::clamp(p.ApCnt, 0, kApMax); ++a)
        if (!eng::action_points_ordered(p.ApY[a - 1], p.ApY[a]))
          lines.push_back("   検討 " + KntName(prj_, k, true) + "   No." + std::to_string(a + 1) +
                          " Y = " + F3(p.ApY[a]) + " ,   No." + std::to_string(a) +
                          " Y = " + F3(p.ApY[a - 1]));
    }
    return lines;
  }

  // The tide rows with a case switched on.
  Lines RwlBelowTide() const {
    Lines lines;
    for (int t = 0; t < kTideCnt; ++t) {
      if (prj_.CaseSw[3 * t] != 1 && prj_.CaseSw[3 * t + 1] != 1 && prj_.CaseSw[3 * t + 2] != 1)
        continue;
      if (!eng::rwl_not_below_tide(prj_.CaseRwl[t], prj_.CaseTide[t]))
        lines.push_back("  検討潮位(" + prj_.CaseTideNm[t] + ") = " + F3(prj_.CaseTide[t]) +
                        " ,   R.W.L = " + F3(prj_.CaseRwl[t]));
    }
    return lines;
  }

  Lines TideTrialSteps() const {
    if (prj_.TideTrialSw != 1 ||
        eng::tide_trial_steps_fit(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch))
      return {};
    return {"  L.W.L. = " + F3(prj_.CaseTide[0]) + " ,   H.W.L. = " + F3(prj_.CaseTide[1]) +
            " ,   検討ピッチ = " + NumberText(prj_.TideTrialPitch)};
  }

  // The intervals that the engine gives to a layer, against that layer's levels.
  Lines GivenIntensityLevels() const {
    if (prj_.DoatsuInput != 1)
      return {};
    Lines lines;
    for (int c = 0; c < kCaseCnt; ++c) {
      const DapRec& t = prj_.DapDat[c];
      if (prj_.CaseSw[c] != 1 || t.Case < 0)
        continue;
      for (int k = 0; k < std::min(KntCount(prj_), t.PointCnt); ++k) {
        const KntRec& p = prj_.KntDat[k];
        const std::vector<double> lv =
            eng::layer_levels(p.ApY.data(), std::clamp(p.ApCnt, 0, kApMax), prj_.CaseRwl[c / 3]);
        const int n =
            std::min(std::clamp(t.LevelCnt[k], 0, kApMax), static_cast<int>(lv.size()) - 1);
        for (int j = 0; j < n; ++j)
          if (!eng::given_interval_fits(t.Lv[k][j][0], t.Lv[k][j][1], lv[j], lv[j + 1]))
            lines.push_back("  " + eng::given_table_caption(c) + "   検討点 " +
                            KntName(prj_, k, true) + "   区間" + std::to_string(j + 1) + " " +
                            F3(t.Lv[k][j][0]) + " ～ " + F3(t.Lv[k][j][1]) + "   土層 " +
                            F3(lv[j]) + " ～ " + F3(lv[j + 1]));
      }
    }
    return lines;
  }

  // other forces: the forces stored for the computed cases, each named by its table and row.
  template <class F> void EachForce(F&& f) const {
    for (int c = 0; c < kCaseCnt; ++c) {
      if (prj_.CaseSw[c] != 1)
        continue;
      for (int r = 0; r < std::clamp(prj_.GaiCnt[c], 0, kGaiMax); ++r) {
        const GaiRec& g = prj_.GaiDat[r][c];
        f(g, "  " + eng::given_table_caption(c) + "   No." + std::to_string(r + 1) + " " + g.Name);
      }
    }
  }

  bool UsedAtSomePoint(const GaiRec& g) const {
    for (int k = 0; k < KntCount(prj_); ++k)
      if (g.Use[k] != 0)
        return true;
    return false;
  }

  Lines GaiMomentsGiven() const {
    Lines lines;
    EachForce([&](const GaiRec& g, const std::string& at) {
      if (UsedAtSomePoint(g) && eng::gai_moment_lost(g.X, g.Y, g.MSw, g.MV, g.MH))
        lines.push_back(at + "   X = " + F3(g.X) + " ,   Y = " + F3(g.Y) + " ,   MV = " + F3(g.MV) +
                        " ,   MH = " + F3(g.MH));
    });
    return lines;
  }

  Lines GaiUnused() const {
    Lines lines;
    EachForce([&](const GaiRec& g, const std::string& at) {
      if (!UsedAtSomePoint(g) && eng::gai_has_values(g.V, g.H, g.MSw, g.MV, g.MH))
        lines.push_back(at + "   V = " + F3(g.V) + " ,   H = " + F3(g.H));
    });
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
