#include "tests/e2e/input_domain_layout.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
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

JknItems::JknItems(const std::string& bytes) : lines_(plat::split_lines(bytes)), places_(lines_) {
  lay::walk_jkn(places_);
}

JknItems::Place JknItems::at(lay::JknField id, const lay::Ix& ix) const {
  return places_.find(id, ix).value_or(Place{0, 0, id, ix});
}

JknItems::Place JknItems::at(lay::JknField id, const lay::Ix& ix, lay::JknGroup group) const {
  return places_.find(id, ix, group).value_or(Place{0, 0, id, ix});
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
  // The lowest tide the passive wedges are computed at (a tide row with a case on, the trial's
  // steps from L.W.L. to H.W.L.): it leaves the most of a fill above the water.
  std::optional<double> lowest_tide;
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
  // behind it). A field of the statement without its case here does not compile.
  Facts conditions(const JknItems& f) {
    using J = lay::JknField;
    using G = lay::JknGroup;
    const char* j = "VNQJKN.CAL";
    Facts facts;
    const int seismic_on = f.whole(J::JknSeismicOn), mikake = f.whole(J::MikakeKhSw),
              kijun = f.whole(J::Kijun);
    facts.haimen_sw = f.whole(J::HaimenSw);
    const int jb_cnt = f.whole(J::JbCnt);
    facts.knt_cnt = f.whole(J::KntCnt);
    int type[5];
    for (int s = 0; s < 5; ++s)
      type[s] = f.whole(J::JbType, {s});
    const int moritsuchi_sw = f.whole(J::MoritsuchiSw);
    facts.doatsu_input = f.whole(J::DoatsuInput);
    // CaseSw(3·t + s): state s of tide row t.
    int case_sw[9];
    for (int c = 0; c < 9; ++c)
      case_sw[c] = f.whole(J::CaseSw, {c});
    bool state_on[3] = {};
    for (int c = 0; c < 9; ++c)
      state_on[c % 3] = state_on[c % 3] || case_sw[c] == 1;
    facts.seismic = state_on[1] || f.whole(J::TideTrialSw) == 1;
    auto lower = [&](double t) { facts.lowest_tide = std::min(facts.lowest_tide.value_or(t), t); };
    for (int c = 0; c < 9; ++c)
      if (case_sw[c] == 1)
        lower(f.real(J::CaseTide, {c / 3}));
    if (f.whole(J::TideTrialSw) == 1) {
      lower(f.real(J::CaseTide, {0}));
      lower(f.real(J::CaseTide, {1}));
    }
    // The method of the full form of the partial factors, read after the short form's.
    const int psf_method = f.whole(J::PsfMethod, {}, G::PsfFull);
    const bool psf = psf_method == 1;
    bool ground[7] = {};
    for (int s = 0; s < jb_cnt; ++s)
      if (type[s] >= 1 && type[s] <= 6)
        ground[type[s]] = true;
    // Safety factors where the checks divide by them: column 0 normal (the receding wave is
    // judged by it), column 1 seismic.
    const bool column_on[2] = {state_on[0] || state_on[2], state_on[1]};
    auto factor = [&](bool used, int col) {
      return used && column_on[col] ? std::optional(named(kPositive, "安全率")) : std::nullopt;
    };
    auto on = [](double v) { return v > 0.0001 || v < -0.0001; };
    // An other force's five factors (characteristic, sliding, overturning, mean value, bearing)
    // where a check reads them: the force considered at some study point; sliding, the mean value
    // and the characteristic value take V and H, overturning the moments (from V and H under
    // 計算値, else MV and MH as given), the bearing check H alone. 0 leaves the force out of
    // that check (a question); below 0 stops.
    auto gai_factor_read = [&](int r, int c, int q) {
      bool considered = false;
      for (int pt = 0; pt < std::min(facts.knt_cnt, lay::kJknPoints); ++pt)
        considered = considered || f.whole(f.at(J::GaiUse, {r, c, pt}, G::Gai3035)) == 1;
      const double h = f.real(f.at(J::GaiH, {r, c}, G::Gai3035));
      const bool forces = on(f.real(f.at(J::GaiV, {r, c}, G::Gai3035))) || on(h);
      const bool moments = f.whole(J::GaiMSw, {r, c}) == 0
                               ? forces
                               : on(f.real(J::GaiMV, {r, c})) || on(f.real(J::GaiMH, {r, c}));
      const bool read[5] = {forces, forces, moments, forces, on(h)};
      return psf && state_on[c % 3] && case_sw[c] == 1 && considered && read[q];
    };
    const bool anka = f.whole(J::AnkaOn) == 1;

    for (const JknItems::Place& p : f.places()) {
      // [i] an element, a section, a row, a column; [i, k] ...
      const int i = p.ix[0], k = p.ix[1];
      const bool section = i < jb_cnt;
      std::optional<Expected> e;
      switch (p.id) {
      case J::JknKh:
        if (i == 0 || i == 2)
          e = named(kSeismic, "設計震度");
        else if (i == 1 && mikake == 1 && seismic_on == 1)
          e = named(kNonNegative, "見かけの震度");
        break;
      case J::GammaW:
        e = named(kPositive, "水の単位体積重量");
        break;
      case J::SfSlide:
        e = factor(true, i);
        break;
      // overturning, by the resultant under the road and river standard
      case J::SfTurn:
        e = factor(kijun != 3, i);
        break;
      case J::SfSand:
        e = factor(psf_method == 0 && (ground[1] || ground[2] || ground[4]), i);
        break;
      case J::SfClay:
        e = factor(!(kijun == 1 && psf_method != 0) && (ground[2] || ground[3]), i);
        break;
      case J::SfScpSand:
      case J::SfScpClay:
        e = factor(ground[4] || ground[5], i);
        break;
      // eccentric inclined load
      case J::SfHensin:
        e = factor(psf_method == 0, i);
        break;
      case J::SfToeQa:
        e = named(kNonNegative, "許容端趾圧");
        break;
      case J::HaimenBeta:
        e = named(kAngle, "傾斜角");
        break;
      // Element 0 of the single layer's arrays.
      case J::HaimenPhi:
        if (facts.haimen_sw == 1 && i == 0)
          e = named(kFriction, "内部摩擦角");
        break;
      case J::HaimenDelta:
        if (facts.haimen_sw == 1 && i == 0)
          e = named(kAngle, "壁面摩擦角");
        break;
      case J::HaimenGamma:
        if (facts.haimen_sw == 1 && i == 0)
          e = named(kPositive, "土の単位体積重量");
        break;
      // The unit weights of a section [section, state] only where its type's bearing check reads
      // them.
      case J::JbGammaA:
      case J::JbGammaB:
      case J::JbGammaC:
        if (section && eng::ground_gamma_values_read(type[i], f.real(J::JbD3, {i}))
                           .value[p.id == J::JbGammaA   ? 0
                                  : p.id == J::JbGammaB ? 1
                                                        : 2][k])
          e = named(kPositive, "地盤の単位体積重量");
        break;
      // β: the sandy formula's Nγ term.
      case J::JbBeta:
        if (section && (type[i] == 1 || type[i] == 2 || type[i] == 4))
          e = named(kPositive, "形状係数");
        break;
      case J::JbNr: // Nγ, Nq
      case J::JbNq:
      case J::JbClayK:
      case J::JbClayC:
      case J::JbScpAlpha:
      case J::JbScpGamma:
      case J::JbScpNr:
      case J::JbScpNq:
      case J::JbScpK:
      case J::JbScpC:
        if (section)
          e = kNonNegative;
        break;
      case J::JbPhi:
      case J::JbScpPhi:
        if (section)
          e = named(kFriction, "内部摩擦角");
        break;
      case J::JbNAvg:
        if (section)
          e = named(kNonNegative, "N値");
        break;
      // The fishing-port bearing check's mound shoulder, slope and excavation lengths.
      case J::JbMoundL1:
      case J::JbMoundS1:
      case J::JbMoundL2:
      case J::JbMoundS2:
      case J::JbExcTl1:
      case J::JbExcTs1:
      case J::JbExcTl2:
      case J::JbExcTs2:
        if (section)
          e = named(kNonNegative, "マウンド・床掘りの幅");
        break;
      case J::JbRockQa:
        if (section)
          e = named(kNonNegative, "岩盤の許容支持力");
        break;
      // tide rows 0 to 2; row 3 is carried
      case J::WaveHd:
      case J::WaveT:
      case J::WaveL:
        if (i < 3)
          e = named(kNonNegative, "波の諸元");
        break;
      case J::MoritsuchiLayGamma:
      case J::MoritsuchiLayGammaW:
        if (moritsuchi_sw == 1)
          e = named(kPositive, "盛土の単位体積重量");
        break;
      case J::BaseWidth:
        if (f.whole(J::BaseWidthSw) == 1)
          e = named(kPositive, "底面幅");
        break;
      case J::CaseTide:
        e = named(Expected{}, "検討潮位");
        break;
      case J::CaseRwl:
        e = named(Expected{}, "残留水位");
        break;
      case J::JskajyuQ:
        e = named(kNonNegative, "上載荷重の強度");
        break;
      case J::SnakaGamma:
      case J::SnakaGammaW:
        e = named(kNonNegative, "単位体積重量");
        break;
      case J::SnakaQ:
        e = named(kNonNegative, "上載荷重");
        break;
      // Partial factors [column, row] in the partial-factor method and the states computed; the
      // short form, replaced by the full one, is held to its size.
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
      case J::PsfNegUplift:
        e = named(p.group == static_cast<int>(G::PsfFull) && psf &&
                          (i == 0 || state_on[(i - 1) / 4])
                      ? kPositive
                      : Expected{},
                  "部分係数");
        break;
      case J::PsfSlip:
        if (p.group == static_cast<int>(G::PsfFull) && psf && state_on[i])
          e = named(kPositive, "部分係数");
        break;
      case J::PsfShallowSand:
      case J::PsfShallowClay:
        if (psf && state_on[i])
          e = named(kPositive, "部分係数");
        break;
      case J::GaiPsf:
        if (gai_factor_read(i, k, p.ix[2]))
          e = named(kNonNegative, "部分係数");
        break;
      // The tables of φ from N values of the sections in use: [section, row].
      case J::JbFaiN:
      case J::JbFaiThk:
      case J::JbFaiGamma:
      case J::JbFaiPvo:
        e = kNonNegative;
        break;
      case J::JbFaiPhi:
        e = named(kFriction, "内部摩擦角");
        break;
      case J::AnkaAlpha:
        if (anka)
          e = named(kAnchorAngle, "傾斜角");
        break;
      case J::AnkaPitch:
        if (anka)
          e = named(kPositive, "設置間隔");
        break;
      // τa, τ: below 0.0001 the anchorage length is skipped
      case J::AnkaTauA:
      case J::AnkaTau:
        if (anka)
          e = kNonNegative;
        break;
      case J::AnkaFs:
      case J::AnkaTasFs:
        if (anka)
          e = named(kPositive, "安全率");
        break;
      case J::AnkaRound:
        if (anka)
          e = named(kPositive, "丸め単位");
        break;
      case J::AnkaLmin:
        if (anka)
          e = named(kNonNegative, "最小定着長");
        break;
      case J::AnkaT:
        if (anka)
          e = named(kNonNegative, "アンカー張力");
        break;
      case J::DoatsuRed:
        e = named(kPositive, "低減係数");
        break;
      case J::DosuiRwlGamma:
        if (f.whole(J::DosuiRwlSw) == 1)
          e = named(kPositive, "動水圧用γ");
        break;
      // Held to their size alone: the switches, counts, codes and texts; the levels, positions
      // and forces, which the relations judge; the values no calculation reads.
      case J::DatVersion:
      case J::JknFileTitle:
      case J::JknDate:
      case J::JknTime:
      case J::GyomuNm:
      case J::Kijun:
      case J::JknSeismicOn:
      case J::JknTideOld:
      case J::JknSpare1:
      case J::MikakeKhSw:
      case J::HaimenSw:
      case J::Constant:
      case J::Kl2SurSw:
      case J::JbCnt:
      case J::BlkCnt:
      case J::KntCnt:
      case J::GaiCnt:
      case J::JskajyuX1Short:
      case J::JskajyuX2Short:
      case J::JskajyuQShort:
      case J::JbType:
      case J::JbDs:
      case J::JbDn:
      case J::JbPhiFormula:
      case J::GaiName:
      case J::GaiV:
      case J::GaiH:
      case J::GaiX:
      case J::GaiY:
      case J::MoritsuchiCnt:
      case J::MoritsuchiX:
      case J::MoritsuchiY:
      case J::MoritsuchiSpare:
      case J::SpCnt:
      case J::SpX:
      case J::SpY:
      case J::JknHikiOn:
      case J::WaveFormula:
      case J::HikiOldTideSw:
      case J::HikiOldTideLv:
      case J::HikiOldTideNm:
      case J::HikiOldVal:
      case J::HikiOldCoef:
      case J::HikiOldSw:
      case J::HikiOldName:
      case J::WaveLenSw:
      case J::UpliftOff:
      case J::ZansuiOff:
      case J::WaveZa:
      case J::WaveZb:
      case J::KntToeX:
      case J::KntToeY:
      case J::DosuiSw:
      case J::DosuiGroundSw:
      case J::DosuiGroundLv:
      case J::JskajyuQ2200:
      case J::JknSpare2:
      case J::JknTopLv:
      case J::JbClayCLv:
      case J::JbScpCLv:
      case J::MoritsuchiSw:
      case J::MoritsuchiLayCnt:
      case J::MoritsuchiLayTop:
      case J::DoatsuKeiSw:
      case J::RwlSeisCont:
      case J::DoatsuNegZero:
      case J::SurWRule:
      case J::ZansuiLowSw:
      case J::ENegRev:
      case J::ENegAngleSw:
      case J::BackAngleSw:
      case J::Jb2ReactionSw:
      case J::HikiRwlRule:
      case J::HikiRwlDigits:
      case J::PuRule:
      case J::JknPtnOld:
      case J::JskajyuBearingSw:
      case J::JskajyuStabSw:
      case J::DoatsuInput:
      case J::JknTopSw:
      case J::TideTrialSw:
      case J::TideTrialPitch:
      case J::KntNameSw:
      case J::MoritsuchiAngleSw:
      case J::JbFpBearingSw:
      case J::JbNqGammaSw:
      case J::MarumeRuleSw:
      case J::PsfMethod:
      case J::BaseWidthSw:
      case J::JbNrNqSw:
      case J::CaseSw:
      case J::CaseTideNm:
      case J::JskajyuX1:
      case J::JskajyuX2:
      case J::PsfSlipZero:
      case J::SnakaK:
      case J::SnakaF:
      case J::SnakaLayCnt:
      case J::SnakaTop:
      case J::SnakaBot:
      case J::JskajyuCaseSw:
      case J::JbFaiCnt:
      case J::JbFaiLv:
      case J::JbFaiGammaSw:
      case J::JbFaiGammaAll:
      case J::JbFaiNSum:
      case J::JbFaiNAvg:
      case J::JbFaiPhiSum:
      case J::JbFaiPhiAvg:
      case J::JbFaiPhiUse:
      case J::HaatsuLowSw:
      case J::HaatsuLowLv:
      case J::SfAlso:
      case J::GaiUse:
      case J::SnakaSw:
      case J::AnkaOn:
      case J::AnkaX:
      case J::AnkaY:
      case J::AnkaSpare:
      case J::BlkDivDir:
      case J::JbD3:
      case J::KntAnkaSw:
      case J::GaiMSw:
      case J::GaiMV:
      case J::GaiMH:
      case J::JknKhDigits:
      case J::TentoDSw:
      case J::DosuiRwlSw:
      case J::HaimenLaySw:
        break;
      }
      if (e)
        set(j, p.line, p.position, *e);
    }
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
    // A length the weight divides by, from 0.0001 (a block's length along the wall, a vertical
    // wave-absorbing block's box).
    const Expected length = named(Expected{Domain::at_least, 0.0001}, "寸法"),
                   along = named(Expected{Domain::at_least, 0.0001}, "延長");
    for (int slot = 0; slot < 20; ++slot) {
      const int k = places.value(F::kind, {slot});
      put(F::x, {slot}, place);
      put(F::y, {slot}, place);
      put(F::label_x, {slot}, label);
      put(F::label_y, {slot}, label);
      if (k == 2 || k == 3) {
        const int lyr = places.value(F::ksn_lyr_cnt, {slot});
        put_run(F::gamma, slot, 2, gamma);
        // 0 takes the caisson's length.
        put(F::ksn_m_len, {slot}, named(Expected{Domain::zero_or_at_least, 0.0001}, "m換算延長"));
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
        put(F::sho_w, {slot}, piece);
        for (F id : {F::sho_b, F::sho_h, F::sho_l})
          put(id, {slot}, length);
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
        for (F id : {F::shb_w, F::shb_b, F::shb_h})
          put(id, {slot}, piece);
        put(F::shb_l, {slot}, length);
      } else {
        if (k == 0 || k == 1) {
          put_run(F::gamma, slot, 3, gamma);
          put(F::nin_w_len, {slot}, along);
          put(F::nin_m_len, {slot}, along);
        }
        put_run(F::nin_vtx_x, slot, 118, vertex);
        put_run(F::nin_vtx_y, slot, 118, vertex);
        // A rectangle's first entries are its width and height, judged as its sizes.
        if (k == 1) {
          put(F::nin_vtx_x, {slot, 0}, named(Expected{}, "ブロックの寸法"));
          put(F::nin_vtx_y, {slot, 0}, named(Expected{}, "ブロックの寸法"));
        }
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
    auto real = [&](F id, int a = 0) {
      const auto p = places.find(id, {a});
      return p ? f.d(p->line, p->position) : 0.0;
    };
    bool used[lay::kKntPoints] = {}, fill[lay::kKntPoints] = {}, dry[lay::kKntPoints] = {};
    int layers[lay::kKntPoints] = {};
    const int counted = std::clamp(facts.knt_cnt, 0, lay::kKntPoints);
    for (int k = 0; k < lay::kKntPoints; ++k) {
      // The calculation computes the registered points and the last, its base, registered or not.
      used[k] = k < counted && (whole(F::no, k) >= 0 || k == counted - 1);
      // The fill whose passive resistance a point computes (PpMode 1, the point's switch 2).
      fill[k] = used[k] && whole(F::pp_mode) == 1 && whole(F::pp_sw, k) == 2;
      if (facts.lowest_tide) {
        const double tide = *facts.lowest_tide, y = real(F::y, k), top = real(F::pp_top_lv, k);
        dry[k] = tide <= y || (tide <= top && whole(F::pp_fp_conv) == 0);
      }
      // The layers between the action points, unless the single-layer backfill replaces them.
      layers[k] = used[k] && facts.haimen_sw != 1 ? whole(F::ap_cnt, k) - 1 : 0;
    }
    for (const auto& p : places.places()) {
      const int k = p.ix[0];
      const bool layer = p.ix[1] < layers[k];
      switch (p.id) {
      // γ where the lowest tide leaves a part of the fill above the water that weighs with it:
      // at or below the study plane, or below the crown with the height above it converted.
      case F::pp_gamma:
        if (fill[k] && dry[k])
          set(kt, p.line, p.position, named(kNonNegative, "埋土の単位体積重量"));
        break;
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

  // VNQJKN.CAL: the backfill's single layer (wet, submerged and saturated element 0 of
  // HaimenGamma), the sections' γa, γb and γc, the embankment layers, the pull-out load rows with
  // their switch.
  int conditions(const JknItems& f) {
    using J = lay::JknField;
    const char* j = "VNQJKN.CAL";
    auto item = [&](J id, const lay::Ix& ix) {
      const JknItems::Place p = f.at(id, ix);
      return FileItem{p.line, p.position};
    };
    const int haimen_sw = f.whole(J::HaimenSw), jb_cnt = f.whole(J::JbCnt);
    if (haimen_sw == 1)
      add(j, Material::backfill, 0, 0, eng::dom::soil_gamma, item(J::HaimenGamma, {0, 1}),
          {item(J::HaimenGamma, {0, 0}), item(J::HaimenGamma, {0, 2})}, 1);
    const int nm = std::clamp(f.whole(J::MoritsuchiLayCnt), 0, lay::kJknMoriLayers);
    if (f.whole(J::MoritsuchiSw) == 1)
      for (int k = 0; k < nm; ++k)
        add(j, Material::embankment, k, 0, eng::dom::embankment_gamma,
            item(J::MoritsuchiLayGammaW, {k}), {item(J::MoritsuchiLayGamma, {k})});
    // A pair is weighed against each other where both are read, or one is and the other is
    // typed (a slip of one of them). [section, state]
    for (int s = 0; s < jb_cnt; ++s) {
      const int type = f.whole(J::JbType, {s});
      const double d3 = f.real(J::JbD3, {s});
      const J pairs[] = {J::JbGammaA, J::JbGammaB, J::JbGammaC};
      for (int i = 0; i < 3; ++i) {
        const bool air = ground_gamma_read(type, i, 0, d3);
        const bool sub = ground_gamma_read(type, i, 1, d3);
        const auto typed = [&](int state) {
          const double v = f.real(pairs[i], {s, state});
          return v >= 0.0001 || v <= -0.0001;
        };
        add(j, Material::ground, s, i, eng::dom::ground_gamma, item(pairs[i], {s, 1}),
            {item(pairs[i], {s, 0})})
            .ordered = (air && sub) || (air && typed(1)) || (sub && typed(0));
      }
    }
    const int ns = std::clamp(f.whole(J::SnakaLayCnt), 0, lay::kJknSnakaRows);
    if (f.whole(J::SnakaSw) == 1)
      for (int k = 0; k < ns; ++k)
        add(j, Material::pull_out_row, k, 0, eng::dom::snaka_gamma, item(J::SnakaGammaW, {k}),
            {item(J::SnakaGamma, {k})})
            .extent = {{f.real(J::SnakaTop, {k}), f.real(J::SnakaBot, {k})}};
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
    const int counted = std::clamp(knt_cnt, 0, lay::kKntPoints);
    // The points the calculation computes: the registered ones and the last, its base.
    const auto computed = [&](int k) { return whole(item(F::no, k)) >= 0 || k == counted - 1; };
    for (int k = 0; k < counted; ++k)
      if (whole(item(F::pp_mode)) == 1 && computed(k) && whole(item(F::pp_sw, k)) == 2) {
        UnitWeightGroup& g = add("VNQKNT.CAL", Material::passive_fill, k, 0, eng::dom::pp_gamma,
                                 item(F::pp_gamma_w, k), {item(F::pp_gamma, k)});
        const double top = real(item(F::pp_top_lv, k)), plane = real(item(F::y, k));
        g.extent = {{top, plane}};
        if (low_tide)
          g.water = whole(item(F::pp_fp_conv)) == 1 && *low_tide > plane ? std::max(*low_tide, top)
                                                                         : *low_tide;
        // Wholly below the lowest tide, or cut by it and taken whole as submerged, the fill weighs
        // with γ' alone.
        g.ordered = low_tide &&
                    (*low_tide <= plane || (*low_tide <= top && whole(item(F::pp_fp_conv)) == 0));
      }
    if (haimen_sw == 1)
      return;
    for (int k = 0; k < counted; ++k) {
      if (!computed(k))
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
  const JknItems jkn(files.at("VNQJKN.CAL"));
  const int haimen_sw = b.conditions(jkn);
  b.blocks(Text(files.at("VNQBLK.CAL")));
  b.study_points(files.at("VNQKNT.CAL"), jkn.whole(lay::JknField::KntCnt), haimen_sw,
                 lowest_tide(files));
  return out;
}

namespace {

// The lowest of a level of the tide rows (CaseRwl, CaseTide) over those with a case computed
// (CaseSw(3·t + s), state s of tide row t).
std::optional<double> lowest_computed(const std::map<std::string, std::string>& files,
                                      lay::JknField level) {
  using J = lay::JknField;
  const JknItems f(files.at("VNQJKN.CAL"));
  std::optional<double> low;
  for (int t = 0; t < lay::kJknTideRows; ++t)
    if (f.whole(J::CaseSw, {3 * t}) == 1 || f.whole(J::CaseSw, {3 * t + 1}) == 1 ||
        f.whole(J::CaseSw, {3 * t + 2}) == 1)
      low = std::min(low.value_or(f.real(level, {t})), f.real(level, {t}));
  return low;
}

} // namespace

std::optional<double> lowest_rwl(const std::map<std::string, std::string>& files) {
  return lowest_computed(files, lay::JknField::CaseRwl);
}

std::optional<double> lowest_tide(const std::map<std::string, std::string>& files) {
  return lowest_computed(files, lay::JknField::CaseTide);
}

LayoutDomains::LayoutDomains(const std::map<std::string, std::string>& files) {
  Builder b(items_);
  const Facts facts = b.conditions(JknItems(files.at("VNQJKN.CAL")));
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
