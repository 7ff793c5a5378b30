// The kind of every numeric field of the four calculation-input files, written from the file
// layouts and the meanings of their variables (not from the readers), with the record or switch
// that puts each field to work; and the stacks of levels that the walks break.
#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "layouts/blk_layout.h"
#include "layouts/dap_layout.h"
#include "layouts/jkn_layout.h"
#include "layouts/knt_layout.h"
#include "platform/text_file.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/layout_places.h"

namespace input_layout {

namespace {

using K = Kind;

class Lines {
public:
  explicit Lines(const std::string& bytes) : lines_(plat::split_lines(bytes)) {}
  int i(int n, int position = 1) const { return int_item(lines_, n, position); }
  double d(int n, int position = 1) const { return real_item(lines_, n, position); }
  const std::vector<std::string>& lines() const { return lines_; }

private:
  std::vector<std::string> lines_;
};

using F = lay::BlkField;
using J = lay::JknField;
using JG = lay::JknGroup;

// Whether the conditions file's statement gives a field more than one element: some element of
// it has an index, in the lines of a file whose every count is above 1.
bool jkn_array(J id) {
  static const std::set<J> arrays = [] {
    qlv_test::JknCounts n;
    n.moritsuchi_lay = lay::kJknMoriLayers;
    n.snaka_lay = lay::kJknSnakaRows;
    n.fai.assign(lay::kJknSections, 2);
    n.gai.fill(2);
    const JknItems items(qlv_test::JknFixture(n).bytes());
    std::set<J> out;
    for (const JknItems::Place& p : items.places())
      if (p.ix != lay::Ix{})
        out.insert(p.id);
    return out;
  }();
  return arrays.count(id) > 0;
}

// A field's name with the indices of its element where it has more than one:
// "JbGammaA[2,1,0]", "GammaW".
std::string indexed_name(const char* name, const lay::Ix& ix, bool array) {
  if (!array)
    return name;
  return std::string(name) + "[" + std::to_string(ix[0]) + "," + std::to_string(ix[1]) + "," +
         std::to_string(ix[2]) + "]";
}

// The statement's name of an element of the conditions file.
std::string jkn_element_name(J id, const lay::Ix& ix) {
  return indexed_name(lay::field(id).name, ix, jkn_array(id));
}

using namespace factor_role;

constexpr const char* kSlipExport = ", goes to the slope-stability export only";

// Which factors a computed state takes, from the load cases, the method, the standard and the
// ground types of the sections in use. Column 0 of a safety factor serves the normal state and
// the receding wave, column 1 the seismic state.
struct Factors {
  bool partial = false;
  bool state_on[3] = {};
  bool sf_slide[2] = {}, sf_turn[2] = {}, sf_sand[2] = {}, sf_clay[2] = {}, sf_scp[2] = {},
       sf_hensin[2] = {};
};

Factors factors(const JknItems& j) {
  Factors u;
  // CaseSw(3·t + s): state s of tide row t.
  for (int c = 0; c < 3 * lay::kJknTideRows; ++c)
    u.state_on[c % 3] = u.state_on[c % 3] || j.whole(J::CaseSw, {c}) == 1;
  // The method of the full form of the partial factors, read after the short form's.
  const int kijun = j.whole(J::Kijun), method = j.whole(J::PsfMethod, {}, JG::PsfFull);
  u.partial = method == 1;
  bool ground[7] = {};
  for (int s = 0; s < std::clamp(j.whole(J::JbCnt), 0, lay::kJknSections); ++s)
    if (const int t = j.whole(J::JbType, {s}); t >= 1 && t <= 6)
      ground[t] = true;
  for (int col = 0; col < 2; ++col) {
    const bool on = col == 0 ? u.state_on[0] || u.state_on[2] : u.state_on[1];
    u.sf_slide[col] = on;
    // The road and river standard judges overturning by the resultant's place.
    u.sf_turn[col] = on && kijun != 3;
    // Sandy bearing of the safety-factor method; clay's unless the port standard's resistance
    // factor replaces it; the SCP ground's in both methods.
    u.sf_sand[col] = on && method == 0 && (ground[1] || ground[2] || ground[4]);
    u.sf_clay[col] = on && !(kijun == 1 && method != 0) && (ground[2] || ground[3]);
    u.sf_scp[col] = on && (ground[4] || ground[5]);
    u.sf_hensin[col] = on && method == 0;
  }
  return u;
}

// The rows of the partial factors' full form, each with the field that holds it (and the row of
// its kind): the row numbers partial_role and column_read take.
struct PsfRow {
  J id;
  int of_kind;
  const char* what;
};
constexpr PsfRow kPsfRows[] = {{J::PsfMu, 0, "friction (μ)"},
                               {J::PsfPh, 0, "earth pressure (PH)"},
                               {J::PsfPv, 0, "earth pressure (PV)"},
                               {J::PsfRwl, 0, "residual water level"},
                               {J::PsfRwl, 1, "residual water level"},
                               {J::PsfRwl, 2, "residual water level"},
                               {J::PsfRwl, 3, "residual water level"},
                               {J::PsfGamma, 0, "weight"},
                               {J::PsfGamma, 1, "weight"},
                               {J::PsfGamma, 2, "weight"},
                               {J::PsfGamma, 3, "weight"},
                               {J::PsfStruct, 0, "structural analysis"},
                               {J::PsfKh, 0, "seismic coefficient"},
                               {J::PsfKhB, 0, "hydrodynamic pressure"},
                               {J::PsfKhC, 0, "surcharge inertia"},
                               {J::PsfUnity, 0, "surcharge"},
                               {J::PsfHikiWave, 0, "receding wave"},
                               {J::PsfNegUplift, 0, "negative uplift"}};

// The full form's row of a partial factor's element.
int psf_row(J id, const lay::Ix& ix) {
  for (int r = 0; r < static_cast<int>(std::size(kPsfRows)); ++r)
    if (kPsfRows[r].id == id && kPsfRows[r].of_kind == ix[1])
      return r;
  return -1;
}

// The role of value p (0 the characteristic value, 1 + 4·s + k the check k of state s) of row r of
// the partial factors' full form.
std::string partial_role(int r, int p) {
  const std::string no = kNotJudged;
  if (p == 0)
    return no + "the characteristic value, 1.0 by the dialog's store";
  const int s = (p - 1) / 4, k = (p - 1) % 4;
  if (k == 2)
    return no + "the bias of the mean value, not a factor";
  switch (r) {
  case 0:
    return kFriction;
  case 1:
    return kEarthPressure;
  case 2:
    return no + "PV is read by sliding and overturning alone, where it resists as much as it acts "
                "(μ·ΣV, the restoring moment)";
  case 3:
  case 4:
  case 5:
  case 6:
    return no + "it scales the residual water level, an elevation: its side of 1 is the level's "
                "sign";
  case 7:
  case 8:
  case 9:
  case 10:
    if (k <= 1 && (s == 0 || s == 2))
      return kWeight;
    return no + "the weight bears on the base in the bearing column and scales the inertia "
                "force in the seismic state";
  case 11:
    return kStructural;
  case 12:
    return s == 1 ? kSeismic : no + "no seismic coefficient outside the seismic state";
  case 13:
  case 14:
    return no + "the dialog's store copies the seismic coefficient's factor into it";
  case 15:
    return no + "the surcharge's factor, 1.0 by the dialog's store";
  case 16:
    return s == 2 ? kWave : no + "no receding wave outside the wave state";
  default:
    return no + "the negative uplift's side of 1 is the direction the receding wave gives it";
  }
}

// Whether a check reads value p (0 the characteristic value, 1 + 4·s + k the check k of state s)
// of row r of the partial factors' full form, for the rows whose side of 1 is judged: f multiplies
// the sliding resistance alone; the bearing check takes only the horizontal loads of the eccentric
// inclined load, and the weight there only through the inertia force of the seismic state; γa
// multiplies the sliding and overturning actions. The partial-factor dialog leaves exactly the
// boxes of the sliding and bearing columns it names here grey.
bool column_read(int r, int p) {
  if (p == 0)
    return true;
  const int s = (p - 1) / 4, k = (p - 1) % 4;
  switch (r) {
  case 0:
    return k == 0;
  case 2:
    return k != 3;
  case 7:
  case 8:
  case 9:
  case 10:
    return k != 3 || s == 1;
  case 11:
    return k == 0 || k == 1;
  default:
    return true;
  }
}

class Builder {
public:
  Builder(FieldKinds& out, std::vector<LevelStack>& stacks) : out_(out), stacks_(stacks) {}

  // Item (file, line, position) belongs to the stack.
  void stack(Stack s, int index, int sub, const char* file, int line, int position) {
    auto it = std::find_if(stacks_.begin(), stacks_.end(), [&](const LevelStack& l) {
      return l.stack == s && l.index == index && l.sub == sub;
    });
    if (it == stacks_.end())
      it = stacks_.insert(stacks_.end(), LevelStack{s, index, sub, {}});
    it->items.emplace_back(file, line, position);
  }

  void put(const char* file, int line, int position, K kind, bool used, const std::string& name) {
    out_.fields[{file, line, position}] = {kind, used, name, false, {}, 0, {}};
  }
  void run(const char* file, int line, int first, int last, K kind, bool used,
           const std::string& name) {
    for (int p = first; p <= last; ++p)
      put(file, line, p, kind, used, name + "(" + std::to_string(p - first) + ")");
  }
  // An array of `n` values cut into lines of `per` values, from `line` on.
  void array(const char* file, int line, int per, int n, K kind, bool used,
             const std::string& name) {
    for (int v = 0; v < n; ++v)
      put(file, line + v / per, v % per + 1, kind, used, name + "(" + std::to_string(v) + ")");
  }
  // A factor with its role, a seismic coefficient with its group.
  void role(const char* file, int line, int first, int last, K kind, bool used,
            const std::string& name, const std::string& what) {
    for (int p = first; p <= last; ++p) {
      put(file, line, p, kind, used,
          first == last ? name : name + "(" + std::to_string(p - first) + ")");
      out_.fields[{file, line, p}].role = what;
    }
  }
  // A required safety factor's normal and seismic columns.
  void required(const char* file, int line, const char* name, const bool (&used)[2]) {
    for (int col = 0; col < 2; ++col)
      role(file, line, col + 1, col + 1, K::factor, used[col],
           std::string(name) + "(" + std::to_string(col) + ")", kRequired);
  }
  void text(const char* file, int line) { out_.text_lines.insert({file, line}); }
  void alone(const char* file, int line, int position) {
    out_.fields[{file, line, position}].alone = true;
  }
  // A field of the block file that no calculation reads in any project: not in use, and why.
  // The outline a block's sizes and placement give, which both programs take in place of a stored
  // one that departs from it: its points (and counts) change no result.
  static constexpr const char* kDerivedOutline =
      "a derived outline: both programs build it from the block's sizes and placement and take "
      "that one where the file's departs from it";
  void derived_outline(std::optional<F> count, F xs, F ys, int slot, int n) {
    if (count)
      unread_at(*count, {slot}, kDerivedOutline);
    for (int v = 0; v < n; ++v) {
      unread_at(xs, {slot, v}, kDerivedOutline);
      unread_at(ys, {slot, v}, kDerivedOutline);
    }
  }

  void unread_at(F id, const lay::Ix& ix, const char* why) {
    if (const auto p = blk_->find(id, ix)) {
      FieldKind& k = out_.fields[{"VNQBLK.CAL", p->line, p->position}];
      k.used = false;
      k.unread = why;
    }
  }

  // The block file's items where its layout puts them.
  qlv_test::LayoutPlace<F> at(F id, const lay::Ix& ix) const {
    return blk_->find(id, ix).value_or(qlv_test::LayoutPlace<F>{0, 0, id, ix});
  }
  FieldKey key_of(F id, const lay::Ix& ix) const {
    const auto p = at(id, ix);
    return {"VNQBLK.CAL", p.line, p.position};
  }
  int item_of(F id, const lay::Ix& ix) const {
    const auto p = at(id, ix);
    return blk_lines_->i(p.line, p.position);
  }
  void put_at(F id, const lay::Ix& ix, K kind, bool used, const std::string& name) {
    if (const auto p = blk_->find(id, ix))
      put("VNQBLK.CAL", p->line, p->position, kind, used, name);
  }
  // n items of the line from that one on.
  void run_at(F id, const lay::Ix& first, int n, K kind, bool used, const std::string& name) {
    if (const auto p = blk_->find(id, first))
      run("VNQBLK.CAL", p->line, p->position, p->position + n - 1, kind, used, name);
  }
  // Elements 0..n-1 of a slot's array, wherever its lines put them.
  void each_at(F id, int slot, int n, K kind, bool used, const std::string& name) {
    for (int v = 0; v < n; ++v)
      put_at(id, {slot, v}, kind, used, name + "(" + std::to_string(v) + ")");
  }
  void stack_at(Stack s, int index, int sub, F id, const lay::Ix& ix) {
    const auto p = at(id, ix);
    stack(s, index, sub, "VNQBLK.CAL", p.line, p.position);
  }

  // VNQJKN.CAL: every element of its statement, in use where its record is and the switches its
  // layout names put it to work. A field of the statement without its case here does not
  // compile.
  void conditions(const JknItems& j) {
    const char* f = "VNQJKN.CAL";
    const int jb_cnt = std::clamp(j.whole(J::JbCnt), 0, lay::kJknSections);
    const int knt_cnt = std::clamp(j.whole(J::KntCnt), 0, lay::kJknPoints);
    const int haimen_sw = j.whole(J::HaimenSw), moritsuchi_sw = j.whole(J::MoritsuchiSw);
    // CaseSw(3·t + s): state s (normal, seismic, receding wave) of tide row t.
    bool tide_on[3] = {}, wave_on[3] = {}, seismic_on = false;
    for (int t = 0; t < 3; ++t)
      for (int s = 0; s < 3; ++s) {
        const bool on = j.whole(J::CaseSw, {3 * t + s}) == 1;
        tide_on[t] = tide_on[t] || on;
        wave_on[t] = wave_on[t] || (s == 2 && on);
        seismic_on = seismic_on || (s == 1 && on);
      }
    seismic_on_ = seismic_on;
    // The seismic earth pressure: a seismic case, or the tide-level trial at L.W.L.
    const bool seismic_state = seismic_on || j.whole(J::TideTrialSw) == 1;
    const int doatsu_input = j.whole(J::DoatsuInput);
    liquefaction_ = j.whole(J::DosuiRwlSw) == 1 && seismic_on;
    for (int t = 0; t < 3; ++t)
      if (tide_on[t])
        tides_.push_back({j.real(J::CaseTide, {t}), j.real(J::CaseTide, {t})});
    // The tide-level trial's levels from L.W.L. up to H.W.L.
    if (j.whole(J::TideTrialSw) == 1)
      tides_.push_back(
          {j.real(J::CaseTide, {0}), std::max(j.real(J::CaseTide, {0}), j.real(J::CaseTide, {1}))});
    for (int t = 0; t < 3; ++t)
      if (j.whole(J::MikakeKhSw) == 1 && j.whole(J::CaseSw, {3 * t + 1}) == 1)
        given_k_rwl_.push_back(j.real(J::CaseRwl, {t}));
    const bool hiki_on = j.whole(J::JknHikiOn) == 1;
    int type[5] = {}, phi_formula[5] = {};
    double d3[5] = {};
    for (int s = 0; s < 5; ++s) {
      type[s] = j.whole(J::JbType, {s});
      phi_formula[s] = j.whole(J::JbPhiFormula, {s});
      d3[s] = j.real(J::JbD3, {s});
    }
    const Factors fac = factors(j);
    // The other forces in use: every copy of a row by the counts written after the φ tables.
    int gai_cnt[9] = {};
    for (int c = 0; c < 9; ++c)
      gai_cnt[c] = j.whole(J::GaiCnt, {c}, JG::Gai3016);
    bool any_wave = false, uplift_on = false;
    for (int t = 0; t < 3; ++t) {
      any_wave = any_wave || wave_on[t];
      // The toe points carry the negative uplift of a receding-wave case that considers it.
      uplift_on = uplift_on || (wave_on[t] && j.whole(J::UpliftOff, {t}) == 0);
    }
    // γR of the sandy formula (sandy ground alone or over clay or SCP), and the clay's where the
    // port standard's clay formula multiplies by it (clay alone or under sand).
    bool sandy_any = false, clay_any = false;
    for (int s = 0; s < jb_cnt; ++s) {
      sandy_any = sandy_any || type[s] == 1 || type[s] == 2 || type[s] == 4;
      clay_any = clay_any || type[s] == 2 || type[s] == 3;
    }
    clay_any = clay_any && j.whole(J::Kijun) == 1;
    bool fp_width[5] = {}, sandy[5] = {};
    for (int s = 0; s < jb_cnt; ++s) {
      // The mound and excavation widths: the fishing-port standard's bearing check of a sandy or
      // clay section, where its switch asks for the shoulder-width judgement.
      fp_width[s] = j.whole(J::Kijun) == 2 && j.whole(J::JbFpBearingSw, {s}) != 0 &&
                    (type[s] == 1 || type[s] == 3);
      // The table of φ from N values gives the φ that the sandy formula takes (sandy ground alone
      // or over clay or SCP) by the overburden formula 7, and the bearing report prints it then
      // (and for a formula none of 1 to 6); its row 0 is the top of the profile, with no layer
      // above it.
      sandy[s] = (type[s] == 1 || type[s] == 2 || type[s] == 4) &&
                 (phi_formula[s] < 1 || phi_formula[s] > 6);
    }
    const bool snaka = j.whole(J::SnakaSw) == 1, anka = j.whole(J::AnkaOn) == 1;
    auto case_computed = [&](int c) {
      return j.whole(J::CaseSw, {c}) == 1 || (j.whole(J::TideTrialSw) == 1 && c < 2);
    };
    snaka_ = snaka;
    partial_ = fac.partial;
    embankment_ = moritsuchi_sw == 1;
    // The depths the bearing formula of each ground type takes: the sand's mound and depth (DS1,
    // DS2) for sandy ground and SCP, the clay's (DN1, DN2) for clay, all four for sand over clay
    // or SCP, the mound alone for rock.
    static constexpr bool kDepthTaken[7][4] = {{},
                                               {true, true, false, false},
                                               {true, true, true, true},
                                               {false, false, true, true},
                                               {true, true, true, true},
                                               {true, true, false, false},
                                               {true, false, false, false}};
    static const char* const kSlipRows[] = {
        "circular slip: surcharge", "circular slip: slice weight", "circular slip: tan φ'",
        "circular slip: c'", "circular slip: structural analysis"};

    for (const JknItems::Place& p : j.places()) {
      // [i] an element, a section, a row; [i, k] a row of a case, a column of a row, ...
      const int i = p.ix[0], k = p.ix[1];
      const bool section = i < jb_cnt;
      K kind = lay::field(p.id).kind;
      bool used = true, lone = false;
      const char* unread = nullptr;
      std::string what;
      auto here = [&](Stack s, int index, int sub) { stack(s, index, sub, f, p.line, p.position); };
      auto required_by = [&](const bool(&on)[2]) {
        used = on[i];
        what = kRequired;
      };
      // Element 0 of the single layer's arrays is the value; 1..15 have no meaning.
      auto single = [&] {
        if (i == 0) {
          used = haimen_sw == 1;
        } else {
          kind = K::other;
          used = false;
        }
      };
      switch (p.id) {
      case J::JknFileTitle:
      case J::GyomuNm:
      case J::HikiOldTideNm:
      case J::HikiOldName:
      case J::GaiName:
      case J::CaseTideNm:
        text(f, p.line);
        continue;
      // Read by no calculation: dates, spares, constants; the dimension lines' construction
      // points serve the drawing, the toe points' levels the figure; the legacy receding-wave
      // values are carried for the check list's switches.
      case J::JknDate:
      case J::JknTime:
      case J::JknSpare1:
      case J::Constant:
      case J::MoritsuchiSpare:
      case J::SpX:
      case J::SpY:
      case J::HikiOldTideLv:
      case J::HikiOldVal:
      case J::HikiOldCoef:
      case J::HikiOldSw:
      case J::KntToeY:
      case J::JknSpare2:
      case J::PsfSlipZero:
      case J::AnkaSpare:
        used = false;
        break;
      case J::Kijun:
      case J::HaimenSw:
      case J::JbCnt:
      case J::KntCnt:
      case J::SfToeQa:
      case J::HaimenBeta:
      case J::JbType:
      case J::GaiMV:
      case J::GaiMH:
      case J::MoritsuchiCnt:
      case J::SpCnt:
      case J::WaveFormula:
      case J::UpliftOff:
      case J::ZansuiOff:
      case J::MoritsuchiSw:
      case J::MoritsuchiLayCnt:
      case J::ZansuiLowSw:
      case J::ENegRev:
      case J::ENegAngleSw:
      case J::BackAngleSw:
      case J::JskajyuBearingSw:
      case J::JskajyuStabSw:
      case J::DoatsuInput:
      case J::TideTrialSw:
      case J::KntNameSw:
      case J::MarumeRuleSw:
      case J::PsfMethod:
      case J::BaseWidthSw:
      case J::CaseSw:
      case J::JskajyuQ:
      case J::SnakaK:
      case J::SnakaF:
      case J::SnakaLayCnt:
      case J::JskajyuCaseSw:
      case J::JbFaiCnt:
      case J::JbFaiN:
      case J::JbFaiPvo:
      case J::JbFaiPhi:
      case J::JbFaiNAvg:
      case J::JbFaiPhiAvg:
      case J::JbFaiPhiUse:
      case J::SnakaSw:
      case J::AnkaOn:
      case J::JknKhDigits:
      case J::TentoDSw:
      case J::JbRockQa:
        break;
      // The switches a calculation reads only where the load cases compute their rule: the wave
      // length's of a tide row whose receding wave is computed (the fourth row is carried), the
      // wave pressure's lower end in the receding-wave state, the uplift's rule where a receding
      // wave computes an uplift, the hydrodynamic and liquefaction switches where a seismic state
      // is computed (the tide-level trial computes L.W.L.'s).
      case J::WaveLenSw:
        used = i < 3 && wave_on[i];
        break;
      case J::HaatsuLowSw:
        used = any_wave;
        break;
      case J::PuRule:
        used = uplift_on;
        break;
      case J::DosuiSw:
      case J::DosuiRwlSw:
        used = seismic_state;
        break;
      case J::DosuiGroundSw:
        used = seismic_state && j.whole(J::DosuiSw) == 1;
        break;
      // Read by no calculation of the engine in any project. The main program reads the data
      // version and the crown's switch (it writes the automatic crown into JknTopLv), and carries
      // the older receding-wave scheme and case pattern for the upgrade of an older project; the
      // load cases (CaseSw) say which states are computed.
      case J::DatVersion:
      case J::HikiOldTideSw:
      case J::HikiRwlRule:
      case J::HikiRwlDigits:
      case J::JknPtnOld:
      case J::JknTopSw:
      case J::JknSeismicOn:
        unread = "read by the main program alone";
        if (p.id == J::JknSeismicOn)
          unread = "shown by the check list alone: the load cases say which states are computed";
        break;
      case J::JknHikiOn:
        unread = "shown by the check list alone: the load cases say whether the receding wave is "
                 "computed";
        break;
      // The φ table's dialog copies the one weight into the rows and sums the columns; the bearing
      // report prints the rows and the means.
      case J::JbFaiNSum:
      case J::JbFaiPhiSum:
        unread = "computed by the main program's dialog, read by no calculation";
        break;
      // Copies for older readers that the engine passes or that the full rows read after them
      // replace; the block file holds every slot.
      case J::JskajyuX1Short:
      case J::JskajyuX2Short:
      case J::JskajyuQShort:
      case J::JskajyuQ2200:
      case J::BlkCnt:
        unread = "a copy for older readers, replaced or passed by the engine";
        if (p.id == J::JskajyuX1Short || p.id == J::JskajyuX2Short)
          here(Stack::surcharge_row, i, 0);
        break;
      // The legacy tide levels: copies of H.W.L., L.W.L. and the residual water level at L.W.L.,
      // which the engine passes.
      case J::JknTideOld:
        if (i < 3) {
          unread = "a copy of the tide rows, passed by the engine";
          here(Stack::tide_row, i == 0 ? 1 : 0, 0);
        } else {
          kind = K::other;
          used = false;
        }
        break;
      // The seismic states alone take them; the given k' only where study_points finds a layer
      // below the residual water level of a seismic case.
      case J::JknKh:
        if (i == 1) {
          kh_given_ = {f, p.line, p.position};
          used = false;
          what = "apparent k' given";
        } else if (i < 3) {
          used = seismic_on;
          what = i == 0 ? "earth pressure" : "inertia force";
        } else {
          kind = K::other;
          used = false;
        }
        break;
      case J::GammaW:
        lone = true;
        break;
      case J::SfSlide:
        required_by(fac.sf_slide);
        break;
      case J::SfTurn:
        required_by(fac.sf_turn);
        break;
      case J::SfSand:
        required_by(fac.sf_sand);
        break;
      case J::SfHensin:
        required_by(fac.sf_hensin);
        break;
      case J::SfClay:
        required_by(fac.sf_clay);
        break;
      case J::SfScpSand:
      case J::SfScpClay:
        required_by(fac.sf_scp);
        break;
      case J::JskajyuX1: // [range]
      case J::JskajyuX2:
        here(Stack::surcharge_row, i, 0);
        break;
      case J::HaimenPhi:
      case J::HaimenDelta:
      case J::HaimenGamma:
        single();
        break;
      // The single layer's liquefaction flag, where the liquefaction's earth pressure is on in
      // a seismic case.
      case J::HaimenLaySw:
        single();
        used = used && liquefaction_;
        break;
      // Each unit weight where the section's bearing check reads it: [section, state].
      case J::JbGammaA:
      case J::JbGammaB:
      case J::JbGammaC: {
        const int pair = p.id == J::JbGammaA ? 0 : p.id == J::JbGammaB ? 1 : 2;
        used = section && input_layout::ground_gamma_read(type[i], pair, k, d3[i]);
        break;
      }
      case J::JbDs:
      case J::JbDn: {
        const int d = (p.id == J::JbDn ? 2 : 0) + k; // DS1, DS2, DN1, DN2
        kind = k == 0 ? K::thickness : K::depth;
        used = section && type[i] >= 1 && type[i] <= 6 && kDepthTaken[type[i]][d];
        if (used)
          here(Stack::ground_depth, i, d);
        break;
      }
      // The sandy formula takes β: sand alone, or sand over clay or over SCP.
      case J::JbBeta:
        used = section && (type[i] == 1 || type[i] == 2 || type[i] == 4);
        what = kBeta;
        break;
      // k is the increase of the cohesion with depth (kN/m² per m), not a unit weight.
      case J::JbNr:
      case J::JbNq:
      case J::JbPhi:
      case J::JbNAvg:
      case J::JbClayK:
      case J::JbClayC:
      case J::JbScpAlpha:
      case J::JbScpPhi:
      case J::JbScpNr:
      case J::JbScpNq:
      case J::JbScpK:
      case J::JbScpC:
        used = section;
        break;
      case J::JbScpGamma:
        used = section && (type[i] == 4 || type[i] == 5);
        lone = true;
        break;
      // The switches of the bearing check: the second layer's reaction on sand over clay or SCP
      // (any section); the fishing-port method on sandy or clay ground under that standard, and
      // the Nq term's γ on sandy ground the shoulder width decides; the sandy formula's Nγ and
      // Nq and the formula of its φ, whose table's weights where the table gives φ.
      case J::Jb2ReactionSw:
        used = false;
        for (int s = 0; s < jb_cnt; ++s)
          used = used || type[s] == 2 || type[s] == 4;
        break;
      case J::JbFpBearingSw:
        used = section && j.whole(J::Kijun) == 2 && (type[i] == 1 || type[i] == 3);
        break;
      case J::JbNqGammaSw:
        used = section && j.whole(J::Kijun) == 2 && type[i] == 1 &&
               j.whole(J::JbFpBearingSw, {i}) != 0;
        break;
      case J::JbNrNqSw:
      case J::JbPhiFormula:
        used = section && (type[i] == 1 || type[i] == 2 || type[i] == 4);
        break;
      case J::JbFaiGammaSw:
        used = sandy[i];
        break;
      // The other forces, [row, case]: every copy of a row, in use below the case's count.
      case J::GaiCnt:
        break;
      case J::GaiV:
      case J::GaiH:
        used = i < gai_cnt[k];
        break;
      case J::GaiX:
      case J::GaiY:
        used = i < gai_cnt[k];
        here(Stack::force_point, k, i);
        break;
      // Read in a computed case (the tide-level trial computes L.W.L.'s normal and seismic ones):
      // the flags at the counted points [row, case, point], the moments' switch [row, case] of a
      // force considered at one of them.
      case J::GaiUse:
        used = p.ix[2] < knt_cnt && case_computed(k);
        break;
      case J::GaiMSw: {
        bool considered = false;
        for (int n = 0; n < knt_cnt; ++n)
          considered = considered || j.whole(J::GaiUse, {i, k, n}, JG::Gai3035) != 0;
        used = considered && case_computed(k);
        break;
      }
      case J::GaiPsf:
        what = std::string(kNotJudged) +
               "an other force's factor: the force may hold the wall or push it";
        break;
      case J::MoritsuchiX:
      case J::MoritsuchiY:
        used = moritsuchi_sw == 1 && i < j.whole(J::MoritsuchiCnt);
        if (used)
          here(p.id == J::MoritsuchiX ? Stack::embankment_points : Stack::embankment_levels, 0, 0);
        break;
      // The receding wave of tide rows 0 to 2; row 3 is carried. The period gives the wave
      // length where the length is not given (WaveLenSw).
      case J::WaveHd:
      case J::WaveT:
      case J::WaveL:
      case J::WaveZa:
      case J::WaveZb: {
        const bool wave = i < 3 && hiki_on && wave_on[i];
        const bool given_l = j.whole(J::WaveLenSw, {i}) != 0;
        used = p.id == J::WaveT ? wave && !given_l : p.id == J::WaveL ? wave && given_l : wave;
        if (i < 3)
          here(Stack::wave, i, 0);
        break;
      }
      // The toe points [point, front or rear] carry the negative uplift: its width and arm come
      // from their x, their y serves the figure alone.
      case J::KntToeX:
        used = i < knt_cnt && hiki_on && uplift_on;
        if (used)
          here(Stack::uplift_toes, i, 0);
        break;
      case J::DosuiGroundLv:
        used = j.whole(J::DosuiGroundSw) == 1 && j.whole(J::DosuiSw) == 1 && seismic_on;
        here(Stack::water_level, 0, 0);
        break;
      case J::JknTopLv:
        used = j.whole(J::JknTopSw) == 1;
        here(Stack::crown, 0, 0);
        break;
      case J::JbClayCLv:
      case J::JbScpCLv: {
        const bool clay = p.id == J::JbClayCLv;
        used = section && (clay ? type[i] == 2 || type[i] == 3 : type[i] == 4 || type[i] == 5);
        if (used)
          here(Stack::cohesion_level, i, 0);
        break;
      }
      case J::MoritsuchiLayTop:
        used = moritsuchi_sw == 1;
        if (used)
          here(Stack::embankment_layers, 0, 0);
        break;
      case J::MoritsuchiLayGamma:
      case J::MoritsuchiLayGammaW:
        used = moritsuchi_sw == 1;
        break;
      case J::TideTrialPitch:
        used = j.whole(J::TideTrialSw) == 1;
        here(Stack::tide_trial, 0, 0);
        break;
      case J::JbMoundL1:
      case J::JbMoundS1:
      case J::JbMoundL2:
      case J::JbMoundS2:
      case J::JbExcTl1:
      case J::JbExcTs1:
      case J::JbExcTl2:
      case J::JbExcTs2: {
        // l1, s1, l2, s2, Tl1, Ts1, Tl2, Ts2
        static constexpr J kWidths[] = {J::JbMoundL1, J::JbMoundS1, J::JbMoundL2, J::JbMoundS2,
                                        J::JbExcTl1,  J::JbExcTs1,  J::JbExcTl2,  J::JbExcTs2};
        used = fp_width[i];
        if (used)
          here(Stack::fp_width, i,
               static_cast<int>(std::find(std::begin(kWidths), std::end(kWidths), p.id) -
                                std::begin(kWidths)));
        break;
      }
      // The partial factors, [column, row of its kind]: the full form read after the short one
      // replaces every value of it.
      case J::PsfMu:
      case J::PsfPh:
      case J::PsfPv:
      case J::PsfUnity:
      case J::PsfRwl:
      case J::PsfGamma:
      case J::PsfStruct:
      case J::PsfKh:
      case J::PsfKhB:
      case J::PsfKhC:
      case J::PsfHikiWave:
      case J::PsfNegUplift: {
        const int r = psf_row(p.id, p.ix);
        if (p.group == static_cast<int>(JG::PsfFull)) {
          used = fac.partial && (i == 0 || fac.state_on[(i - 1) / 4]) && column_read(r, i);
          what = partial_role(r, i);
          if (p.id == J::PsfGamma)
            psf_weight_[k][i] = {f, p.line, p.position};
        } else {
          what = std::string(kNotJudged) + "the short form of " + kPsfRows[r].what +
                 ", replaced by the full form read after it";
          unread = "the short form, replaced by the full form read after it";
        }
        break;
      }
      case J::BaseWidth:
        used = j.whole(J::BaseWidthSw) == 1;
        break;
      case J::CaseTide:
        used = tide_on[i];
        here(Stack::tide_row, i, 0);
        if (i < 2) // the tide-level trial's pitch over L.W.L. to H.W.L.
          here(Stack::tide_trial, 0, 0);
        break;
      case J::CaseRwl:
        used = tide_on[i];
        here(Stack::tide_row, i, 0);
        break;
      case J::PsfSlip: // [column, row]
        what = std::string(kNotJudged) + kSlipRows[k] + kSlipExport;
        if (p.group != static_cast<int>(JG::PsfFull))
          unread = "the short form, replaced by the full form read after it";
        break;
      case J::SnakaTop:
      case J::SnakaBot:
        used = snaka;
        here(Stack::pull_out_rows, i, 0);
        break;
      case J::SnakaGamma:
      case J::SnakaGammaW:
      case J::SnakaQ:
        used = snaka;
        break;
      // The φ tables [section, row] of the sections in use.
      case J::JbFaiLv:
        used = sandy[i];
        break;
      case J::JbFaiThk:
        used = sandy[i] && k > 0;
        if (used) {
          for (const int row : {k - 1, k}) {
            const JknItems::Place lv = j.at(J::JbFaiLv, {i, row});
            stack(Stack::fai_layer, i, k, f, lv.line, lv.position);
          }
          here(Stack::fai_layer, i, k);
        }
        break;
      // The weights of the layers the bearing report prints the table with.
      case J::JbFaiGamma:
        used = sandy[i];
        lone = true;
        break;
      case J::JbFaiGammaAll:
        unread = "copied into the rows' weights by the main program's dialog, read by no "
                 "calculation";
        break;
      case J::HaatsuLowLv:
        used = j.whole(J::HaatsuLowSw) == 1 && hiki_on && any_wave;
        here(Stack::water_level, 1, 0);
        break;
      case J::PsfShallowSand:
      case J::PsfShallowClay:
        used = fac.partial && fac.state_on[i] && (p.id == J::PsfShallowSand ? sandy_any : clay_any);
        what = kShallow;
        break;
      case J::AnkaAlpha:
      case J::AnkaPitch:
      case J::AnkaTauA:
      case J::AnkaTau:
      case J::AnkaRound:
      case J::AnkaLmin:
      case J::AnkaT:
        used = anka;
        break;
      case J::AnkaX:
      case J::AnkaY:
        used = anka;
        here(Stack::anchor_head, 0, 0);
        break;
      case J::AnkaFs:
        used = anka;
        what = kAnchorLength;
        break;
      // The weight divides a polygon block that a study point counts with it (weights_in_use).
      case J::BlkDivDir:
        blk_div_dir_ = {f, p.line, p.position};
        break;
      // The anchor's tension at each counted study point.
      case J::KntAnkaSw:
        used = anka && i < knt_cnt;
        break;
      // The run writes the safety-factor reports as well only with the partial-factor method.
      case J::SfAlso:
        used = fac.partial;
        break;
      case J::AnkaTasFs:
        used = anka;
        what = kAnchorLoad;
        break;
      // The clay's overburden in the bearing check (sand over clay, clay) reads D3.
      case J::JbD3:
        used = section && (type[i] == 2 || type[i] == 3);
        if (used)
          here(Stack::forced_overburden, i, 0);
        break;
      case J::DoatsuRed:
        what = std::string(kNotJudged) +
               "a reduction of the earth pressure, below 1 by its purpose (1.0: none)";
        break;
      case J::DosuiRwlGamma:
        used = j.whole(J::DosuiRwlSw) == 1;
        lone = true;
        break;
      // The rules of the computed earth pressure: the vertical component's wherever it is
      // computed (not given as resultants), the surcharges' ω where the strengths are, the
      // embankment's angle where its wedges are, k' in the seismic state (the tide-level trial's
      // too), and the strength at the residual water level where k' is given or by Arai-Yokoi.
      case J::DoatsuNegZero:
        used = doatsu_input != 2;
        break;
      // The slope-stability export of an L-shaped block reads these two, the components' switch
      // also with given resultants (exports_in_use).
      case J::DoatsuKeiSw:
        used = doatsu_input != 2;
        export_kei_ = {f, p.line, p.position};
        break;
      case J::Kl2SurSw:
        used = false;
        export_kl2_ = {f, p.line, p.position};
        break;
      case J::SurWRule:
        used = doatsu_input == 0;
        break;
      case J::MoritsuchiAngleSw:
        used = doatsu_input == 0 && moritsuchi_sw == 1;
        break;
      case J::MikakeKhSw:
        used = doatsu_input == 0 && seismic_state;
        break;
      case J::RwlSeisCont: {
        const int mikake = j.whole(J::MikakeKhSw);
        used = doatsu_input == 0 && seismic_state && (mikake == 1 || mikake == 3);
        break;
      }
      }
      // The other forces' records before the full one read last, which replaces them.
      const bool gai = p.id == J::GaiCnt || p.id == J::GaiV || p.id == J::GaiH || p.id == J::GaiX ||
                       p.id == J::GaiY || p.id == J::GaiUse;
      if (gai && p.group != static_cast<int>(JG::Gai3035))
        unread = "a copy of the other forces, replaced by the full record read last";
      used = used && !unread;
      put(f, p.line, p.position, kind, used, jkn_element_name(p.id, p.ix));
      out_.fields[{f, p.line, p.position}].since = p.since;
      if (unread)
        out_.fields[{f, p.line, p.position}].unread = unread;
      if (!what.empty())
        out_.fields[{f, p.line, p.position}].role = what;
      if (lone)
        alone(f, p.line, p.position);
    }
  }

  // VNQBLK.CAL, each item where the block file's layout puts it.
  void blocks(const Lines& k) {
    const char* f = "VNQBLK.CAL";
    blk_lines_ = &k;
    blk_.emplace(k.lines());
    lay::walk_blk(*blk_);
    put_at(F::constant, {}, K::other, false, "constant");
    put_at(F::file_head, {}, K::other, false, "BlkFileHead");
    int kinds[20];
    int lyr[20] = {};
    for (int slot = 0; slot < 20; ++slot) {
      const int kind = kinds[slot] = kinds_[slot] = blk_->value(F::kind, {slot});
      const bool in = kind >= 0;
      const std::string n = "slot " + std::to_string(slot) + " ";
      put_at(F::kind, {slot}, K::code, true, n + "Kind");
      const F own = kind == 2 || kind == 3 ? F::footing : kind == 5 ? F::lbk_shape : F::zero;
      // A polygon's, rectangle's or wave-absorbing block's zero there is read by nothing.
      put_at(own, {slot}, own == F::zero ? K::other : K::code, in && own != F::zero,
             n + "footing or shape type");
      put_at(F::psf, {slot}, K::code, in, n + "weight class");
      body_cls_[slot] = k.i(at(F::psf, {slot}).line);
      text(f, at(F::name, {slot}).line);
      put_at(F::x, {slot}, K::length, in, n + "placement X");
      put_at(F::y, {slot}, K::level, in, n + "placement Y");
      block_levels_[slot] = {key_of(F::y, {slot}), key_of(F::centroid_y, {slot})};
      // Kinds 4 and 8 keep the volume of one piece where the others carry a spare.
      put_at(F::extra, {slot}, K::other, in && (kind == 4 || kind == 8), n + "volume or spare");
      // Elements 0 and 1 are the weights in air and in water (kinds 0 and 1 have the saturated
      // one in 2). Kind 4's are derived from its weight, volume and box, and the weight stage
      // derives them again: the file's are read by nothing. What can contradict there is the
      // weight against the volume (sho_weight) and the volume against the box (sho_volume).
      run_at(F::gamma, {slot, 0}, 6, K::other, false, n + "gamma, no meaning");
      run_at(F::gamma, {slot, 0}, kind == 0 || kind == 1 || kind < 0 ? 3 : 2, K::unit_weight,
             in && kind != 4, n + (kind == 4 ? "gamma derived" : "gamma"));
      if (kind == 2 || kind == 3 || kind == 5)
        put_at(F::gamma, {slot, 2}, K::unit_weight, false,
               n + "gamma(2), old data's conversion only");
      // The label point serves the drawing alone.
      put_at(F::label_x, {slot}, K::length, false, n + "label X");
      put_at(F::label_y, {slot}, K::level, false, n + "label Y");
      // The centroid that kinds 4 and 8 are weighed at; the other kinds carry theirs with the
      // block.
      put_at(F::centroid_x, {slot}, K::length, in && (kind == 4 || kind == 8), n + "centroid X");
      put_at(F::centroid_y, {slot}, K::level, in && (kind == 4 || kind == 8), n + "centroid Y");
      if (kind == 2 || kind == 3)
        lyr[slot] = caisson(kind, slot, n);
      else if (kind == 4 || kind == 8)
        wave_block(kind, slot, n);
      else if (kind == 5)
        l_block(slot, n);
      else
        polygon(kind, slot, n);
    }
    run_at(F::blk_no, {0}, 20, K::code, true, "BlkNo");
    const int shapes = blk_->value(F::shb_cnt, {});
    put_at(F::shb_cnt, {}, K::count, true, "ShbCnt");
    std::vector<int> points(static_cast<size_t>(std::max(shapes, 0))),
        segs(static_cast<size_t>(std::max(shapes, 0)));
    for (int p = 0; p < shapes; ++p) {
      const std::string n = "shape " + std::to_string(p) + " ";
      text(f, at(F::shape_name, {p}).line);
      text(f, at(F::shape_text, {p}).line);
      // B, H, L, V, Gx, Gy in the shape's own coordinates.
      run_at(F::shape_b, {p}, 3, K::length, true, n + "B, H, L");
      put_at(F::shape_v, {p}, K::other, true, n + "V (volume)");
      run_at(F::shape_gx, {p}, 2, K::length, true, n + "Gx, Gy");
      points[p] = blk_->value(F::shape_pt_cnt, {p});
      put_at(F::shape_pt_cnt, {p}, K::count, true, n + "PtCnt");
      // The level table: height, the step of volume to the row before and volume; the weight
      // reads the heights and volumes, and the steps are judged against the volumes alone.
      for (int i = 0; i < points[p]; ++i) {
        run_at(F::shape_pt_a, {p, i}, 3, K::other, true, n + "PtA, PtB, PtC");
        unread_at(F::shape_pt_b, {p, i},
                  "the level table's step of volume: judged against the "
                  "volumes, read by no calculation");
      }
      const int ol = blk_->value(F::shape_ol_cnt, {p});
      put_at(F::shape_ol_cnt, {p}, K::count, true, n + "OlCnt");
      for (int i = 1; i <= ol; ++i)
        run_at(F::shape_ol_x, {p, i}, 2, K::length, true, n + "OlX, OlY");
      segs[p] = blk_->value(F::shape_seg_cnt, {p});
      put_at(F::shape_seg_cnt, {p}, K::count, true, n + "SegCnt");
      for (int i = 1; i <= segs[p]; ++i) {
        run_at(F::shape_seg_from, {p, i}, 2, K::code, true, n + "SegFrom, SegTo");
        for (F end : {F::shape_seg_from, F::shape_seg_to})
          unread_at(end, {p, i},
                    "the outline points a segment of the drawings joins: the figures draw the "
                    "shape by it, no calculation reads it");
      }
    }
    for (int slot = 0; slot < 20; ++slot) {
      const F cls = kinds[slot] == 2 || kinds[slot] == 3 ? F::ksn_lyr_psf
                    : kinds[slot] == 5                   ? F::lbk_lyr_psf
                                                         : F::no_fill_psf;
      for (int j = 0; j < 8; ++j)
        fill_cls_[slot][j] = item_of(cls, {slot, j});
      // A block without fill layers carries zeros in their place, read by nothing.
      run_at(cls, {slot, 0}, 8, cls == F::no_fill_psf ? K::other : K::code, cls != F::no_fill_psf,
             "fill layer weight class");
    }
    // A cellular block's pull-out switches of the layers in use, which its weight and the
    // pull-out check read.
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 3)
        for (int j = 0; j < 8; ++j)
          put_at(F::ksn_lyr_out, {slot, j}, K::code, j < lyr[slot], "KsnLyrOut");
      else
        run_at(F::no_lyr_out, {slot, 0}, 8, K::other, false, "KsnLyrOut");
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 2 || kinds[slot] == 3) {
        for (int r = 0; r < lyr[slot]; ++r) {
          run_at(F::ksn_lyr_t, {slot, r, 0}, 8, K::thickness, true, "KsnLyrT of the chambers");
          for (int c = 0; c < 8; ++c)
            stack_at(Stack::chamber_fill, slot, 0, F::ksn_lyr_t, {slot, r, c});
        }
        put_at(F::ksn_lyr_per_cell, {slot}, K::code, true, "KsnLyrPerCell");
        unread_at(F::ksn_lyr_per_cell, {slot},
                  "shown by the check list alone: the chambers' lines hold every thickness");
      }
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 0 || kinds[slot] == 1)
        run_at(F::nin_w_len, {slot}, 2, K::length, true, "NinWLen, NinMLen");
    for (int p = 0; p < shapes; ++p) {
      // The centroid switch of a shape a layered block uses, which its weight and the check list
      // read.
      bool used = false;
      for (int slot = 0; slot < 20; ++slot)
        used = used || (kinds[slot] == 8 && item_of(F::shb_idx, {slot}) == p);
      put_at(F::shape_appendix, {p}, K::code, used, "shape Appendix");
      for (int i = 0; i < points[p]; ++i)
        put_at(F::shape_pt_d, {p, i}, K::other, true, "shape PtD");
    }
    // A slit group's switch where its wall stands: the sea side's (0) unless the harbour side
    // stands alone (side option 2), the harbour side's (1) unless the sea side does (1), the
    // walls across (3, 4) always. No dialog offers group 2.
    auto slit = [&](int slot, int g, const std::string& n) {
      const int side = item_of(F::ksn_side_opt, {slot});
      put_at(F::ksn_slit_sw, {slot, g}, K::code,
             (g == 0 && side != 2) || (g == 1 && side != 1) || g >= 3, n + "Sw");
      if (g == 2)
        unread_at(F::ksn_slit_sw, {slot, g},
                  "a slit group no dialog offers: the weight deducts the other four");
      run_at(F::ksn_slit_dist, {slot, g}, 2, K::length, true, n + "Dist, Height");
      run_at(F::ksn_slit_width, {slot, g, 0}, 8, K::length, true, n + "Width");
    };
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 3) {
        put_at(F::ksn_side_opt, {slot}, K::code, true, "KsnSideOpt");
        for (int g = 0; g < 4; ++g)
          slit(slot, g, "KsnSlit(" + std::to_string(g) + ").");
      }
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 2) {
        put_at(F::ksn_hachi_on, {slot}, K::code, true, "KsnHachiOn");
        run_at(F::ksn_hachi, {slot, 0}, 4, K::length, true, "KsnHachi(0, 2, 3, 4)");
        put_at(F::ksn_pitch_cnt, {slot}, K::count, true, "KsnPitchCnt");
        run_at(F::ksn_pitch, {slot, 0}, 8, K::length, true, "KsnPitch");
        put_at(F::ksn_hachi, {slot, 1}, K::length, true, "KsnHachi(1)");
        put_at(F::ksn_hachi_drop, {slot}, K::code, true, "KsnHachiDrop");
      }
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 3)
        slit(slot, 4, "KsnSlit(4).");
    for (int p = 0; p < shapes; ++p)
      for (int i = 1; i <= segs[p]; ++i) {
        put_at(F::shape_seg_line, {p, i}, K::code, true, "shape SegLine");
        unread_at(F::shape_seg_line, {p, i},
                  "the line style of a segment of the drawings: the figures draw it solid or "
                  "dotted by it, no calculation reads it");
      }
  }

  int caisson(int kind, int slot, const std::string& n) {
    put_at(F::ksn_cell_cnt_x, {slot}, K::count, true, n + "KsnCellCntX");
    put_at(F::ksn_cell_cnt_y, {slot}, K::count, true, n + "KsnCellCntY");
    run_at(F::ksn_h, {slot}, 4, K::length, true, n + "KsnH, KsnBottom, KsnFootH, KsnInnerH");
    unread_at(F::ksn_inner_h, {slot},
              "the inner height, KsnH less KsnBottom: the calculation takes those two");
    run_at(F::ksn_b, {slot}, 4, K::length, true, n + "KsnB, KsnFootL, KsnSideX, KsnPartX");
    run_at(F::ksn_l, {slot}, 4, K::length, true, n + "KsnL, KsnSideY, KsnPartY, KsnMLen");
    run_at(F::ksn_haunch, {slot}, 3, K::length, true, n + "KsnHaunch, KsnHaunchB, KsnFootHaunch");
    put_at(F::ksn_spare2, {slot}, K::other, false, n + "KsnSpare2");
    run_at(F::ksn_cell_x, {slot, 0}, 8, K::length, true, n + "KsnCellX");
    run_at(F::ksn_cell_y, {slot, 0}, 8, K::length, true, n + "KsnCellY");
    for (F h : {F::ksn_h, F::ksn_bottom, F::ksn_foot_h, F::ksn_inner_h, F::ksn_haunch,
                F::ksn_haunch_b, F::ksn_foot_haunch})
      stack_at(Stack::caisson_heights, slot, 0, h, {slot});
    for (F w : {F::ksn_b, F::ksn_side_x, F::ksn_part_x})
      stack_at(Stack::chamber_widths, slot, 0, w, {slot});
    for (int c = 0; c < 8; ++c)
      stack_at(Stack::chamber_widths, slot, 0, F::ksn_cell_x, {slot, c});
    const int lyr = fill_cnt_[slot] = blk_->value(F::ksn_lyr_cnt, {slot});
    put_at(F::ksn_lyr_cnt, {slot}, K::count, true, n + "KsnLyrCnt");
    for (int l = 0; l < 8; ++l)
      text("VNQBLK.CAL", at(F::ksn_lyr_name, {slot, l}).line);
    for (int j = 0; j < 8; ++j) {
      const bool in = j < lyr;
      const std::string m = n + "fill layer " + std::to_string(j) + " ";
      put_at(F::ksn_lyr_t_chamber0, {slot, j}, K::thickness, in, m + "KsnLyrT");
      stack_at(Stack::chamber_fill, slot, 0, F::ksn_lyr_t_chamber0, {slot, j});
      // A file of a version with the chambers' lines holds chamber 0 there again.
      if (blk_->find(F::ksn_lyr_per_cell, {slot}))
        unread_at(F::ksn_lyr_t_chamber0, {slot, j},
                  "chamber 0's thickness, replaced by the chambers' lines read after it");
      put_at(F::ksn_lyr_gamma_sat, {slot, j}, K::unit_weight, in, m + "KsnLyrGammaSat");
      // A caisson weighs its fill saturated, above the water too; the wet weight is a cellular
      // block's.
      put_at(F::ksn_lyr_gamma_wet, {slot, j}, K::unit_weight, in && kind == 3,
             m + "KsnLyrGammaWet");
      if (kind == 2)
        unread_at(F::ksn_lyr_gamma_wet, {slot, j},
                  "a caisson's: carried as given to the caisson export, read by no calculation");
      put_at(F::ksn_lyr_gamma_sub, {slot, j}, K::unit_weight, in, m + "KsnLyrGammaSub");
    }
    put_at(F::ksn_vtx_cnt, {slot}, K::count, true, n + "KsnVtxCnt");
    each_at(F::ksn_vtx_x, slot, 148, K::length, true, n + "KsnVtxX");
    each_at(F::ksn_vtx_y, slot, 148, K::level, true, n + "KsnVtxY");
    for (int v = 0; v < 148; ++v)
      block_levels_[slot].push_back(key_of(F::ksn_vtx_y, {slot, v}));
    put_at(F::ksn_draw_cnt, {slot}, K::count, true, n + "KsnDrawCnt");
    unread_at(F::ksn_draw_cnt, {slot}, "the points the editor draws: read by no calculation");
    derived_outline(F::ksn_vtx_cnt, F::ksn_vtx_x, F::ksn_vtx_y, slot, 148);
    return lyr;
  }

  void wave_block(int kind, int slot, const std::string& n) {
    const bool sho = kind == 4;
    put_at(sho ? F::sho_w : F::shb_w, {slot}, K::force, true, n + "W (weight of one piece)");
    run_at(sho ? F::sho_b : F::shb_b, {slot}, 1, K::length, true, n + "B");
    run_at(sho ? F::sho_h : F::shb_h, {slot}, 1, K::length, true, n + "H");
    run_at(sho ? F::sho_l : F::shb_l, {slot}, 1, K::length, true, n + "L");
    run_at(sho ? F::sho_vtx_x : F::shb_vtx_x, {slot, 0}, 4, K::length, true, n + "VtxX");
    run_at(sho ? F::sho_vtx_y : F::shb_vtx_y, {slot, 0}, 4, K::level, true, n + "VtxY");
    for (int p = 0; p < 4; ++p)
      block_levels_[slot].push_back(key_of(sho ? F::sho_vtx_y : F::shb_vtx_y, {slot, p}));
    derived_outline(std::nullopt, sho ? F::sho_vtx_x : F::shb_vtx_x,
                    sho ? F::sho_vtx_y : F::shb_vtx_y, slot, 4);
    // The outline's vertices carry a wave-absorbing block's slope; the check list shows it.
    put_at(sho ? F::sho_slope : F::shb_slope, {slot}, K::coefficient, false, n + "Slope");
    unread_at(sho ? F::sho_slope : F::shb_slope, {slot},
              sho ? "shown by the check list, carried by the outline's vertices"
                  : "always 0: the shape table gives the block's outline");
    if (!sho) {
      put_at(F::shb_idx, {slot}, K::code, true, n + "ShbIdx");
      put_at(F::shb_mirror, {slot}, K::code, true, n + "ShbMirror");
    }
    // Ten zeros a line, then a line of three.
    const F filler = sho ? F::sho_filler : F::shb_filler;
    for (int l = 0; l < 23; ++l)
      run_at(filler, {slot, 10 * l}, l < 22 ? 10 : 3, K::other, false, n + "filler");
    run_at(sho ? F::sho_tail : F::shb_tail, {slot, 0}, sho ? 5 : 3, K::other, false, n + "filler");
  }

  void l_block(int slot, const std::string& n) {
    put_at(F::lbk_butt_cnt, {slot}, K::count, true, n + "LbkButtCnt");
    put_at(F::lbk_spare2, {slot}, K::other, false, n + "LbkSpare2");
    run_at(F::lbk_dim_h, {slot, 0}, 4, K::length, true, n + "LbkDimH");
    run_at(F::lbk_dim_l, {slot, 0}, 4, K::length, true, n + "LbkDimL");
    run_at(F::lbk_dim_b, {slot, 0}, 4, K::other, false, n + "LbkDimB, no meaning");
    run_at(F::lbk_dim_b, {slot, 0}, 2, K::length, true, n + "LbkDimB");
    run_at(F::lbk_dim_s, {slot, 0}, 4, K::other, false, n + "LbkDimS, no meaning");
    run_at(F::lbk_dim_s, {slot, 0}, 2, K::length, true, n + "LbkDimS");
    run_at(F::lbk_spare3, {slot, 0}, 8, K::other, false, n + "LbkSpare3");
    run_at(F::lbk_butt, {slot, 0}, 8, K::other, false, n + "LbkButt, no meaning");
    run_at(F::lbk_butt, {slot, 0}, 2, K::length, true, n + "LbkButt");
    const int lyr = fill_cnt_[slot] = blk_->value(F::lbk_lyr_cnt, {slot});
    put_at(F::lbk_lyr_cnt, {slot}, K::count, true, n + "LbkLyrCnt");
    for (int l = 0; l < 8; ++l)
      text("VNQBLK.CAL", at(F::lbk_lyr_name, {slot, l}).line);
    for (int j = 0; j < 8; ++j) {
      const bool in = j < lyr;
      const std::string m = n + "fill layer " + std::to_string(j) + " ";
      put_at(F::lbk_lyr_t, {slot, j}, K::thickness, in, m + "LbkLyrT");
      stack_at(Stack::lbk_fill, slot, 0, F::lbk_lyr_t, {slot, j});
      put_at(F::lbk_lyr_gamma_sat, {slot, j}, K::unit_weight, in, m + "LbkLyrGammaSat");
      put_at(F::lbk_lyr_gamma_wet, {slot, j}, K::unit_weight, in, m + "LbkLyrGammaWet");
      put_at(F::lbk_lyr_gamma_sub, {slot, j}, K::unit_weight, in, m + "LbkLyrGammaSub");
    }
    put_at(F::lbk_vtx_cnt, {slot}, K::count, true, n + "LbkVtxCnt");
    each_at(F::lbk_vtx_x, slot, 74, K::length, true, n + "LbkVtxX");
    each_at(F::lbk_vtx_y, slot, 74, K::level, true, n + "LbkVtxY");
    for (int v = 0; v < 74; ++v)
      block_levels_[slot].push_back(key_of(F::lbk_vtx_y, {slot, v}));
    put_at(F::lbk_line_cnt, {slot}, K::count, true, n + "LbkLineCnt");
    derived_outline(F::lbk_vtx_cnt, F::lbk_vtx_x, F::lbk_vtx_y, slot, 74);
    unread_at(F::lbk_line_cnt, {slot}, kDerivedOutline);
  }

  // Kinds -1, 0 and 1: a polygon keeps its vertices relative to its placement point, a
  // rectangle its width and height in element 0 and its corners, absolute, in 10 to 13.
  void polygon(int kind, int slot, const std::string& n) {
    const bool in = kind >= 0;
    const int cnt = blk_->value(F::nin_vtx_cnt, {slot});
    put_at(F::nin_vtx_cnt, {slot}, K::count, true, n + "NinVtxCnt");
    put_at(F::nin_spare2, {slot}, K::other, false, n + "NinSpare2");
    for (int v = 0; v < 118; ++v) {
      const std::string m = n + "vertex " + std::to_string(v) + " ";
      K kx = K::length, ky = K::length;
      bool used = in && kind == 0 && v < cnt;
      if (kind == 1) {
        used = v == 0 || (v >= 10 && v <= 13);
        ky = v >= 10 && v <= 13 ? K::level : K::length;
      }
      put_at(F::nin_vtx_x, {slot, v}, kx, used, m + "NinVtxX");
      put_at(F::nin_vtx_y, {slot, v}, ky, used, m + "NinVtxY");
      block_levels_[slot].push_back(key_of(F::nin_vtx_y, {slot, v}));
      if (kind == 1 && v >= 10 && v <= 13) {
        unread_at(F::nin_vtx_x, {slot, v}, kDerivedOutline);
        unread_at(F::nin_vtx_y, {slot, v}, kDerivedOutline);
      }
    }
    run_at(F::nin_tail, {slot, 0}, 3, K::other, false, n + "constants");
  }

  // VNQKNT.CAL: every field of its statement, in use where its study point is and the switches
  // its layout names put it to work.
  void study_points(const std::string& bytes, int knt_cnt, int haimen_sw) {
    using F = lay::KntField;
    const char* f = "VNQKNT.CAL";
    const Lines t(bytes);
    qlv_test::LayoutPlaces<F> places(plat::split_lines(bytes));
    lay::walk_knt(places);
    // The line and position of an element.
    auto at = [&](F id, int a = 0, int b = 0, int c = 0) {
      const auto p = places.find(id, {a, b, c});
      return p ? std::pair(p->line, p->position) : std::pair(0, 0);
    };
    auto whole = [&](F id, int a = 0, int b = 0) {
      const auto [line, position] = at(id, a, b);
      return t.i(line, position);
    };
    auto real = [&](F id, int a = 0, int b = 0) {
      const auto [line, position] = at(id, a, b);
      return t.d(line, position);
    };
    auto stack_at = [&](Stack s, int index, int sub, std::pair<int, int> item) {
      stack(s, index, sub, f, item.first, item.second);
    };
    const int pp_mode = whole(F::pp_mode);
    struct Point {
      bool in = false, formula = false;
      bool tide_in_fill = false; // a computed tide above the plane and not above the fill's crown
      int ap = 0;
    };
    Point points[lay::kKntPoints];
    bool dry[lay::kKntPoints] = {};
    for (int k = 0; k < lay::kKntPoints; ++k) {
      Point& pt = points[k];
      pt.in = k < knt_cnt && whole(F::no, k) >= 0;
      pt.ap = std::clamp(whole(F::ap_cnt, k), 0, lay::kKntLayers);
      pt.formula = pt.in && pp_mode == 1 && whole(F::pp_sw, k) == 2;
      const double y = real(F::y, k), top = real(F::pp_top_lv, k);
      for (const auto& [low, high] : tides_)
        pt.tide_in_fill = pt.tide_in_fill || (high > y && low <= top);
      // The fill weighs with γ where a tide leaves a part of it above the water: at or below the
      // study plane, or cutting it with the height above converted.
      for (const auto& [low, high] : tides_)
        dry[k] = dry[k] || (pt.formula && (low <= y || (low <= top && whole(F::pp_fp_conv) == 0)));
    }
    bool fp_conv = false;
    for (const Point& pt : points)
      fp_conv = fp_conv || (pt.formula && pt.tide_in_fill);
    // A passive resistance computed at some point, which the bearing capacity may take in: given
    // at every point counted (method 2), or from the fill of a point that computes it.
    bool passive = pp_mode == 2 && knt_cnt > 0;
    for (const Point& pt : points)
      passive = passive || pt.formula;
    for (const auto& p : places.places()) {
      const Point& pt = points[p.ix[0]];
      const int l = p.ix[1];
      bool used = false;
      const char* unread = nullptr;
      switch (p.id) {
      // The point's number names it in the relations' messages, and its flags of related blocks
      // say which they are without their count.
      case F::no:
      case F::rel_blk_cnt:
        unread = "read by no calculation: the point's number and the count of its flags";
        break;
      case F::pp_mode:
        used = true;
        break;
      case F::pp_shiji_sw:
        used = passive;
        break;
      // Whether the part of a passive fill above the tide is converted by γ/γ': where a tide
      // cuts a fill that is computed.
      case F::pp_fp_conv:
        used = fp_conv;
        break;
      case F::x:
      case F::y:
      case F::mu:
      case F::rel_blk:
      case F::ap_cnt:
      case F::incl:
      case F::pp_sw:
        used = pt.in;
        break;
      // A layer's liquefaction flag, where the liquefaction's earth pressure is on in a seismic
      // case: of the layers between the action points, as the single layer holds its own.
      case F::lyr_liq:
        used = pt.in && haimen_sw == 2 && l < pt.ap - 1 && liquefaction_;
        break;
      case F::ap_x:
      case F::ap_y:
        used = pt.in && l < pt.ap;
        break;
      case F::spare:
      case F::pp_spare1:
      case F::pp_spare2:
      case F::pp_spare3:
        used = false;
        break;
      // The layers between the action points, unless the single layer replaces them.
      case F::lyr_phi:
      case F::lyr_delta:
      case F::lyr_gamma:
        used = pt.in && haimen_sw == 2 && l < pt.ap - 1;
        break;
      case F::pp_val:
      case F::pp_val_mr:
        used = pt.in && pp_mode == 2;
        break;
      case F::pp_gamma:
        used = pt.formula && dry[p.ix[0]];
        break;
      case F::pp_top_lv:
      case F::pp_base_w:
      case F::pp_top_w:
      case F::pp_gamma_w:
      case F::pp_phi:
      case F::pp_delta:
        used = pt.formula;
        break;
      // θ = atan(k') in the seismic states only.
      case F::pp_kd:
        used = pt.formula && seismic_on_;
        break;
      }
      const lay::Field field = lay::field(p.id);
      put(f, p.line, p.position, field.kind, used, qlv_test::element_name(field, p.ix));
      if (unread)
        out_.fields[{f, p.line, p.position}].unread = unread;
      if (p.id == F::pp_kd)
        out_.fields[{f, p.line, p.position}].role = "the passive fill's own";
    }
    for (int k = 0; k < lay::kKntPoints; ++k) {
      const Point& pt = points[k];
      if (pt.in) {
        stack_at(Stack::study_point_x, k, 0, at(F::x, k));
        stack_at(Stack::crown, 0, 0, at(F::y, k));
      }
      if (pt.in && knt_cnt >= 2)
        stack_at(Stack::study_points, 0, 0, at(F::y, k));
      // The weight stage weighs the blocks of every study point it counts.
      for (int slot = 0; slot < 20 && k < knt_cnt; ++slot)
        related_[slot] = related_[slot] || (kinds_[slot] >= 0 && whole(F::rel_blk, k, slot) == 1);
      for (int slot = 0; slot < 20 && pt.in; ++slot)
        if (kinds_[slot] >= 0 && whole(F::rel_blk, k, slot) == 1) {
          stack_at(Stack::study_plane, k, slot, at(F::y, k));
          for (const FieldKey& key : block_levels_[slot])
            stack(Stack::study_plane, k, slot, std::get<0>(key).c_str(), std::get<1>(key),
                  std::get<2>(key));
        }
      for (int a = 0; pt.in && a < pt.ap; ++a) {
        stack_at(Stack::action_points, k, 0, at(F::ap_x, k, a));
        stack_at(Stack::action_points, k, 0, at(F::ap_y, k, a));
      }
      // A layer between two action points whose bottom lies below the water level takes k'.
      for (int a = 1; pt.in && a < pt.ap; ++a) {
        const double top = real(F::ap_y, k, a - 1), bottom = real(F::ap_y, k, a);
        for (double rwl : given_k_rwl_)
          if (top - bottom >= 0.0001 && bottom <= rwl - 0.0001)
            if (std::get<1>(kh_given_) > 0)
              out_.fields[kh_given_].used = true;
      }
      // The lowest embankment layer reaches down to the first action point.
      if (pt.in && pt.ap > 0 && embankment_)
        stack_at(Stack::embankment_layers, 0, 0, at(F::ap_y, k, 0));
      if (pt.formula) {
        stack_at(Stack::passive_fill, k, 0, at(F::pp_top_lv, k));
        stack_at(Stack::passive_fill, k, 0, at(F::y, k));
        stack_at(Stack::passive_fill, k, 0, at(F::pp_base_w, k)); // its base and top widths
        stack_at(Stack::passive_fill, k, 0, at(F::pp_top_w, k));
      }
    }
  }

  // VNQDAP.CAL, in the form the conditions file's switch gives: every field of its statement.
  void earth_pressures(const std::string& bytes, int form) {
    qlv_test::LayoutPlaces<lay::DapField> places(plat::split_lines(bytes));
    lay::walk_dap(places, form);
    for (const auto& p : places.places()) {
      const lay::Field field = lay::field(p.id);
      // the single 0 of a file without tables is no value
      put("VNQDAP.CAL", p.line, p.position, field.kind, p.id != lay::DapField::none,
          qlv_test::element_name(field, p.ix));
    }
  }

  // The slope-stability export's switches where a study point counts an L-shaped block.
  void exports_in_use() {
    for (int slot = 0; slot < 20; ++slot)
      if (related_[slot] && kinds_[slot] == 5)
        for (const FieldKey& key : {export_kl2_, export_kei_})
          if (std::get<1>(key) > 0)
            out_.fields[key].used = true;
  }

  // The weights' factors of the conditions file where the wall holds their material: the class
  // of each related block's body and of its fill layers (caisson, cellular, L-shaped), and Sand in
  // the overturning columns where the pull-out check of a related cellular block's fill takes it;
  // the blocks' division where the weight divides a related polygon.
  void weights_in_use() {
    // The classes themselves: the partial-factor method weighs each piece of a related block by
    // its class's factor, the block's own and each fill layer's in use; nothing else reads them.
    for (int slot = 0; slot < 20; ++slot) {
      const bool read = partial_ && related_[slot];
      const auto body = out_.fields.find(key_of(F::psf, {slot}));
      if (body != out_.fields.end())
        body->second.used = body->second.used && read;
      const int kind = kinds_[slot];
      if (kind != 2 && kind != 3 && kind != 5)
        continue;
      for (int j = 0; j < 8; ++j) {
        const auto f =
            out_.fields.find(key_of(kind == 5 ? F::lbk_lyr_psf : F::ksn_lyr_psf, {slot, j}));
        if (f != out_.fields.end())
          f->second.used = f->second.used && read && j < fill_cnt_[slot];
      }
    }
    bool present[4] = {}, pull_out = false, divided = false;
    for (int slot = 0; slot < 20; ++slot) {
      if (!related_[slot])
        continue;
      const int kind = kinds_[slot];
      divided = divided || kind == lay::blk_kind::polygon;
      std::vector<int> cls = {body_cls_[slot]};
      if (kind == 2 || kind == 3 || kind == 5)
        for (int j = 0; j < std::clamp(fill_cnt_[slot], 0, 8); ++j)
          cls.push_back(fill_cls_[slot][j]);
      for (int c : cls)
        if (c >= 0 && c < 4)
          present[c] = true;
      pull_out = pull_out || (kind == 3 && snaka_);
    }
    for (int m = 0; m < 4; ++m)
      for (int p = 1; p < lay::kJknPsfCases; ++p) {
        const auto f = out_.fields.find(psf_weight_[m][p]);
        if (f != out_.fields.end())
          f->second.used =
              f->second.used && (present[m] || (m == 2 && (p - 1) % 4 == 1 && pull_out));
      }
    if (const auto f = out_.fields.find(blk_div_dir_); f != out_.fields.end())
      f->second.used = f->second.used && divided;
  }

private:
  FieldKinds& out_;
  std::vector<LevelStack>& stacks_;
  std::optional<qlv_test::LayoutPlaces<F>> blk_; // the block file's places
  const Lines* blk_lines_ = nullptr;
  std::vector<FieldKey> block_levels_[20]; // the levels of each slot's block
  int kinds_[20] = {};
  int body_cls_[20] = {};    // the weight class of each slot's block
  int fill_cls_[20][8] = {}; // and of its fill layers
  int fill_cnt_[20] = {};    // the fill layers of a caisson, cellular or L-shaped block
  bool related_[20] = {};    // a study point counts the block
  FieldKey psf_weight_[4][lay::kJknPsfCases]; // the full form's factors of the weights
  FieldKey kh_given_;                         // the given k'
  FieldKey export_kl2_, export_kei_;          // the slope-stability export's switches
  FieldKey blk_div_dir_;                      // the blocks' division
  bool snaka_ = false;                        // the pull-out check switched on
  bool partial_ = false;                      // the partial-factor method
  bool embankment_ = false;                   // the embankment switched on
  bool seismic_on_ = false;                   // a seismic case computed
  bool liquefaction_ = false; // the liquefaction's earth pressure in a computed seismic case
  // The computed tides, each a span: a tide row's level, the trial's L.W.L. to H.W.L.
  std::vector<std::pair<double, double>> tides_;
  // The residual water levels of the seismic cases where k' is given: a layer of a study point
  // whose bottom lies below one takes the given k' in place of kh.
  std::vector<double> given_k_rwl_;
};

} // namespace

namespace {

void build(const std::map<std::string, std::string>& files, FieldKinds& out,
           std::vector<LevelStack>& stacks) {
  Builder b(out, stacks);
  const JknItems jkn(files.at("VNQJKN.CAL"));
  b.conditions(jkn);
  b.blocks(Lines(files.at("VNQBLK.CAL")));
  b.study_points(files.at("VNQKNT.CAL"), std::clamp(jkn.whole(J::KntCnt), 0, lay::kJknPoints),
                 jkn.whole(J::HaimenSw));
  b.earth_pressures(files.at("VNQDAP.CAL"), jkn.whole(J::DoatsuInput));
  b.weights_in_use();
  b.exports_in_use();
}

} // namespace

bool same_places(const FieldKinds& a, const FieldKinds& b) {
  if (a.fields.size() != b.fields.size())
    return false;
  for (auto i = a.fields.begin(), j = b.fields.begin(); i != a.fields.end(); ++i, ++j)
    if (i->first != j->first || i->second.name != j->second.name)
      return false;
  return true;
}

namespace {

// The field a statement puts at (line, position) of a file's bytes; empty where it puts none.
template <class F, class Walk>
std::string field_at(const std::string& bytes, int line, int position, Walk walk) {
  qlv_test::LayoutPlaces<F> places(plat::split_lines(bytes));
  walk(places);
  for (const auto& p : places.places())
    if (p.line == line && p.position == position)
      return qlv_test::element_name(lay::field(p.id), p.ix);
  return "";
}

} // namespace

std::string layout_field(const std::map<std::string, std::string>& files, const FieldKey& key) {
  const auto& [file, line, position] = key;
  const std::string& bytes = files.at(file);
  if (file == "VNQJKN.CAL") {
    const JknItems items(bytes);
    for (const JknItems::Place& p : items.places())
      if (p.line == line && p.position == position)
        return jkn_element_name(p.id, p.ix);
    return "";
  }
  if (file == "VNQBLK.CAL") {
    // The block file's fields, arrays where some element of theirs in this file has an index.
    qlv_test::LayoutPlaces<F> places(plat::split_lines(bytes));
    lay::walk_blk(places);
    std::set<F> arrays;
    for (const auto& p : places.places())
      if (p.ix != lay::Ix{})
        arrays.insert(p.id);
    for (const auto& p : places.places())
      if (p.line == line && p.position == position)
        return indexed_name(lay::field(p.id).name, p.ix, arrays.count(p.id) > 0);
    return "";
  }
  if (file == "VNQKNT.CAL")
    return field_at<lay::KntField>(bytes, line, position, [](auto& v) { lay::walk_knt(v); });
  if (file == "VNQDAP.CAL") {
    const int form = JknItems(files.at("VNQJKN.CAL")).whole(J::DoatsuInput);
    return field_at<lay::DapField>(bytes, line, position,
                                   [form](auto& v) { lay::walk_dap(v, form); });
  }
  return "";
}

std::map<FieldKey, std::string> layout_fields(const std::map<std::string, std::string>& files) {
  std::map<FieldKey, std::string> out;
  auto add = [&](const char* file, const auto& places) {
    for (const auto& p : places)
      if (p.position > 0)
        out[{file, p.line, p.position}] = lay::field(p.id).name;
  };
  const JknItems jkn(files.at("VNQJKN.CAL"));
  add("VNQJKN.CAL", jkn.places());
  qlv_test::LayoutPlaces<F> blk(plat::split_lines(files.at("VNQBLK.CAL")));
  lay::walk_blk(blk);
  add("VNQBLK.CAL", blk.places());
  qlv_test::LayoutPlaces<lay::KntField> knt(plat::split_lines(files.at("VNQKNT.CAL")));
  lay::walk_knt(knt);
  add("VNQKNT.CAL", knt.places());
  qlv_test::LayoutPlaces<lay::DapField> dap(plat::split_lines(files.at("VNQDAP.CAL")));
  lay::walk_dap(dap, jkn.whole(J::DoatsuInput));
  add("VNQDAP.CAL", dap.places());
  return out;
}

FieldKinds field_kinds(const std::map<std::string, std::string>& files) {
  FieldKinds out;
  std::vector<LevelStack> stacks;
  build(files, out, stacks);
  return out;
}

std::vector<LevelStack> level_stacks(const std::map<std::string, std::string>& files) {
  FieldKinds kinds;
  std::vector<LevelStack> out;
  build(files, kinds, out);
  return out;
}

} // namespace input_layout
