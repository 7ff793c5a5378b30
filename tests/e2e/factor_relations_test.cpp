// Factors on the unsafe side of 1. Every factor the check before a run judges for its domain (the
// rows of the table of input domains named a safety factor or a partial factor, with each box
// they feed) has a role here, written from the role the factor plays in its state and check
// column, or stays unjudged with its reason: a row added without one fails. A factor in use typed
// on the unsafe side of 1 for its role asks, naming its box; the defaults of a new project, and
// the figures an engineer types, ask nothing. The check runs in the process.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_domains.h"
#include "main/check/relation_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/input_domains.h"
#include "rules/relations/factors.h"
#include "rules/relations/ground.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "tests/e2e/support/changed_sample.h"

namespace {

namespace dom = eng::dom;
using qlv::Project;

// The side of 1 on which a factor of the role lies unsafe; none: not judged.
enum class Unsafe { below, above, none };

// A row's role; column(project, i) says whether value i of the row (a factor case 0..12 of the
// table, or a state) is judged in the project.
using Column = std::function<bool(const Project&, int)>;
struct Role {
  Unsafe unsafe;
  Column column;
  const char* reason = ""; // why the row is not judged
};

bool EveryState(const Project&, int) {
  return true;
}
// Sliding, overturning and bearing of every state; the characteristic value is 1.0 by the
// dialog's store and the mean-value columns hold biases.
bool ChecksOfEveryState(int n) {
  return n >= 1 && (n - 1) % 4 != 2;
}
// f multiplies the sliding resistance alone.
bool SlidingChecks(int n) {
  return n >= 1 && (n - 1) % 4 == 0;
}
// The bearing check takes only the horizontal loads of the eccentric inclined load: not PV, and γa
// multiplies no action there.
bool SlidingAndOverturning(int n) {
  return n >= 1 && (n - 1) % 4 <= 1;
}
// The seismic coefficient and the receding-wave force act in their own state alone.
bool SeismicChecks(int n) {
  return ChecksOfEveryState(n) && (n - 1) / 4 == 1;
}
bool WaveChecks(int n) {
  return ChecksOfEveryState(n) && (n - 1) / 4 == 2;
}
// The weight resists in sliding and overturning of the permanent (cases 1, 2) and wave (9, 10)
// states; it bears on the base in the bearing columns and scales the inertia force in the seismic
// ones.
bool WhereTheWeightResists(int n) {
  return n == 1 || n == 2 || n == 9 || n == 10;
}
Column Cases(bool (*cases)(int)) {
  return [cases](const Project&, int n) { return cases(n); };
}

// Whether the wall holds a piece of weight class m: the body of a block some study point relates,
// or one of its fill layers; and Sand in the overturning columns where the pull-out check of a
// related cellular block's fill multiplies its resisting moment by it.
bool Holds(const Project& p, int m, int n) {
  bool held = false;
  for (int slot = 0; slot < qlv::kBlkMax; ++slot) {
    const qlv::BlkRec& b = p.BlkDat[slot];
    bool related = false;
    for (int k = 0; k < p.KntCnt; ++k)
      related = related || p.KntDat[k].RelBlk[slot] == 1;
    if (b.Kind < 0 || b.Kind > qlv::kKindShb || !related)
      continue;
    const int body[] = {b.NinPsf, b.NinPsf, b.KsnPsf, b.KsnPsf, b.ShoPsf,
                        b.LbkPsf, -1,       -1,       b.ShbPsf};
    held = held || body[b.Kind] == m;
    const bool ksn = b.Kind == qlv::kKindCaisson || b.Kind == qlv::kKindCellular;
    for (int j = 0; j < (ksn ? b.KsnLyrCnt : b.Kind == qlv::kKindLbk ? b.LbkLyrCnt : 0); ++j)
      held = held || (ksn ? b.KsnLyrPsf[j] : b.LbkLyrPsf[j]) == m;
    held = held || (m == 2 && (n - 1) % 4 == 1 && b.Kind == qlv::kKindCellular && p.SnakaSw == 1);
  }
  return held;
}

// The ground types of the sections in use.
bool GroundOf(const Project& p, std::initializer_list<int> types) {
  for (int i = 0; i < p.JbCnt; ++i)
    for (int t : types)
      if (p.JbDat[i].Type == t)
        return true;
  return false;
}

std::map<const eng::ItemDomain*, Role> Roles() {
  const Role required{Unsafe::below, EveryState};
  const Role action{Unsafe::below, Cases(ChecksOfEveryState)};
  std::map<const eng::ItemDomain*, Role> r;
  for (const eng::ItemDomain* d :
       {&dom::sf_slide, &dom::sf_turn, &dom::sf_sand, &dom::sf_clay, &dom::sf_scp_sand,
        &dom::sf_scp_clay, &dom::sf_hensin, &dom::ankar_sf, &dom::ankar_tas})
    r[d] = required;
  r[&dom::psf_rows[0]] = {Unsafe::above, Cases(SlidingChecks)}; // f, a resistance
  r[&dom::psf_rows[1]] = action;                                // PH: the earth pressure
  r[&dom::psf_rows[2]] = {Unsafe::none, nullptr,
                          "PV is read by sliding and overturning alone, where it resists as much "
                          "as it acts (μ·ΣV, the restoring moment)"};
  for (int i = 3; i <= 6; ++i)
    r[&dom::psf_rows[i]] = {Unsafe::none, nullptr,
                            "it multiplies the residual water level, an elevation: above 1 it "
                            "lowers a level below 0 and raises one above it"};
  for (int m = 0; m < 4; ++m)
    r[&dom::psf_rows[7 + m]] = {Unsafe::above, [m](const Project& p, int n) {
                                  return WhereTheWeightResists(n) && Holds(p, m, n);
                                }};
  // The structural analysis factor multiplies the action.
  r[&dom::psf_rows[11]] = {Unsafe::below, Cases(SlidingAndOverturning)};
  r[&dom::psf_rows[12]] = {Unsafe::below, Cases(SeismicChecks)}; // the seismic coefficient
  for (int i : {13, 14})
    r[&dom::psf_rows[i]] = {Unsafe::none, nullptr,
                            "the dialog's store copies 照査用震度 into it, judged in that row"};
  r[&dom::psf_rows[16]] = {Unsafe::below, Cases(WaveChecks)}; // the receding-wave force
  r[&dom::psf_rows[17]] = {Unsafe::none, nullptr,
                           "the receding wave's negative uplift: its side of 1 is the direction "
                           "the wave gives it under the base"};
  for (const eng::ItemDomain& d : dom::psf_slip_rows)
    r[&d] = {Unsafe::none, nullptr,
             "the circular-slip factors go to the slope-stability program's files only"};
  // γR, a resistance: the sandy formula's on sandy ground, the clay's where the port standard's
  // clay formula multiplies by it.
  r[&dom::psf_shallow_rows[0]] = {Unsafe::above, [](const Project& p, int) {
                                    return GroundOf(p, {1, 2, 4});
                                  }};
  r[&dom::psf_shallow_rows[1]] = {Unsafe::above, [](const Project& p, int) {
                                    return p.Kijun == 1 && GroundOf(p, {2, 3});
                                  }};
  r[&dom::gai_factor] = {Unsafe::none, nullptr,
                         "an other external force may hold the wall or push it: its side of 1 "
                         "is the force's direction"};
  return r;
}

// The factors: the rows whose name says a safety factor or a partial factor.
bool IsFactor(const eng::ItemDomain& d) {
  const std::string n = d.name;
  return n.find("安全率") != std::string::npos || n.find("部分係数") != std::string::npos;
}

// The row of the relation table whose box names the factors of the page.
const eng::Relation& RelationOf(const eng::ItemDomain& d) {
  const std::string page = d.page ? d.page : "";
  if (page == dom::kJkn2)
    return eng::rel::safety_factor_side;
  if (page == dom::kJkn5)
    return eng::rel::anchor_factor_side;
  return eng::rel::partial_factor_side;
}

// The text of the relation's box; "" when none.
std::string BoxOf(const qlv::MessageRecorder& msg, const eng::Relation& r) {
  for (const auto& e : msg.entries)
    if (e.caption == r.caption && e.text.rfind(r.head, 0) == 0)
      return e.text;
  return "";
}

bool Lists(const std::string& box, const std::string& line) {
  return box.find("\r\n" + line + "\r\n") != std::string::npos;
}

// The sample projects with the values of the binding in use, as its item is put to work.
std::vector<std::unique_ptr<Project>> ProjectsUsing(const qlv::DomainBinding& b) {
  std::vector<std::unique_ptr<Project>> out;
  for (const char* id : {"caisson", "l_block", "coverage", "block_wall"}) {
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(id, b.use);
    if (!s.project) {
      ADD_FAILURE() << "sample " << id << " did not build";
      continue;
    }
    std::vector<qlv::DomainValue> values;
    b.values(*s.project, values);
    for (const qlv::DomainValue& v : values)
      if (v.used) {
        out.push_back(std::move(s.project));
        break;
      }
  }
  return out;
}

TEST(FactorRelations, EveryFactorInUseAsksOnTheUnsafeSideOfItsRoleNamingItsBox) {
  const std::map<const eng::ItemDomain*, Role> roles = Roles();
  int rows = 0, asked = 0;
  for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
    if (!IsFactor(*b.row))
      continue;
    ++rows;
    SCOPED_TRACE(std::string(b.row->name) + " / " + (b.row->box ? b.row->box : ""));
    const auto found = roles.find(b.row);
    if (found == roles.end()) {
      ADD_FAILURE() << "a factor without a role: give it one, or say why it is not judged";
      continue;
    }
    const Role& role = found->second;
    if (role.unsafe == Unsafe::none) {
      EXPECT_STRNE(role.reason, "");
    }
    const std::vector<std::unique_ptr<Project>> projects = ProjectsUsing(b);
    ASSERT_FALSE(projects.empty()) << "no sample holds a value of the row in use";
    for (const auto& base : projects)
      for (double typed : {0.8, 1.2}) {
        SCOPED_TRACE(typed);
        const auto p = std::make_unique<Project>(*base);
        std::vector<qlv::DomainValue> values;
        b.values(*p, values);
        for (qlv::DomainValue& v : values)
          *v.value = typed;
        qlv::MessageRecorder msg;
        qlv::CheckInputRelations(*p, msg);
        const std::string box = BoxOf(msg, RelationOf(*b.row));
        const bool unsafe = role.unsafe == Unsafe::below ? typed < 1.0 : typed > 1.0;
        for (std::size_t i = 0; i < values.size(); ++i) {
          const bool asks = role.unsafe != Unsafe::none && unsafe && values[i].used &&
                            role.column(*base, static_cast<int>(i));
          const std::string line = "  " + values[i].label + " = " + qlv::check::F3(typed);
          EXPECT_EQ(Lists(box, line), asks) << line << "\n" << box;
          asked += asks ? 1 : 0;
        }
      }
  }
  EXPECT_GT(rows, 30) << "the factors were not found among the rows";
  EXPECT_GT(asked, 0);
}

// The figures of unsafe factors an engineer might type, each asked at its box with its value.
TEST(FactorRelations, UnsafeFiguresAskAtTheirBoxes) {
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(Project&);
    const eng::Relation& row;
    std::string line;
  } cases[] = {
      {"PH's factor 0.85 for sliding", "caisson", [](Project& p) { p.PsfPh[1] = 0.85; },
       eng::rel::partial_factor_side, "  土圧水平 PH（永続・滑動） = 0.850"},
      {"μ's factor 1.2", "caisson", [](Project& p) { p.PsfMu[1] = 1.2; },
       eng::rel::partial_factor_side, "  摩擦係数  f（永続・滑動） = 1.200"},
      {"the shallow sand's resistance factor 1.4", "caisson",
       [](Project& p) { p.PsfShallowSand[0] = 1.4; }, eng::rel::partial_factor_side,
       "  浅い基礎の支持力 砂質土 γR（永続） = 1.400"},
      {"the weight's factor 1.1 for sliding", "caisson", [](Project& p) { p.PsfGamma[0][1] = 1.1; },
       eng::rel::partial_factor_side, "  単重 RC（永続・滑動） = 1.100"},
      // PV beside it is judged no more; the weight's factor still is.
      {"the weight's factor 1.1 for sliding beside PV's 0.9", "caisson",
       [](Project& p) { p.PsfGamma[0][1] = 1.1, p.PsfPv[1] = 0.9; }, eng::rel::partial_factor_side,
       "  単重 RC（永続・滑動） = 1.100"},
      {"a required safety factor 0.8 for sliding", "block_wall",
       [](Project& p) { p.SfSlide[0] = 0.8; }, eng::rel::safety_factor_side,
       "  安全率 滑動（常時） = 0.800"},
      // The result window's columns of the safety-factor method judge by it in either method.
      {"a required safety factor 0.8 for sliding, partial factors without the safety-factor "
       "reports",
       "caisson",
       [](Project& p) {
         p.SfAlso = 0;
         p.SfSlide[0] = 0.8;
       },
       eng::rel::safety_factor_side, "  安全率 滑動（常時） = 0.800"},
      {"the sand's resistance factor 1.4 on sand over SCP alone", "caisson",
       [](Project& p) {
         for (int i = 0; i < p.JbCnt; ++i)
           p.JbDat[i].Type = 4;
         p.PsfShallowSand[0] = 1.4;
       },
       eng::rel::partial_factor_side, "  浅い基礎の支持力 砂質土 γR（永続） = 1.400"},
      {"the clay's resistance factor 1.16 on sand over clay under the port standard", "coverage",
       [](Project& p) {
         p.PsfMethod = 1;
         p.PsfShallowClay[0] = 1.16;
       },
       eng::rel::partial_factor_side, "  浅い基礎の支持力 粘性土 γR（永続） = 1.160"},
      {"Sand's factor 1.1 for overturning in a wall with a sand fill", "caisson",
       [](Project& p) { p.PsfGamma[2][2] = 1.1; }, eng::rel::partial_factor_side,
       "  単重 Sand（永続・転倒） = 1.100"},
      // The pull-out check's resisting moment takes Sand's overturning factor, whatever the
      // class of the cellular block's fill.
      {"Sand's factor 1.1 for overturning where only the pull-out check takes it", "coverage",
       [](Project& p) {
         p.PsfMethod = 1;
         p.BlkDat[0].KsnLyrPsf[0] = 3;
         p.PsfGamma[2][2] = 1.1;
       },
       eng::rel::partial_factor_side, "  単重 Sand（永続・転倒） = 1.100"},
      {"the anchor's allowable-load factor 0.38 typed for 3.8", "coverage",
       [](Project& p) { p.AnkaTasFs[0] = 0.38; }, eng::rel::anchor_factor_side,
       "  許容荷重Tas 安全率（常時） = 0.380"},
      // The page's store gives the receding wave the normal state's Fs.
      {"the anchorage length's factor 0.25", "coverage",
       [](Project& p) { p.AnkaFs[0] = p.AnkaFs[2] = 0.25; }, eng::rel::anchor_factor_side,
       "  安全率 Fs（常時） = 0.250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qlv_test::ChangedSample s = qlv_test::build_changed_sample(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    qlv::CheckInputRelations(*s.project, msg);
    const std::string box = BoxOf(msg, c.row);
    EXPECT_TRUE(Lists(box, c.line)) << box;
  }
}

// Factors on the safe side, or where their role leaves them free, and factors no check uses.
TEST(FactorRelations, SoundOrUnusedFactorsAskNothing) {
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(Project&);
  } cases[] = {
      {"the weight's factor 1.1 in the bearing column", "caisson",
       [](Project& p) { p.PsfGamma[0][4] = 1.1; }},
      {"the weight's factor 1.1 in the seismic sliding column", "caisson",
       [](Project& p) { p.PsfGamma[2][5] = 1.1; }},
      // There it scales the inertia force of the weight, an action.
      {"the weight's factor 1.1 in the seismic bearing column", "caisson",
       [](Project& p) { p.PsfGamma[0][8] = p.PsfGamma[2][8] = 1.1; }},
      {"the weight's factor 1.1 for sliding in the wave state, not computed", "caisson",
       [](Project& p) { p.PsfGamma[0][9] = 1.1; }},
      {"mean-value biases 0.5 and 1.5", "caisson",
       [](Project& p) {
         p.PsfPh[3] = 0.5;
         p.PsfMu[3] = 1.5;
         p.PsfGamma[1][3] = 1.5;
       }},
      {"factors of exactly 1", "caisson",
       [](Project& p) {
         p.PsfPh[1] = p.PsfPv[2] = p.PsfMu[1] = 1.0;
         p.PsfGamma[0][1] = p.PsfShallowSand[0] = 1.0;
       }},
      {"PV's factors 0.9 for sliding and overturning and 1.2 in the seismic state", "caisson",
       [](Project& p) {
         p.PsfPv[1] = p.PsfPv[2] = 0.9;
         p.PsfPv[5] = p.PsfPv[6] = 1.2;
       }},
      {"partial factors 0.8 under the safety-factor method", "block_wall",
       [](Project& p) { p.PsfPh[1] = p.PsfPv[1] = 0.8; }},
      {"the sand's safety factor 0.8 on rock", "block_wall", [](Project& p) { p.SfSand[0] = 0.8; }},
      // Columns no check reads.
      {"μ's factor 1.2 in the overturning columns", "caisson",
       [](Project& p) { p.PsfMu[2] = p.PsfMu[6] = p.PsfMu[10] = 1.2; }},
      {"μ's factor 1.2 in the bearing columns", "caisson",
       [](Project& p) { p.PsfMu[4] = p.PsfMu[8] = p.PsfMu[12] = 1.2; }},
      {"PV's and γa's factors 0.8 in the bearing columns", "caisson",
       [](Project& p) { p.PsfPv[4] = p.PsfStruct[4] = p.PsfPv[8] = p.PsfStruct[8] = 0.8; }},
      // Materials the wall does not hold.
      {"NC's factor 1.1 in an L-shaped wall of RC with its fill", "l_block",
       [](Project& p) {
         p.PsfMethod = 1;
         p.PsfGamma[1][1] = p.PsfGamma[1][2] = 1.1;
       }},
      // A block related to no study point weighs nothing in the checks.
      {"NC's factor 1.1 beside an unrelated wave-absorbing block of NC in the L-shaped wall",
       "l_block",
       [](Project& p) {
         p.PsfMethod = 1;
         p.PsfGamma[1][1] = p.PsfGamma[1][2] = 1.1;
         qlv::BlkRec& b = p.BlkDat[1];
         b.Kind = qlv::kKindSho;
         b.ShoPsf = 1;
         b.ShoX = -20, b.ShoY = -3;
         b.ShoGX = -19, b.ShoGY = -0.5;
         b.ShoW = 200, b.ShoV = 8, b.ShoB = 2, b.ShoH = 5, b.ShoL = 1;
         p.BlkNo[1] = 1;
         qlv::CalcBlkOutline(p, 1);
       }},
      {"the fourth class's factor 1.1 in the caisson of RC, NC and Sand", "caisson",
       [](Project& p) { p.PsfGamma[3][1] = p.PsfGamma[3][2] = 1.1; }},
      {"Sand's factor 1.1 for sliding where only the pull-out check takes it", "coverage",
       [](Project& p) {
         p.PsfMethod = 1;
         p.BlkDat[0].KsnLyrPsf[0] = 3;
         p.PsfGamma[2][1] = 1.1;
       }},
      {"Sand's factor 1.1 for overturning, the cellular fill of another class, no pull-out check",
       "coverage",
       [](Project& p) {
         p.PsfMethod = 1;
         p.SnakaSw = 0;
         p.BlkDat[0].KsnLyrPsf[0] = 3;
         p.PsfGamma[2][2] = 1.1;
       }},
      {"Sand's factor 1.1 in a wall of NC blocks without fill", "block_wall",
       [](Project& p) {
         p.PsfMethod = 1;
         p.PsfGamma[2][1] = p.PsfGamma[2][2] = 1.1;
       }},
      // Ground types not in use.
      {"the clay's resistance factor 1.16 on sandy ground", "caisson",
       [](Project& p) {
         p.PsfShallowClay = {1.16, 1.16, 1.16};
       }},
      {"the clay's resistance factor 1.16 on sand over clay outside the port standard", "coverage",
       [](Project& p) {
         p.PsfMethod = 1;
         p.Kijun = 2;
         p.PsfShallowClay[0] = 1.16;
       }},
      {"the sand's resistance factor 1.4 on rock", "block_wall",
       [](Project& p) {
         p.PsfMethod = 1;
         p.PsfShallowSand[0] = 1.4;
       }},
      {"a required safety factor of exactly 1", "block_wall",
       [](Project& p) { p.SfSlide[0] = p.SfTurn[1] = 1.0; }},
      // The check of the domains stops them first, naming them.
      {"factors of 0 and below", "caisson",
       [](Project& p) {
         p.PsfPh[1] = 0.0;
         p.PsfGamma[0][1] = -1.1;
       }},
      {"the anchor's factors 0.38 with the anchor method off", "block_wall",
       [](Project& p) { p.AnkaTasFs[0] = p.AnkaFs[0] = 0.38; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qlv_test::ChangedSample s = qlv_test::build_changed_sample(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputRelations(*s.project, msg), 0);
    for (const eng::Relation* r : {&eng::rel::safety_factor_side, &eng::rel::partial_factor_side,
                                   &eng::rel::anchor_factor_side})
      EXPECT_EQ(BoxOf(msg, *r), "") << r->key;
  }
}

// The defaults of a new project, with every state computed, the anchor method and the pull-out
// check on and a section of every ground type: nothing to ask in either method and standard.
TEST(FactorRelations, TheDefaultsOfANewProjectAskNothing) {
  for (int method : {0, 1})
    for (int kijun : {1, 2, 3}) {
      SCOPED_TRACE(std::to_string(method) + " / " + std::to_string(kijun));
      auto p = std::make_unique<Project>();
      p->PsfMethod = method;
      p->Kijun = kijun;
      p->CaseSw.fill(1);
      p->AnkaOn = 1;
      p->SnakaSw = 1;
      p->JbCnt = qlv::kJbMax;
      for (int i = 0; i < qlv::kJbMax; ++i)
        p->JbDat[i].Type = i + 1;
      qlv::MessageRecorder msg;
      qlv::CheckInputRelations(*p, msg);
      for (const eng::Relation* r :
           {&eng::rel::safety_factor_side, &eng::rel::partial_factor_side,
            &eng::rel::anchor_factor_side, &eng::rel::pull_out_coefficient_sign,
            &eng::rel::pull_out_coefficient_size})
        EXPECT_EQ(BoxOf(msg, *r), "") << r->key;
    }
}

// The judgement by role at its bounds, within the tolerance of 0.0001.
TEST(FactorRelations, EachRoleJudgesItsSideOfOne) {
  using eng::FactorRole;
  struct Case {
    FactorRole role;
    double v;
    bool safe;
  } cases[] = {
      {FactorRole::action, 1.0, true},         {FactorRole::action, 0.99995, true},
      {FactorRole::action, 0.9998, false},     {FactorRole::action, 1.3, true},
      {FactorRole::required, 0.99, false},     {FactorRole::required, 2.5, true},
      {FactorRole::resistance, 1.00005, true}, {FactorRole::resistance, 1.0002, false},
      {FactorRole::resistance, 0.4, true},     {FactorRole::weight, 0.95, true},
      {FactorRole::weight, 1.02, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::factor_on_safe_side(c.role, c.v), c.safe)
        << static_cast<int>(c.role) << " " << c.v;
  // Factor case p = 1 + 4·s + k.
  for (int p = 0; p < qlv::kPsfCases; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(eng::factor_case_judged(FactorRole::action, p), ChecksOfEveryState(p));
    EXPECT_EQ(eng::factor_case_judged(FactorRole::resistance, p), ChecksOfEveryState(p));
    EXPECT_EQ(eng::factor_case_judged(FactorRole::weight, p), WhereTheWeightResists(p));
  }
}

} // namespace
