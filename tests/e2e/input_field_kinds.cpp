// The kind of every numeric field of the four calculation-input files, written from the file
// layouts and the meanings of their variables (not from the readers), with the record or switch
// that puts each field to work; and the stacks of levels that the walks break.
#include <algorithm>
#include <optional>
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

// The anchors of the conditions file's variable part: the counts read from the file, the lines
// where the conditions fixture lays them out for those counts.
struct JknAnchors {
  int nm = 0, ns = 0, a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, h = 0;
  int jb_cnt = 0, knt_cnt = 0;
  int gai_cnt[9] = {};
  int fai_cnt[5] = {};
};

// The counts of the conditions file's variable groups, each read where the layout for the counts
// before it puts it.
qlv_test::JknCounts counts_of(const Lines& j) {
  using qlv_test::JknFixture;
  using qlv_test::JknMark;
  qlv_test::JknCounts n;
  const int jb_cnt = std::clamp(j.i(18), 0, 5);
  n.moritsuchi_lay = j.i(219);
  n.snaka_lay = j.i(JknFixture(n).at(JknMark::A, 158), 3);
  n.fai.assign(jb_cnt, 0);
  for (int s = 0; s < jb_cnt; ++s)
    n.fai[s] = j.i(JknFixture(n).fai_line(s));
  const int gai_line = JknFixture(n).at(JknMark::C, 24);
  for (int k = 0; k < 9; ++k)
    n.gai[k] = j.i(gai_line, k + 1);
  return n;
}

JknAnchors anchors(const Lines& j) {
  using qlv_test::JknFixture;
  using qlv_test::JknMark;
  JknAnchors x;
  x.jb_cnt = std::clamp(j.i(18), 0, 5);
  x.knt_cnt = std::clamp(j.i(20), 0, 15);
  const qlv_test::JknCounts n = counts_of(j);
  x.nm = n.moritsuchi_lay;
  x.ns = n.snaka_lay;
  for (int s = 0; s < x.jb_cnt; ++s)
    x.fai_cnt[s] = n.fai[s];
  for (int k = 0; k < 9; ++k)
    x.gai_cnt[k] = n.gai[k];
  const JknFixture f(n);
  x.a = f.at(JknMark::A);
  x.b = f.at(JknMark::B);
  x.c = f.at(JknMark::C);
  x.d = f.at(JknMark::D);
  x.e = f.at(JknMark::E);
  x.f = f.at(JknMark::F);
  x.h = f.at(JknMark::H);
  return x;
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

Factors factors(const Lines& j, const JknAnchors& x) {
  Factors u;
  for (int t = 0; t < 3; ++t)
    for (int s = 0; s < 3; ++s)
      u.state_on[s] = u.state_on[s] || j.i(x.a + 141 + t, s + 1) == 1;
  const int kijun = j.i(6), method = j.i(x.c);
  u.partial = method == 1;
  bool ground[7] = {};
  for (int s = 0; s < x.jb_cnt; ++s)
    if (const int t = j.i(42 + 8 * s); t >= 1 && t <= 6)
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
    out_.fields[{file, line, position}] = {kind, used, name, false, {}};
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

  // VNQJKN.CAL.
  void conditions(const Lines& j) {
    const char* f = "VNQJKN.CAL";
    const JknAnchors x = anchors(j);
    const int haimen_sw = j.i(12), moritsuchi_sw = j.i(218);
    const int a = x.a, b = x.b, c = x.c, d = x.d, e = x.e, ff = x.f, h = x.h;
    bool tide_on[3] = {}, wave_on[3] = {}, seismic_on = false;
    for (int t = 0; t < 3; ++t)
      for (int s = 0; s < 3; ++s) {
        const bool on = j.i(a + 141 + t, s + 1) == 1;
        tide_on[t] = tide_on[t] || on;
        wave_on[t] = wave_on[t] || (s == 2 && on);
        seismic_on = seismic_on || (s == 1 && on);
      }
    seismic_on_ = seismic_on;
    for (int t = 0; t < 3; ++t)
      if (j.i(10) == 1 && j.i(a + 141 + t, 2) == 1)
        given_k_rwl_.push_back(j.d(a + 145, t + 1));
    const bool hiki_on = j.i(124) == 1;
    int type[5] = {}, phi_formula[5] = {};
    for (int s = 0; s < 5; ++s) {
      type[s] = j.i(42 + 8 * s);
      phi_formula[s] = j.i(42 + 8 * s + 5, 6);
    }
    const Factors fac = factors(j, x);

    put(f, 1, 1, K::code, true, "data version");
    text(f, 2);
    run(f, 3, 1, 3, K::other, false, "JknDate");
    run(f, 4, 1, 3, K::other, false, "JknTime");
    text(f, 5);
    put(f, 6, 1, K::code, true, "Kijun");
    put(f, 7, 1, K::code, true, "JknSeismicOn");
    // The legacy tide levels: copies of H.W.L., L.W.L. and the residual water level at L.W.L.
    put(f, 8, 1, K::level, tide_on[1], "JknTideOld(0) H.W.L.");
    put(f, 8, 2, K::level, tide_on[0], "JknTideOld(1) L.W.L.");
    put(f, 8, 3, K::level, tide_on[0], "JknTideOld(2) R.W.L. at L.W.L.");
    run(f, 8, 4, 8, K::other, false, "JknTideOld, no meaning");
    stack(Stack::tide_row, 1, 0, f, 8, 1);
    stack(Stack::tide_row, 0, 0, f, 8, 2);
    stack(Stack::tide_row, 0, 0, f, 8, 3);
    put(f, 9, 1, K::other, false, "JknSpare1");
    put(f, 10, 1, K::code, true, "MikakeKhSw");
    // The seismic states alone take them; the given k' only where study_points finds a layer
    // below the residual water level of a seismic case.
    role(f, 11, 1, 1, K::seismic, seismic_on, "JknKh(0)", "earth pressure");
    role(f, 11, 2, 2, K::seismic, false, "JknKh(1)", "apparent k' given");
    role(f, 11, 3, 3, K::seismic, seismic_on, "JknKh(2)", "inertia force");
    run(f, 11, 4, 8, K::other, false, "JknKh, no meaning");
    put(f, 12, 1, K::code, true, "HaimenSw");
    put(f, 13, 1, K::other, false, "constant");
    put(f, 14, 1, K::code, true, "Kl2SurSw");
    put(f, 15, 1, K::unit_weight, true, "GammaW");
    alone(f, 15, 1);
    put(f, 16, 1, K::other, false, "constant");
    put(f, 17, 1, K::other, false, "constant");
    put(f, 18, 1, K::count, true, "JbCnt");
    put(f, 19, 1, K::count, true, "BlkCnt");
    put(f, 20, 1, K::count, true, "KntCnt");
    run(f, 21, 1, 2, K::count, true, "GaiCnt(0..1)");
    required(f, 22, "SfSlide", fac.sf_slide);
    required(f, 23, "SfTurn", fac.sf_turn);
    required(f, 24, "SfSand", fac.sf_sand);
    run(f, 25, 1, 2, K::pressure, true, "SfToeQa");
    required(f, 26, "SfHensin", fac.sf_hensin);
    run(f, 27, 1, 4, K::x_position, true, "JskajyuX1, short form");
    run(f, 28, 1, 4, K::x_position, true, "JskajyuX2, short form");
    for (int r = 0; r < 4; ++r) {
      stack(Stack::surcharge_row, r, 0, f, 27, r + 1);
      stack(Stack::surcharge_row, r, 0, f, 28, r + 1);
    }
    run(f, 29, 1, 4, K::pressure, true, "JskajyuQ, short form");
    run(f, 30, 1, 4, K::pressure, true, "JskajyuQ, short form");
    put(f, 31, 1, K::angle, true, "HaimenBeta");
    // Element 0 of the single layer's arrays is the value; 1..15 have no meaning.
    auto single_at = [&](int line, K kind, const std::string& name) {
      array(f, line, 8, 16, K::other, false, name + ", no meaning");
      put(f, line, 1, kind, haimen_sw == 1, name + "(0)");
    };
    single_at(32, K::angle, "HaimenPhi");
    single_at(34, K::angle, "HaimenDelta(,0)");
    single_at(36, K::angle, "HaimenDelta(,1)");
    single_at(38, K::unit_weight, "HaimenGamma(,0) wet");
    single_at(40, K::unit_weight, "HaimenGamma(,1) submerged");
    for (int s = 0; s < 5; ++s) {
      const int at = 42 + 8 * s;
      const bool in = s < x.jb_cnt;
      const std::string sec = "JbRec(" + std::to_string(s) + ").";
      put(f, at, 1, K::code, true, sec + "Type");
      // Each unit weight where the section's bearing check reads it.
      for (int pair = 0; pair < 2; ++pair)
        for (int state = 0; state < 2; ++state)
          put(f, at + 1 + pair, state + 1, K::unit_weight,
              in && input_layout::ground_gamma_read(type[s], pair, state, j.d(e + 8, s + 1)),
              sec + (pair == 0 ? "GammaA" : "GammaB") + "(" + std::to_string(state) + ")");
      // The depths the bearing formula of each ground type takes: the sand's mound and depth
      // (DS1, DS2) for sandy ground and SCP, the clay's (DN1, DN2) for clay, all four for sand
      // over clay or SCP, the mound alone for rock.
      static constexpr bool kDepthTaken[7][4] = {{},
                                                 {true, true, false, false},
                                                 {true, true, true, true},
                                                 {false, false, true, true},
                                                 {true, true, true, true},
                                                 {true, true, false, false},
                                                 {true, false, false, false}};
      static const char* const kDepthNames[] = {"Ds(0) mound", "Ds(1)", "Dn(0) mound", "Dn(1)"};
      for (int d = 0; d < 4; ++d) {
        const bool taken = in && type[s] >= 1 && type[s] <= 6 && kDepthTaken[type[s]][d];
        put(f, at + 3 + d / 2, d % 2 + 1, d % 2 == 0 ? K::thickness : K::depth, taken,
            sec + kDepthNames[d]);
        if (taken)
          stack(Stack::ground_depth, s, d, f, at + 3 + d / 2, d % 2 + 1);
      }
      // The sandy formula takes β: sand alone, or sand over clay or over SCP.
      role(f, at + 5, 1, 1, K::factor, in && (type[s] == 1 || type[s] == 2 || type[s] == 4),
           sec + "Beta", kBeta);
      run(f, at + 5, 2, 3, K::coefficient, in, sec + "Nr, Nq");
      put(f, at + 5, 4, K::angle, in, sec + "Phi");
      put(f, at + 5, 5, K::other, in, sec + "NAvg (N value)");
      put(f, at + 5, 6, K::code, in, sec + "PhiFormula");
      // k is the increase of the cohesion with depth (kN/m² per m), not a unit weight.
      put(f, at + 6, 1, K::coefficient, in, sec + "ClayK");
      put(f, at + 6, 2, K::pressure, in, sec + "ClayC");
      put(f, at + 7, 1, K::coefficient, in, sec + "ScpAlpha");
      put(f, at + 7, 2, K::angle, in, sec + "ScpPhi");
      put(f, at + 7, 3, K::unit_weight, in && (type[s] == 4 || type[s] == 5), sec + "ScpGamma");
      alone(f, at + 7, 3);
      run(f, at + 7, 4, 5, K::coefficient, in, sec + "ScpNr, ScpNq");
      put(f, at + 7, 6, K::coefficient, in, sec + "ScpK");
      put(f, at + 7, 7, K::pressure, in, sec + "ScpC");
    }
    // The other forces: every copy of a row, in use below the case's count.
    auto force = [&](int line, int r, int case_j) {
      const bool in = r < x.gai_cnt[case_j];
      const std::string n = "GaiDat(" + std::to_string(r) + "," + std::to_string(case_j) + ").";
      text(f, line);
      put(f, line + 1, 1, K::force, in, n + "V");
      put(f, line + 1, 2, K::force, in, n + "H");
      put(f, line + 1, 3, K::x_position, in, n + "X");
      put(f, line + 1, 4, K::level, in, n + "Y");
      stack(Stack::force_point, case_j, r, f, line + 1, 3);
      stack(Stack::force_point, case_j, r, f, line + 1, 4);
    };
    for (int cj = 0; cj < 2; ++cj)
      for (int r = 0; r < 3; ++r)
        force(82 + 6 * cj + 2 * r, r, cj);
    put(f, 94, 1, K::count, true, "MoritsuchiCnt");
    for (int k = 0; k < 16; ++k) {
      const bool in = moritsuchi_sw == 1 && k < j.i(94);
      put(f, 95 + k / 8, k % 8 + 1, K::x_position, in, "MoritsuchiX(" + std::to_string(k) + ")");
      if (in)
        stack(Stack::embankment_points, 0, 0, f, 95 + k / 8, k % 8 + 1);
      put(f, 97 + k / 8, k % 8 + 1, K::level, in, "MoritsuchiY(" + std::to_string(k) + ")");
      if (in)
        stack(Stack::embankment_levels, 0, 0, f, 97 + k / 8, k % 8 + 1);
    }
    array(f, 99, 8, 32, K::other, false, "MoritsuchiSpare");
    run(f, 103, 1, 2, K::count, true, "SpCnt");
    // The construction points of the dimension lines serve the drawing alone.
    array(f, 104, 10, 100, K::length, false, "SpX");
    array(f, 114, 10, 100, K::level, false, "SpY");
    put(f, 124, 1, K::code, true, "JknHikiOn");
    put(f, 125, 1, K::code, true, "WaveFormula");
    run(f, 126, 1, 4, K::code, true, "HikiOldTideSw");
    // Legacy receding-wave tides, carried for the check list's switches only.
    run(f, 127, 1, 4, K::level, false, "HikiOldTideLv");
    for (int l = 128; l <= 131; ++l)
      text(f, l);
    run(f, 132, 1, 4, K::other, false, "HikiOldVal");
    put(f, 133, 1, K::other, false, "HikiOldCoef");
    put(f, 134, 1, K::other, false, "HikiOldSw");
    for (int l = 135; l <= 138; ++l)
      text(f, l);
    run(f, 139, 1, 4, K::code, true, "WaveLenSw");
    run(f, 140, 1, 4, K::code, true, "UpliftOff");
    run(f, 141, 1, 4, K::code, true, "ZansuiOff");
    for (int t = 0; t < 4; ++t) {
      const bool in = t < 3 && hiki_on && wave_on[t];
      const std::string n = "(" + std::to_string(t) + ")";
      put(f, 142, t + 1, K::length, in, "WaveHd" + n);
      // The period gives the wave length where the length is not given (line 139).
      const bool given_l = j.i(139, t + 1) != 0;
      put(f, 143, t + 1, K::other, in && !given_l, "WaveT" + n + " (period)");
      put(f, 144, t + 1, K::length, in && given_l, "WaveL" + n);
      put(f, 145, t + 1, K::level, in, "WaveZa" + n);
      put(f, 146, t + 1, K::level, in, "WaveZb" + n);
      for (int l = 142; l <= 146 && t < 3; ++l)
        stack(Stack::wave, t, 0, f, l, t + 1);
    }
    bool any_wave = false;
    for (bool w : wave_on)
      any_wave = any_wave || w;
    // The toe points carry the negative uplift of a receding-wave case that considers it (line
    // 140): its width and arm come from their x, their y serves the figure alone.
    bool uplift_on = false;
    for (int t = 0; t < 3; ++t)
      uplift_on = uplift_on || (wave_on[t] && j.i(140, t + 1) == 0);
    for (int k = 0; k < 15; ++k) {
      const bool in = k < x.knt_cnt && hiki_on && uplift_on;
      const std::string n = "KntToe(" + std::to_string(k) + ").";
      put(f, 147 + k, 1, K::x_position, in, n + "X(0)");
      put(f, 147 + k, 2, K::level, false, n + "Y(0)");
      put(f, 147 + k, 3, K::x_position, in, n + "X(1)");
      put(f, 147 + k, 4, K::level, false, n + "Y(1)");
      if (in) {
        stack(Stack::uplift_toes, k, 0, f, 147 + k, 1);
        stack(Stack::uplift_toes, k, 0, f, 147 + k, 3);
      }
    }
    for (int s = 0; s < 5; ++s)
      for (int state = 0; state < 2; ++state)
        put(f, 162 + s, state + 1, K::unit_weight,
            s < x.jb_cnt && input_layout::ground_gamma_read(type[s], 2, state, j.d(e + 8, s + 1)),
            "JbRec.GammaC(" + std::to_string(state) + ")");
    put(f, 167, 1, K::code, true, "DosuiSw");
    required(f, 168, "SfClay", fac.sf_clay);
    required(f, 169, "SfScpSand", fac.sf_scp);
    single_at(170, K::unit_weight, "HaimenGamma(,2) saturated");
    put(f, 172, 1, K::count, true, "GaiCnt(2) of the first tables");
    for (int r = 0; r < 3; ++r)
      force(173 + 2 * r, r, 2);
    put(f, 179, 1, K::code, true, "DosuiGroundSw");
    put(f, 179, 2, K::level, j.i(179) == 1 && j.i(167) == 1 && seismic_on, "DosuiGroundLv");
    stack(Stack::water_level, 0, 0, f, 179, 2);
    for (int l = 180; l <= 182; ++l)
      run(f, l, 1, 3, K::pressure, true, "JskajyuQ, short form");
    put(f, 183, 1, K::other, false, "JknSpare2");
    put(f, 184, 1, K::level, j.i(a + 5) == 1, "JknTopLv");
    stack(Stack::crown, 0, 0, f, 184, 1);
    for (int s = 0; s < 5; ++s) {
      const bool in = s < x.jb_cnt;
      const bool clay = in && (type[s] == 2 || type[s] == 3),
                 scp = in && (type[s] == 4 || type[s] == 5);
      put(f, 185, s + 1, K::level, clay, "JbRec.ClayCLv");
      put(f, 186, s + 1, K::level, scp, "JbRec.ScpCLv");
      if (clay || scp)
        stack(Stack::cohesion_level, s, 0, f, clay ? 185 : 186, s + 1);
    }
    run(f, 187, 1, 3, K::count, true, "SpCnt(2..4)");
    array(f, 188, 10, 150, K::length, false, "SpX(2..4)");
    array(f, 203, 10, 150, K::level, false, "SpY(2..4)");
    put(f, 218, 1, K::code, true, "MoritsuchiSw");
    put(f, 219, 1, K::count, true, "MoritsuchiLayCnt");
    embankment_ = moritsuchi_sw == 1;
    for (int k = 0; k < x.nm; ++k) {
      const bool in = moritsuchi_sw == 1;
      const std::string n = "(" + std::to_string(k) + ")";
      put(f, 220 + k, 1, K::level, in, "MoritsuchiLayTop" + n);
      if (in)
        stack(Stack::embankment_layers, 0, 0, f, 220 + k, 1);
      put(f, 220 + k, 2, K::unit_weight, in, "MoritsuchiLayGamma" + n);
      put(f, 220 + k, 3, K::unit_weight, in, "MoritsuchiLayGammaW" + n);
    }
    run(f, a, 1, 5, K::code, true, "earth-pressure switches");
    run(f, a + 1, 1, 5, K::code, true, "reaction and rule switches");
    put(f, a + 1, 6, K::count, true, "HikiRwlDigits");
    put(f, a + 1, 7, K::code, true, "PuRule");
    run(f, a + 2, 1, 4, K::code, true, "JknPtnOld");
    run(f, a + 3, 1, 2, K::code, true, "JskajyuBearingSw, JskajyuStabSw");
    put(f, a + 4, 1, K::code, true, "DoatsuInput");
    put(f, a + 5, 1, K::code, true, "JknTopSw");
    put(f, a + 6, 1, K::code, true, "TideTrialSw");
    put(f, a + 6, 2, K::length, j.i(a + 6) == 1, "TideTrialPitch");
    stack(Stack::tide_trial, 0, 0, f, a + 6, 2);
    stack(Stack::tide_trial, 0, 0, f, a + 144, 1);
    stack(Stack::tide_trial, 0, 0, f, a + 144, 2);
    put(f, a + 7, 1, K::code, true, "KntNameSw");
    run(f, a + 8, 1, 5, K::count, true, "GaiCnt(0..4)");
    for (int cj = 0; cj < 5; ++cj)
      for (int r = 0; r < 10; ++r)
        force(a + 9 + 20 * cj + 2 * r, r, cj);
    put(f, a + 109, 1, K::code, true, "MoritsuchiAngleSw");
    for (int s = 0; s < 5; ++s) {
      // The mound and excavation widths: the fishing-port standard's bearing check of a sandy or
      // clay section, where its switch asks for the shoulder-width judgement.
      const bool in =
          s < x.jb_cnt && j.i(6) == 2 && j.i(a + 110 + s) != 0 && (type[s] == 1 || type[s] == 3);
      put(f, a + 110 + s, 1, K::code, true, "JbRec.FpBearingSw");
      run(f, a + 110 + s, 2, 5, K::width, in, "JbRec.MoundL1, S1, L2, S2");
      run(f, a + 115 + s, 1, 4, K::width, in, "JbRec.ExcTl1, Ts1, Tl2, Ts2");
      put(f, a + 115 + s, 5, K::code, true, "JbRec.NqGammaSw");
      for (int w = 0; w < 8 && in; ++w)
        stack(Stack::fp_width, s, w, f, a + 110 + s + 5 * (w / 4), w % 4 + (w < 4 ? 2 : 1));
    }
    put(f, a + 120, 1, K::code, true, "MarumeRuleSw");
    put(f, a + 121, 1, K::code, true, "PsfMethod");
    static const char* const kShortRows[] = {"friction (μ)",
                                             "earth pressure (PH)",
                                             "earth pressure (PV)",
                                             "surcharge",
                                             "residual water level",
                                             "residual water level",
                                             "residual water level",
                                             "residual water level",
                                             "weight",
                                             "weight",
                                             "weight",
                                             "structural analysis",
                                             "seismic coefficient",
                                             "surcharge inertia",
                                             "hydrodynamic pressure",
                                             "receding wave",
                                             "negative uplift"};
    // The full form read after it replaces every value of the short form.
    for (int l = a + 122; l <= a + 138; ++l)
      role(f, l, 1, 6, K::factor, true, "partial factor, short form",
           std::string(kNotJudged) + "the short form of " + kShortRows[l - a - 122] +
               ", replaced by the full form read after it");
    put(f, a + 139, 1, K::code, true, "BaseWidthSw");
    put(f, a + 139, 2, K::length, j.i(a + 139) == 1, "BaseWidth");
    run(f, a + 140, 1, 5, K::code, true, "JbRec.NrNqSw");
    for (int t = 0; t < 3; ++t)
      run(f, a + 141 + t, 1, 3, K::code, true, "CaseSw");
    for (int t = 0; t < 3; ++t) {
      put(f, a + 144, t + 1, K::level, tide_on[t], "CaseTide(" + std::to_string(t) + ")");
      put(f, a + 145, t + 1, K::level, tide_on[t], "CaseRwl(" + std::to_string(t) + ")");
      stack(Stack::tide_row, t, 0, f, a + 144, t + 1);
      stack(Stack::tide_row, t, 0, f, a + 145, t + 1);
      text(f, a + 146 + t);
    }
    auto surcharge = [&](int line, int r) {
      const std::string n = "(" + std::to_string(r) + ")";
      put(f, line, 1, K::x_position, true, "JskajyuX1" + n);
      put(f, line, 2, K::x_position, true, "JskajyuX2" + n);
      run(f, line, 3, 11, K::pressure, true, "JskajyuQ" + n);
      stack(Stack::surcharge_row, r, 0, f, line, 1);
      stack(Stack::surcharge_row, r, 0, f, line, 2);
    };
    for (int r = 0; r < 3; ++r)
      surcharge(a + 149 + r, r);
    run(f, a + 152, 1, 2, K::other, false, "constant");
    static const char* const kSlipRows[] = {
        "circular slip: surcharge", "circular slip: slice weight", "circular slip: tan φ'",
        "circular slip: c'", "circular slip: structural analysis"};
    for (int r = 0; r < 5; ++r)
      role(f, a + 153 + r, 1, 2, K::factor, true, "PsfSlip, short form",
           std::string(kNotJudged) + kSlipRows[r] + kSlipExport);
    put(f, a + 158, 1, K::coefficient, true, "SnakaK");
    put(f, a + 158, 2, K::coefficient, true, "SnakaF");
    put(f, a + 158, 3, K::count, true, "SnakaLayCnt");
    const bool snaka = j.i(e) == 1;
    for (int k = 0; k < x.ns; ++k) {
      const std::string n = "(" + std::to_string(k) + ")";
      put(f, a + 159 + k, 1, K::level, snaka, "SnakaTop" + n);
      put(f, a + 159 + k, 2, K::level, snaka, "SnakaBot" + n);
      stack(Stack::pull_out_rows, k, 0, f, a + 159 + k, 1);
      stack(Stack::pull_out_rows, k, 0, f, a + 159 + k, 2);
      put(f, a + 159 + k, 3, K::unit_weight, snaka, "SnakaGamma" + n);
      put(f, a + 159 + k, 4, K::unit_weight, snaka, "SnakaGammaW" + n);
    }
    put(f, b, 1, K::pressure, snaka, "SnakaQ");
    put(f, b + 1, 1, K::code, true, "JskajyuCaseSw");
    // The tables of φ from N values, one per ground section in use. The table gives the φ that
    // the sandy formula takes (sandy ground alone or over clay or SCP) by the overburden formula
    // 7, and the bearing report prints it then (and for a formula none of 1 to 6); its row 0 is
    // the top of the profile, with no layer above it.
    int line = b + 2;
    for (int s = 0; s < x.jb_cnt; ++s) {
      const std::string n = "JbRec(" + std::to_string(s) + ").";
      const bool sandy = (type[s] == 1 || type[s] == 2 || type[s] == 4) &&
                         (phi_formula[s] < 1 || phi_formula[s] > 6);
      put(f, line++, 1, K::count, true, n + "FaiCnt");
      for (int u = 0; u < x.fai_cnt[s]; ++u, ++line) {
        put(f, line, 1, K::level, sandy, n + "FaiLv");
        put(f, line, 2, K::other, true, n + "FaiN (N value)");
        put(f, line, 3, K::thickness, sandy && u > 0, n + "FaiThk");
        if (sandy && u > 0) {
          stack(Stack::fai_layer, s, u, f, line - 1, 1);
          stack(Stack::fai_layer, s, u, f, line, 1);
          stack(Stack::fai_layer, s, u, f, line, 3);
        }
        // The weights of the layers the bearing report prints the table with.
        put(f, line, 4, K::unit_weight, sandy, n + "FaiGamma");
        alone(f, line, 4);
        put(f, line, 5, K::pressure, true, n + "FaiPvo");
        put(f, line, 6, K::angle, true, n + "FaiPhi");
      }
      put(f, line, 1, K::code, true, n + "FaiGammaSw");
      put(f, line, 2, K::unit_weight, sandy && j.i(line) == 0, n + "FaiGammaAll");
      alone(f, line, 2);
      run(f, line++, 3, 4, K::other, true, n + "FaiNSum, FaiNAvg (N values)");
      run(f, line++, 1, 3, K::angle, true, n + "FaiPhiSum, FaiPhiAvg, FaiPhiUse");
    }
    put(f, c, 1, K::code, true, "PsfMethod");
    static const char* const kFullRows[] = {"friction (μ)",
                                            "earth pressure (PH)",
                                            "earth pressure (PV)",
                                            "residual water level",
                                            "residual water level",
                                            "residual water level",
                                            "residual water level",
                                            "weight",
                                            "weight",
                                            "weight",
                                            "weight",
                                            "structural analysis",
                                            "seismic coefficient",
                                            "hydrodynamic pressure",
                                            "surcharge inertia",
                                            "surcharge",
                                            "receding wave",
                                            "negative uplift"};
    psf_full_ = c + 1;
    snaka_ = j.i(e) == 1;
    for (int l = c + 1; l <= c + 18; ++l)
      for (int p = 0; p < 13; ++p)
        role(f, l, p + 1, p + 1, K::factor,
             fac.partial && (p == 0 || fac.state_on[(p - 1) / 4]) && column_read(l - c - 1, p),
             "partial factor (" + std::string(kFullRows[l - c - 1]) + ", case " +
                 std::to_string(p) + ")",
             partial_role(l - c - 1, p));
    for (int l = c + 19; l <= c + 23; ++l)
      role(f, l, 1, 3, K::factor, true, "PsfSlip",
           std::string(kNotJudged) + kSlipRows[l - c - 19] + kSlipExport);
    run(f, c + 24, 1, 9, K::count, true, "GaiCnt(0..8)");
    line = c + 25;
    for (int cj = 0; cj < 9; ++cj)
      for (int r = 0; r < x.gai_cnt[cj]; ++r, line += 2)
        force(line, r, cj);
    put(f, d, 1, K::code, true, "HaatsuLowSw");
    put(f, d, 2, K::level, j.i(d) == 1 && hiki_on && any_wave, "HaatsuLowLv");
    stack(Stack::water_level, 1, 0, f, d, 2);
    required(f, d + 1, "SfScpClay", fac.sf_scp);
    // γR of the sandy formula (sandy ground alone or over clay or SCP), and the clay's where the
    // port standard's clay formula multiplies by it (clay alone or under sand).
    bool sandy = false, clay = false;
    for (int s = 0; s < x.jb_cnt; ++s) {
      sandy = sandy || type[s] == 1 || type[s] == 2 || type[s] == 4;
      clay = clay || type[s] == 2 || type[s] == 3;
    }
    clay = clay && j.i(6) == 1;
    for (int p = 0; p < 6; ++p)
      role(f, d + 2, p + 1, p + 1, K::factor,
           fac.partial && fac.state_on[p % 3] && (p < 3 ? sandy : clay),
           std::string(p < 3 ? "PsfShallowSand(" : "PsfShallowClay(") + std::to_string(p % 3) + ")",
           kShallow);
    put(f, d + 3, 1, K::code, true, "SfAlso");
    line = d + 4;
    for (int cj = 0; cj < 9; ++cj)
      for (int r = 0; r < x.gai_cnt[cj]; ++r)
        run(f, line++, 1, 15, K::code, true, "GaiRec.Use");
    put(f, e, 1, K::code, true, "SnakaSw");
    put(f, e + 1, 1, K::code, true, "AnkaOn");
    const bool anka = j.i(e + 1) == 1;
    put(f, e + 2, 1, K::angle, anka, "AnkaAlpha");
    put(f, e + 2, 2, K::x_position, anka, "AnkaX");
    put(f, e + 2, 3, K::level, anka, "AnkaY");
    stack(Stack::anchor_head, 0, 0, f, e + 2, 2);
    stack(Stack::anchor_head, 0, 0, f, e + 2, 3);
    put(f, e + 2, 4, K::length, anka, "AnkaPitch");
    put(f, e + 2, 5, K::other, false, "AnkaSpare");
    surcharge(e + 3, 3);
    surcharge(e + 4, 4);
    put(f, e + 5, 1, K::code, true, "BlkDivDir");
    run(f, e + 6, 1, 2, K::pressure, anka, "AnkaTauA, AnkaTau");
    role(f, e + 6, 3, 5, K::factor, anka, "AnkaFs", kAnchorLength);
    run(f, e + 6, 6, 7, K::length, anka, "AnkaRound, AnkaLmin");
    run(f, e + 7, 1, 3, K::force, anka, "AnkaT");
    // The clay's overburden in the bearing check (sand over clay, clay) reads D3.
    for (int s = 0; s < 5; ++s) {
      const bool read = s < x.jb_cnt && (type[s] == 2 || type[s] == 3);
      put(f, e + 8, s + 1, K::thickness, read, "JbRec.D3(" + std::to_string(s) + ")");
      if (read)
        stack(Stack::forced_overburden, s, 0, f, e + 8, s + 1);
    }
    role(f, e + 9, 1, 1, K::factor, true, "DoatsuRed",
         std::string(kNotJudged) +
             "a reduction of the earth pressure, below 1 by its purpose (1.0: none)");
    line = e + 10;
    for (int cj = 0; cj < 9; ++cj) {
      put(f, line++, 1, K::count, true, "GaiCnt(" + std::to_string(cj) + ")");
      for (int r = 0; r < j.i(line - 1); ++r) {
        force(line, r, cj);
        role(f, line + 1, 5, 9, K::factor, true, "GaiRec.Psf",
             std::string(kNotJudged) +
                 "an other force's factor: the force may hold the wall or push it");
        run(f, line + 2, 1, 15, K::code, true, "GaiRec.Use");
        line += 3;
      }
    }
    run(f, ff, 1, 15, K::code, true, "KntAnkaSw");
    role(f, ff + 1, 1, 3, K::factor, anka, "AnkaTasFs", kAnchorLoad);
    line = ff + 2;
    for (int cj = 0; cj < 9; ++cj) {
      put(f, line++, 1, K::count, true, "GaiCnt(" + std::to_string(cj) + ")");
      for (int r = 0, n = j.i(line - 1); r < n; ++r, ++line) {
        put(f, line, 1, K::code, true, "GaiRec.MSw");
        run(f, line, 2, 3, K::force, true, "GaiRec.MV, MH");
      }
    }
    put(f, h, 1, K::code, true, "JknKhDigits");
    put(f, h + 1, 1, K::code, true, "TentoDSw");
    run(f, h + 2, 1, 5, K::pressure, true, "JbRec.RockQa");
    put(f, h + 3, 1, K::code, true, "DosuiRwlSw");
    put(f, h + 3, 2, K::unit_weight, j.i(h + 3) == 1, "DosuiRwlGamma");
    alone(f, h + 3, 2);
    run(f, h + 4, 1, 16, K::code, true, "HaimenLaySw");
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
      put_at(own, {slot}, own == F::zero ? K::other : K::code, in, n + "footing or shape type");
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
      put_at(F::centroid_x, {slot}, K::length, in, n + "centroid X");
      put_at(F::centroid_y, {slot}, K::level, in, n + "centroid Y");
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
      for (int i = 0; i < points[p]; ++i)
        run_at(F::shape_pt_a, {p, i}, 3, K::other, true, n + "PtA, PtB, PtC");
      const int ol = blk_->value(F::shape_ol_cnt, {p});
      put_at(F::shape_ol_cnt, {p}, K::count, true, n + "OlCnt");
      for (int i = 1; i <= ol; ++i)
        run_at(F::shape_ol_x, {p, i}, 2, K::length, true, n + "OlX, OlY");
      segs[p] = blk_->value(F::shape_seg_cnt, {p});
      put_at(F::shape_seg_cnt, {p}, K::count, true, n + "SegCnt");
      for (int i = 1; i <= segs[p]; ++i)
        run_at(F::shape_seg_from, {p, i}, 2, K::code, true, n + "SegFrom, SegTo");
    }
    for (int slot = 0; slot < 20; ++slot) {
      const F cls = kinds[slot] == 2 || kinds[slot] == 3 ? F::ksn_lyr_psf
                    : kinds[slot] == 5                   ? F::lbk_lyr_psf
                                                         : F::no_fill_psf;
      for (int j = 0; j < 8; ++j)
        fill_cls_[slot][j] = item_of(cls, {slot, j});
      run_at(cls, {slot, 0}, 8, cls == F::no_fill_psf ? K::other : K::code, true,
             "fill layer weight class");
    }
    for (int slot = 0; slot < 20; ++slot)
      run_at(kinds[slot] == 3 ? F::ksn_lyr_out : F::no_lyr_out, {slot, 0}, 8,
             kinds[slot] == 3 ? K::code : K::other, true, "KsnLyrOut");
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 2 || kinds[slot] == 3) {
        for (int r = 0; r < lyr[slot]; ++r) {
          run_at(F::ksn_lyr_t, {slot, r, 0}, 8, K::thickness, true, "KsnLyrT of the chambers");
          for (int c = 0; c < 8; ++c)
            stack_at(Stack::chamber_fill, slot, 0, F::ksn_lyr_t, {slot, r, c});
        }
        put_at(F::ksn_lyr_per_cell, {slot}, K::code, true, "KsnLyrPerCell");
      }
    for (int slot = 0; slot < 20; ++slot)
      if (kinds[slot] == 0 || kinds[slot] == 1)
        run_at(F::nin_w_len, {slot}, 2, K::length, true, "NinWLen, NinMLen");
    for (int p = 0; p < shapes; ++p) {
      put_at(F::shape_appendix, {p}, K::code, true, "shape Appendix");
      for (int i = 0; i < points[p]; ++i)
        put_at(F::shape_pt_d, {p, i}, K::other, true, "shape PtD");
    }
    auto slit = [&](int slot, int g, const std::string& n) {
      put_at(F::ksn_slit_sw, {slot, g}, K::code, true, n + "Sw");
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
      for (int i = 1; i <= segs[p]; ++i)
        put_at(F::shape_seg_line, {p, i}, K::code, true, "shape SegLine");
  }

  int caisson(int kind, int slot, const std::string& n) {
    put_at(F::ksn_cell_cnt_x, {slot}, K::count, true, n + "KsnCellCntX");
    put_at(F::ksn_cell_cnt_y, {slot}, K::count, true, n + "KsnCellCntY");
    run_at(F::ksn_h, {slot}, 4, K::length, true, n + "KsnH, KsnBottom, KsnFootH, KsnInnerH");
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
      put_at(F::ksn_lyr_gamma_sat, {slot, j}, K::unit_weight, in, m + "KsnLyrGammaSat");
      // A caisson weighs its fill saturated, above the water too; the wet weight is a cellular
      // block's.
      put_at(F::ksn_lyr_gamma_wet, {slot, j}, K::unit_weight, in && kind == 3,
             m + "KsnLyrGammaWet");
      put_at(F::ksn_lyr_gamma_sub, {slot, j}, K::unit_weight, in, m + "KsnLyrGammaSub");
    }
    put_at(F::ksn_vtx_cnt, {slot}, K::count, true, n + "KsnVtxCnt");
    each_at(F::ksn_vtx_x, slot, 148, K::length, true, n + "KsnVtxX");
    each_at(F::ksn_vtx_y, slot, 148, K::level, true, n + "KsnVtxY");
    for (int v = 0; v < 148; ++v)
      block_levels_[slot].push_back(key_of(F::ksn_vtx_y, {slot, v}));
    put_at(F::ksn_draw_cnt, {slot}, K::count, true, n + "KsnDrawCnt");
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
    put_at(sho ? F::sho_slope : F::shb_slope, {slot}, K::coefficient, sho, n + "Slope");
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
        ky = v == 0 ? K::length : K::level;
      }
      put_at(F::nin_vtx_x, {slot, v}, kx, used, m + "NinVtxX");
      put_at(F::nin_vtx_y, {slot, v}, ky, used, m + "NinVtxY");
      block_levels_[slot].push_back(key_of(F::nin_vtx_y, {slot, v}));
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
      int ap = 0;
    };
    Point points[lay::kKntPoints];
    for (int k = 0; k < lay::kKntPoints; ++k) {
      Point& pt = points[k];
      pt.in = k < knt_cnt && whole(F::no, k) >= 0;
      pt.ap = std::clamp(whole(F::ap_cnt, k), 0, lay::kKntLayers);
      pt.formula = pt.in && pp_mode == 1 && whole(F::pp_sw, k) == 2;
    }
    for (const auto& p : places.places()) {
      const Point& pt = points[p.ix[0]];
      const int l = p.ix[1];
      bool used = false;
      switch (p.id) {
      case F::no:
      case F::pp_mode:
      case F::pp_shiji_sw:
      case F::pp_fp_conv:
        used = true;
        break;
      case F::x:
      case F::y:
      case F::mu:
      case F::rel_blk_cnt:
      case F::rel_blk:
      case F::ap_cnt:
      case F::incl:
      case F::pp_sw:
      case F::lyr_liq:
        used = pt.in;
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
      case F::pp_top_lv:
      case F::pp_base_w:
      case F::pp_top_w:
      case F::pp_gamma:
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
            out_.fields[{"VNQJKN.CAL", 11, 2}].used = true;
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

  // The weights' factors of the conditions file where the wall holds their material: the class
  // of each related block's body and of its fill layers (caisson, cellular, L-shaped), and Sand in
  // the overturning columns where the pull-out check of a related cellular block's fill takes it.
  void weights_in_use() {
    bool present[4] = {}, pull_out = false;
    for (int slot = 0; slot < 20; ++slot) {
      if (!related_[slot])
        continue;
      const int kind = kinds_[slot];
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
      for (int p = 1; p < 13; ++p) {
        const auto f = out_.fields.find({"VNQJKN.CAL", psf_full_ + 7 + m, p + 1});
        if (f != out_.fields.end())
          f->second.used =
              f->second.used && (present[m] || (m == 2 && (p - 1) % 4 == 1 && pull_out));
      }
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
  int psf_full_ = 0;         // the line of the full form's first row
  bool snaka_ = false;       // the pull-out check switched on
  bool embankment_ = false;  // the embankment switched on
  bool seismic_on_ = false;  // a seismic case computed
  // The residual water levels of the seismic cases where k' is given: a layer of a study point
  // whose bottom lies below one takes the given k' in place of kh.
  std::vector<double> given_k_rwl_;
};

} // namespace

namespace {

void build(const std::map<std::string, std::string>& files, FieldKinds& out,
           std::vector<LevelStack>& stacks) {
  Builder b(out, stacks);
  const Lines jkn(files.at("VNQJKN.CAL"));
  b.conditions(jkn);
  b.blocks(Lines(files.at("VNQBLK.CAL")));
  b.study_points(files.at("VNQKNT.CAL"), std::clamp(jkn.i(20), 0, 15), jkn.i(12));
  b.earth_pressures(files.at("VNQDAP.CAL"), jkn.i(anchors(jkn).a + 4));
  b.weights_in_use();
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
  if (file == "VNQJKN.CAL")
    return field_at<lay::JknField>(bytes, line, position, [](auto& v) { lay::walk_jkn(v); });
  if (file == "VNQKNT.CAL")
    return field_at<lay::KntField>(bytes, line, position, [](auto& v) { lay::walk_knt(v); });
  if (file == "VNQDAP.CAL") {
    const int form = Lines(files.at("VNQJKN.CAL")).i(anchors(Lines(files.at("VNQJKN.CAL"))).a + 4);
    return field_at<lay::DapField>(bytes, line, position,
                                   [form](auto& v) { lay::walk_dap(v, form); });
  }
  return "";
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
