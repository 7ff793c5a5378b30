#include "engine/input/read_jkn.h"

#include <algorithm>

#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/input/cal_labels.h"
#include "engine/input/cal_layout.h"
#include "engine/input/cal_lines.h"
#include "engine/input/check_relations.h"
#include "layouts/jkn_layout.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/relation_points.h"
#include "rules/relations/ground.h"
#include "rules/relations/loads.h"

namespace eng {
namespace {

constexpr int kGyomuNmWidth = 60;
constexpr int kTideNmWidth = 15;
constexpr int kGaiNameWidth = 20;

// The data versions whose files end after line 179 (the line of the ground level of the
// hydrodynamic pressure came with 2133, the lines after it with 2200).
constexpr int kShortSince = 2133;
constexpr int kShortUntil = 2200;
// The way out of a damaged file: the main program writes it before every calculation.
constexpr const char* kWrittenAgain = "計算をやり直すと、このファイルは書き直されます。";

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

// The engine's side of the conditions file: every field into its table, with its domain or
// code. The file is of the data version the main program writes; a file of versions 2133 to 2199,
// which an older main program wrote, ends after line 179, and the fields of the lines after it
// keep their start values. A file of another version, or one that ends anywhere else, stops the
// run: a file cut short would compute another wall (without its partial-factor method, for one).
class JknBinding {
public:
  explicit JknBinding(CalLines& in) : in_(&in) {}

  const factor_lines& lines() const { return lines_; }

  void bind(JknField id, const lay::Ix& ix, CalSlot& s);

  bool group(int since, JknGroup grp) {
    group_ = grp;
    switch (grp) {
    case JknGroup::VersionLine:
      return true;
    case JknGroup::Head:
      judge_version();
      return true;
    case JknGroup::Surcharge2200:
      if (version_ < since) {
        if (!in_->ended())
          in_->fail(plat::fmt("データバージョン %d の", version_) +
                    plat::lines_after_end_text(in_->line_no()) + kWrittenAgain);
        rest_missing_ = true;
        return false;
      }
      ends_before_group();
      return true;
    case JknGroup::HikiOld:
    case JknGroup::GammaC:
      ends_before_group();
      return true;
    case JknGroup::BaseWidth:
      // The older six-column partial factors are read: their characteristic column is 1.0.
      if (!rest_missing_)
        for (auto& row : g.psf_tbl)
          row[0] = 1.0;
      return !rest_missing_;
    default:
      return !rest_missing_;
    }
  }

  // Once an element's line is read: the factors of an other force, read with its full record,
  // are judged where a check reads them, which the moments of the line just read tell.
  void after(JknField id, const lay::Ix& ix) {
    // A tide row's name stands before "時" and its level on the reports: its trailing blanks are
    // none of it.
    if (id == JknField::CaseTideNm) {
      char* name = g.case_tide_nm[std::clamp(ix[0], 0, kTideUsed - 1)];
      name[plat::without_trailing_blanks(name).size()] = '\0';
    }
    // An older file's 2 is the shoulder-width method, as the main program reads it.
    if (id == JknField::JbFpBearingSw && g.jib_tbl[ix[0]].fp_bearing_sw == 2)
      g.jib_tbl[ix[0]].fp_bearing_sw = 1;
    if (id != JknField::GaiMSw)
      return;
    const int r = ix[0], c = ix[1];
    const gai_rec& f = g.gai_tbl[r][c];
    if (psf_line_[r][c] == 0)
      return;
    bool considered = false;
    for (int k = 0; k < g.knt_cnt && k < kKntMax; ++k)
      considered = considered || f.use[k] == 1;
    for (int v = 0; v < kPsfVarMax; ++v)
      if (gai_factor_used(c, v, g.case_sw, use(), f.v, f.h, f.msw, f.mv, f.mh, considered))
        in_->judge_at(psf_line_[r][c], 5 + v, f.psf[v], dom::gai_factor);
  }

  // After the walk: whether the earth-pressure reduction factor differs from 1, and the codes
  // whose use the load cases read later tell: the wave length's switch of each tide row whose
  // receding wave is computed, the hydrodynamic pressure's switches where a seismic state is
  // computed, the rule of the uplift's intensity where a receding-wave case computes its uplift.
  void finish() {
    if (reduction_line_ > 0)
      g.doatsu_red_sw = earth_pressure_reduced(g.doatsu_red) ? 1 : 0;
    judge_earth_pressure_rules();
    // The vertical component where it is computed; with given resultants the export alone reads it.
    if (g.doatsu_input != 2)
      code_at(noted_relations().doatsu_kei_sw_at, g.doatsu_kei_sw, code::doatsu_kei_sw);
    for (int r = 0; r < kTideUsed; ++r)
      if (case_on(g.case_sw, r, 2))
        code_at(wave_len_sw_at_[r], g.wave_len_sw[r], code::wave_len_sw);
    const bool seismic = seismic_state_computed(g.case_sw, g.tide_trial_sw);
    if (seismic)
      code_at(dosui_sw_at_, g.dosui_sw, code::dosui_sw);
    if (seismic && g.dosui_sw == 1)
      code_at(dosui_ground_sw_at_, g.dosui_ground_sw, code::dosui_ground_sw);
    if (uplift_computed(g.case_sw, g.uplift_off))
      code_at(pu_rule_at_, g.pu_rule, code::pu_rule);
  }

private:
  void code_at(const ItemPlace& a, int v, const ItemCode& c) const { in_->check_code_at(a, v, c); }

  // The rules of the computed earth pressure, judged once the load cases and the input form are
  // read: the vertical component's where it is computed (not given as resultants), the
  // surcharges' ω where the strengths are computed, k' and the strength at the residual water
  // level where the seismic state computes them.
  void judge_earth_pressure_rules() const {
    if (g.doatsu_input != 2)
      code_at(neg_zero_at_, g.doatsu_neg_zero, code::doatsu_neg_zero);
    if (g.doatsu_input != 0)
      return;
    code_at(sur_w_at_, g.sur_w_rule, code::sur_w_rule);
    if (!seismic_state_computed(g.case_sw, g.tide_trial_sw))
      return;
    code_at(mikake_at_, g.mikake_kh_sw, code::mikake_kh_sw);
    if (g.mikake_kh_sw == 1 || g.mikake_kh_sw == 3)
      code_at(rwl_cont_at_, g.rwl_seis_cont, code::rwl_seis_cont);
  }

  // The data version of line 1: this release's, or one whose file the engine reads as it ends
  // after line 179 (an older main program's).
  void judge_version() const {
    if (version_ > lay::kJknVersion)
      in_->fail("1 行目: " + plat::newer_version_text(version_, lay::kJknVersion) + kWrittenAgain);
    if (version_ != lay::kJknVersion && (version_ < kShortSince || version_ >= kShortUntil))
      in_->fail(plat::fmt("1 行目: データバージョン %d のファイルは計算できません。計算するのはデー"
                          "タバージョン %d のファイルです。",
                          version_, lay::kJknVersion) +
                kWrittenAgain);
  }

  // Before a group that the file's version holds: a file that ends there was cut short.
  void ends_before_group() const {
    if (in_->ended())
      in_->fail(
          plat::fmt("ファイルが %d 行目で終わっています。データバージョン %d のファイルには %d "
                    "行目からの行もあります。",
                    in_->line_no(), version_, in_->line_no() + 1) +
          kWrittenAgain);
  }

  // Where the factors are used: the method and the states computed are read before the full
  // partial-factor table.
  static FactorUse use() { return factor_use(); }

  // Partial-factor row `row` (of psf_tbl), column i of the line: the older six-column table
  // fills columns 1 to 6, and is replaced by the full table read after it.
  void partial_factor(CalSlot& s, int row, int i) {
    if (group_ == JknGroup::PsfShort || group_ == JknGroup::PsfHikiShort) {
      s.keep(g.psf_tbl[row][1 + i], dom::psf_old, false);
      return;
    }
    noted_relations().psf_line[row] = s.line();
    s.keep(g.psf_tbl[row][i], dom::psf_rows[row], partial_factor_used(i, use()));
  }

  CalLines* in_;
  JknGroup group_ = JknGroup::VersionLine;
  int version_ = 0;
  bool rest_missing_ = false;
  factor_lines lines_;
  int reduction_line_ = 0;
  ItemPlace pu_rule_at_, dosui_sw_at_, dosui_ground_sw_at_, wave_len_sw_at_[kTideUsed];
  ItemPlace neg_zero_at_, sur_w_at_, mikake_at_, rwl_cont_at_;
  // The line of each other force's factors (0: no such force).
  int psf_line_[kGaiMax][kCaseMax] = {};
};

// The cases of the rows of the field list that name where the engine keeps the field.
#define QLV_ENG_CASE(id, value, kind, reset, main, engine)                                         \
  QLV_JKN_COLUMN(QLV_ENG_, (id, value), engine)

void JknBinding::bind(JknField id, const lay::Ix& ix, CalSlot& s) {
  using F = JknField;
  const int i = ix[0], j = ix[1], k = ix[2];
  relation_notes& notes = noted_relations();
  haimen_rec& h = g.haimen_dat;
  // The single-layer backfill keeps its values in layer 0; the other layers are carried.
  const bool single = g.haimen_sw == 1 && i == 0;
  jib_rec& sec = g.jib_tbl[std::clamp(i, 0, kJibMax - 1)];
  const bool in_use = i < g.jib_cnt;
  gai_rec& f = g.gai_tbl[std::clamp(i, 0, kGaiMax - 1)][std::clamp(j, 0, kCaseMax - 1)];
  const bool anchored = g.ankar_sw == 1;
  const bool on = g.moritsuchi_sw == 1;
  neg_uplift_rec& toe = g.neg_uplift_pt[std::clamp(i, 0, kKntMax - 1)];
  switch (id) {
    QLV_JKN_FIELDS(QLV_ENG_CASE)
  // Kept by the reader alone, which reads the lines of that version.
  case F::DatVersion:
    s.keep(version_);
    return;
  case F::JknKh:
    // An entered k' of 0 is stopped before the run by the main program; here it is a
    // coefficient, read only when it is entered and the seismic state is computed. The other
    // coefficients of the line are passed over.
    switch (i) {
    case 0:
      s.keep(g.kh_doatsu, dom::kh);
      return;
    case 1:
      s.keep(g.kh_mikake, dom::kh_apparent, g.mikake_kh_sw == 1 && g.jkn_seismic_on == 1);
      return;
    case 2:
      s.keep(g.kh_kansei, dom::kh);
      return;
    default:
      s.pass_real();
      return;
    }
  // The first line of each column noted.
  case F::HaimenGamma: {
    if (i == 0)
      notes.haimen_gamma_line[j] = s.line();
    s.keep(h.gamma[i][j], dom::soil_gamma, single);
    return;
  }
  // A section in use has one of the six ground types; the others may still be unset (0).
  case F::JbType:
    s.keep(sec.type).code(in_use ? code::ground_type.lo : 0, code::ground_type.hi,
                          code::ground_type.name);
    return;
  case F::GaiName:
    // the names of case 2's first rows were never cut to the 20 bytes of the others; the field
    // still holds 23
    s.text(f.name, kGaiNameLen, group_ == JknGroup::DosuiSw ? kGaiNameLen - 1 : kGaiNameWidth);
    return;
  case F::GaiUse:
    // 1 considers the force at the study point, 0 not: no other value means either. Judged in
    // the full record, the last copy, at the counted points of a computed case.
    if (group_ == JknGroup::Gai3035 && k < g.knt_cnt &&
        gai_case_computed(j, g.case_sw, g.tide_trial_sw))
      s.keep(f.use[k]).code(code::gai_use);
    else
      s.keep(f.use[k]);
    return;
  // Read where the force counts at a counted point of a computed case.
  case F::GaiMSw: {
    s.keep(f.msw);
    bool considered = false;
    for (int p = 0; p < std::clamp(g.knt_cnt, 0, kKntMax); ++p)
      considered = considered || f.use[p] != 0;
    if (considered && gai_case_computed(j, g.case_sw, g.tide_trial_sw))
      s.code(code::gai_msw);
    return;
  }
  // The first line noted.
  case F::MoritsuchiX: {
    if (i == 0)
      notes.moritsuchi_x_line = s.line();
    s.keep(g.moritsuchi_x[i], dom::embankment_point);
    return;
  }
  // Judged once the load cases tell whose receding wave is computed; row 3 is carried.
  case F::WaveLenSw:
    notes.wave_len_sw_line = s.line();
    if (i < kTideUsed)
      wave_len_sw_at_[i] = s.place();
    s.keep(g.wave_len_sw[i]);
    return;
  // The first layer's line noted.
  case F::MoritsuchiLayTop: {
    if (i == 0)
      notes.moritsuchi_lay_line = s.line();
    s.keep(g.moritsuchi_lay[i].top, dom::embankment_top);
    return;
  }
  // Held to its codes where a section in use reads it.
  case F::Jb2ReactionSw:
    s.keep(g.jib2_reaction_sw);
    for (int n = 0; n < std::clamp(g.jib_cnt, 0, kJibMax); ++n)
      if (second_layer_reaction_read(g.jib_tbl[n].type)) {
        s.code(code::jib2_reaction);
        break;
      }
    return;
  // Column 0 holds the characteristic value's factor, state s the columns 4·s + 1 to 4·s + 4.
  case F::PsfMu:
    partial_factor(s, 0, i);
    return;
  case F::PsfPh:
    partial_factor(s, 1, i);
    return;
  case F::PsfPv:
    partial_factor(s, 2, i);
    return;
  case F::PsfRwl:
    partial_factor(s, 3 + j, i);
    return;
  case F::PsfGamma:
    partial_factor(s, 7 + j, i);
    return;
  case F::PsfStruct:
    partial_factor(s, 11, i);
    return;
  case F::PsfKh:
    partial_factor(s, 12, i);
    return;
  case F::PsfKhB:
    partial_factor(s, 13, i);
    return;
  case F::PsfKhC:
    partial_factor(s, 14, i);
    return;
  case F::PsfUnity:
    partial_factor(s, 15, i);
    return;
  case F::PsfHikiWave:
    partial_factor(s, 16, i);
    return;
  case F::PsfNegUplift: {
    // The older table ends here; its characteristic column is 1.0.
    partial_factor(s, 17, i);
    return;
  }
  // The circular-slip factors fill rows of psf_mu, the older form after a written pair of zeros.
  case F::PsfSlip:
    if (group_ == JknGroup::PsfSlipShort)
      s.keep(g.psf_mu[kSlipRows[j]][i], dom::psf_old, false);
    else
      s.keep(g.psf_mu[kSlipRows[j]][i], dom::psf_slip_rows[j], partial_factor_used(-1 - i, use()));
    return;
  // The first line noted.
  case F::CaseSw:
    if (i == 0)
      notes.case_sw_line = s.line();
    s.keep(g.case_sw[i]).code(code::case_sw);
    return;
  // The line of its first row noted.
  case F::SnakaLayCnt:
    notes.snaka_row_line = s.line() + 1;
    s.keep(g.snaka_lay_cnt);
    return;
  // The table of φ from N values of each ground section in use: (section, row).
  case F::JbFaiCnt:
    notes.fai_row_line[i] = s.line() + 1;
    s.keep(sec.fai_cnt);
    return;
  }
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
        in.judge_at(line, col + 1, v[col], printed_as(d, lay::Kind::factor), kColumn[col]);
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
  notes.case_sw_line = 0;
  notes.wave_len_sw_line = notes.wave_hd_line = 0;
  notes.wave_t_line = notes.wave_l_line = notes.wave_za_line = 0;
  notes.moritsuchi_lay_line = 0;
  notes.blk_div_dir_at = notes.kl2_sur_sw_at = notes.doatsu_kei_sw_at = {};
  for (int& l : notes.haimen_gamma_line)
    l = 0;
  for (auto& s : notes.jib_gamma_line)
    for (int& l : s)
      l = 0;
  CalLines in("VNQJKN.CAL", kJknLabel);
  in.hold_sizes();
  JknBinding b(in);
  CalWalk<JknField, JknBinding> walk(in, b);
  lay::walk_jkn(walk);
  b.finish();
  in.end_of_file();
  check_ground_gammas(in);
  check_required_factors(in, b.lines());
  return 0;
}

} // namespace eng
