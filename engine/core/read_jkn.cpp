#include "engine/core/read_jkn.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/cal_labels.h"
#include "engine/core/cal_lines.h"
#include "engine/core/check_relations.h"
#include "engine/core/engine_run.h"
#include "engine/core/input_codes.h"
#include "engine/core/input_domains.h"
#include "engine/core/input_relations.h"
#include "engine/core/relation_points.h"
#include "engine/core/tables.h"
#include "layouts/jkn_layout.h"

namespace eng {
namespace {

constexpr int kGyomuNmWidth = 60;
constexpr int kTideNmWidth = 15;
constexpr int kGaiNameWidth = 20;

// The rows of psf_mu that the circular-slip factors fill, in file order.
constexpr int kSlipRows[] = {1, 5, 6, 7, 8};

// The safety factors by sf_tbl row (5 is the SCP clay factor of a later line; row 6, the
// allowable toe pressure, is no factor).
constexpr const ItemDomain* kSfRows[kSfRowMax] = {
    &dom::sf_slide,    &dom::sf_turn,     &dom::sf_sand, &dom::sf_clay,
    &dom::sf_scp_sand, &dom::sf_scp_clay, nullptr};

// Lines of the safety factors, judged once the file has told where they are used.
// 0: not in the file (an older file ends before it).
struct factor_lines {
  int sf[kSfRowMax] = {}; // by sf_tbl row
  int hensin = 0;         // the eccentric-load factor
};

// Where the conditions read so far use the factors: the states that a tide row switches on, the
// ground types of the sections in use.
FactorUse factor_use() {
  FactorUse u{.kijun = g.kijun, .psf_method = g.psf_method};
  for (int c = 0; c < kCaseMax; ++c)
    u.add_case(c, case_on(c));
  for (int s = 0; s < std::clamp(g.jib_cnt, 0, kJibMax); ++s)
    u.add_ground(g.jib_tbl[s].type);
  return u;
}

static_assert(lay::kJknSections == kJibMax && lay::kJknCases == kCaseMax &&
              lay::kJknGaiRows == kGaiMax && lay::kJknPoints == kKntMax &&
              lay::kJknLayers == kLayMax && lay::kJknSpKinds == kSunpoKindMax &&
              lay::kJknSpPoints == kSunpoPtMax && lay::kJknMoriPoints == kMoriPtMax &&
              lay::kJknMoriLayers == kMoriLayUsed && lay::kJknSnakaRows == kSnakaLayMax &&
              lay::kJknFaiRows == kFaiMax && lay::kJknPsfCases == kPsfCaseMax &&
              lay::kJknSurcharge == kSurRangeMax && lay::kJknTideRows == kTideUsed);

using lay::JknField;
using lay::JknGroup;
using lay::JknItem;

// How the engine takes one item of the file.
struct Take {
  enum class How { whole, real, pass_whole, pass_real, text, pass_text };
  How how = How::pass_real;
  int* i = nullptr;
  double* d = nullptr;
  const ItemDomain* domain = &dom::value;
  bool judged = false;
  char* text = nullptr;
  int size = 0, width = 0;
  // A code or count of a fixed range, checked once its line is read.
  bool checked = false;
  bool count = false;
  int lo = 0, hi = 0;
  std::string_view what;
  // The line it was read from (plus the offset) is noted there.
  int* note = nullptr;
  int note_offset = 0;
  // What follows the line.
  enum class After { none, reduction_switch, characteristic_column, factor_use, force_factors };
  After after = After::none;

  Take& noting(int& line, int offset = 0) {
    note = &line;
    note_offset = offset;
    return *this;
  }
  Take& then(After a) {
    after = a;
    return *this;
  }
};

Take whole(int& v) {
  Take t;
  t.how = Take::How::whole;
  t.i = &v;
  return t;
}
Take code(int& v, int lo, int hi, std::string_view what) {
  Take t = whole(v);
  t.checked = true;
  t.lo = lo;
  t.hi = hi;
  t.what = what;
  return t;
}
Take code(int& v, const ItemCode& c) {
  return code(v, c.lo, c.hi, c.name);
}
Take counted(int& v, int max, std::string_view what = "個数") {
  Take t = code(v, 0, max, what);
  t.count = true;
  return t;
}
// A kept real item judged against d where judged, else held to its size under d's name.
Take real(double& v, const ItemDomain& d = dom::value, bool judged = true) {
  Take t;
  t.how = Take::How::real;
  t.d = &v;
  t.domain = &d;
  t.judged = judged;
  return t;
}
Take pass_whole() {
  Take t;
  t.how = Take::How::pass_whole;
  return t;
}
Take pass_real() {
  return Take{};
}
Take name_line(char* field, int size, int width) {
  Take t;
  t.how = Take::How::text;
  t.text = field;
  t.size = size;
  t.width = width;
  return t;
}
Take pass_text() {
  Take t;
  t.how = Take::How::pass_text;
  return t;
}

// The engine's side of the conditions file: every field into its table, with its domain or
// code. A file may end right before the receding-wave lines, the overburden weights or line 180
// (an older main program wrote it): what follows keeps its defaults. A file that ends anywhere
// else stops the run in CalLines.
class JknReader {
public:
  explicit JknReader(CalLines& in) : in_(in) {}

  const factor_lines& lines() const { return lines_; }

  bool group(JknGroup grp) {
    group_ = grp;
    switch (grp) {
    case JknGroup::HikiOld:
      if (!in_.ended())
        return true;
      no_wave_data();
      return false;
    case JknGroup::GammaC:
      if (!in_.ended())
        return true;
      // Without them the overburden weights are those below the mound, and the middle finds
      // no input either.
      for (jib_rec& s : g.jib_tbl) {
        s.gamma_c[0] = s.gamma_b[0];
        s.gamma_c[1] = s.gamma_b[1];
      }
      rest_missing_ = true;
      return false;
    case JknGroup::Surcharge2200:
      rest_missing_ = rest_missing_ || in_.ended();
      return !rest_missing_;
    default:
      return !rest_missing_;
    }
  }

  void line(std::span<const JknItem> items) {
    LineItems it = in_.items();
    taken_.clear();
    for (const JknItem& x : items) {
      const Take t = take(x);
      switch (t.how) {
      case Take::How::whole:
        it(*t.i);
        break;
      case Take::How::real:
        it(*t.d, *t.domain, t.judged);
        break;
      case Take::How::pass_whole:
        it.pass_int();
        break;
      case Take::How::pass_real:
      case Take::How::text:
      case Take::How::pass_text:
        it.pass_real();
        break;
      }
      taken_.emplace_back(x, t);
    }
    const int line = in_.line_no();
    for (std::size_t p = 0; p < taken_.size(); ++p) {
      const Take& t = taken_[p].second;
      if (!t.checked)
        continue;
      const int position = static_cast<int>(p) + 1;
      if (t.count)
        in_.check_count(*t.i, t.lo, t.hi, t.what, position);
      else
        in_.check_code(*t.i, t.lo, t.hi, t.what, position);
    }
    for (const auto& [x, t] : taken_) {
      if (t.note)
        *t.note = line + t.note_offset;
      after(x, t.after);
    }
  }

  void text(const JknItem& x) {
    const Take t = take(x);
    if (t.how == Take::How::text)
      in_.text(t.text, t.size, t.width);
    else
      in_.pass();
  }

  // The counts were checked where they were read.
  int count(const JknItem& x, int max) { return std::clamp(*take(x).i, 0, max); }

private:
  // The file ends before line 124: no receding-wave data.
  static void no_wave_data() {
    g.wave_sw = 2;
    g.wave_formula = 0;
    for (int r = 0; r < kTideMax; ++r) {
      g.hiki_old_tide_sw[r] = 2;
      g.wave_len_sw[r] = g.uplift_off[r] = g.zansui_off[r] = 0;
      g.wave_hd[r] = g.wave_t[r] = g.wave_l[r] = g.wave_za[r] = g.wave_zb[r] = 0.0;
    }
    for (neg_uplift_rec& p : g.neg_uplift_pt)
      p = neg_uplift_rec{};
  }

  bool short_factors() const {
    return group_ == JknGroup::PsfShort || group_ == JknGroup::PsfHikiShort;
  }

  // Partial-factor row `row` (of psf_tbl), column i of the line: the older six-column table
  // fills columns 1 to 6, and is replaced by the full table read after it.
  Take partial_factor(int row, int i) {
    if (short_factors())
      return real(g.psf_tbl[row][1 + i], dom::psf_old, false);
    return real(g.psf_tbl[row][i], dom::psf_rows[row], partial_factor_used(i, use_));
  }

  // A safety factor's pair (normal, seismic), judged at the end of the file.
  Take safety_factor(int row, int i) {
    return real(g.sf_tbl[row][i], *kSfRows[row], false).noting(lines_.sf[row]);
  }

  void after(const JknItem& x, Take::After a) {
    switch (a) {
    case Take::After::none:
      return;
    case Take::After::reduction_switch:
      g.doatsu_red_sw = earth_pressure_reduced(g.doatsu_red) ? 1 : 0;
      return;
    case Take::After::characteristic_column:
      for (auto& row : g.psf_tbl)
        row[0] = 1.0;
      return;
    case Take::After::factor_use:
      // The method and the states that are computed are all read by now.
      use_ = factor_use();
      return;
    case Take::After::force_factors:
      force_factors(x.i, x.j);
      return;
    }
  }

  // The factors of other force r of case c, read with its full record, where a check reads
  // them: the moments of its line just read tell.
  void force_factors(int r, int c) {
    const gai_rec& f = g.gai_tbl[r][c];
    if (psf_line_[r][c] == 0)
      return;
    bool considered = false;
    for (int k = 0; k < g.knt_cnt && k < kKntMax; ++k)
      considered = considered || f.use[k] == 1;
    for (int v = 0; v < kPsfVarMax; ++v)
      if (gai_factor_used(c, v, g.case_sw, use_, f.v, f.h, f.msw, f.mv, f.mh, considered))
        in_.judge_at(psf_line_[r][c], 5 + v, f.psf[v], dom::gai_factor);
  }

  Take take(const JknItem& x);

  CalLines& in_;
  JknGroup group_ = JknGroup::VersionLine;
  bool rest_missing_ = false;
  factor_lines lines_;
  FactorUse use_;
  // The line of each other force's factors (0: no such force).
  int psf_line_[kGaiMax][kCaseMax] = {};
  std::vector<std::pair<JknItem, Take>> taken_;
};

Take JknReader::take(const JknItem& x) {
  using F = JknField;
  using A = Take::After;
  const int i = x.i, j = x.j;
  relation_notes& notes = noted_relations();
  haimen_rec& h = g.haimen_dat;
  // The single-layer backfill keeps its values in layer 0; the other layers are carried.
  const bool single = g.haimen_sw == 1 && i == 0;
  jib_rec& s = g.jib_tbl[std::clamp(i, 0, kJibMax - 1)];
  const bool in_use = i < g.jib_cnt;
  gai_rec& f = g.gai_tbl[std::clamp(i, 0, kGaiMax - 1)][std::clamp(j, 0, kCaseMax - 1)];
  const bool anchored = g.ankar_sw == 1;
  const bool on = g.moritsuchi_sw == 1;
  switch (x.id) {
  case F::DatVersion:
    return pass_real();
  case F::JknFileTitle:
    return name_line(g.shori_file, kShoriFileLen, kShoriFileLen - 1);
  case F::JknDate:
    return whole(g.run_ymd[i]);
  case F::JknTime:
    return whole(g.run_hms[i]);
  case F::GyomuNm:
    return name_line(g.gyomu_nm, kGyomuNmLen, kGyomuNmWidth);
  case F::Kijun:
    return code(g.kijun, 1, 3, "設計基準");
  case F::JknSeismicOn:
    return whole(g.jkn_seismic_on);
  case F::JknTideOld: // older tide levels
  case F::JknSpare1:
  case F::Constant:
  case F::BlkCnt: // the block file holds every slot
    return pass_real();
  case F::MikakeKhSw:
    return whole(g.mikake_kh_sw);
  case F::JknKh:
    // An entered k' of 0 is stopped before the run by the main program; here it is a
    // coefficient, read only when it is entered and the seismic state is computed. The other
    // coefficients of the line are passed over.
    switch (i) {
    case 0:
      return real(g.kh_doatsu, dom::kh);
    case 1:
      return real(g.kh_mikake, dom::kh_apparent, g.mikake_kh_sw == 1 && g.jkn_seismic_on == 1);
    case 2:
      return real(g.kh_kansei, dom::kh);
    default:
      return pass_real();
    }
  case F::HaimenSw:
    return whole(g.haimen_sw);
  case F::Kl2SurSw:
    return whole(g.kl2_sur_sw);
  case F::GammaW:
    return real(g.gamma_w, dom::gamma_w);
  case F::JbCnt:
    return counted(g.jib_cnt, kJibMax);
  case F::KntCnt:
    return counted(g.knt_cnt, kKntMax);
  case F::GaiCnt:
    return counted(g.gai_cnt[i], kGaiMax);
  case F::SfSlide:
    return safety_factor(0, i);
  case F::SfTurn:
    return safety_factor(1, i);
  case F::SfSand:
    return safety_factor(2, i);
  case F::SfToeQa:
    return real(g.sf_tbl[6][i], dom::toe_qa);
  case F::SfHensin:
    return real(g.sf_hensin[i], dom::sf_hensin, false).noting(lines_.hensin);
  // The short forms of the surcharge table; the full form below writes it again.
  case F::JskajyuX1Short:
    return real(g.jskajyu_x1[i], dom::surcharge_x, false);
  case F::JskajyuX2Short:
    return real(g.jskajyu_x2[i], dom::surcharge_x, false);
  case F::JskajyuQShort:
    return real(g.jskajyu_q[i][j], dom::surcharge, false);
  case F::JskajyuQ2200:
    return real(g.jskajyu_q[i][2 + j], dom::surcharge, false);
  case F::HaimenBeta:
    return real(h.beta, dom::haimen_beta);
  case F::HaimenPhi:
    return real(h.phi[i], dom::soil_phi, single);
  case F::HaimenDelta:
    return real(h.delta[i][j], dom::wall_delta, single);
  case F::HaimenGamma: {
    Take t = real(h.gamma[i][j], dom::soil_gamma, single);
    return i == 0 ? t.noting(notes.haimen_gamma_line[j]) : t;
  }
  // A section in use has one of the six ground types; the others may still be unset (0).
  case F::JbType:
    return code(s.type, in_use ? code::ground_type.lo : 0, code::ground_type.hi,
                code::ground_type.name);
  // Unit weights are judged once the type and D3 tell which pairs the bearing check reads.
  case F::JbGammaA:
    return real(s.gamma_a[j], dom::ground_gamma, false).noting(notes.jib_gamma_line[i][0]);
  case F::JbGammaB:
    return real(s.gamma_b[j], dom::ground_gamma, false).noting(notes.jib_gamma_line[i][1]);
  case F::JbGammaC:
    return real(s.gamma_c[j], dom::ground_gamma, false).noting(notes.jib_gamma_line[i][2]);
  case F::JbDs:
    return real(s.ds[j], dom::ground_depth, in_use).noting(notes.jib_depth_line[i][0]);
  case F::JbDn:
    return real(s.dn[j], dom::ground_depth, in_use).noting(notes.jib_depth_line[i][1]);
  // β is read by the sandy formula alone.
  case F::JbBeta:
    return real(s.beta, dom::ground_shape, in_use && ground_uses_beta(s.type))
        .noting(notes.jib_phi_line[i]);
  case F::JbNr:
    return real(s.nr, dom::ground_value, in_use);
  case F::JbNq:
    return real(s.nq, dom::ground_value, in_use);
  case F::JbPhi:
    return real(s.phi, dom::ground_phi, in_use);
  case F::JbNAvg:
    return real(s.n_avg, dom::n_value, in_use);
  case F::JbPhiFormula:
    return whole(s.phi_formula);
  case F::JbClayK:
    return real(s.clay_k, dom::ground_value, in_use);
  case F::JbClayC:
    return real(s.clay_c, dom::ground_value, in_use);
  case F::JbScpAlpha:
    return real(s.scp_alpha, dom::ground_value, in_use);
  case F::JbScpPhi:
    return real(s.scp_phi, dom::ground_phi, in_use);
  case F::JbScpGamma:
    return real(s.scp_gamma, dom::ground_value, in_use);
  case F::JbScpNr:
    return real(s.scp_nr, dom::ground_value, in_use);
  case F::JbScpNq:
    return real(s.scp_nq, dom::ground_value, in_use);
  case F::JbScpK:
    return real(s.scp_k, dom::ground_value, in_use);
  case F::JbScpC:
    return real(s.scp_c, dom::ground_value, in_use);
  case F::GaiName:
    // the names of case 2's first rows were never cut to the 20 bytes of the others; the field
    // still holds 23
    return name_line(f.name, kGaiNameLen,
                group_ == JknGroup::DosuiSw ? kGaiNameLen - 1 : kGaiNameWidth);
  case F::GaiV:
    return real(f.v, dom::gai_force, false);
  case F::GaiH:
    return real(f.h, dom::gai_force, false);
  case F::GaiX:
    return real(f.x, dom::gai_force, false);
  case F::GaiY:
    return real(f.y, dom::gai_force, false);
  case F::GaiPsf:
    return real(f.psf[x.k], dom::gai_factor, false).noting(psf_line_[i][j]);
  case F::GaiUse:
    // 1 considers the force at the study point, 0 not: no other value means either. Judged in
    // the full record, the last copy.
    if (group_ == JknGroup::Gai3035 && x.k < g.knt_cnt)
      return code(f.use[x.k], code::gai_use);
    return whole(f.use[x.k]);
  case F::GaiMSw:
    return whole(f.msw).then(A::force_factors);
  case F::GaiMV:
    return real(f.mv, dom::gai_force, false);
  case F::GaiMH:
    return real(f.mh, dom::gai_force, false);
  case F::MoritsuchiCnt:
    return counted(g.moritsuchi_cnt, kMoriPtMax);
  case F::MoritsuchiX: {
    Take t = real(g.moritsuchi_x[i], dom::embankment_point);
    return i == 0 ? t.noting(notes.moritsuchi_x_line) : t;
  }
  case F::MoritsuchiY:
    return real(g.moritsuchi_y[i], dom::embankment_point);
  case F::MoritsuchiSpare:
    return pass_real();
  case F::SpCnt:
    return counted(g.sunpo_cnt[i], kSunpoPtMax);
  case F::SpX:
    return real(g.sunpo_x[j][i], dom::dim_point);
  case F::SpY:
    return real(g.sunpo_y[j][i], dom::dim_point);
  case F::JknHikiOn:
    return code(g.wave_sw, 1, 2, "引き波の検討");
  case F::WaveFormula:
    return code(g.wave_formula, 0, 1, "引き波の算定式");
  case F::HikiOldTideSw:
    return whole(g.hiki_old_tide_sw[i]);
  // Receding-wave items of the older tide scheme: levels, names, values, coefficient, switch,
  // names.
  case F::HikiOldTideLv:
  case F::HikiOldVal:
  case F::HikiOldCoef:
  case F::HikiOldSw:
    return pass_real();
  case F::HikiOldTideNm:
  case F::HikiOldName:
    return pass_text();
  case F::WaveLenSw:
    return whole(g.wave_len_sw[i]).noting(notes.wave_len_sw_line);
  case F::UpliftOff:
    return code(g.uplift_off[i], code::uplift_off);
  case F::ZansuiOff:
    return code(g.zansui_off[i], code::zansui_off);
  // Row 3 of the tide rows is a spare, carried and never computed.
  case F::WaveHd:
    return real(g.wave_hd[i], dom::wave_size, i < kTideUsed).noting(notes.wave_hd_line);
  case F::WaveT:
    return real(g.wave_t[i], dom::wave_size, i < kTideUsed);
  case F::WaveL:
    return real(g.wave_l[i], dom::wave_size, i < kTideUsed);
  case F::WaveZa:
    return real(g.wave_za[i], dom::wave_level, false);
  case F::WaveZb:
    return real(g.wave_zb[i], dom::wave_level, false);
  case F::KntToeX: {
    neg_uplift_rec& p = g.neg_uplift_pt[i];
    return real(j == 0 ? p.x_front : p.x_rear, dom::toe_point, false).noting(notes.toe_line[i]);
  }
  case F::KntToeY: {
    neg_uplift_rec& p = g.neg_uplift_pt[i];
    return real(j == 0 ? p.y_front : p.y_rear, dom::toe_point, false);
  }
  case F::DosuiSw:
    return whole(g.dosui_sw);
  case F::SfClay:
    return safety_factor(3, i);
  case F::SfScpSand:
    return safety_factor(4, i);
  case F::SfScpClay:
    return safety_factor(5, i);
  case F::DosuiGroundSw:
    return whole(g.dosui_ground_sw);
  case F::DosuiGroundLv:
    return real(g.dosui_ground_lv, dom::dosui_ground_lv, false);
  case F::JknSpare2:
    return pass_real();
  case F::JknTopLv:
    return real(g.jkn_top_lv, dom::crest_level).noting(notes.top_lv_line);
  case F::JbClayCLv:
    return real(s.clay_c_lv, dom::ground_level, in_use).noting(notes.cohesion_lv_line[0]);
  case F::JbScpCLv:
    return real(s.scp_c_lv, dom::ground_level, in_use).noting(notes.cohesion_lv_line[1]);
  case F::MoritsuchiSw:
    return whole(g.moritsuchi_sw);
  case F::MoritsuchiLayCnt:
    return counted(g.moritsuchi_lay_cnt, kMoriLayUsed, "盛土の土層数");
  case F::MoritsuchiLayTop: {
    Take t = real(g.moritsuchi_lay[i].top, dom::embankment_top);
    return i == 0 ? t.noting(notes.moritsuchi_lay_line) : t;
  }
  case F::MoritsuchiLayGamma:
    return real(g.moritsuchi_lay[i].gamma, dom::embankment_gamma, on);
  case F::MoritsuchiLayGammaW:
    return real(g.moritsuchi_lay[i].gamma_w, dom::embankment_gamma, on);
  case F::DoatsuKeiSw:
    return whole(g.doatsu_kei_sw);
  case F::RwlSeisCont:
    return whole(g.rwl_seis_cont);
  case F::DoatsuNegZero:
    return whole(g.doatsu_neg_zero);
  case F::SurWRule:
    return whole(g.sur_w_rule);
  case F::ZansuiLowSw:
    return whole(g.zansui_low_sw);
  case F::ENegRev:
    return whole(g.e_neg_rev);
  case F::ENegAngleSw:
    return whole(g.e_neg_angle_sw);
  case F::BackAngleSw:
    return whole(g.back_angle_sw);
  case F::Jb2ReactionSw:
    return whole(g.jib2_reaction_sw);
  case F::HikiRwlRule:
  case F::HikiRwlDigits:
  case F::AnkaSpare:
    return pass_whole();
  case F::PuRule:
    return whole(g.pu_rule);
  case F::JknPtnOld:
    return whole(g.jkn_ptn_old[i]);
  case F::JskajyuBearingSw:
    return whole(g.jskajyu_bearing_sw);
  case F::JskajyuStabSw:
    return whole(g.jskajyu_stab_sw);
  case F::DoatsuInput:
    return code(g.doatsu_input, 0, 2, "土圧の入力方法");
  case F::JknTopSw:
    return whole(g.jkn_top_sw);
  case F::TideTrialSw:
    return whole(g.tide_trial_sw);
  case F::TideTrialPitch:
    return real(g.tide_trial_pitch, dom::tide_pitch, g.tide_trial_sw == 1)
        .noting(notes.tide_pitch_line);
  case F::KntNameSw:
    return whole(g.knt_name_sw);
  case F::MoritsuchiAngleSw:
    return whole(g.moritsuchi_angle_sw);
  case F::JbFpBearingSw:
    return whole(s.fp_bearing_sw);
  case F::JbMoundL1:
    return real(s.mound_l1, dom::mound_width, in_use);
  case F::JbMoundS1:
    return real(s.mound_s1, dom::mound_width, in_use);
  case F::JbMoundL2:
    return real(s.mound_l2, dom::mound_width, in_use);
  case F::JbMoundS2:
    return real(s.mound_s2, dom::mound_width, in_use);
  case F::JbExcTl1:
    return real(s.exc_tl1, dom::mound_width, in_use);
  case F::JbExcTs1:
    return real(s.exc_ts1, dom::mound_width, in_use);
  case F::JbExcTl2:
    return real(s.exc_tl2, dom::mound_width, in_use);
  case F::JbExcTs2:
    return real(s.exc_ts2, dom::mound_width, in_use);
  case F::JbNqGammaSw:
    return whole(s.nq_gamma_sw);
  case F::MarumeRuleSw:
    return code(g.marume_rule_sw, code::marume_rule);
  case F::PsfMethod: {
    Take t = code(g.psf_method, 0, 1, "検討方法");
    return group_ == JknGroup::PsfFull ? t.then(A::factor_use) : t;
  }
  // Column 0 holds the characteristic value's factor, state s the columns 4·s + 1 to 4·s + 4.
  case F::PsfMu:
    return partial_factor(0, i);
  case F::PsfPh:
    return partial_factor(1, i);
  case F::PsfPv:
    return partial_factor(2, i);
  case F::PsfRwl:
    return partial_factor(3 + j, i);
  case F::PsfGamma:
    return partial_factor(7 + j, i);
  case F::PsfStruct:
    return partial_factor(11, i);
  case F::PsfKh:
    return partial_factor(12, i);
  case F::PsfKhB:
    return partial_factor(13, i);
  case F::PsfKhC:
    return partial_factor(14, i);
  case F::PsfUnity:
    return partial_factor(15, i);
  case F::PsfHikiWave:
    return partial_factor(16, i);
  case F::PsfNegUplift: {
    // The older table ends here; its characteristic column is 1.0.
    Take t = partial_factor(17, i);
    return short_factors() ? t.then(A::characteristic_column) : t;
  }
  // The circular-slip factors fill rows of psf_mu, the older form after a written pair of zeros.
  case F::PsfSlipZero:
    return real(g.psf_mu[0][i], dom::psf_old, false);
  case F::PsfSlip:
    if (group_ == JknGroup::PsfSlipShort)
      return real(g.psf_mu[kSlipRows[j]][i], dom::psf_old, false);
    return real(g.psf_mu[kSlipRows[j]][i], dom::psf_slip_rows[j], partial_factor_used(-1 - i, use_));
  case F::PsfShallowSand:
    return real(g.psf_mu[9][i], dom::psf_shallow_rows[0], partial_factor_used(-1 - i, use_));
  case F::PsfShallowClay:
    return real(g.psf_mu[10][i], dom::psf_shallow_rows[1], partial_factor_used(-1 - i, use_));
  case F::BaseWidthSw:
    return whole(g.base_width_sw);
  case F::BaseWidth:
    return real(g.base_width, dom::base_width, g.base_width_sw == 1);
  case F::JbNrNqSw:
    return whole(s.nr_nq_sw);
  case F::CaseSw:
    return whole(g.case_sw[i]);
  case F::CaseTide:
    return real(g.case_tide[i], dom::tide_level).noting(notes.case_tide_line);
  case F::CaseRwl:
    return real(g.case_rwl[i], dom::tide_rwl);
  case F::CaseTideNm:
    return name_line(g.case_tide_nm[i], kTideNmLen, kTideNmWidth);
  case F::JskajyuX1:
    return real(g.jskajyu_x1[i], dom::surcharge_x).noting(notes.surcharge_line[i]);
  case F::JskajyuX2:
    return real(g.jskajyu_x2[i], dom::surcharge_x);
  case F::JskajyuQ:
    return real(g.jskajyu_q[i][j], dom::surcharge);
  case F::SnakaK:
    return real(g.snaka_k, dom::snaka_value);
  case F::SnakaF:
    return real(g.snaka_f, dom::snaka_value);
  case F::SnakaLayCnt:
    return counted(g.snaka_lay_cnt, kSnakaLayMax).noting(notes.snaka_row_line, 1);
  case F::SnakaTop:
    return real(g.snaka_top[i], dom::snaka_value);
  case F::SnakaBot:
    return real(g.snaka_bot[i], dom::snaka_value);
  case F::SnakaGamma:
    return real(g.snaka_gamma[i], dom::snaka_gamma);
  case F::SnakaGammaW:
    return real(g.snaka_gamma_w[i], dom::snaka_gamma);
  case F::SnakaQ:
    return real(g.snaka_q, dom::snaka_q);
  case F::JskajyuCaseSw:
    return whole(g.jskajyu_case_sw);
  // The table of φ from N values of each ground section in use: (section, row).
  case F::JbFaiCnt:
    return counted(s.fai_cnt, kFaiMax).noting(notes.fai_row_line[i], 1);
  case F::JbFaiLv:
    return real(s.fai_lv[j], dom::fai_value);
  case F::JbFaiN:
    return real(s.fai_n[j], dom::n_value);
  case F::JbFaiThk:
    return real(s.fai_thk[j], dom::thickness);
  case F::JbFaiGamma:
    return real(s.fai_gamma[j], dom::fai_gamma);
  case F::JbFaiPvo:
    return real(s.fai_pvo[j], dom::ground_value);
  case F::JbFaiPhi:
    return real(s.fai_phi[j], dom::ground_phi);
  case F::JbFaiGammaSw:
    return whole(s.fai_gamma_sw);
  case F::JbFaiGammaAll:
    return real(s.fai_gamma_all, dom::fai_gamma);
  case F::JbFaiNSum:
    return real(s.fai_n_sum, dom::fai_value);
  case F::JbFaiNAvg:
    return real(s.fai_n_avg, dom::fai_value);
  case F::JbFaiPhiSum:
    return real(s.fai_phi_sum, dom::fai_value);
  case F::JbFaiPhiAvg:
    return real(s.fai_phi_avg, dom::fai_value);
  case F::JbFaiPhiUse:
    return real(s.fai_phi_use, dom::fai_value);
  case F::HaatsuLowSw:
    return whole(g.hatsu_low_sw);
  case F::HaatsuLowLv:
    return real(g.hatsu_low_lv, dom::haatsu_low_lv);
  case F::SfAlso:
    return whole(g.sf_also);
  case F::SnakaSw:
    return whole(g.snaka_sw);
  case F::AnkaOn:
    return whole(g.ankar_sw);
  case F::AnkaAlpha:
    return real(g.ankar_alpha, dom::ankar_angle, anchored);
  case F::AnkaX:
    return real(g.ankar_x, dom::ankar_point, anchored);
  case F::AnkaY:
    return real(g.ankar_y, dom::ankar_point, anchored);
  case F::AnkaPitch:
    return real(g.ankar_pitch, dom::ankar_pitch, anchored);
  case F::BlkDivDir:
    return whole(g.blk_div_dir);
  case F::AnkaTauA:
    return real(g.ankar_tau_a, dom::ankar_tau_a, anchored);
  case F::AnkaTau:
    return real(g.ankar_tau, dom::ankar_tau, anchored);
  case F::AnkaFs:
    return real(g.ankar_sf[i], dom::ankar_sf, anchored);
  case F::AnkaRound:
    return real(g.ankar_len_unit, dom::ankar_round, anchored);
  case F::AnkaLmin:
    return real(g.ankar_len_min, dom::ankar_len_min, anchored);
  case F::AnkaT:
    return real(g.ankar_t[i], dom::ankar_t, anchored);
  case F::JbD3:
    return real(s.d3, dom::ground_depth, in_use);
  case F::DoatsuRed:
    return real(g.doatsu_red, dom::doatsu_red).then(A::reduction_switch);
  case F::KntAnkaSw:
    return whole(g.ankar_knt_sw[i]);
  case F::AnkaTasFs:
    return real(g.ankar_tas_div[i], dom::ankar_tas, anchored);
  case F::JknKhDigits:
    return code(g.kh_digits, code::kh_digits);
  case F::TentoDSw:
    return code(g.tento_d_sw, 0, 1, "転倒の照査方法");
  case F::JbRockQa:
    return real(s.rock_qa, dom::rock_qa, in_use);
  case F::DosuiRwlSw:
    return whole(g.dosui_rwl_sw);
  case F::DosuiRwlGamma:
    return real(g.dosui_rwl_gamma, dom::dosui_rwl_gamma, g.dosui_rwl_sw == 1);
  case F::HaimenLaySw:
    return whole(h.lay_sw[i]);
  }
  return pass_real();
}

// The safety factors where the checks divide by them: one of 0 or less (also one that did not
// convert, which stays 0) would pass every check, so the run stops naming it.
void check_required_factors(const CalLines& in, const factor_lines& lines) {
  const FactorUse use = factor_use();
  static constexpr const char* kColumn[2] = {"（常時）", "（地震時）"};
  auto require = [&](const double(&v)[2], int line, const ItemDomain& d) {
    // A value the file does not hold (line 0) keeps its default and is not judged here.
    for (int col = 0; col < 2; ++col)
      if (line > 0 && safety_factor_used(d, col, use))
        in.judge_at(line, col + 1, v[col], d, kColumn[col]);
  };
  for (int row = 0; row < kSfRowMax; ++row)
    if (kSfRows[row])
      require(g.sf_tbl[row], lines.sf[row], *kSfRows[row]);
  require(g.sf_hensin, lines.hensin, dom::sf_hensin);
}

// The unit weights of the sections in use that their type's bearing check reads; a file
// without the overburden's lines gives γc the values of γb, judged on γb's line.
void check_ground_gammas(const CalLines& in) {
  const relation_notes& notes = noted_relations();
  for (int s = 0; s < std::clamp(g.jib_cnt, 0, kJibMax); ++s) {
    const jib_rec& j = g.jib_tbl[s];
    const double* pairs[] = {j.gamma_a, j.gamma_b, j.gamma_c};
    const GroundGammaValuesRead read = ground_gamma_values_read(j.type, j.d3);
    for (int i = 0; i < 3; ++i) {
      const int line = notes.jib_gamma_line[s][notes.jib_gamma_line[s][i] > 0 ? i : 1];
      for (int col = 0; col < 2; ++col)
        if (read.value[i][col] && line > 0)
          in.judge_at(line, col + 1, pairs[i][col], dom::ground_gamma);
    }
  }
}

} // namespace

int read_jkn() {
  relation_notes& notes = noted_relations();
  notes.top_lv_line = notes.case_tide_line = notes.snaka_row_line = notes.tide_pitch_line = 0;
  notes.wave_len_sw_line = notes.wave_hd_line = 0;
  notes.moritsuchi_lay_line = 0;
  for (int& l : notes.haimen_gamma_line)
    l = 0;
  for (auto& s : notes.jib_gamma_line)
    for (int& l : s)
      l = 0;
  CalLines in("VNQJKN.CAL", kJknLabel);
  in.hold_sizes();
  JknReader reader(in);
  lay::walk_jkn(reader);
  in.end_of_file();
  check_ground_gammas(in);
  check_required_factors(in, reader.lines());
  return 0;
}

} // namespace eng
