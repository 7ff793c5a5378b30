#include "tests/e2e/input_domain_layout.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "layouts/blk_layout.h"
#include "layouts/dap_layout.h"
#include "layouts/knt_layout.h"
#include "platform/text_file.h"
#include "rules/relation_points.h"
#include "tests/support/layout_places.h"

namespace input_layout {

namespace {

// Where item `position` (from 1) of line n (from 1) begins; none beyond the file.
const char* item_start(const std::vector<std::string>& lines, int n, int position) {
  if (n < 1 || n > static_cast<int>(lines.size()))
    return nullptr;
  const std::string& l = lines[static_cast<size_t>(n - 1)];
  size_t from = 0;
  for (int k = 1; k < position; ++k) {
    from = l.find(',', from);
    if (from == std::string::npos)
      return nullptr;
    ++from;
  }
  return l.c_str() + from;
}

} // namespace

int int_item(const std::vector<std::string>& lines, int n, int position) {
  const char* at = item_start(lines, n, position);
  return at ? static_cast<int>(std::strtol(at, nullptr, 10)) : 0;
}

double real_item(const std::vector<std::string>& lines, int n, int position) {
  const char* at = item_start(lines, n, position);
  return at ? std::strtod(at, nullptr) : 0.0;
}

namespace {

using eng::Domain;

// The domains of the layouts.
constexpr Expected kPositive{Domain::positive};
constexpr Expected kNonNegative{Domain::non_negative};
constexpr Expected kFriction{Domain::closed_open, 0, 90}; // φ: 0 up to a right angle
constexpr Expected kAngle{Domain::open_range, -90, 90};   // δ, β: below a right angle
// An anchor's inclination: up to a vertical ground anchor.
constexpr Expected kAnchorAngle{Domain::open_closed, -90, 90};
constexpr Expected kSeismic{Domain::closed_range, 0, 1}; // k: θ = atan(k) up to 45 degrees

Expected named(Expected e, const char* name) {
  e.name = name;
  return e;
}

class Text {
public:
  explicit Text(const std::string& bytes) : lines_(plat::split_lines(bytes)) {}
  // Item `position` (from 1) of line n (from 1) as an integer; 0 beyond the file.
  int i(int n, int position = 1) const { return int_item(lines_, n, position); }
  double d(int n, int position = 1) const { return real_item(lines_, n, position); }
  int count() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }

private:
  std::vector<std::string> lines_;
};

using lay::BlkField;
using BlkPlaces = qlv_test::LayoutPlaces<BlkField>;

// Where the block file's layout puts each item of this file.
BlkPlaces block_places(const Text& f) {
  BlkPlaces p(f.lines());
  lay::walk_blk(p);
  return p;
}

struct Facts {
  int knt_cnt = 0;
  int haimen_sw = 1;
  int doatsu_input = 0;
  // A seismic case computed, or the tide-level trial, which computes L.W.L.'s seismic case.
  bool seismic = false;
};

class Builder {
public:
  explicit Builder(std::map<std::tuple<std::string, int, int>, Expected>& items) : items_(items) {}

  void set(const char* file, int line, int position, Expected e) {
    items_[{file, line, position}] = e;
  }
  void span(const char* file, int line, int first, int last, Expected e) {
    for (int p = first; p <= last; ++p)
      set(file, line, p, e);
  }

  // The conditions file's layout, with the engine's use of each item (its reader and the stages
  // behind it).
  Facts conditions(const Text& f) {
    const char* j = "VNQJKN.CAL";
    Facts facts;
    const int seismic_on = f.i(7), mikake = f.i(10), kijun = f.i(6);
    facts.haimen_sw = f.i(12);
    const int jb_cnt = f.i(18);
    facts.knt_cnt = f.i(20);
    int type[5];
    for (int s = 0; s < 5; ++s)
      type[s] = f.i(42 + 8 * s);
    const int nm = f.i(219), a = 220 + nm;
    const int moritsuchi_sw = f.i(218);
    facts.doatsu_input = f.i(a + 4);
    int case_sw[9];
    for (int t = 0; t < 3; ++t)
      for (int s = 0; s < 3; ++s)
        case_sw[3 * t + s] = f.i(a + 141 + t, s + 1);
    bool state_on[3] = {};
    for (int c = 0; c < 9; ++c)
      state_on[c % 3] = state_on[c % 3] || case_sw[c] == 1;
    facts.seismic = state_on[1] || f.i(a + 6) == 1;
    const int ns = f.i(a + 158, 3), b = a + 159 + ns;
    int fai_cnt[5] = {}, line = b + 2;
    for (int s = 0; s < jb_cnt; ++s) {
      fai_cnt[s] = f.i(line);
      line += 3 + fai_cnt[s];
    }
    const int c = line;
    const int psf_method = f.i(c);
    int gai_cnt[9], g = 0;
    for (int k = 0; k < 9; ++k) {
      gai_cnt[k] = f.i(c + 24, k + 1);
      g += gai_cnt[k];
    }
    const int d = c + 25 + 2 * g, e = d + 4 + g, ff = e + 19 + 3 * g, h = ff + 11 + g;
    const int anka_on = f.i(e + 1), dosui_rwl_sw = f.i(h + 3);
    bool ground[7] = {};
    for (int s = 0; s < jb_cnt; ++s)
      if (type[s] >= 1 && type[s] <= 6)
        ground[type[s]] = true;

    set(j, 11, 1, named(kSeismic, "設計震度"));
    if (mikake == 1 && seismic_on == 1)
      set(j, 11, 2, named(kNonNegative, "見かけの震度"));
    set(j, 11, 3, named(kSeismic, "設計震度"));
    set(j, 15, 1, named(kPositive, "水の単位体積重量"));

    // Safety factors where the checks divide by them: column 1 normal (the receding wave is
    // judged by it), column 2 seismic.
    const bool column_on[2] = {state_on[0] || state_on[2], state_on[1]};
    auto factor = [&](int at, bool used) {
      for (int col = 0; col < 2; ++col)
        if (used && column_on[col])
          set(j, at, col + 1, named(kPositive, "安全率"));
    };
    factor(22, true);       // sliding
    factor(23, kijun != 3); // overturning (by the resultant under the road and river standard)
    factor(24, psf_method == 0 && (ground[1] || ground[2] || ground[4]));
    factor(168, !(kijun == 1 && psf_method != 0) && (ground[2] || ground[3]));
    factor(169, ground[4] || ground[5]);
    factor(d + 1, ground[4] || ground[5]);
    factor(26, psf_method == 0); // eccentric inclined load
    span(j, 25, 1, 2, named(kNonNegative, "許容端趾圧"));

    set(j, 31, 1, named(kAngle, "傾斜角"));
    if (facts.haimen_sw == 1) {
      set(j, 32, 1, named(kFriction, "内部摩擦角"));
      set(j, 34, 1, named(kAngle, "壁面摩擦角"));
      set(j, 36, 1, named(kAngle, "壁面摩擦角"));
      for (int at : {38, 40, 170})
        set(j, at, 1, named(kPositive, "土の単位体積重量"));
    }
    // The unit weights of a section only where its type's bearing check reads them (D3 on line
    // e + 8).
    for (int s = 0; s < jb_cnt; ++s) {
      const int at = 42 + 8 * s;
      const eng::GroundGammaValuesRead read =
          eng::ground_gamma_values_read(type[s], f.d(e + 8, s + 1));
      const int gamma_line[] = {at + 1, at + 2, 162 + s};
      for (int i = 0; i < 3; ++i)
        for (int col = 0; col < 2; ++col)
          if (read.value[i][col])
            set(j, gamma_line[i], col + 1, named(kPositive, "地盤の単位体積重量"));
      // β: the sandy formula's Nγ term.
      if (type[s] == 1 || type[s] == 2 || type[s] == 4)
        set(j, at + 5, 1, named(kPositive, "形状係数"));
      span(j, at + 5, 2, 3, kNonNegative); // Nγ, Nq
      set(j, at + 5, 4, named(kFriction, "内部摩擦角"));
      set(j, at + 5, 5, named(kNonNegative, "N値"));
      span(j, at + 6, 1, 2, kNonNegative); // k, c
      set(j, at + 7, 1, kNonNegative);     // αs
      set(j, at + 7, 2, named(kFriction, "内部摩擦角"));
      span(j, at + 7, 3, 7, kNonNegative);
      // The fishing-port bearing check's mound shoulder, slope and excavation lengths.
      span(j, a + 110 + s, 2, 5, named(kNonNegative, "マウンド・床掘りの幅"));
      span(j, a + 115 + s, 1, 4, named(kNonNegative, "マウンド・床掘りの幅"));
      set(j, h + 2, s + 1, named(kNonNegative, "岩盤の許容支持力"));
    }
    for (int at = 142; at <= 144; ++at) // tide rows 0 to 2; row 3 is carried
      span(j, at, 1, 3, named(kNonNegative, "波の諸元"));

    if (moritsuchi_sw == 1)
      for (int k = 0; k < nm; ++k)
        span(j, 220 + k, 2, 3, named(kPositive, "盛土の単位体積重量"));
    if (f.i(a + 139) == 1)
      set(j, a + 139, 2, named(kPositive, "底面幅"));
    span(j, a + 144, 1, 3, named(Expected{}, "検討潮位"));
    span(j, a + 145, 1, 3, named(Expected{}, "残留水位"));
    for (int at : {a + 149, a + 150, a + 151, e + 3, e + 4})
      span(j, at, 3, 11, named(kNonNegative, "上載荷重の強度"));
    for (int k = 0; k < ns; ++k)
      span(j, a + 159 + k, 3, 4, named(kNonNegative, "単位体積重量"));
    set(j, b, 1, named(kNonNegative, "上載荷重"));
    for (int r = a + 122; r <= a + 138; ++r)
      span(j, r, 1, 6, named(Expected{}, "部分係数"));

    // The tables of φ from N values of the sections in use.
    line = b + 2;
    for (int s = 0; s < jb_cnt; ++s) {
      for (int u = 0; u < fai_cnt[s]; ++u) {
        span(j, line + 1 + u, 2, 5, kNonNegative);
        set(j, line + 1 + u, 6, named(kFriction, "内部摩擦角"));
      }
      set(j, line + 1 + fai_cnt[s], 2, kNonNegative);
      line += 3 + fai_cnt[s];
    }

    // Partial factors in the partial-factor method and the states computed.
    const bool psf = psf_method == 1;
    for (int r = 0; r < 18; ++r)
      for (int col = 0; col < 13; ++col)
        if (psf && (col == 0 || state_on[(col - 1) / 4]))
          set(j, c + 1 + r, col + 1, named(kPositive, "部分係数"));
        else
          set(j, c + 1 + r, col + 1, named(Expected{}, "部分係数"));
    for (int r = 0; r < 5; ++r)
      for (int s = 0; s < 3; ++s)
        if (psf && state_on[s])
          set(j, c + 19 + r, s + 1, named(kPositive, "部分係数"));
    for (int k = 0; k < 6; ++k)
      if (psf && state_on[k % 3])
        set(j, d + 2, k + 1, named(kPositive, "部分係数"));
    // An other force's five factors (characteristic, sliding, overturning, mean value, bearing)
    // where a check reads them: the force considered at some study point; sliding, the mean value
    // and the characteristic value take V and H, overturning the moments (from V and H under
    // 計算値, else MV and MH as given), the bearing check H alone. Its switch and moments follow
    // the anchor's factors, a line a force after each case's count. 0 leaves the force out of
    // that check (a question); below 0 stops.
    line = e + 10;
    int moment_line = ff + 2;
    auto on = [](double v) { return v > 0.0001 || v < -0.0001; };
    for (int k = 0; k < 9; ++k) {
      const int cnt = f.i(line++);
      ++moment_line;
      for (int r = 0; r < cnt; ++r, line += 3, ++moment_line) {
        bool considered = false;
        for (int p = 0; p < std::min(facts.knt_cnt, 15); ++p)
          considered = considered || f.i(line + 2, p + 1) == 1;
        const bool forces = on(f.d(line + 1, 1)) || on(f.d(line + 1, 2));
        const bool moments =
            f.i(moment_line) == 0 ? forces : on(f.d(moment_line, 2)) || on(f.d(moment_line, 3));
        const bool read[5] = {forces, forces, moments, forces, on(f.d(line + 1, 2))};
        for (int q = 0; q < 5; ++q)
          if (psf && state_on[k % 3] && case_sw[k] == 1 && considered && read[q])
            set(j, line + 1, 5 + q, named(kNonNegative, "部分係数"));
      }
    }

    if (anka_on == 1) {
      set(j, e + 2, 1, named(kAnchorAngle, "傾斜角"));
      set(j, e + 2, 4, named(kPositive, "設置間隔"));
      span(j, e + 6, 1, 2, kNonNegative); // τa, τ: below 0.0001 the anchorage length is skipped
      span(j, e + 6, 3, 5, named(kPositive, "安全率"));
      set(j, e + 6, 6, named(kPositive, "丸め単位"));
      set(j, e + 6, 7, named(kNonNegative, "最小定着長"));
      span(j, e + 7, 1, 3, named(kNonNegative, "アンカー張力"));
      span(j, ff + 1, 1, 3, named(kPositive, "安全率"));
    }
    set(j, e + 9, 1, named(kPositive, "低減係数"));
    if (dosui_rwl_sw == 1)
      set(j, h + 3, 2, named(kPositive, "動水圧用γ"));
    return facts;
  }

  // The block file's layout, with the weight routines' use of each item.
  void blocks(const Text& f) {
    using F = BlkField;
    const BlkPlaces places = block_places(f);
    auto put = [&](F id, const lay::Ix& ix, const Expected& e) {
      if (const auto p = places.find(id, ix))
        set("VNQBLK.CAL", p->line, p->position, e);
    };
    auto put_run = [&](F id, int slot, int n, const Expected& e) {
      for (int k = 0; k < n; ++k)
        put(id, {slot, k}, e);
    };
    const Expected place = named(Expected{}, "配置位置"), label = named(Expected{}, "記号");
    const Expected vertex = named(Expected{}, "頂点"), fill = named(kNonNegative, "中詰め層");
    const Expected gamma = named(kPositive, "単位体積重量"),
                   member = named(kNonNegative, "部材寸法");
    const Expected piece = named(kPositive, "寸法・重量");
    for (int slot = 0; slot < 20; ++slot) {
      const int k = places.value(F::kind, {slot});
      put(F::x, {slot}, place);
      put(F::y, {slot}, place);
      put(F::label_x, {slot}, label);
      put(F::label_y, {slot}, label);
      if (k == 2 || k == 3) {
        const int lyr = places.value(F::ksn_lyr_cnt, {slot});
        put_run(F::gamma, slot, 2, gamma);
        put(F::ksn_m_len, {slot}, named(kNonNegative, "m換算延長"));
        put_run(F::ksn_cell_x, slot, 8, member);
        put_run(F::ksn_cell_y, slot, 8, member);
        // saturated and submerged; the wet weight only where a cellular block weighs it
        put_run(F::ksn_lyr_gamma_sat, slot, lyr, fill);
        if (k == 3)
          put_run(F::ksn_lyr_gamma_wet, slot, lyr, fill);
        put_run(F::ksn_lyr_gamma_sub, slot, lyr, fill);
        put_run(F::ksn_vtx_x, slot, 148, vertex);
        put_run(F::ksn_vtx_y, slot, 148, vertex);
        for (int r = 0; r < lyr; ++r)
          for (int c = 0; c < 8; ++c)
            put(F::ksn_lyr_t, {slot, r, c}, named(kNonNegative, "層厚"));
        if (k == 2) {
          for (int h = 0; h < 5; ++h)
            put(F::ksn_hachi, {slot, h}, member);
        }
      } else if (k == 4) {
        put(F::extra, {slot}, piece);
        for (F id : {F::sho_w, F::sho_b, F::sho_h, F::sho_l})
          put(id, {slot}, piece);
      } else if (k == 5) {
        const int lyr = places.value(F::lbk_lyr_cnt, {slot});
        put_run(F::gamma, slot, 2, gamma);
        put_run(F::lbk_lyr_t, slot, lyr, named(kNonNegative, "層厚"));
        for (F id : {F::lbk_lyr_gamma_sat, F::lbk_lyr_gamma_wet, F::lbk_lyr_gamma_sub})
          put_run(id, slot, lyr, fill);
        put_run(F::lbk_vtx_x, slot, 74, vertex);
        put_run(F::lbk_vtx_y, slot, 74, vertex);
      } else if (k == 8) {
        put_run(F::gamma, slot, 2, gamma);
        for (F id : {F::shb_w, F::shb_b, F::shb_h, F::shb_l})
          put(id, {slot}, piece);
      } else {
        if (k == 0 || k == 1) {
          put_run(F::gamma, slot, 3, gamma);
          put(F::nin_w_len, {slot}, named(kPositive, "延長"));
          put(F::nin_m_len, {slot}, named(kPositive, "延長"));
        }
        put_run(F::nin_vtx_x, slot, 118, vertex);
        put_run(F::nin_vtx_y, slot, 118, vertex);
      }
    }
  }

  // The study-point file's layout.
  void study_points(const std::string& bytes, const Facts& facts) {
    using F = lay::KntField;
    const char* kt = "VNQKNT.CAL";
    const Text f(bytes);
    qlv_test::LayoutPlaces<F> places(plat::split_lines(bytes));
    lay::walk_knt(places);
    auto whole = [&](F id, int a = 0) {
      const auto p = places.find(id, {a});
      return p ? f.i(p->line, p->position) : 0;
    };
    bool used[lay::kKntPoints] = {}, fill[lay::kKntPoints] = {};
    int layers[lay::kKntPoints] = {};
    for (int k = 0; k < lay::kKntPoints; ++k) {
      used[k] = k < facts.knt_cnt && whole(F::no, k) >= 0;
      // The fill whose passive resistance a point computes (PpMode 1, the point's switch 2).
      fill[k] = used[k] && whole(F::pp_mode) == 1 && whole(F::pp_sw, k) == 2;
      // The layers between the action points, unless the single-layer backfill replaces them.
      layers[k] = used[k] && facts.haimen_sw != 1 ? whole(F::ap_cnt, k) - 1 : 0;
    }
    for (const auto& p : places.places()) {
      const int k = p.ix[0];
      const bool layer = p.ix[1] < layers[k];
      switch (p.id) {
      case F::pp_gamma:
      case F::pp_gamma_w:
        if (fill[k])
          set(kt, p.line, p.position, named(kNonNegative, "埋土の単位体積重量"));
        break;
      case F::pp_phi:
        if (fill[k])
          set(kt, p.line, p.position, named(kFriction, "埋土の内部摩擦角"));
        break;
      case F::pp_delta:
        if (fill[k])
          set(kt, p.line, p.position, named(kAngle, "埋土の壁面摩擦角"));
        break;
      // k' in the seismic state.
      case F::pp_kd:
        if (fill[k] && facts.seismic)
          set(kt, p.line, p.position, named(kNonNegative, "埋土の震度"));
        break;
      case F::x:
      case F::y:
        set(kt, p.line, p.position, named(Expected{}, "検討点"));
        break;
      case F::mu:
        if (used[k])
          set(kt, p.line, p.position, named(kPositive, "摩擦係数"));
        break;
      case F::ap_x:
      case F::ap_y:
        set(kt, p.line, p.position, named(Expected{}, "土圧作用点"));
        break;
      case F::lyr_phi:
        if (layer)
          set(kt, p.line, p.position, named(kFriction, "内部摩擦角"));
        break;
      case F::lyr_delta:
        if (layer)
          set(kt, p.line, p.position, named(kAngle, "壁面摩擦角"));
        break;
      case F::lyr_gamma:
        if (layer)
          set(kt, p.line, p.position, named(kPositive, "土の単位体積重量"));
        break;
      case F::no:
      case F::rel_blk_cnt:
      case F::rel_blk:
      case F::ap_cnt:
      case F::spare:
      case F::incl:
      case F::pp_mode:
      case F::pp_shiji_sw:
      case F::pp_fp_conv:
      case F::pp_val:
      case F::pp_val_mr:
      case F::pp_sw:
      case F::pp_top_lv:
      case F::pp_base_w:
      case F::pp_top_w:
      case F::pp_spare1:
      case F::pp_spare2:
      case F::pp_spare3:
      case F::lyr_liq:
        break;
      }
    }
  }

  // The earth-pressure file's layout: the intensities of the strength form.
  void earth_pressures(const std::string& bytes, const Facts& facts) {
    if (facts.doatsu_input != 1)
      return;
    qlv_test::LayoutPlaces<lay::DapField> places(plat::split_lines(bytes));
    lay::walk_dap(places, facts.doatsu_input);
    for (const auto& p : places.places())
      if (p.id == lay::DapField::pa_upper || p.id == lay::DapField::pa_lower)
        set("VNQDAP.CAL", p.line, p.position, named(kNonNegative, "土圧強度"));
  }

private:
  std::map<std::tuple<std::string, int, int>, Expected>& items_;
};

// unit weights of every material
class GroupBuilder {
public:
  explicit GroupBuilder(std::vector<UnitWeightGroup>& out) : out_(out) {}

  UnitWeightGroup& add(const char* file, Material m, int index, int sub, const eng::ItemDomain& d,
                       FileItem submerged, std::vector<FileItem> in_air, int saturated = -1) {
    out_.push_back({file, m, index, sub, &d, submerged, std::move(in_air), saturated, {}, {}});
    return out_.back();
  }

  // VNQJKN.CAL: the backfill's single layer (wet line 38, submerged 40, saturated 170), the
  // sections' γa, γb (lines 2 and 3 of their eight) and γc (162 on), the embankment layers
  // (220 on: level, γ, γ'), the pull-out load rows (A + 159 on: levels, γ, γ') with their switch.
  int conditions(const Text& f) {
    const char* j = "VNQJKN.CAL";
    const int haimen_sw = f.i(12), jb_cnt = f.i(18), nm = f.i(219), a = 220 + nm;
    if (haimen_sw == 1)
      add(j, Material::backfill, 0, 0, eng::dom::soil_gamma, {40, 1}, {{38, 1}, {170, 1}}, 1);
    if (f.i(218) == 1)
      for (int k = 0; k < nm; ++k)
        add(j, Material::embankment, k, 0, eng::dom::embankment_gamma, {220 + k, 3},
            {{220 + k, 2}});
    // E, the line of the pull-out switch, lies behind the variable blocks.
    const int ns = f.i(a + 158, 3), b = a + 159 + ns;
    int line = b + 2;
    for (int s = 0; s < jb_cnt; ++s)
      line += 3 + f.i(line);
    int g = 0;
    for (int k = 0; k < 9; ++k)
      g += f.i(line + 24, k + 1);
    const int e = line + 25 + 2 * g + 4 + g;
    // A pair is weighed against each other where both are read, or one is and the other is
    // typed (a slip of one of them). D3 on line e + 8.
    for (int s = 0; s < jb_cnt; ++s) {
      const int at = 42 + 8 * s, type = f.i(at);
      const int lines[] = {at + 1, at + 2, 162 + s};
      for (int i = 0; i < 3; ++i) {
        const bool air = ground_gamma_read(type, i, 0, f.d(e + 8, s + 1));
        const bool sub = ground_gamma_read(type, i, 1, f.d(e + 8, s + 1));
        const auto typed = [&](int position) {
          const double v = f.d(lines[i], position);
          return v >= 0.0001 || v <= -0.0001;
        };
        add(j, Material::ground, s, i, eng::dom::ground_gamma, {lines[i], 2}, {{lines[i], 1}})
            .ordered = (air && sub) || (air && typed(2)) || (sub && typed(1));
      }
    }
    if (f.i(e) == 1)
      for (int k = 0; k < ns; ++k)
        add(j, Material::pull_out_row, k, 0, eng::dom::snaka_gamma, {a + 159 + k, 4},
            {{a + 159 + k, 3}})
            .extent = {{f.d(a + 159 + k, 1), f.d(a + 159 + k, 2)}};
    return haimen_sw;
  }

  // VNQBLK.CAL: a block's unit weights (kinds 0 and 1: wet, submerged, saturated; kinds 2, 3, 5,
  // 8: in air, submerged; kind 4 derives them); the fill layers of kinds 2, 3 and 5 have theirs
  // saturated, wet and submerged, the wet one weighed by a cellular block and an L-shaped one.
  // The fill stacks from the block's top (its placement level plus its height, the first item
  // of the heights) down: an L-shaped block's layers by their thicknesses, a cellular block's in
  // each chamber across by the thicknesses of the chambers after the slots.
  void blocks(const Text& f) {
    using F = BlkField;
    const char* bk = "VNQBLK.CAL";
    const BlkPlaces places = block_places(f);
    auto item = [&](F id, const lay::Ix& ix) {
      const auto p = places.find(id, ix);
      return p ? FileItem{p->line, p->position} : FileItem{};
    };
    auto number = [&](F id, const lay::Ix& ix) {
      const FileItem i = item(id, ix);
      return f.d(i.line, i.position);
    };
    for (int slot = 0; slot < 20; ++slot) {
      const int k = places.value(F::kind, {slot});
      if (k == 0 || k == 1)
        add(bk, Material::block, slot, 0, eng::dom::blk_gamma, item(F::gamma, {slot, 1}),
            {item(F::gamma, {slot, 0}), item(F::gamma, {slot, 2})}, 1);
      else if (k == 2 || k == 3 || k == 5 || k == 8)
        add(bk, Material::block, slot, 0, eng::dom::blk_gamma, item(F::gamma, {slot, 1}),
            {item(F::gamma, {slot, 0})});
      if (k != 2 && k != 3 && k != 5)
        continue;
      const bool lbk = k == 5;
      const double top = number(F::y, {slot}) + number(lbk ? F::lbk_dim_h : F::ksn_h, {slot});
      const FileItem across = item(F::ksn_cell_cnt_x, {slot});
      std::vector<double> tops(
          k == 3 ? static_cast<size_t>(std::max(f.i(across.line, across.position), 0)) : 1, top);
      const int layers = places.value(lbk ? F::lbk_lyr_cnt : F::ksn_lyr_cnt, {slot});
      for (int layer = 0; layer < layers; ++layer) {
        std::vector<FileItem> in_air{
            item(lbk ? F::lbk_lyr_gamma_sat : F::ksn_lyr_gamma_sat, {slot, layer})};
        if (k != 2)
          in_air.push_back(item(lbk ? F::lbk_lyr_gamma_wet : F::ksn_lyr_gamma_wet, {slot, layer}));
        UnitWeightGroup& group =
            add(bk, Material::fill_layer, slot, layer, eng::dom::fill_gamma,
                item(lbk ? F::lbk_lyr_gamma_sub : F::ksn_lyr_gamma_sub, {slot, layer}), in_air, 0);
        if (k == 2)
          continue;
        for (size_t i = 0; i < tops.size(); ++i) {
          const double t = k == 3 ? number(F::ksn_lyr_t, {slot, layer, static_cast<int>(i)})
                                  : number(F::lbk_lyr_t, {slot, layer});
          group.extent.push_back({tops[i], tops[i] - t});
          tops[i] -= t;
        }
      }
    }
  }

  // VNQKNT.CAL: the layers between the action points of a study point in use, unless the single
  // layer replaces them: wet, submerged and saturated.
  void study_points(const std::string& bytes, int knt_cnt, int haimen_sw,
                    std::optional<double> low_tide) {
    using F = lay::KntField;
    const Text f(bytes);
    qlv_test::LayoutPlaces<F> places(plat::split_lines(bytes));
    lay::walk_knt(places);
    auto item = [&](F id, int a = 0, int b = 0, int c = 0) {
      const auto p = places.find(id, {a, b, c});
      return p ? FileItem{p->line, p->position} : FileItem{};
    };
    auto whole = [&](FileItem at) { return f.i(at.line, at.position); };
    auto real = [&](FileItem at) { return f.d(at.line, at.position); };
    // The passive fill where PpMode computes it, over the study plane (the point's level). Its
    // weight in air weighs it where the tide lies at or below the plane, and its part above the
    // tide unless PpFpConv takes the whole height submerged: then the water counts as standing at
    // its crown.
    for (int k = 0; k < std::min(knt_cnt, lay::kKntPoints); ++k)
      if (whole(item(F::pp_mode)) == 1 && whole(item(F::no, k)) >= 0 &&
          whole(item(F::pp_sw, k)) == 2) {
        UnitWeightGroup& g = add("VNQKNT.CAL", Material::passive_fill, k, 0, eng::dom::pp_gamma,
                                 item(F::pp_gamma_w, k), {item(F::pp_gamma, k)});
        const double top = real(item(F::pp_top_lv, k)), plane = real(item(F::y, k));
        g.extent = {{top, plane}};
        if (low_tide)
          g.water = whole(item(F::pp_fp_conv)) == 1 && *low_tide > plane ? std::max(*low_tide, top)
                                                                         : *low_tide;
      }
    if (haimen_sw == 1)
      return;
    for (int k = 0; k < std::min(knt_cnt, lay::kKntPoints); ++k) {
      if (whole(item(F::no, k)) < 0)
        continue;
      for (int layer = 0; layer < whole(item(F::ap_cnt, k)) - 1; ++layer)
        add("VNQKNT.CAL", Material::backfill_layer, k, layer, eng::dom::soil_gamma,
            item(F::lyr_gamma, k, layer, 1),
            {item(F::lyr_gamma, k, layer, 0), item(F::lyr_gamma, k, layer, 2)}, 1);
    }
  }

private:
  std::vector<UnitWeightGroup>& out_;
};

} // namespace

// The bearing check of each ground type weighs the mound (γa) in the reaction it spreads; γb
// where it spreads it on through the layer below the mound (sand over clay or SCP), γb' there and
// in sand's Nγ term; γc as the overburden of sand and of clay (sand over SCP too; SCP ground
// weighs its overburden with γa, rock none), where clay's forced overburden D3 does not replace
// it by D3 submerged, which reads γc'.
bool ground_gamma_read(int type, int pair, int state, double d3) {
  static constexpr bool kValueRead[7][3][2] = {
      {},
      {{true, true}, {false, true}, {true, true}},     // sand
      {{true, true}, {true, true}, {true, true}},      // sand over clay
      {{true, true}, {false, false}, {true, true}},    // clay
      {{true, true}, {true, true}, {true, true}},      // sand over SCP
      {{true, true}, {false, false}, {false, false}},  // SCP
      {{true, true}, {false, false}, {false, false}}}; // rock
  if (type < 1 || type > 6 || pair < 0 || pair > 2 || state < 0 || state > 1)
    return false;
  if (pair == 2 && state == 0 && type == 3 && d3 > 0.0001)
    return false;
  return kValueRead[type][pair][state];
}

std::vector<UnitWeightGroup> unit_weight_groups(const std::map<std::string, std::string>& files) {
  std::vector<UnitWeightGroup> out;
  GroupBuilder b(out);
  const Text jkn(files.at("VNQJKN.CAL"));
  const int haimen_sw = b.conditions(jkn);
  b.blocks(Text(files.at("VNQBLK.CAL")));
  b.study_points(files.at("VNQKNT.CAL"), jkn.i(20), haimen_sw, lowest_tide(files));
  return out;
}

// VNQJKN.CAL: with NM embankment layers (line 219) and A = 220 + NM, the switches of the cases
// of tide row t on line A + 141 + t, the residual water levels of the rows on line A + 145.
namespace {

// The lowest of the levels of line A + `offset` over the tide rows computed.
std::optional<double> lowest_computed(const std::map<std::string, std::string>& files, int offset) {
  const Text f(files.at("VNQJKN.CAL"));
  const int a = 220 + f.i(219);
  std::optional<double> low;
  for (int t = 0; t < 3; ++t)
    if (f.i(a + 141 + t, 1) == 1 || f.i(a + 141 + t, 2) == 1 || f.i(a + 141 + t, 3) == 1)
      low = std::min(low.value_or(f.d(a + offset, t + 1)), f.d(a + offset, t + 1));
  return low;
}

} // namespace

std::optional<double> lowest_rwl(const std::map<std::string, std::string>& files) {
  return lowest_computed(files, 145);
}

// The tides of the rows on line A + 144.
std::optional<double> lowest_tide(const std::map<std::string, std::string>& files) {
  return lowest_computed(files, 144);
}

LayoutDomains::LayoutDomains(const std::map<std::string, std::string>& files) {
  Builder b(items_);
  const Facts facts = b.conditions(Text(files.at("VNQJKN.CAL")));
  b.blocks(Text(files.at("VNQBLK.CAL")));
  b.study_points(files.at("VNQKNT.CAL"), facts);
  b.earth_pressures(files.at("VNQDAP.CAL"), facts);
}

Expected LayoutDomains::at(const std::string& file, int line, int position) const {
  auto it = items_.find({file, line, position});
  return it == items_.end() ? Expected{} : it->second;
}

std::map<std::tuple<std::string, int, int>, Expected> LayoutDomains::judged() const {
  std::map<std::tuple<std::string, int, int>, Expected> out;
  for (const auto& [key, e] : items_)
    if (e.kind != eng::Domain::finite)
      out.emplace(key, e);
  return out;
}

} // namespace input_layout
