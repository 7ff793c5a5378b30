/*
 * Tests the decimal values of a project against the range of their table row before a run, shows
 * the failures page by page and hands back which values failed. The page functions fill one list
 * of bindings, built on first use and shared from then on, that holds table rows and closures but
 * no project data. A walk gives a project to the closures, which return labels with the addresses
 * of its fields, so the project must stay in place while the results are used. StopOnInputDomains
 * joins these findings with those of the shape table and the whole-number codes. ReachValues walks
 * the same bindings to collect positions, levels and lengths.
 */
#include "main/check/input_domains.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include "main/blocks/lbk_form.h"
#include "main/caisson/ksn_form.h"
#include "main/check/check_common.h"
#include "main/check/input_codes.h"
#include "main/conditions/psf_dialog.h"
#include "main/project/box_domains.h"
#include "main/project/project_places.h"
#include "main/project/record_io.h"
#include "main/section/block_editor.h"
#include "main/section/view_state.h"
#include "platform/numtext.h"
#include "rules/block_members.h"
#include "rules/load_cases.h"
#include "rules/relation_points.h"
#include "rules/relations/blocks.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/passive.h"

namespace qlv {
namespace {

namespace dom = eng::dom;
using namespace check;
using Out = std::vector<DomainValue>;

// Bound by reference to the engine's name tables, so the labels follow those names; the index used
// here must match the index of the field labelled.
constexpr const auto& kStates = eng::kCaseStateNames;
constexpr const auto& kTides = eng::kTideNames;

std::string Num(int n) {
  return std::to_string(n);
}

// A std::string, so that + joins it with a literal on either side when the labels are built.
std::string Box(const eng::ItemDomain& d) {
  return d.box;
}

std::string Paren(const std::string& s) {
  return "（" + s + "）";
}

// Counts from zero: 0 gives A断面 and 2 gives C断面. Loops over all kJbMax slots use it as well, so a
// slot beyond the sections in use gets a letter too.
std::string SectionName(int i) {
  return Letter('A' + i) + "断面";
}

// The count is stored project data and may itself be out of range, so it is bounded before it
// limits an index into JbDat: -1 gives 0, and a count above kJbMax gives kJbMax.
int JbCount(const Project& p) {
  return std::clamp(p.JbCnt, 0, kJbMax);
}

eng::FactorUse UseOf(const Project& p) {
  return FactorUseOf(p);
}

// The soil layers of study point k that the several-layer backfill uses.
int LayersUsed(const Project& p, int k) {
  // Layers lie between neighbouring action points, so 4 points bound 3 layers. With no points the
  // difference is -1 and the clamp makes it 0. A point that is not computed, or a backfill set as
  // a single layer (HaimenSw 1), gives 0 as well, which empties the loops that call this.
  return PointComputed(p, k) && p.HaimenSw != 1 ? std::clamp(p.KntDat[k].ApCnt - 1, 0, kApMax) : 0;
}

// Calls f with a reference to the block itself, in slot order, so addresses taken in f point into
// the project. To visit a single kind, pass it twice. With two kinds the blocks come mixed as
// their slots lie, not one kind after the other.
template <class F> void EachBlock(Project& p, int kind_a, int kind_b, F&& f) {
  for (int j = 0; j < kBlkMax; ++j)
    if (p.BlkDat[j].Kind == kind_a || p.BlkDat[j].Kind == kind_b)
      f(p.BlkDat[j], BlockName(p, j));
}

// Nothing to switch on: the engine reads the value whenever the file holds it.
void NoUse(Project&) {}

// Earth pressures given in the form (1 intensities, 2 forces), with the table of case 0 set up.
void UseGiven(Project& p, int form) {
  // Each assignment answers a condition of the listing in GivenPressures: the form is compared
  // with 1 or 2, a table with a negative Case is skipped, and zero points or levels list nothing.
  // With both counts at 0 this leaves one point with one level; larger counts stay as they are.
  p.DoatsuInput = form;
  DapRec& d = p.DapDat[0];
  d.Case = 0;
  d.PointCnt = std::max(d.PointCnt, 1);
  d.LevelCnt[0] = std::max(d.LevelCnt[0], 1);
}

// The safety factors, one binding per row; a bearing factor is used on its ground type (0: any).
DomainBinding SafetyFactor(const eng::ItemDomain& row, Arr<double, 2> DesignConditions::*field,
                           int ground = 0) {
  // The closure keeps a reference to the row, and the binding list lives as long as the program,
  // so the row has to be an entry of the static domain table and not a temporary. The field is a
  // member pointer, applied to whichever project is being listed.
  return {&row,
          [&row, field](Project& p, Out& o) {
            // Worked out once per listing and shared by both states. A factor that is not used is
            // still listed, with its flag false: EachStopped then holds it to its size instead of
            // its full range, so an unused factor cannot be stored at just any magnitude.
            const eng::FactorUse u = UseOf(p);
            for (int s = 0; s < 2; ++s)
              o.push_back({Box(row) + Paren(kStates[s]), &(p.*field)[s],
                           eng::safety_factor_used(row, s, u)});
          },
          [ground](Project& p) {
            // Brings a project into a state where the factor counts: the method is set to 0, and a
            // factor tied to a ground type gets a section of that type. For ground 3 with no
            // sections, JbCnt becomes 1 and section A gets type 3. It overwrites project data, so
            // it must not be run on a project that is being checked.
            p.PsfMethod = 0;
            if (ground > 0) {
              p.JbCnt = std::max(p.JbCnt, 1);
              p.JbDat[0].Type = ground;
            }
          },
          nullptr};
}

// The rows of the partial-factor table, each with its variable of the project.
using PsfRowOf = Arr<double, kPsfCases>& (*)(Project&);
// The variable comes through a function and not a member pointer because several rows are one line
// of a two-dimensional array, such as PsfRwl[1], which a member pointer cannot name.
DomainBinding PartialFactor(int row, PsfRowOf of) {
  const eng::ItemDomain& d = dom::psf_rows[row];
  return {
      &d,
      [&d, of](Project& p, Out& o) {
        // The use is asked for case by case, so within one row some cases may be judged in full
        // while others are held to their size alone.
        const eng::FactorUse u = UseOf(p);
        for (int n = 0; n < kPsfCases; ++n)
          o.push_back({Box(d) + Paren(PsfCaseName(n)), &of(p)[n], eng::partial_factor_used(n, u)});
      },
      [](Project& p) { p.PsfMethod = 1; }, nullptr};
}

// Adds the bindings of one page to the list, in the order their stops are shown.
struct Bindings {
  // The member is a reference, so calls append to the caller's list even though the operator is
  // const. A row given without further arguments needs no setup and has no numbered rule; the
  // empty rule function is tested before it is called.
  std::vector<DomainBinding>& b;
  void operator()(const eng::ItemDomain& row, std::function<void(Project&, Out&)> values,
                  std::function<void(Project&)> use = NoUse,
                  std::function<bool(const Project&, double)> ruled = nullptr) const {
    // Stores the row's address, not a copy. RowReach later finds a row by this same address.
    b.push_back({&row, std::move(values), std::move(use), std::move(ruled)});
  }
};

// 設計条件-１
void Conditions1(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // Slots 0 and 2 alone: slot 1, the apparent coefficient, is bound to the next row because it
  // depends on switches and has a numbered rule.
  add(dom::kh, [](Project& p, Out& o) {
    o.push_back({"設計震度 土圧用", &p.JknKh[0]});
    o.push_back({"設計震度 慣性力用", &p.JknKh[2]});
  });
  // The flag and the setup function name the same two switches and have to be changed together.
  // Where ApparentKhUnset holds for a used value, the value is recorded as stopped but adds no
  // line to the page's message, since the numbered rule reports it.
  add(
      dom::kh_apparent,
      [](Project& p, Out& o) {
        o.push_back({dom::kh_apparent.box, &p.JknKh[1], p.JknSeismicOn == 1 && p.MikakeKhSw == 1});
      },
      [](Project& p) { p.JknSeismicOn = 1, p.MikakeKhSw = 1; },
      // rule 4
      ApparentKhUnset);
  add(dom::gamma_w, [](Project& p, Out& o) { o.push_back({dom::gamma_w.box, &p.GammaW}); });
  // All tide rows are listed, whichever cases are switched on.
  add(dom::tide_level, [](Project& p, Out& o) {
    for (int t = 0; t < kTideCnt; ++t)
      o.push_back({Box(dom::tide_level) + Paren(kTides[t]), &p.CaseTide[t]});
  });
  add(dom::tide_rwl, [](Project& p, Out& o) {
    for (int t = 0; t < kTideCnt; ++t)
      o.push_back({Box(dom::tide_rwl) + Paren(kTides[t]), &p.CaseRwl[t]});
  });
  // The automatic crest replaces the typed level before the files are written.
  add(
      dom::crest_level,
      [](Project& p, Out& o) {
        // With the automatic crest and a block in use the typed level is not listed at all. That
        // is weaker than listing it with a false flag, which would still hold it to its size: a
        // value about to be replaced must not stop the run.
        if (p.JknTopSw == 1 || !AnyBlockUsed(p))
          o.push_back({dom::crest_level.box, &p.JknTopLv});
      },
      [](Project& p) { p.JknTopSw = 1; });
  add(dom::dosui_ground_lv, [](Project& p, Out& o) {
    o.push_back({dom::dosui_ground_lv.box, &p.DosuiGroundLv});
  });
  add(dom::tide_pitch, [](Project& p, Out& o) {
    o.push_back({dom::tide_pitch.box, &p.TideTrialPitch});
  });
  // While BaseWidthSw is not 1 the width is held to its size and the rule is not asked, because
  // EachStopped and the rule pass of StopOnInputDomains both consult a rule for used values alone.
  add(
      dom::base_width,
      [](Project& p, Out& o) {
        o.push_back({dom::base_width.box, &p.BaseWidth, p.BaseWidthSw == 1});
      },
      [](Project& p) { p.BaseWidthSw = 1; },
      // rule 2
      BaseWidthUnset);
  add(dom::haatsu_low_lv, [](Project& p, Out& o) {
    o.push_back({dom::haatsu_low_lv.box, &p.HaatsuLowLv});
  });
}

// 設計条件-２
void Conditions2(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // The last argument only steers the setup function, which gives section A that ground type.
  // Whether a factor is judged in a real project is decided by safety_factor_used from the row, so
  // a wrong number here would not change the check, only the prepared project.
  b.push_back(SafetyFactor(dom::sf_slide, &DesignConditions::SfSlide));
  b.push_back(SafetyFactor(dom::sf_turn, &DesignConditions::SfTurn));
  b.push_back(SafetyFactor(dom::sf_sand, &DesignConditions::SfSand, 1));
  b.push_back(SafetyFactor(dom::sf_clay, &DesignConditions::SfClay, 3));
  b.push_back(SafetyFactor(dom::sf_scp_sand, &DesignConditions::SfScpSand, 5));
  b.push_back(SafetyFactor(dom::sf_scp_clay, &DesignConditions::SfScpClay, 5));
  b.push_back(SafetyFactor(dom::sf_hensin, &DesignConditions::SfHensin));
  add(dom::toe_qa, [](Project& p, Out& o) {
    for (int s = 0; s < 2; ++s)
      o.push_back({Box(dom::toe_qa) + Paren(kStates[s]), &p.SfToeQa[s]});
  });
  // Xmin and Xmax of a row are separate values and each is judged alone; nothing here compares the
  // two.
  add(dom::surcharge_x, [](Project& p, Out& o) {
    for (int r = 0; r < 5; ++r) {
      o.push_back({Box(dom::surcharge_x) + Paren("No." + Num(r + 1) + " Xmin"), &p.JskajyuX1[r]});
      o.push_back({Box(dom::surcharge_x) + Paren("No." + Num(r + 1) + " Xmax"), &p.JskajyuX2[r]});
    }
  });
  // The rows are the outer loop, so the stops of one surcharge row stand together, case by case.
  // Indices count from 0 and labels from 1: JskajyuQ[0] is shown as No.1.
  add(dom::surcharge, [](Project& p, Out& o) {
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < kCaseCnt; ++c)
        o.push_back(
            {Box(dom::surcharge) + Paren("No." + Num(r + 1) + " " + eng::given_table_caption(c)),
             &p.JskajyuQ[r][c]});
  });
}

// 設計条件-３
void Conditions3(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  add(dom::doatsu_red, [](Project& p, Out& o) {
    o.push_back({dom::doatsu_red.box, &p.DoatsuRed});
  });
  add(
      dom::dosui_rwl_gamma,
      [](Project& p, Out& o) {
        o.push_back({dom::dosui_rwl_gamma.box, &p.DosuiRwlGamma, p.DosuiRwlSw == 1});
      },
      [](Project& p) { p.DosuiRwlSw = 1; });
}

// 設計条件-５: anchors, judged with the anchor method on.
void Conditions5(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // Local helper for anchor rows whose values all depend on AnkaOn. It uses the reference to add
  // only while this function runs; the closures it stores do not hold it.
  auto anchors =
      [&add](const eng::ItemDomain& row,
             std::initializer_list<std::pair<const char*, double DesignConditions::*>> fields) {
        // The array behind an initializer_list ends with the call, while the binding stays in the
        // list for good. The labels and member pointers are therefore copied into a vector, and
        // the closure below takes that vector by value.
        std::vector<std::pair<std::string, double DesignConditions::*>> f;
        // The suffix goes straight after the row's caption, so an empty one leaves the caption
        // alone.
        for (const auto& [suffix, field] : fields)
          f.emplace_back(Box(row) + std::string(suffix), field);
        add(
            row,
            [&row, f](Project& p, Out& o) {
              for (const auto& [label, field] : f)
                o.push_back({label, &(p.*field), p.AnkaOn == 1});
            },
            [](Project& p) { p.AnkaOn = 1; });
      };
  anchors(dom::ankar_angle, {{"", &DesignConditions::AnkaAlpha}});
  // Bound without the helper because its two values measure different things: x is a position and
  // y a level, so each carries its own reach.
  add(
      dom::ankar_point,
      [](Project& p, Out& o) {
        const std::string box = Box(dom::ankar_point);
        o.push_back({box + " x", &p.AnkaX, p.AnkaOn == 1, eng::Reach::x_position});
        o.push_back({box + " y", &p.AnkaY, p.AnkaOn == 1, eng::Reach::level});
      },
      [](Project& p) { p.AnkaOn = 1; });
  anchors(dom::ankar_pitch, {{"", &DesignConditions::AnkaPitch}});
  anchors(dom::ankar_tau_a, {{"", &DesignConditions::AnkaTauA}});
  anchors(dom::ankar_tau, {{"", &DesignConditions::AnkaTau}});
  anchors(dom::ankar_round, {{"", &DesignConditions::AnkaRound}});
  anchors(dom::ankar_len_min, {{"", &DesignConditions::AnkaLmin}});
  // One value per state; Fs of the receding wave has no box: storing the page sets it to the
  // normal state's.
  auto anchor_states = [&add](const eng::ItemDomain& row, Arr<double, 3> DesignConditions::*f) {
    // As the helper above, but for a field of three states. The state index picks both the name
    // and the value.
    add(
        row,
        [&row, f](Project& p, Out& o) {
          for (int s = 0; s < 3; ++s)
            o.push_back({Box(row) + Paren(kStates[s]), &(p.*f)[s], p.AnkaOn == 1});
        },
        [](Project& p) { p.AnkaOn = 1; });
  };
  anchor_states(dom::ankar_sf, &DesignConditions::AnkaFs);
  anchor_states(dom::ankar_t, &DesignConditions::AnkaT);
  anchor_states(dom::ankar_tas, &DesignConditions::AnkaTasFs);
  // The pull-out rows in use, whatever the switch: the engine reads them.
  add(dom::snaka_value, [](Project& p, Out& o) {
    // The coefficient and the friction value carry no reach, while the level values carry theirs
    // one by one. The row mixes both kinds, so RowReach has no entry for it and ReachValues passes
    // over K and f.
    o.push_back({Box(dom::snaka_value) + " 土圧係数 K", &p.SnakaK});
    o.push_back({Box(dom::snaka_value) + " 摩擦係数 f", &p.SnakaF});
    // The stored count is bounded before it indexes SnakaTop and SnakaBot; a negative count lists
    // no rows.
    for (int r = 0; r < std::clamp(p.SnakaLayCnt, 0, kSnakaLayMax); ++r) {
      o.push_back({Box(dom::snaka_value) + " 載荷重" + Num(r + 1) + " 標高 上側", &p.SnakaTop[r],
                   true, eng::Reach::level});
      o.push_back({Box(dom::snaka_value) + " 載荷重" + Num(r + 1) + " 標高 下側", &p.SnakaBot[r],
                   true, eng::Reach::level});
    }
  });
  // The setup raises the row count to at least 1, because without a row there would be no value of
  // this item to list.
  add(
      dom::snaka_gamma,
      [](Project& p, Out& o) {
        for (int r = 0; r < std::clamp(p.SnakaLayCnt, 0, kSnakaLayMax); ++r) {
          o.push_back(
              {Box(dom::snaka_gamma) + Paren("載荷重" + Num(r + 1) + " 水上"), &p.SnakaGamma[r]});
          o.push_back(
              {Box(dom::snaka_gamma) + Paren("載荷重" + Num(r + 1) + " 水中"), &p.SnakaGammaW[r]});
        }
      },
      [](Project& p) { p.SnakaLayCnt = std::max(p.SnakaLayCnt, 1); });
  add(dom::snaka_q, [](Project& p, Out& o) { o.push_back({dom::snaka_q.box, &p.SnakaQ}); });
}

// 部分係数設定
void PartialFactors(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // The return type is written out in each of these lambdas. Without the & the array would be
  // returned as a copy, and the addresses listed would point to a temporary instead of the
  // project. The number picks the row of dom::psf_rows and has to belong to the field beside it.
  b.push_back(PartialFactor(0, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfMu; }));
  b.push_back(PartialFactor(1, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfPh; }));
  b.push_back(PartialFactor(2, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfPv; }));
  // Rows 1 to 3 of the residual water level copy row 0, the hydrodynamic and surcharge-inertia
  // factors copy the seismic coefficient's: they are named by the box they copy.
  b.push_back(PartialFactor(3, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfRwl[0]; }));
  b.push_back(PartialFactor(4, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfRwl[1]; }));
  b.push_back(PartialFactor(5, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfRwl[2]; }));
  b.push_back(PartialFactor(6, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfRwl[3]; }));
  b.push_back(
      PartialFactor(7, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfGamma[0]; }));
  b.push_back(
      PartialFactor(8, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfGamma[1]; }));
  b.push_back(
      PartialFactor(9, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfGamma[2]; }));
  b.push_back(
      PartialFactor(10, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfGamma[3]; }));
  b.push_back(PartialFactor(11, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfStruct; }));
  b.push_back(PartialFactor(12, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfKh; }));
  b.push_back(PartialFactor(13, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfKhB; }));
  b.push_back(PartialFactor(14, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfKhC; }));
  b.push_back(
      PartialFactor(16, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfHikiWave; }));
  b.push_back(
      PartialFactor(17, [](Project& p) -> Arr<double, kPsfCases>& { return p.PsfNegUplift; }));
  // The slip factors go by state and not by case, and partial_factor_used takes a state as a
  // negative number: states 0, 1 and 2 become -1, -2 and -3, while case numbers start at 0. The
  // loop counter is captured by value because the closure outlives the loop; d refers to the table
  // entry itself.
  for (int row = 0; row < 5; ++row) {
    const eng::ItemDomain& d = dom::psf_slip_rows[row];
    add(
        d,
        [&d, row](Project& p, Out& o) {
          const eng::FactorUse u = UseOf(p);
          for (int s = 0; s < 3; ++s)
            o.push_back({Box(d) + Paren(PsfStateName(s)), &p.PsfSlip[row][s],
                         eng::partial_factor_used(-1 - s, u)});
        },
        [](Project& p) { p.PsfMethod = 1; });
  }
  // Row 0 is the sand factor and row 1 the clay factor. The array is taken by reference so that
  // the addresses listed belong to the project, and the states are passed as negative numbers, as
  // for the slip rows.
  for (int row = 0; row < 2; ++row) {
    const eng::ItemDomain& d = dom::psf_shallow_rows[row];
    add(
        d,
        [&d, row](Project& p, Out& o) {
          const eng::FactorUse u = UseOf(p);
          Arr<double, 3>& v = row == 0 ? p.PsfShallowSand : p.PsfShallowClay;
          for (int s = 0; s < 3; ++s)
            o.push_back(
                {Box(d) + Paren(PsfStateName(s)), &v[s], eng::partial_factor_used(-1 - s, u)});
        },
        [](Project& p) { p.PsfMethod = 1; });
  }
}

// 他外力: the rows in use of each case.
void OtherForces(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // GaiCnt holds one count per case, and GaiDat is indexed by row first and case second. The loops
  // run case by case, so the stops follow the tables one after another.
  add(dom::gai_force, [](Project& p, Out& o) {
    for (int c = 0; c < kCaseCnt; ++c)
      for (int r = 0; r < std::clamp(p.GaiCnt[c], 0, kGaiMax); ++r) {
        GaiRec& f = p.GaiDat[r][c];
        const std::string at = Paren(eng::given_table_caption(c) + " No." + Num(r + 1));
        // The pairs hold a caption and an address. Taking a pair by value copies the pointer only,
        // so v still points into the project; the other lists of this form rely on the same.
        for (auto [name, v] : {std::pair{" V", &f.V}, std::pair{" H", &f.H},
                               std::pair{" MV", &f.MV}, std::pair{" MH", &f.MH}})
          o.push_back({Box(dom::gai_force) + at + name, v});
        // Only X and Y have a reach. The forces and moments have none, and their row is not in
        // RowReach either, so ReachValues leaves them out.
        o.push_back({Box(dom::gai_force) + at + " X", &f.X, true, eng::Reach::x_position});
        o.push_back({Box(dom::gai_force) + at + " Y", &f.Y, true, eng::Reach::level});
      }
  });
  add(
      dom::gai_factor,
      [](Project& p, Out& o) {
        // The column headings of the table; the characteristic value has no column.
        static const char* const kColumn[] = {"特性値", "滑動用", "転倒用", "平均値の偏り",
                                              "支持力用"};
        const eng::FactorUse u = UseOf(p);
        for (int c = 0; c < kCaseCnt; ++c)
          for (int r = 0; r < std::clamp(p.GaiCnt[c], 0, kGaiMax); ++r) {
            GaiRec& f = p.GaiDat[r][c];
            // Becomes true when the force is switched on (Use 1) at one or more of the counted
            // study points; a flag set at a point beyond the count has no effect. It is one of the
            // conditions gai_factor_used weighs.
            bool considered = false;
            for (int k = 0; k < KntCount(p); ++k)
              considered = considered || f.Use[k] == 1;
            // v runs through the factors and the column names together, so Psf[0] is labelled 特性値
            // and Psf[4] 支持力用. A change in the order of one needs the same change in the other.
            for (int v = 0; v < 5; ++v)
              o.push_back(
                  {"他外力 " + std::string(dom::gai_factor.box) +
                       Paren(eng::given_table_caption(c) + " No." + Num(r + 1) + " " + kColumn[v]),
                   &f.Psf[v],
                   eng::gai_factor_used(c, v, p.CaseSw.data(), u, f.V, f.H, f.MSw, f.MV, f.MH,
                                        considered)});
          }
      },
      [](Project& p) { p.PsfMethod = 1; });
}

// 引波条件
void Waves(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // The height is given a reach of its own, as a size. Period and length have none and the row has
  // no entry in RowReach, so those two are judged by their range only.
  add(dom::wave_size, [](Project& p, Out& o) {
    for (int t = 0; t < kTideCnt; ++t) {
      const std::string at = Paren(kTides[t]);
      o.push_back({Box(dom::wave_size) + std::string(" 波高 HD") + at, &p.WaveHd[t], true,
                   eng::Reach::size});
      o.push_back({Box(dom::wave_size) + std::string(" 周期 T") + at, &p.WaveT[t]});
      o.push_back({Box(dom::wave_size) + std::string(" 波長 L") + at, &p.WaveL[t]});
    }
  });
  add(dom::wave_level, [](Project& p, Out& o) {
    for (int t = 0; t < kTideCnt; ++t) {
      o.push_back({Box(dom::wave_level) + std::string(" 位置A") + Paren(kTides[t]), &p.WaveZa[t]});
      o.push_back({Box(dom::wave_level) + std::string(" 位置B") + Paren(kTides[t]), &p.WaveZb[t]});
    }
  });
}

// 検討点
void StudyPoints(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  add(dom::knt_point, [](Project& p, Out& o) {
    for (int k = 0; k < KntCount(p); ++k) {
      o.push_back({Box(dom::knt_point) + Paren(KntName(p, k, false) + " X"), &p.KntDat[k].X, true,
                   eng::Reach::x_position});
      o.push_back({Box(dom::knt_point) + Paren(KntName(p, k, false) + " Y"), &p.KntDat[k].Y, true,
                   eng::Reach::level});
    }
  });
  add(dom::knt_incl, [](Project& p, Out& o) {
    for (int k = 0; k < KntCount(p); ++k)
      o.push_back(
          {Box(dom::knt_incl) + Paren("検討点 " + KntName(p, k, false)), &p.KntDat[k].Incl});
  });
  // Lists the action points up to the stored count, held between 0 and kApMax. Slots beyond the
  // count are not listed and so may keep old numbers without stopping a run.
  add(dom::action_point, [](Project& p, Out& o) {
    for (int k = 0; k < KntCount(p); ++k)
      for (int a = 0; a < std::clamp(p.KntDat[k].ApCnt, 0, kApMax); ++a) {
        const std::string at = KntName(p, k, false) + " No." + Num(a + 1);
        o.push_back({Box(dom::action_point) + Paren(at + " X"), &p.KntDat[k].ApX[a], true,
                     eng::Reach::x_position});
        o.push_back({Box(dom::action_point) + Paren(at + " Y"), &p.KntDat[k].ApY[a], true,
                     eng::Reach::level});
      }
  });
  // The toe points of the negative uplift, an unset toe with its mark.
  add(dom::toe_point, [](Project& p, Out& o) {
    // Index 0 of a toe is the front point and 1 the rear one. Both ends of every counted study
    // point are listed, whether or not they are set.
    for (int k = 0; k < KntCount(p); ++k)
      for (int e = 0; e < 2; ++e) {
        const std::string at = KntName(p, k, false) + (e == 0 ? " 前趾点" : " 後趾点");
        o.push_back({Box(dom::toe_point) + Paren(at + " X"), &p.KntToe[k].X[e], true,
                     eng::Reach::x_position});
        o.push_back(
            {Box(dom::toe_point) + Paren(at + " Y"), &p.KntToe[k].Y[e], true, eng::Reach::level});
      }
  });
  // A counted point that is not computed has its coefficient held to its size alone, and the rule
  // is not asked for it. FrictionUnset takes just the value, so a lambda fits it to the signature
  // that also passes the project.
  add(
      dom::mu,
      [](Project& p, Out& o) {
        for (int k = 0; k < KntCount(p); ++k)
          o.push_back({Box(dom::mu) + Paren("検討点 " + KntName(p, k, false)), &p.KntDat[k].Mu,
                       PointComputed(p, k)});
      },
      NoUse,
      // rule 7
      [](const Project&, double v) { return FrictionUnset(v); });
  add(dom::haimen_beta, [](Project& p, Out& o) {
    o.push_back({dom::haimen_beta.box, &p.HaimenBeta});
  });
  // The backfill layers: the single layer's values, or each study point's layers between its
  // action points.
  auto soil = [&add](const eng::ItemDomain& row, const char* symbol, auto single, auto layer) {
    // The two accessors return references, one to the single layer's value and one to layer j of a
    // study point. The switch decides which group is judged: with HaimenSw 1 the single value is,
    // and LayersUsed gives 0. Otherwise the single value is held to its size, and a computed point
    // with 4 action points adds 3 layers. The accessors are captured by value because the binding
    // outlives this function.
    add(
        row,
        [&row, symbol, single, layer](Project& p, Out& o) {
          o.push_back({std::string("背面土 ") + symbol, &single(p), p.HaimenSw == 1});
          for (int k = 0; k < KntCount(p); ++k)
            for (int j = 0; j < LayersUsed(p, k); ++j)
              o.push_back({"検討点 " + KntName(p, k, false) + " 第" + Num(j + 1) + "層 " + symbol,
                           &layer(p.KntDat[k], j)});
        },
        [](Project& p) { p.HaimenSw = 1; });
  };
  soil(
      dom::soil_phi, "φ", [](Project& p) -> double& { return p.HaimenPhi[0]; },
      [](KntRec& k, int j) -> double& { return k.LyrPhi[j]; });
  // The row is bound twice, for δ in slot 0 and δe in slot 1, so a row can appear in more than one
  // binding and does not identify one by itself.
  soil(
      dom::wall_delta, "δ", [](Project& p) -> double& { return p.HaimenDelta[0][0]; },
      [](KntRec& k, int j) -> double& { return k.LyrDelta[j][0]; });
  soil(
      dom::wall_delta, "δe", [](Project& p) -> double& { return p.HaimenDelta[0][1]; },
      [](KntRec& k, int j) -> double& { return k.LyrDelta[j][1]; });
  // The third index is the same for the single layer and the study points' layers: 0 is γt, 1 is
  // γ' and 2 is γsat. Symbol and index have to agree in both accessors.
  soil(
      dom::soil_gamma, "γt", [](Project& p) -> double& { return p.HaimenGamma[0][0]; },
      [](KntRec& k, int j) -> double& { return k.LyrGamma[j][0]; });
  soil(
      dom::soil_gamma, "γ'", [](Project& p) -> double& { return p.HaimenGamma[0][1]; },
      [](KntRec& k, int j) -> double& { return k.LyrGamma[j][1]; });
  soil(
      dom::soil_gamma, "γsat", [](Project& p) -> double& { return p.HaimenGamma[0][2]; },
      [](KntRec& k, int j) -> double& { return k.LyrGamma[j][2]; });
  // The passive resistance: the values entered per case, and those of the formula.
  auto at = [](const Project& p, int k) { return "受働抵抗（検討点 " + KntName(p, k, false); };
  // The label made by at leaves its bracket open; each item adds its own words and the closing
  // bracket. All kKntMax points are listed, not just the counted ones.
  add(dom::pp_value, [at](Project& p, Out& o) {
    for (int k = 0; k < kKntMax; ++k) {
      for (int c = 0; c < kCaseCnt; ++c) {
        o.push_back({at(p, k) + " " + eng::given_table_caption(c) + "）", &p.PpVal[k][c]});
        o.push_back(
            {at(p, k) + " " + eng::given_table_caption(c) + " モーメント）", &p.PpValMr[k][c]});
      }
      // A reference, so the addresses below belong to the project and not to a copy of the record.
      PpRec& r = p.PpDat[k];
      // The fill's crown and widths, of the points whose resistance the formula computes.
      const bool formula = r.Sw == 2 && k < KntCount(p);
      // Gives an explicit none for a point the formula does not compute, which takes its crown and
      // widths out of ReachValues. The range check of the same values does not depend on it.
      const auto reach = [formula](eng::Reach e) { return formula ? e : eng::Reach::none; };
      o.push_back({at(p, k) + " 天端標高）", &r.TopLv, true, reach(eng::Reach::level)});
      o.push_back({at(p, k) + " 天端幅）", &r.TopW, true, reach(eng::Reach::size)});
      o.push_back({at(p, k) + " 底面幅）", &r.BaseW, true, reach(eng::Reach::size)});
      // Kept in the file, without a box in the dialog.
      for (double* v : {&r.Spare1, &r.Spare2})
        o.push_back({at(p, k) + "）", v});
    }
  });
  // The fill of the points that compute it (k' in the seismic state, γ where a tide weighs the
  // fill above the water with it).
  auto fill = [&add, at](const eng::ItemDomain& row, const char* name, double PpRec::*field,
                         bool seismic, bool in_air = false) {
    // Binds one fill value of every point slot. The argument seismic chooses the state whose
    // computation makes the value count, and in_air adds the test that some tide makes the weight
    // be read.
    add(
        row,
        [at, name, field, seismic, in_air](Project& p, Out& o) {
          // These three are the same for all points, so they are worked out once before the loop:
          // the indices of the points that compute the fill, whether the wanted state is computed,
          // and the tides to be tried.
          const std::vector<int> computed = eng::passive_fill_points(p.PpMode, PointViews(p));
          const bool state = eng::passive_state_computed(seismic, p.CaseSw.data(), p.TideTrialSw);
          const std::vector<double> tides = eng::passive_tides(p.CaseTide.data(), p.CaseSw.data(),
                                                               p.TideTrialSw, p.TideTrialPitch);
          for (int k = 0; k < kKntMax; ++k) {
            // Without in_air this is true and the tides play no part. With it, passive_gamma_read
            // decides from the tides, the point's level and the fill's crown.
            const bool read = !in_air || eng::passive_gamma_read(tides, p.KntDat[k].Y,
                                                                 p.PpDat[k].TopLv, p.PpFpConv);
            // All three conditions must hold for a full check: the state is computed, the weight
            // is read, and k is among the computed points. If one fails, the value is held to its
            // size.
            o.push_back({at(p, k) + " " + name + "）", &(p.PpDat[k].*field),
                         state && read &&
                             std::find(computed.begin(), computed.end(), k) != computed.end()});
          }
        },
        [](Project& p) {
          // Prepares the first study point so that the formula computes its fill. The point count
          // and the point's No are only raised, to at least 1 and 0; the mode, the point's switch
          // and the case switch are overwritten.
          p.PpMode = 1;
          p.KntCnt = std::max(p.KntCnt, 1);
          p.KntDat[0].No = std::max(p.KntDat[0].No, 0);
          p.PpDat[0].Sw = 2;
          p.CaseSw[1] = 1;
        });
  };
  // γ and γ' share one row of the table. γ alone passes in_air, and k' alone passes seismic.
  fill(dom::pp_gamma, "γ", &PpRec::Gamma, false, true);
  fill(dom::pp_gamma, "γ'", &PpRec::GammaW, false);
  fill(dom::pp_phi, "φ", &PpRec::Phi, false);
  fill(dom::pp_delta, "δ", &PpRec::Delta, false);
  fill(dom::pp_kd, "k'", &PpRec::Kd, true);
}

// 地盤条件: the sections in use are judged, the others held to their size.
void Ground(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // All kJbMax sections are listed. With JbCnt 2, sections A and B can be judged in full, and
  // those from C on are held to their size.
  add(dom::ground_gamma, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i) {
      JbRec& s = p.JbDat[i];
      // Judged only where the section's type makes the bearing check read the value.
      const eng::GroundGammaValuesRead read = eng::ground_gamma_values_read(s.Type, s.D3);
      const std::pair<const char*, Arr<double, 2>*> pairs[] = {
          {" γa", &s.GammaA}, {" γb", &s.GammaB}, {" γc", &s.GammaC}};
      // Two conditions meet here: the section is in use, and its type and D3 make the check read
      // this very value. In read.value the first index is the layer (γa, γb, γc) and the second
      // tells γ (0) from γ' (1), the same order as in the arrays, so k = 1 with index 1 is γb'.
      for (int k = 0; k < 3; ++k) {
        const bool used = i < JbCount(p);
        const auto [name, g] = pairs[k];
        o.push_back({SectionName(i) + name, &(*g)[0], used && read.value[k][0]});
        o.push_back({SectionName(i) + name + "'", &(*g)[1], used && read.value[k][1]});
      }
    }
  });
  add(dom::ground_depth, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i) {
      JbRec& s = p.JbDat[i];
      const std::string at = SectionName(i) + " " + Box(dom::ground_depth);
      o.push_back({at + " DS1", &s.Ds[0]});
      o.push_back({at + " DS2", &s.Ds[1]});
      o.push_back({at + " DN1", &s.Dn[0]});
      o.push_back({at + " DN2", &s.Dn[1]});
      o.push_back({at + " D3", &s.D3});
    }
  });
  // The sandy formula alone reads β.
  add(
      dom::ground_shape,
      [](Project& p, Out& o) {
        for (int i = 0; i < kJbMax; ++i)
          o.push_back({SectionName(i) + " " + Box(dom::ground_shape), &p.JbDat[i].Beta,
                       i < JbCount(p) && eng::ground_uses_beta(p.JbDat[i].Type)});
      },
      [](Project& p) {
        // Makes β count: one section at least, and section A of the sandy type, for which
        // ground_uses_beta is asked.
        p.JbCnt = std::max(p.JbCnt, 1);
        p.JbDat[0].Type = eng::ground_kind::sand;
      });
  add(dom::ground_level, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i) {
      o.push_back({SectionName(i) + " 粘着力" + Box(dom::ground_level), &p.JbDat[i].ClayCLv});
      o.push_back({SectionName(i) + " SCP 粘着力" + Box(dom::ground_level), &p.JbDat[i].ScpCLv});
    }
  });
  add(dom::ground_value, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i) {
      JbRec& s = p.JbDat[i];
      const bool used = i < JbCount(p);
      const std::string at = SectionName(i) + " " + Box(dom::ground_value);
      for (auto [name, v] :
           {std::pair{" Nγ", &s.Nr}, std::pair{" Nq", &s.Nq}, std::pair{" k", &s.ClayK},
            std::pair{" c", &s.ClayC}, std::pair{" αs", &s.ScpAlpha}, std::pair{" γs", &s.ScpGamma},
            std::pair{" Nγ(SCP)", &s.ScpNr}, std::pair{" Nq(SCP)", &s.ScpNq},
            std::pair{" k(SCP)", &s.ScpK}, std::pair{" c(SCP)", &s.ScpC}})
        o.push_back({at + name, v, used});
      // The rows of the φ table are listed for sections in use only. For the other sections they
      // are left out altogether, unlike the single values above, which are still held to their
      // size.
      if (used)
        for (int u = 0; u < std::clamp(s.FaiCnt, 0, kFaiMax); ++u)
          o.push_back({at + " 有効土被り圧（φ算定 " + Num(u + 1) + "行目）", &s.FaiPvo[u]});
    }
  });
  add(dom::ground_phi, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i) {
      JbRec& s = p.JbDat[i];
      const bool used = i < JbCount(p);
      o.push_back({SectionName(i) + " φ", &s.Phi, used});
      o.push_back({SectionName(i) + " φs", &s.ScpPhi, used});
      if (used)
        for (int u = 0; u < std::clamp(s.FaiCnt, 0, kFaiMax); ++u)
          o.push_back({SectionName(i) + " φ（φ算定 " + Num(u + 1) + "行目）", &s.FaiPhi[u]});
    }
  });
  add(dom::n_value, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i) {
      JbRec& s = p.JbDat[i];
      const bool used = i < JbCount(p);
      o.push_back({SectionName(i) + " " + Box(dom::n_value), &s.NAvg, used});
      if (used)
        for (int u = 0; u < std::clamp(s.FaiCnt, 0, kFaiMax); ++u)
          o.push_back(
              {SectionName(i) + " " + Box(dom::n_value) + "（φ算定 " + Num(u + 1) + "行目）",
               &s.FaiN[u]});
    }
  });
  // The width of a mound and of an excavation on both sides. The values carry no reach of their
  // own and take the row's from RowReach, which is a size.
  add(dom::mound_width, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i) {
      JbRec& s = p.JbDat[i];
      const std::string at = SectionName(i) + " " + Box(dom::mound_width);
      for (auto [name, v] : {std::pair{" ｌ1", &s.MoundL1}, std::pair{" ｓ1", &s.MoundS1},
                             std::pair{" ｌ2", &s.MoundL2}, std::pair{" ｓ2", &s.MoundS2},
                             std::pair{" Tl1", &s.ExcTl1}, std::pair{" Tｓ1", &s.ExcTs1},
                             std::pair{" Tl2", &s.ExcTl2}, std::pair{" Tｓ2", &s.ExcTs2}})
        o.push_back({at + name, v, i < JbCount(p)});
    }
  });
  add(dom::rock_qa, [](Project& p, Out& o) {
    for (int i = 0; i < kJbMax; ++i)
      o.push_back({SectionName(i) + " " + Box(dom::rock_qa), &p.JbDat[i].RockQa, i < JbCount(p)});
  });
  // The table of φ from N values of the sections in use.
  auto fai = [&add](const eng::ItemDomain& row, auto rows, auto whole) {
    // The accessor rows returns the addresses of the values in table row u, and whole those that
    // belong to the section as a whole, each with its words. Thickness and unit weight have
    // nothing of the second kind and return an empty vector.
    add(
        row,
        [&row, rows, whole](Project& p, Out& o) {
          for (int i = 0; i < JbCount(p); ++i) {
            JbRec& s = p.JbDat[i];
            const std::string at = SectionName(i) + " " + Box(row);
            for (int u = 0; u < std::clamp(s.FaiCnt, 0, kFaiMax); ++u)
              for (double* v : rows(s, u))
                o.push_back({at + "（" + Num(u + 1) + "行目）", v});
            for (const auto& [words, v] : whole(s))
              o.push_back({at + words, v});
          }
        },
        [](Project& p) {
          // Without a section or a table row these items would list nothing, so both counts are
          // raised to at least 1. A section of type 0 becomes type 1; another type is kept.
          p.JbCnt = std::max(p.JbCnt, 1);
          if (p.JbDat[0].Type == 0)
            p.JbDat[0].Type = 1;
          p.JbDat[0].FaiCnt = std::max(p.JbDat[0].FaiCnt, 1);
        });
  };
  fai(
      dom::thickness, [](JbRec& s, int u) { return std::vector<double*>{&s.FaiThk[u]}; },
      [](JbRec&) { return std::vector<std::pair<const char*, double*>>{}; });
  fai(
      dom::fai_gamma, [](JbRec& s, int u) { return std::vector<double*>{&s.FaiGamma[u]}; },
      [](JbRec&) { return std::vector<std::pair<const char*, double*>>{}; });
  fai(
      dom::fai_value, [](JbRec& s, int u) { return std::vector<double*>{&s.FaiLv[u]}; },
      // The values under the table that the bearing report prints, each named: the adopted φ is
      // typed, the others computed (the sums and the one weight of the rows no calculation reads).
      [](JbRec& s) {
        return std::vector<std::pair<const char*, double*>>{
            {" 平均N値", &s.FaiNAvg}, {" 平均φ", &s.FaiPhiAvg}, {" φ採用値", &s.FaiPhiUse}};
      });
}

// 盛土形状
void Embankment(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // All point slots are judged by their range, but only the points of a shape in use count as
  // positions and levels. With MoritsuchiSw 1 and 3 points, slots 1 to 3 have a reach and the
  // later ones an explicit none.
  add(dom::embankment_point, [](Project& p, Out& o) {
    for (int k = 0; k < kMoritsuchiMax; ++k) {
      // The points of the shape the run reads.
      const bool shape = p.MoritsuchiSw == 1 && k < p.MoritsuchiCnt;
      o.push_back({Box(dom::embankment_point) + Paren(Num(k + 1) + " X"), &p.MoritsuchiX[k], true,
                   shape ? eng::Reach::x_position : eng::Reach::none});
      o.push_back({Box(dom::embankment_point) + Paren(Num(k + 1) + " Y"), &p.MoritsuchiY[k], true,
                   shape ? eng::Reach::level : eng::Reach::none});
    }
  });
  add(dom::embankment_top, [](Project& p, Out& o) {
    for (int k = 0; k < std::clamp(p.MoritsuchiLayCnt, 0, kMoritsuchiLayMax); ++k)
      o.push_back({"第" + Num(k + 1) + "層 " + Box(dom::embankment_top), &p.MoritsuchiLayTop[k]});
  });
  add(
      dom::embankment_gamma,
      [](Project& p, Out& o) {
        // The layer count is bounded before it indexes the arrays. With the embankment switched
        // off, the weights of the stored layers are held to their size.
        for (int k = 0; k < std::clamp(p.MoritsuchiLayCnt, 0, kMoritsuchiLayMax); ++k) {
          const bool on = p.MoritsuchiSw == 1;
          o.push_back({"第" + Num(k + 1) + "層 γ", &p.MoritsuchiLayGamma[k], on});
          o.push_back({"第" + Num(k + 1) + "層 γ'", &p.MoritsuchiLayGammaW[k], on});
        }
      },
      [](Project& p) {
        p.MoritsuchiSw = 1;
        p.MoritsuchiLayCnt = std::max(p.MoritsuchiLayCnt, 1);
      });
}

// 土圧強度設定: read by the engine only when the earth pressures are given.
void GivenPressures(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // Common walk over the given tables: calls f for each point of each table that is set, with the
  // start of the label, whose bracket the caller closes. A table with a negative Case is skipped,
  // and no more than 17 points are visited whatever count is stored.
  auto given = [](Project& p, auto f) {
    if (p.DoatsuInput != 1 && p.DoatsuInput != 2)
      return;
    for (int t = 0; t < kCaseCnt; ++t) {
      DapRec& d = p.DapDat[t];
      if (d.Case < 0)
        continue;
      for (int i = 0; i < std::clamp(d.PointCnt, 0, 17); ++i)
        // The dialog's rows name a study point by its letter under either naming.
        f(d, i, "（" + eng::given_table_caption(t) + " 検討点 " + Letter('a' + i));
    }
  };
  add(
      dom::given_level,
      [given](Project& p, Out& o) {
        // The walk accepts both forms, so each item tests for its own: levels and intensities
        // belong to form 1, forces and moments to form 2. Values typed for the form not chosen are
        // not listed.
        if (p.DoatsuInput == 1)
          given(p, [&o](DapRec& d, int i, const std::string& at) {
            // Index e is 0 for the upper end of a level band and 1 for the lower. The count of
            // each point is held to 16. Lv and Pa are indexed alike, so the labels of level and
            // intensity match.
            for (int j = 0; j < std::clamp(d.LevelCnt[i], 0, 16); ++j)
              for (int e = 0; e < 2; ++e)
                o.push_back(
                    {Box(dom::given_level) + at + " " + Num(j + 1) + (e ? " 下限）" : " 上限）"),
                     &d.Lv[i][j][e]});
          });
      },
      [](Project& p) { UseGiven(p, 1); });
  add(
      dom::given_intensity,
      [given](Project& p, Out& o) {
        if (p.DoatsuInput == 1)
          given(p, [&o](DapRec& d, int i, const std::string& at) {
            for (int j = 0; j < std::clamp(d.LevelCnt[i], 0, 16); ++j)
              for (int e = 0; e < 2; ++e)
                o.push_back({Box(dom::given_intensity) + at + " " + Num(j + 1) +
                                 (e ? " 下限）" : " 上限）"),
                             &d.Pa[i][j][e]});
          });
      },
      [](Project& p) { UseGiven(p, 1); });
  add(
      dom::given_force,
      [given](Project& p, Out& o) {
        // Four values per study point; the levels play no part in this form. The labels name the
        // quantity in place of the row's caption, because one row covers forces and moments.
        if (p.DoatsuInput == 2)
          given(p, [&o](DapRec& d, int i, const std::string& at) {
            o.push_back({"土圧水平力" + at + "）", &d.H[i]});
            o.push_back({"土圧鉛直力" + at + "）", &d.V[i]});
            o.push_back({"土圧水平力モーメント" + at + "）", &d.MH[i]});
            o.push_back({"土圧鉛直力モーメント" + at + "）", &d.MV[i]});
          });
      },
      [](Project& p) { UseGiven(p, 2); });
}

// 壁体構成: the blocks in their slots, each by its letter.
void Blocks(std::vector<DomainBinding>& b) {
  const Bindings add{b};
  // Inside the callbacks b is the block and hides the binding list of the same name. The labels
  // follow the order of the slots, which differs by kind: a polygon or a rectangle has three
  // weights (wet, submerged, saturated), the other kinds two.
  add(dom::blk_gamma, [](Project& p, Out& o) {
    const std::string box = Box(dom::blk_gamma);
    EachBlock(p, kKindPolygon, kKindRect, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " 湿潤", &b.NinGamma[0]});
      o.push_back({n + " " + box + " 水中", &b.NinGamma[1]});
      o.push_back({n + " " + box + " 飽和", &b.NinGamma[2]});
    });
    EachBlock(p, kKindCaisson, kKindCellular, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " 水上", &b.KsnGamma[0]});
      o.push_back({n + " " + box + " 水中", &b.KsnGamma[1]});
    });
    EachBlock(p, kKindLbk, kKindLbk, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " 水上", &b.LbkGamma[0]});
      o.push_back({n + " " + box + " 水中", &b.LbkGamma[1]});
    });
    EachBlock(p, kKindShb, kKindShb, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " γ", &b.ShbGamma[0]});
      o.push_back({n + " " + box + " γ'", &b.ShbGamma[1]});
    });
  });
  add(dom::blk_place, [](Project& p, Out& o) {
    for (int j = 0; j < kBlkMax; ++j) {
      // Filled by MovingFields, and read only when it returns true; a block for which it returns
      // false has no place to list. Entries 0 and 1 are the addresses of X and Y.
      std::array<double*, 6> f;
      if (!MovingFields(p.BlkDat[j], f))
        continue;
      o.push_back(
          {BlockName(p, j) + " " + Box(dom::blk_place) + " X", f[0], true, eng::Reach::x_position});
      o.push_back(
          {BlockName(p, j) + " " + Box(dom::blk_place) + " Y", f[1], true, eng::Reach::level});
    }
  });
  add(dom::blk_size, [](Project& p, Out& o) {
    const std::string box = dom::blk_size.box;
    // The length along the wall is told from the others by its address and gets the reach along;
    // the rest are sizes. The pitches, slits and cells give no reach and fall back to that of
    // their row.
    EachBlock(p, kKindCaisson, kKindCellular, [&](BlkRec& b, const std::string& n) {
      // The boxes by the row and the heading the dialog shows them under.
      for (auto [name, v] :
           {std::pair{" 高さ方向 高さ", &b.KsnH}, std::pair{" 高さ方向 底版厚さ", &b.KsnBottom},
            std::pair{" ﾌｰﾁﾝｸﾞ 高さ", &b.KsnFootH}, std::pair{" 内高", &b.KsnInnerH},
            std::pair{" 横断方向 幅", &b.KsnB}, std::pair{" ﾌｰﾁﾝｸﾞ 長さ", &b.KsnFootL},
            std::pair{" 横断方向 側壁厚さ", &b.KsnSideX},
            std::pair{" 横断方向 隔壁厚さ", &b.KsnPartX}, std::pair{" 縦断方向 長さ", &b.KsnL},
            std::pair{" 縦断方向 側壁厚さ", &b.KsnSideY},
            std::pair{" 縦断方向 隔壁厚さ", &b.KsnPartY}, std::pair{" ﾊﾝﾁ 幅", &b.KsnHaunch},
            std::pair{" 底版ハンチ", &b.KsnHaunchB}, std::pair{" ﾌｰﾁﾝｸﾞ ﾊﾝﾁ", &b.KsnFootHaunch}})
        o.push_back(
            {n + " " + box + name, v, true, v == &b.KsnL ? eng::Reach::along : eng::Reach::size});
      for (int k = 0; k < kPitchMax; ++k)
        o.push_back({n + " " + box + " 施工ピッチ" + Num(k + 1), &b.KsnPitch[k]});
      // The slits under the column and the row of their sub-dialog; the group it has no
      // column for under the word alone.
      if (b.Kind == kKindCellular)
        for (int g = 0; g < 5; ++g) {
          // Each slit group takes the headings of all columns assigned to it, so a group with two
          // columns shows both heads in its label.
          KsnSlitRec& s = b.KsnSlit[g];
          std::string at = n + " " + box + " スリット";
          for (size_t c = 0; c < kSlitColumnGroup.size(); ++c)
            if (kSlitColumnGroup[c] == g)
              at += std::string(" ") + kSlitColumnHeads[c];
          o.push_back({at + " 天端からの距離", &s.Dist});
          o.push_back({at + " 開口部の高さ", &s.Height});
          for (int k = 0; k < 8; ++k)
            o.push_back({at + " 開口部の幅" + Num(k + 1), &s.Width[k]});
        }
    });
    // For a rectangle the first entries of the vertex arrays hold its width and height. A polygon
    // uses the same arrays for its vertices, so it must not be added to this call.
    EachBlock(p, kKindRect, kKindRect, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " 横断方向", &b.NinVtxX[0]});
      o.push_back({n + " " + box + " 高さ方向", &b.NinVtxY[0]});
    });
    // A slope is a ratio, not a length. The explicit none overrides the size that RowReach would
    // give for this row.
    EachBlock(p, kKindSho, kKindSho, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " 勾配", &b.ShoSlope, true, eng::Reach::none});
    });
    EachBlock(p, kKindLbk, kKindLbk, [&](BlkRec& b, const std::string& n) {
      // Each value under the caption of its box for the block's shape; the rest by the row.
      const auto caps = LbkDimCaptions(std::clamp(b.LbkShape, 1, 4) - 1);
      // Each number is the index of a caption, paired with the field whose box bears it; captions
      // and fields must keep this pairing. The shape is stored from 1, so it is clamped and
      // lowered by one: shape 2 takes set 1, and a stored 0 or 9 still gives a valid set, 0 or 3.
      const std::pair<int, double*> boxed[] = {
          {0, &b.LbkDimL[0]}, {1, &b.LbkDimH[0]}, {2, &b.LbkDimB[0]},  {3, &b.LbkDimL[1]},
          {4, &b.LbkDimH[1]}, {5, &b.LbkDimB[1]}, {6, &b.LbkDimL[2]},  {7, &b.LbkDimH[2]},
          {8, &b.LbkDimS[0]}, {9, &b.LbkDimL[3]}, {10, &b.LbkDimH[3]}, {11, &b.LbkDimS[1]}};
      // Leading blanks of the caption are cut off. The caption must hold some other character,
      // because substr throws when the search finds none.
      for (auto [i, v] : boxed)
        o.push_back({n + " " + box + " " + caps[i].substr(caps[i].find_first_not_of(' ')), v});
      for (double* v : {&b.LbkDimB[2], &b.LbkDimB[3], &b.LbkDimS[2], &b.LbkDimS[3]})
        o.push_back({n + " " + box, v});
      for (int k = 0; k < 8; ++k)
        o.push_back({n + " " + box + " 扶壁", &b.LbkButt[k]});
    });
  });
  add(dom::member_size, [](Project& p, Out& o) {
    const std::string box = dom::member_size.box;
    // All kCellMax cell widths are listed in both directions, whatever number of cells the block
    // has.
    EachBlock(p, kKindCaisson, kKindCellular, [&](BlkRec& b, const std::string& n) {
      for (int k = 0; k < kCellMax; ++k)
        o.push_back({n + " " + box + " 横断室" + Num(k + 1), &b.KsnCellX[k]});
      for (int k = 0; k < kCellMax; ++k)
        o.push_back({n + " " + box + " 縦断室" + Num(k + 1), &b.KsnCellY[k]});
      // The top band in its file order, each under its box's caption.
      const char* const band[] = {"高さ", "天端から", "ハンチ高さ", "側壁部厚さ", "隔壁部厚さ"};
      // The band belongs to the caisson, so a cellular block is passed over. The names follow the
      // order of KsnHachi, entry 0 being the height.
      if (b.Kind == kKindCaisson)
        for (int k = 0; k < 5; ++k)
          o.push_back({n + " " + box + " 鉢巻き部 " + band[k], &b.KsnHachi[k]});
    });
  });
  // A caisson weighs its fill saturated and lifts it by the submerged weight; a cellular block
  // and an L-shaped block weigh the part above the water wet.
  add(dom::fill_gamma, [](Project& p, Out& o) {
    const std::string box = dom::fill_gamma.box;
    // The three weights of a layer are listed for both kinds. The wet one is judged in full only
    // where FillWetWeightJudged says so for the kind, and is otherwise held to its size.
    EachBlock(p, kKindCaisson, kKindCellular, [&](BlkRec& b, const std::string& n) {
      for (int j = 0; j < std::clamp(b.KsnLyrCnt, 0, kLyrMax); ++j) {
        const std::string at = n + " " + box + Paren("第" + Num(j + 1) + "層 ");
        o.push_back({at + "飽和", &b.KsnLyrGammaSat[j]});
        o.push_back({at + "湿潤", &b.KsnLyrGammaWet[j], FillWetWeightJudged(b.Kind)});
        o.push_back({at + "水中", &b.KsnLyrGammaSub[j]});
      }
    });
    EachBlock(p, kKindLbk, kKindLbk, [&](BlkRec& b, const std::string& n) {
      for (int j = 0; j < std::clamp(b.LbkLyrCnt, 0, kLyrMax); ++j) {
        const std::string at = n + " " + box + Paren("第" + Num(j + 1) + "層 ");
        o.push_back({at + "飽和", &b.LbkLyrGammaSat[j]});
        o.push_back({at + "湿潤", &b.LbkLyrGammaWet[j]});
        o.push_back({at + "水中", &b.LbkLyrGammaSub[j]});
      }
    });
  });
  add(dom::fill_t, [](Project& p, Out& o) {
    const std::string box = dom::fill_t.box;
    // One thickness per layer and cell, named by number and letter: KsnLyrT[1][2] is layer 2, cell
    // C.
    EachBlock(p, kKindCaisson, kKindCellular, [&](BlkRec& b, const std::string& n) {
      for (int j = 0; j < std::clamp(b.KsnLyrCnt, 0, kLyrMax); ++j)
        for (int k = 0; k < kCellMax; ++k)
          o.push_back({n + " " + box + Paren("第" + Num(j + 1) + "層 " + Letter('A' + k) + "室"),
                       &b.KsnLyrT[j][k]});
    });
    EachBlock(p, kKindLbk, kKindLbk, [&](BlkRec& b, const std::string& n) {
      for (int j = 0; j < std::clamp(b.LbkLyrCnt, 0, kLyrMax); ++j)
        o.push_back({n + " " + box + Paren("第" + Num(j + 1) + "層"), &b.LbkLyrT[j]});
    });
  });
  add(dom::m_len, [](Project& p, Out& o) {
    EachBlock(p, kKindCaisson, kKindCellular, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + Box(dom::m_len), &b.KsnMLen});
    });
  });
  add(dom::nin_len, [](Project& p, Out& o) {
    EachBlock(p, kKindPolygon, kKindRect, [&](BlkRec& b, const std::string& n) {
      // The polygon's dialog names the length along the wall by what it is for.
      const char* along = b.Kind == kKindPolygon ? " 重量計算用" : " 縦断方向";
      o.push_back({n + along + Box(dom::nin_len), &b.NinWLen});
      o.push_back({n + " m換算用" + Box(dom::nin_len), &b.NinMLen});
    });
  });
  // W and V are given an explicit none because this row counts as a size in RowReach and neither
  // of them is a length. B and H of the layered block are sizes.
  add(dom::piece_size, [](Project& p, Out& o) {
    const std::string box = dom::piece_size.box;
    EachBlock(p, kKindSho, kKindSho, [&](BlkRec& b, const std::string& n) {
      for (auto [name, v] : {std::pair{" W", &b.ShoW}, std::pair{" V", &b.ShoV}})
        o.push_back({n + " " + box + name, v, true, eng::Reach::none});
    });
    EachBlock(p, kKindShb, kKindShb, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " W", &b.ShbW, true, eng::Reach::none});
      for (auto [name, v] : {std::pair{" B", &b.ShbB}, std::pair{" H", &b.ShbH}})
        o.push_back({n + " " + box + name, v, true, eng::Reach::size});
    });
  });
  // The lengths the weight divides by.
  add(dom::piece_length, [](Project& p, Out& o) {
    // The row counts as a size in RowReach, so L names its own reach, along the wall.
    const std::string box = dom::piece_length.box;
    EachBlock(p, kKindSho, kKindSho, [&](BlkRec& b, const std::string& n) {
      for (auto [name, v] : {std::pair{" B", &b.ShoB}, std::pair{" H", &b.ShoH}})
        o.push_back({n + " " + box + name, v, true, eng::Reach::size});
      o.push_back({n + " " + box + " L", &b.ShoL, true, eng::Reach::along});
    });
    EachBlock(p, kKindShb, kKindShb, [&](BlkRec& b, const std::string& n) {
      o.push_back({n + " " + box + " L", &b.ShbL, true, eng::Reach::along});
    });
  });
}

std::vector<DomainBinding> MakeBindings() {
  // The order of this list is the order of the stops: pages appear in the message as their first
  // failing value is met. A new page function has to be added here to take part in the check.
  std::vector<DomainBinding> b;
  for (auto page : {Conditions1, Conditions2, Conditions3, Conditions5, PartialFactors, OtherForces,
                    Waves, StudyPoints, Ground, Embankment, GivenPressures, Blocks})
    page(b);
  return b;
}

} // namespace

// Built on the first call and returned by reference, so the rows and closures stay valid for the
// rest of the program. Switches of a project are read when a closure runs, not when the list is
// made.
const std::vector<DomainBinding>& InputDomainBindings() {
  static const std::vector<DomainBinding> bindings = MakeBindings();
  return bindings;
}

namespace {

// Each value outside its row, or stopped by a numbered rule in its place (ruled), in page order.
template <class F> void EachStopped(Project& prj, F&& f) {
  // Finding the places writes every file once: only a value its field could refuse needs it.
  LazyPlaces places(prj);
  // The values are listed afresh for the project in its present state, since the switches decide
  // which are listed and which count as used.
  for (const DomainBinding& b : InputDomainBindings()) {
    std::vector<DomainValue> values;
    b.values(prj, values);
    for (const DomainValue& v : values) {
      // Quick way out that avoids looking for the value's place in the files: it is inside its
      // row, or inside the size limit when unused, and smaller than the least bound a printed
      // field could set. A NaN fails the comparison and goes on to the full test.
      if (eng::in_domain(*v.value, v.used ? *b.row : eng::size_only(*b.row)) &&
          std::fabs(*v.value) < eng::kPrintBoundLeast)
        continue;
      // Empty when the value has no place in the files; the plain row then applies.
      const std::optional<ValuePlace> at = places.Of(v.value);
      // An unused value is held to its size whatever its place. A used one is held to the row as
      // narrowed by the kind of field it is written to, so a value inside the plain row can still
      // fail here.
      const eng::ItemDomain row = !v.used ? eng::size_only(*b.row)
                                  : at    ? eng::printed_as(*b.row, at->kind)
                                          : *b.row;
      // Lets through a value that was merely large but fits its field.
      if (eng::in_domain(*v.value, row))
        continue;
      // The order of the tests matters: an empty rule function must not be called, and a rule
      // applies to used values only. The row handed over is local to this turn of the loop, so f
      // may read it but not keep its address.
      f(b, v, row, b.ruled && v.used && b.ruled(prj, *v.value));
    }
  }
}

// The values of each catalogue shape of the table, each with its item as the shape file names it:
// they come of a shape file and no box feeds them, and the engine's reader holds every one it
// reads to the row of a shape's value.
template <class F> void EachShapeValue(Project& prj, F&& f) {
  // The number of shapes is bounded before it indexes the table, as are the layers and outline
  // points of each shape below.
  for (int k = 0; k < std::clamp(prj.ShbCnt, 0, kShbMax); ++k) {
    ShbRec& s = prj.ShbDat[k];
    const std::string n = "形状 " + s.Name + "   ";
    for (auto [item, v] : {std::pair{"B", &s.B}, std::pair{"H", &s.H}, std::pair{"L", &s.L},
                           std::pair{"V", &s.V}, std::pair{"Gx", &s.Gx}, std::pair{"Gy", &s.Gy}})
      f(n + item, v);
    for (int i = 0; i < std::clamp(s.PtCnt, 0, kShbPtMax); ++i) {
      const std::string layer = n + "第" + Num(i + 1) + "層 ";
      for (auto [item, v] : {std::pair{"高さ", &s.PtA[i]}, std::pair{"dV", &s.PtB[i]},
                             std::pair{"V", &s.PtC[i]}, std::pair{"重心 x", &s.PtD[i]}})
        f(layer + item, v);
    }
    // Outline points are stored from index 1, so the loop includes its upper end: a count of 4
    // visits OlX[1] to OlX[4] and leaves slot 0 out.
    for (int i = 1; i <= std::clamp(s.OlCnt, 0, kShbOlMax); ++i)
      for (auto [item, v] : {std::pair{" X", &s.OlX[i]}, std::pair{" Y", &s.OlY[i]}})
        f(n + "構成点 " + Num(i) + item, v);
  }
}

} // namespace

namespace {

// The value as the records write it, in plain decimals where that form takes the exponent (a
// small value such as -5e-05); a magnitude the domains refuse as too large keeps it.
std::string DomainValueText(double v) {
  const std::string t = NumberText(v);
  // The test is written as a negation so that a NaN, for which the comparison is false, keeps its
  // text as well. Text without an exponent goes back unchanged.
  if (t.find_first_of("eE") == std::string::npos || !(std::fabs(v) < eng::kInputMagnitudeMax))
    return t;
  // Converts the text and not v itself, so the plain form shows the number that the record would
  // hold.
  return plat::plain_number(plat::to_double(t));
}

} // namespace

// Returns true when at least one message was shown. A value stopped only by a numbered rule is
// added to stopped but shows nothing here, so the result can be false while stopped is not empty;
// a caller that needs to know about such values has to look at stopped.
bool StopOnInputDomains(Project& prj, UserMessages& msg, check::StoppedValues& stopped) {
  // Kept beside the map because the map sorts its keys, which would lose the page order.
  std::vector<std::string> pages; // in the order first met
  std::map<std::string, std::string> lines;
  auto add = [&](const std::string& page, const std::string& line) {
    // Has to come before the line is appended: lines[page] creates the entry, after which the page
    // would count as known and would not get into the list.
    if (!lines.count(page))
      pages.push_back(page);
    lines[page] += "\r\n  " + line;
  };
  EachStopped(prj, [&](const DomainBinding& b, const DomainValue& v, const eng::ItemDomain& row,
                       bool ruled) {
    // Recorded before the rule is considered, so a value left to a numbered rule is marked as
    // stopped although it gets no line.
    stopped.Add(check::StoppedValues::Of(*v.value));
    if (!ruled)
      add(b.row->page, v.label + " = " + DomainValueText(*v.value) + "  （" +
                           eng::domain_words(*v.value, row) + "）");
  });
  // A shape's values, by the line of the block file that holds each.
  LazyPlaces places(prj);
  // Shape values have no binding and so are missed by the walk above. They have no switch either:
  // each is held to the one row for shape values, and its line goes under the page of the blocks.
  EachShapeValue(prj, [&](const std::string& label, double* v) {
    if (eng::in_domain(*v, dom::shape_value))
      return;
    stopped.Add(check::StoppedValues::Of(*v));
    add(dom::kBlockPage, label + " = " + DomainValueText(*v) + "  （" +
                             eng::domain_words(*v, dom::shape_value) + "）   （" + places.Text(v) +
                             "）");
  });
  // The whole numbers a box shows, beside the other values of their page.
  for (const CodeFinding& f : FindOutsideInputCodes(prj)) {
    // The codes have already been judged by their own bindings, so they are only recorded and
    // shown. A page that has lines from above gets these added at its end.
    stopped.Add(f.on);
    add(f.page, f.line);
  }
  // The numbered rules stop these in their own words, inside the rows as well.
  for (const DomainBinding& b : InputDomainBindings()) {
    // A second walk is needed because EachStopped passes over values inside their row, while a
    // rule can stop such a value too. One that is outside its row and also ruled reaches stopped
    // in both walks.
    if (!b.ruled)
      continue;
    std::vector<DomainValue> values;
    b.values(prj, values);
    for (const DomainValue& v : values)
      if (v.used && b.ruled(prj, *v.value))
        stopped.Add(check::StoppedValues::Of(*v.value));
  }
  // One message for each page, titled with the page and holding all its lines.
  for (const std::string& page : pages)
    msg.Show("次の値は設定できません。値を確認して下さい。" + lines[page], page.c_str(),
             MsgIcon::None);
  return !pages.empty();
}

namespace {

// What the values of a row measure, where they all measure one thing.
eng::Reach RowReach(const eng::ItemDomain* row) {
  using eng::Reach;
  // Looked up by the row's address, so only entries of the domain table are found. The reach
  // stands for the whole row; where single values measure something else, their bindings give
  // their own reach, which goes first.
  static const std::map<const eng::ItemDomain*, Reach> kRows = {
      {&dom::tide_level, Reach::level},    {&dom::tide_rwl, Reach::level},
      {&dom::crest_level, Reach::level},   {&dom::dosui_ground_lv, Reach::level},
      {&dom::haatsu_low_lv, Reach::level}, {&dom::wave_level, Reach::level},
      {&dom::ground_level, Reach::level},  {&dom::embankment_top, Reach::level},
      {&dom::given_level, Reach::level},   {&dom::surcharge_x, Reach::x_position},
      {&dom::tide_pitch, Reach::size},     {&dom::base_width, Reach::size},
      {&dom::ground_depth, Reach::size},   {&dom::mound_width, Reach::size},
      {&dom::thickness, Reach::size},      {&dom::blk_size, Reach::size},
      {&dom::member_size, Reach::size},    {&dom::fill_t, Reach::size},
      {&dom::piece_size, Reach::size},     {&dom::piece_length, Reach::size},
      {&dom::ankar_round, Reach::size},    {&dom::ankar_len_min, Reach::size},
      {&dom::m_len, Reach::along},         {&dom::nin_len, Reach::along},
      {&dom::ankar_pitch, Reach::along},
  };
  // A row missing from the table gives none, which keeps its values out of ReachValues unless they
  // name a reach themselves.
  const auto it = kRows.find(row);
  return it == kRows.end() ? Reach::none : it->second;
}

} // namespace

// Collects the used values that measure a position, a level or a length, leaving out those that
// reach_mark recognises as marks. The entries carry the addresses of the values, so prj has to
// outlive the result.
std::vector<ReachValue> ReachValues(const Project& prj) {
  // The bindings only take the addresses of the values.
  Project& p = const_cast<Project&>(prj);
  // Because of the cast above, a closure that changed the project while listing would alter an
  // object the caller passed as const; the listing closures must stay free of writes.
  std::vector<ReachValue> out;
  for (const DomainBinding& b : InputDomainBindings()) {
    std::vector<DomainValue> values;
    b.values(p, values);
    for (const DomainValue& v : values) {
      // A value's own reach wins even when it is none: the slope of a block names none and is
      // dropped, although its row counts as a size.
      const eng::Reach reach = v.reach ? *v.reach : RowReach(b.row);
      if (v.used && reach != eng::Reach::none && !eng::reach_mark(reach, *v.value))
        out.push_back({b.row->page, v.label, v.value, reach});
    }
  }
  return out;
}

// Runs the full check with a recorder in place of the user's messages, so nothing is shown. The
// yes-or-no result is ignored, because stopped also holds the values that only a numbered rule
// stops.
check::StoppedValues OutsideInputDomains(Project& prj) {
  MessageRecorder quiet;
  check::StoppedValues stopped;
  StopOnInputDomains(prj, quiet, stopped);
  return stopped;
}

} // namespace qlv
