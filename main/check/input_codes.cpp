#include "main/check/input_codes.h"

#include <algorithm>

#include "main/project/conditions_file.h"
#include "main/project/marker_boxes.h"
#include "rules/input_relations.h"
#include "rules/load_cases.h"
#include "rules/relation_points.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"

namespace qlv {
namespace {

namespace code = eng::code;
using check::BlockName;
using check::KntCount;
using check::KntName;
using check::Letter;
using Out = std::vector<CodeValue>;

template <class T> check::StoppedValues::Span On(const T& v) {
  return check::StoppedValues::Of(v);
}

// A value shown as stored, held to the row's range.
CodeValue Stored(std::string label, const int& v, const eng::ItemCode& row) {
  return {std::move(label), v, row.lo, row.hi, On(v)};
}

std::string Box(const eng::ItemCode& row) {
  return row.box;
}

// A code of an option group or of a check box, named by its frame or its caption.
CodeValue Chosen(const int& v, const eng::ItemCode& row, CodeValue::Shown by,
                 std::string label = {}) {
  CodeValue c = Stored(label.empty() ? Box(row) : std::move(label), v, row);
  c.by = by;
  return c;
}

// An option group of the page "設計条件" whose code the calculation reads where `read` says.
CodeBinding Options(const eng::ItemCode& row, int Project::*member,
                    bool (*read)(const Project&) = nullptr) {
  return {&row, [&row, member, read](const Project& p, Out& o) {
            if (!read || read(p))
              o.push_back(Chosen(p.*member, row, CodeValue::Shown::Option));
          }};
}

// A list column of the wave table: the switch of each tide row whose value the calculation reads
// where `read` says.
CodeBinding TideRows(const eng::ItemCode& row, Arr<int, 4> Project::*member,
                     bool (*read)(const Project&, int) = nullptr) {
  return {&row, [&row, member, read](const Project& p, Out& o) {
            for (int t = 0; t < eng::kTideUsed; ++t)
              if (!read || read(p, t))
                o.push_back(Chosen((p.*member)[t], row, CodeValue::Shown::Option,
                                   Box(row) + "（" + eng::kTideNames[t] + "）"));
          }};
}

// A switch of each ground section in use, the calculation reading it where `read` says.
CodeBinding Sections(const eng::ItemCode& row, int JbRec::*member,
                     bool (*read)(const Project&, const JbRec&)) {
  return {&row, [&row, member, read](const Project& p, Out& o) {
            for (int n = 0; n < std::clamp(p.JbCnt, 0, kJbMax); ++n)
              if (read(p, p.JbDat[n]))
                o.push_back(Chosen(p.JbDat[n].*member, row, CodeValue::Shown::Option,
                                   Letter('A' + n) + "断面 " + Box(row)));
          }};
}

// An option group or list of the dialog of each block of kind `kind`.
CodeBinding BlockOptions(const eng::ItemCode& row, int kind, int BlkRec::*member) {
  return {&row, [&row, kind, member](const Project& p, Out& o) {
            for (int j = 0; j < kBlkMax; ++j)
              if (p.BlkDat[j].Kind == kind)
                o.push_back(Chosen(p.BlkDat[j].*member, row, CodeValue::Shown::Option,
                                   BlockName(p, j) + " " + Box(row)));
          }};
}

bool Seismic(const Project& p) {
  return eng::seismic_state_computed(p.CaseSw.data(), p.TideTrialSw);
}

bool IsKsn(const BlkRec& b) {
  return b.Kind == kKindCaisson || b.Kind == kKindCellular;
}

std::vector<CodeBinding> MakeBindings() {
  using S = CodeValue::Shown;
  std::vector<CodeBinding> b;
  // 地盤条件: the sections in use.
  b.push_back({&code::ground_type, [](const Project& p, Out& o) {
                 for (int i = 0; i < std::clamp(p.JbCnt, 0, kJbMax); ++i)
                   o.push_back(Stored(Letter('A' + i) + "断面 " + Box(code::ground_type),
                                      p.JbDat[i].Type, code::ground_type));
               }});
  // Its sections' choices of the bearing check, each where the check reads it.
  b.push_back(Sections(code::phi_formula, &JbRec::PhiFormula,
                       [](const Project&, const JbRec& r) { return eng::sandy_phi_used(r.Type); }));
  b.push_back(Sections(code::nr_nq, &JbRec::NrNqSw,
                       [](const Project&, const JbRec& r) { return eng::sandy_phi_used(r.Type); }));
  b.push_back(Sections(code::fp_bearing, &JbRec::FpBearingSw, [](const Project& p, const JbRec& r) {
    return eng::fp_bearing_read(p.Kijun, r.Type);
  }));
  b.push_back(Sections(code::nq_gamma, &JbRec::NqGammaSw, [](const Project& p, const JbRec& r) {
    return eng::nq_gamma_read(p.Kijun, r.Type, r.FpBearingSw);
  }));
  // 内部摩擦角の設定: the dialog of a section whose φ the overburden formula takes from its table.
  b.push_back(Sections(code::fai_gamma_sw, &JbRec::FaiGammaSw, [](const Project&, const JbRec& r) {
    return eng::fai_table_read(r.Type, r.PhiFormula);
  }));
  // 他外力: the rows stored of each computed case at the study points counted.
  b.push_back({&code::gai_use, [](const Project& p, Out& o) {
                 for (int c = 0; c < kCaseCnt; ++c)
                   if (eng::gai_case_computed(c, p.CaseSw.data(), p.TideTrialSw))
                     for (int r = 0; r < std::clamp(p.GaiCnt[c], 0, kGaiMax); ++r)
                       for (int k = 0; k < KntCount(p); ++k)
                         o.push_back(Stored("他外力 " + Box(code::gai_use) + "（" +
                                                eng::given_table_caption(c) + " No." +
                                                std::to_string(r + 1) + " 検討点 " +
                                                KntName(p, k, false) + "）",
                                            p.GaiDat[r][c].Use[k], code::gai_use));
               }});
  // Their moments' switch where the force counts at a counted point of a computed case.
  b.push_back({&code::gai_msw, [](const Project& p, Out& o) {
                 for (int c = 0; c < kCaseCnt; ++c)
                   if (eng::gai_case_computed(c, p.CaseSw.data(), p.TideTrialSw))
                     for (int r = 0; r < std::clamp(p.GaiCnt[c], 0, kGaiMax); ++r) {
                       const GaiRec& f = p.GaiDat[r][c];
                       if (std::any_of(f.Use.begin(), f.Use.begin() + KntCount(p),
                                       [](int u) { return u != 0; }))
                         o.push_back(Chosen(f.MSw, code::gai_msw, S::Option,
                                            "他外力 " + Box(code::gai_msw) + "（" +
                                                eng::given_table_caption(c) + " No." +
                                                std::to_string(r + 1) + "）"));
                     }
               }});
  // 受働抵抗: the dialog's cell shows the switch less one.
  b.push_back({&code::pp_sw, [](const Project& p, Out& o) {
                 for (int k = 0; k < KntCount(p); ++k)
                   o.push_back(
                       {"受働抵抗（検討点 " + KntName(p, k, false) + " " + Box(code::pp_sw) + "）",
                        p.PpDat[k].Sw - 1, code::pp_sw.lo - 1, code::pp_sw.hi - 1,
                        On(p.PpDat[k].Sw)});
               }});
  // 壁体構成: each block's dialog.
  b.push_back(
      {&code::ksn_cells, [](const Project& p, Out& o) {
         for (int j = 0; j < kBlkMax; ++j)
           if (IsKsn(p.BlkDat[j])) {
             const std::string at = BlockName(p, j) + " " + Box(code::ksn_cells);
             o.push_back(Stored(at + "（横断方向）", p.BlkDat[j].KsnCellCntX, code::ksn_cells));
             o.push_back(Stored(at + "（縦断方向）", p.BlkDat[j].KsnCellCntY, code::ksn_cells));
           }
       }});
  b.push_back({&code::ksn_footing, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j)
                   if (IsKsn(p.BlkDat[j]))
                     o.push_back({BlockName(p, j) + " " + Box(code::ksn_footing),
                                  eng::footing_code(p.BlkDat[j].KsnFooting), code::ksn_footing.lo,
                                  code::ksn_footing.hi, On(p.BlkDat[j].KsnFooting)});
               }});
  b.push_back({&code::fill_pull_out, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j) {
                   const BlkRec& k = p.BlkDat[j];
                   if (k.Kind != kKindCellular)
                     continue;
                   for (int l = 0; l < CountIn(k.KsnLyrCnt, k.KsnLyrName); ++l)
                     o.push_back(Stored(BlockName(p, j) + " 中詰め層 第" + std::to_string(l + 1) +
                                            "層 " + Box(code::fill_pull_out),
                                        k.KsnLyrOut[l], code::fill_pull_out));
                 }
               }});
  // The shape of each L-shaped block and the facing of each layered wave-absorbing block, read by
  // their weights and drawings.
  b.push_back(BlockOptions(code::lbk_shape, kKindLbk, &BlkRec::LbkShape));
  b.push_back(BlockOptions(code::shb_mirror, kKindShb, &BlkRec::ShbMirror));
  // 設計条件: its option groups and check boxes, each where the calculation reads it.
  b.push_back(Options(code::kijun, &Project::Kijun));
  b.push_back(Options(code::dosui_sw, &Project::DosuiSw, Seismic));
  b.push_back(Options(code::dosui_ground_sw, &Project::DosuiGroundSw,
                      [](const Project& p) { return Seismic(p) && p.DosuiSw == 1; }));
  b.push_back(Options(code::mikake_kh_sw, &Project::MikakeKhSw,
                      [](const Project& p) { return p.DoatsuInput == 0 && Seismic(p); }));
  b.push_back(Options(code::tide_trial_sw, &Project::TideTrialSw));
  b.push_back(Options(code::knt_name_sw, &Project::KntNameSw));
  b.push_back({&code::case_sw, [](const Project& p, Out& o) {
                 for (int c = 0; c < kCaseCnt; ++c)
                   o.push_back(
                       Chosen(p.CaseSw[c], code::case_sw, S::Check,
                              Box(code::case_sw) + "（" + eng::given_table_caption(c) + "）"));
               }});
  b.push_back(Options(code::psf_method, &Project::PsfMethod));
  b.push_back({&code::sf_also, [](const Project& p, Out& o) {
                 if (p.PsfMethod == 1)
                   o.push_back(Chosen(p.SfAlso, code::sf_also, S::Check));
               }});
  b.push_back(Options(code::marume_rule, &Project::MarumeRuleSw));
  b.push_back(Options(code::base_width_sw, &Project::BaseWidthSw));
  b.push_back(Options(code::haatsu_low_sw, &Project::HaatsuLowSw,
                      [](const Project& p) { return eng::state_on(p.CaseSw.data(), 2); }));
  b.push_back(Options(code::tento_d_sw, &Project::TentoDSw));
  b.push_back(Options(code::moritsuchi_sw, &Project::MoritsuchiSw));
  b.push_back(Options(code::moritsuchi_angle_sw, &Project::MoritsuchiAngleSw,
                      [](const Project& p) { return p.MoritsuchiSw == 1 && p.DoatsuInput == 0; }));
  b.push_back(Options(code::jskajyu_bearing_sw, &Project::JskajyuBearingSw));
  b.push_back(Options(code::jskajyu_stab_sw, &Project::JskajyuStabSw));
  // The earth pressure's components where it is computed, and in the slope-stability export.
  b.push_back(Options(code::doatsu_kei_sw, &Project::DoatsuKeiSw, [](const Project& p) {
    return p.DoatsuInput != 2 || BlockUseOf(p).exported;
  }));
  b.push_back(Options(code::rwl_seis_cont, &Project::RwlSeisCont, [](const Project& p) {
    return p.DoatsuInput == 0 && Seismic(p) && (p.MikakeKhSw == 1 || p.MikakeKhSw == 3);
  }));
  b.push_back(Options(code::doatsu_neg_zero, &Project::DoatsuNegZero,
                      [](const Project& p) { return p.DoatsuInput != 2; }));
  b.push_back(Options(code::sur_w_rule, &Project::SurWRule,
                      [](const Project& p) { return p.DoatsuInput == 0; }));
  b.push_back(Options(code::zansui_low_sw, &Project::ZansuiLowSw));
  b.push_back(Options(code::e_neg_rev, &Project::ENegRev));
  b.push_back(Options(code::e_neg_angle_sw, &Project::ENegAngleSw));
  b.push_back(Options(code::back_angle_sw, &Project::BackAngleSw));
  b.push_back(Options(code::jib2_reaction, &Project::Jb2ReactionSw, [](const Project& p) {
    for (int n = 0; n < std::clamp(p.JbCnt, 0, kJbMax); ++n)
      if (eng::second_layer_reaction_read(p.JbDat[n].Type))
        return true;
    return false;
  }));
  b.push_back(Options(code::pu_rule, &Project::PuRule, [](const Project& p) {
    return eng::uplift_computed(p.CaseSw.data(), p.UpliftOff.data());
  }));
  b.push_back(Options(code::snaka_sw, &Project::SnakaSw));
  b.push_back(Options(code::anka_on, &Project::AnkaOn));
  b.push_back(Options(code::blk_div_dir, &Project::BlkDivDir,
                      [](const Project& p) { return BlockUseOf(p).divided; }));
  // 引波条件: the formula, and the switches of its table's tide rows (a list cell each, empty for a
  // value outside), named by the row's tide.
  b.push_back({&code::wave_formula, [](const Project& p, Out& o) {
                 o.push_back(Chosen(p.WaveFormula, code::wave_formula, S::Option));
               }});
  b.push_back(TideRows(code::wave_len_sw, &Project::WaveLenSw, [](const Project& p, int t) {
    return eng::case_on(p.CaseSw.data(), t, 2);
  }));
  b.push_back(TideRows(code::uplift_off, &Project::UpliftOff));
  b.push_back(TideRows(code::zansui_off, &Project::ZansuiOff));
  // 検討点：検討点位置: each counted point's anchor switch, read with the anchor method on.
  b.push_back({&code::knt_anka_sw, [](const Project& p, Out& o) {
                 if (p.AnkaOn == 1)
                   for (int k = 0; k < KntCount(p); ++k)
                     o.push_back(
                         Chosen(p.KntAnkaSw[k], code::knt_anka_sw, S::Option,
                                "検討点 " + KntName(p, k, false) + " " + Box(code::knt_anka_sw)));
               }});
  // 検討点：土層条件: the backfill's switch, read by every run, and the liquefaction flags the
  // seismic earth pressure reads with the liquefaction's on: the single layer's, or those of the
  // layers between each counted point's action points.
  b.push_back(Options(code::haimen_sw, &Project::HaimenSw));
  b.push_back({&code::lyr_liq, [](const Project& p, Out& o) {
                 if (p.DosuiRwlSw != 1 || !Seismic(p))
                   return;
                 if (p.HaimenSw == 1) {
                   o.push_back(Chosen(p.HaimenLaySw[0], code::lyr_liq, S::Check,
                                      "単層 " + Box(code::lyr_liq)));
                   return;
                 }
                 for (int k = 0; k < KntCount(p); ++k) {
                   const KntRec& r = p.KntDat[k];
                   if (!eng::point_computed(k, KntCount(p), r.No))
                     continue;
                   for (int l = 0; l < std::clamp(r.ApCnt - 1, 0, kApMax); ++l)
                     o.push_back(Chosen(r.LyrLiq[l], code::lyr_liq, S::Check,
                                        "検討点 " + KntName(p, k, false) + " 第" +
                                            std::to_string(l + 1) + "層 " + Box(code::lyr_liq)));
                 }
               }});
  // The boxes shown only with a marker file of the program folder: without it, a project reader
  // refuses a value outside as it reads it.
  b.push_back({&code::kh_digits, [](const Project& p, Out& o) {
                 if (marker_box::KhDigitsShown(p))
                   o.push_back(
                       Chosen(p.JknKhDigits, code::kh_digits, S::Option, marker_box::kh_digits));
               }});
  b.push_back({&code::pp_mode, [](const Project& p, Out& o) {
                 if (marker_box::PpModeShown(p))
                   o.push_back(Chosen(p.PpMode, code::pp_mode, S::Option, marker_box::pp_mode));
               }});
  b.push_back({&code::ksn_hachi_drop, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j)
                   if (marker_box::KsnHachiDropShown(p, p.BlkDat[j]))
                     o.push_back(Chosen(p.BlkDat[j].KsnHachiDrop, code::ksn_hachi_drop, S::Option,
                                        BlockName(p, j) + " " + marker_box::ksn_hachi_drop));
               }});
  b.push_back({&code::ksn_side_opt, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j)
                   if (marker_box::KsnSideOptShown(p, p.BlkDat[j]))
                     o.push_back(Chosen(p.BlkDat[j].KsnSideOpt, code::ksn_side_opt, S::Option,
                                        BlockName(p, j) + " " + marker_box::ksn_side_opt));
               }});
  // The rows of the shape table the project holds.
  b.push_back({&code::shb_index, [](const Project& p, Out& o) {
                 for (int j = 0; j < kBlkMax; ++j)
                   if (p.BlkDat[j].Kind == kKindShb)
                     o.push_back({BlockName(p, j) + " " + Box(code::shb_index), p.BlkDat[j].ShbIdx,
                                  code::shb_index.lo, std::min(p.ShbCnt, kShbUseMax) - 1,
                                  On(p.BlkDat[j].ShbIdx)});
               }});
  return b;
}

// Why the value cannot be taken, as the box shows it.
std::string Words(const CodeValue& v) {
  switch (v.by) {
  case CodeValue::Shown::Option:
    return "どの選択肢にも当たりません。選び直して下さい";
  case CodeValue::Shown::Check:
    return "チェックの有無が決まりません。選び直して下さい";
  case CodeValue::Shown::Value:
    break;
  }
  return v.hi < v.lo ? "選択できる値がありません"
                     : std::to_string(v.lo) + "～" + std::to_string(v.hi) + " の整数";
}

} // namespace

const std::vector<CodeBinding>& InputCodeBindings() {
  static const std::vector<CodeBinding> bindings = MakeBindings();
  return bindings;
}

std::vector<CodeFinding> FindOutsideInputCodes(const Project& prj) {
  std::vector<CodeFinding> out;
  for (const CodeBinding& b : InputCodeBindings()) {
    std::vector<CodeValue> values;
    b.values(prj, values);
    for (const CodeValue& v : values)
      if (v.shown < v.lo || v.shown > v.hi)
        out.push_back({b.row->page,
                       v.label + " = " + std::to_string(v.shown) + "  （" + Words(v) + "）", v.on});
  }
  return out;
}

} // namespace qlv
