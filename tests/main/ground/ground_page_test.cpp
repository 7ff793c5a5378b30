#include "main/ground/ground_page.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input_numbers.h"

#include "main/project/load_project.h"
#include "tests/main/ground/ground_fixture.h"
#include "tests/main/project/project_folders.h"

namespace {

using qlv::GroundForm;
using qlv_test::GroundFixture;

// ---------------------------------------------------------------------------------------------
// Count, types and the store's packing

TEST(GroundPage, CountZeroDisablesEverySectionAndSelectsNone) {
  GroundFixture g;
  g.prj->JbDat[0].Type = 1;
  g.prj->JbCnt = 0;
  qlv::LoadGroundPage(g.f, *g.prj);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(g.f.opt_gm3_enabled[i]);
    EXPECT_FALSE(g.f.lbl_gm3_enabled[i + 1]);
    EXPECT_FALSE(g.f.tab_enabled[i + 1]);
    EXPECT_FALSE(g.f.opt_gm3[i]);
  }
  EXPECT_TRUE(g.f.tab_enabled[0]);
}

TEST(GroundPage, StorePacksTypedSectionsToTheFront) {
  struct Case {
    const char* name;
    int count;
    std::array<int, 5> types;
    int stored_count;
    std::array<int, 5> stored_types;
  };
  const Case cases[] = {
      {"A and C typed of 3: C moves to B", 3, {1, 0, 3, 0, 0}, 2, {1, 3, 0, 0, 0}},
      {"C typed beyond the count stays", 2, {1, 2, 3, 0, 0}, 2, {1, 2, 3, 0, 0}},
      {"nothing typed", 4, {0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroundFixture g;
    qlv::LoadGroundPage(g.f, *g.prj);
    qlv::SetGroundCount(g.f, c.count);
    for (int i = 0; i < 5; ++i) {
      g.prj->JbEdit[i].Beta = 1 + i; // marks the data of each section
      if (c.types[i] != 0) {
        qlv::ClickOptGm3(g.f, i);
        qlv::ClickOptGm3(g.f, c.types[i] + 4);
      }
    }
    qlv::StoreGroundPage(g.f, *g.prj);
    EXPECT_EQ(g.prj->JbCnt, c.stored_count);
    EXPECT_EQ(g.f.cbo_gm3, c.stored_count);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(g.prj->JbDat[i].Type, c.stored_types[i]) << i;
  }
  // The data travel with their section: C's data stand in B, C keeps its old record.
  GroundFixture g;
  qlv::LoadGroundPage(g.f, *g.prj);
  qlv::SetGroundCount(g.f, 3);
  for (int i = 0; i < 5; ++i)
    g.prj->JbEdit[i].Beta = 1 + i;
  for (int i : {0, 2}) {
    qlv::ClickOptGm3(g.f, i);
    qlv::ClickOptGm3(g.f, 5);
  }
  qlv::StoreGroundPage(g.f, *g.prj);
  EXPECT_EQ(g.prj->JbDat[1].Beta, 3);
  EXPECT_EQ(g.prj->JbDat[2].Beta, 3);
  EXPECT_EQ(g.f.lbl_gm3[2], "砂質土地盤");
  EXPECT_EQ(g.f.lbl_gm3[3], "未設定");
}

TEST(GroundPage, ChoosingATypeEnablesItsTabAtOnce) {
  GroundFixture g;
  qlv::LoadGroundPage(g.f, *g.prj);
  qlv::SetGroundCount(g.f, 2);
  EXPECT_FALSE(g.f.tab_enabled[2]);
  qlv::ClickOptGm3(g.f, 1);
  qlv::ClickOptGm3(g.f, 7);
  EXPECT_TRUE(g.f.tab_enabled[2]);
  EXPECT_EQ(g.f.lbl_gm3[2], "粘性土地盤");
  // Section A again: no type, so no type option stays on.
  qlv::ClickOptGm3(g.f, 0);
  for (int t = 5; t <= 10; ++t)
    EXPECT_FALSE(g.f.opt_gm3[t]);
}

TEST(GroundPage, SectionInputsPassThroughTheirShownDecimals) {
  GroundFixture g;
  g.prj->JbDat[0].Ds[0] = 1.2345;
  g.prj->JbDat[0].NAvg = 1.25;
  g.prj->JbDat[0].Nr = 12.345;
  g.prj->JbDat[0].ScpNq = 7.891;
  g.prj->JbDat[0].RockQa = 500;
  g.prj->JbDat[0].PhiFormula = 6; // typed φ: no φ from N
  g.OpenSection(1);
  EXPECT_EQ(g.f.txt_gm4[0], "1.235");
  EXPECT_EQ(g.f.txt_gm4[11], "1.3");
  EXPECT_EQ(g.f.txt_gm4[13], "12.35");
  EXPECT_EQ(g.f.txt_gm4[21], "7.89");
  g.f.txt_gm4[35] = ""; // emptied by the user
  g.f.txt_gm4[10] = "0.75m";
  qlv::StoreGroundSection(g.f, *g.prj, 0);
  const qlv::JbRec& r = g.prj->JbEdit[0];
  EXPECT_EQ(r.Ds[0], 1.235);
  EXPECT_EQ(r.NAvg, 1.3);
  EXPECT_EQ(r.Nr, 12.35);
  EXPECT_EQ(r.ScpNq, 7.89);
  EXPECT_EQ(r.RockQa, 0);
  EXPECT_EQ(r.Beta, 0.75);
  EXPECT_EQ(r.PhiFormula, 6);
}

TEST(GroundPage, StoredPageSurvivesSavingAndLoading) {
  qlv_test::ProjectFolders folders;
  auto prj = folders.New();
  qlv::MessageRecorder msg;
  GroundForm f;
  qlv::LoadGroundPage(f, *prj);
  qlv::SetGroundCount(f, 2);
  qlv::ClickOptGm3(f, 0);
  qlv::ClickOptGm3(f, 6); // sandy over clay
  qlv::ClickOptGm3(f, 1);
  qlv::ClickOptGm3(f, 10); // rock
  for (int s = 0; s < 2; ++s) {
    qlv::LoadGroundSection(f, {*prj, msg}, s);
    for (int i = 0; i < qlv::kTxtGm4Cnt; ++i)
      f.txt_gm4[i] = std::to_string(i + s) + ".5";
    qlv::ClickFaiFormula(f, {*prj, msg}, 2 + s);
    qlv::ClickNrNqSource(f, {*prj, msg}, 1);
    qlv::ClickOptGm4(f, 1);
    qlv::ClickOptGm4(f, 3);
    qlv::StoreGroundSection(f, *prj, s);
  }
  prj->JbEdit[1].FaiCnt = 2;
  prj->JbEdit[1].FaiLv[1] = -3.5;
  prj->JbEdit[1].FaiPhiUse = 33.3;
  qlv::StoreGroundPage(f, *prj);
  folders.Save(*prj);

  auto back = folders.New();
  ASSERT_TRUE(qlv::LoadProjectFiles(*back, folders.File(".TJ2").string(), msg));
  EXPECT_EQ(back->JbCnt, 2);
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    GroundForm shown, stored;
    qlv::LoadGroundPage(shown, *back);
    qlv::LoadGroundPage(stored, *prj);
    qlv::LoadGroundSection(shown, {*back, msg}, s);
    qlv::LoadGroundSection(stored, {*prj, msg}, s);
    EXPECT_EQ(shown.txt_gm4, stored.txt_gm4);
    EXPECT_EQ(shown.cbo_gm4, 2 + s);
    EXPECT_EQ(shown.Opt_Jb_NrNq, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(shown.Opt_gm4, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(back->JbDat[s].Type, prj->JbDat[s].Type);
  }
  // A section whose switch names no button shows none of the pair.
  back->JbEdit[0].FpBearingSw = 7;
  GroundForm again;
  qlv::LoadGroundSection(again, {*back, msg}, 1);
  qlv::LoadGroundSection(again, {*back, msg}, 0);
  EXPECT_FALSE(again.Opt_gm4[0] || again.Opt_gm4[1]);
  EXPECT_TRUE(again.Opt_gm4[3]);
  EXPECT_EQ(back->JbDat[1].FaiCnt, 2);
  EXPECT_EQ(back->JbDat[1].FaiLv[1], -3.5);
  EXPECT_EQ(back->JbDat[1].FaiPhiUse, 33.3);
}

// ---------------------------------------------------------------------------------------------
// φ from N and the bearing-capacity factors

TEST(GroundPage, FaiFromTheAverageN) {
  struct Case {
    int formula;
    const char* n;
    const char* label;
  };
  // √(12·10) + 15 = 25.954; √(12·20) + 20 = 35.492; √(20·5) + 15 = 25 exactly.
  const Case cases[] = {
      {0, "10", "26.00"}, {1, "20", "35.50"}, {3, "5", "25.00"},
      {5, "10", "0.00"},  {6, "10", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    GroundFixture g;
    g.OpenSection(1);
    g.Type(12, "31.000");
    qlv::ClickFaiFormula(g.f, g.ctx(), c.formula);
    g.Type(11, c.n);
    EXPECT_EQ(g.f.lbl_gm4[17], c.label);
    EXPECT_EQ(g.f.txt_gm4[12], "31.000"); // a typed φ stays
    EXPECT_EQ(g.f.fai_button_enabled, c.formula == 6);
  }
}

// N near the largest double: √(12·N) overflowed and φ showed "0.00"; √12·√N = 3.4641e154.
TEST(GroundPage, FaiFromAHugeNStaysANumber) {
  GroundFixture g;
  g.OpenSection(1);
  g.Type(12, "-1");
  qlv::ClickFaiFormula(g.f, g.ctx(), 0);
  g.Type(11, "1e308");
  const std::string label = g.f.lbl_gm4[17];
  EXPECT_EQ(label.rfind("3.4641016151377", 0), 0u) << label;
  EXPECT_NE(label.find("E+154"), std::string::npos) << label;
  EXPECT_NEAR(plat::leading_number(label) / 3.4641016151377544e154, 1.0, 1e-15) << label;
  // A negative φ takes the computed one, also in the exponent form.
  EXPECT_NEAR(plat::leading_number(g.f.txt_gm4[12]) / 3.4641016151377544e154, 1.0, 1e-15)
      << g.f.txt_gm4[12];
}

TEST(GroundPage, ComputedFaiReachesTheInputByArrowOrANegativeEntry) {
  GroundFixture g;
  g.OpenSection(1);
  qlv::ClickFaiFormula(g.f, g.ctx(), 0);
  g.Type(11, "10");
  qlv::ClickGroundArrow(g.f, g.ctx(), 0);
  EXPECT_EQ(g.f.txt_gm4[12], "26.000");
  g.Type(12, "-1");
  EXPECT_EQ(g.f.txt_gm4[12], "26.000");
  // Formulas without φ from N never touch the input.
  qlv::ClickFaiFormula(g.f, g.ctx(), 5);
  g.Type(12, "-1");
  EXPECT_EQ(g.f.txt_gm4[12], "-1");
}

TEST(GroundPage, FactorsByTheChosenSource) {
  struct Case {
    const char* name;
    int source;
    const char* fai;
    const char* ng;
    const char* nq;
  };
  const Case cases[] = {
      // Nq = (1 + sin 30°)/(1 − sin 30°)·e^(π tan 30°) = 3 · 6.1337 = 18.40;
      // Nγ = (18.40 − 1)·tan 42° = 17.40 · 0.9004 = 15.67.
      {"formula at 30", 1, "30", "15.67", "18.40"},
      {"formula at 0: Nq 1", 1, "0", "0.00", "1.00"},
      {"formula has no value at 90", 1, "90", "0.00", "0.00"},
      {"table from 40 on", 0, "40.5", "114.00", "80.00"},
      {"table row of the whole degrees", 0, "35.9", "37.15", "33.30"},
      {"table without the row", 0, "31", "0.00", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroundFixture g;
    g.OpenSection(1);
    qlv::ClickNrNqSource(g.f, g.ctx(), c.source);
    g.Type(12, c.fai);
    EXPECT_EQ(g.f.lbl_gm4[18], c.ng);
    EXPECT_EQ(g.f.lbl_gm4[19], c.nq);
    EXPECT_EQ(g.f.nrnq_inputs_enabled, c.source == 0);
  }
}

// The computed factors' φ past the pole of tan 1.4φ shows no factor and says why; the table's
// factors say nothing of φ.
TEST(GroundPage, ComputedFactorsSayWhyThereIsNone) {
  const struct {
    int source;
    const char* fai;
    const char* ng;
    const char* note; // a part of it; empty: none
  } cases[] = {
      {1, "64.29", "0.00", "tan 1.4φ が意味を持たないため"},
      {1, "55", nullptr, "50°を超えています"},
      {1, "35", "37.15", ""},
      {0, "64.29", "114.00", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fai) + (c.source == 1 ? " 計算値" : " 入力値"));
    GroundFixture g;
    g.OpenSection(1);
    qlv::ClickNrNqSource(g.f, g.ctx(), c.source);
    g.Type(12, c.fai);
    if (c.ng) {
      EXPECT_EQ(g.f.lbl_gm4[18], c.ng);
    }
    if (*c.note == '\0') {
      EXPECT_EQ(g.f.fai_note, "");
    } else {
      EXPECT_NE(g.f.fai_note.find(c.note), std::string::npos) << g.f.fai_note;
    }
  }
}

TEST(GroundPage, SandPileFactorsAlwaysFromTheTable) {
  GroundFixture g;
  g.OpenSection(5);
  qlv::ClickNrNqSource(g.f, g.ctx(), 1);
  g.Type(19, "30");
  EXPECT_EQ(g.f.lbl_gm4[26], "11.11");
  EXPECT_EQ(g.f.lbl_gm4[27], "22.20");
  g.Type(20, "-2");
  EXPECT_EQ(g.f.txt_gm4[20], "11.11");
  qlv::ClickGroundArrow(g.f, g.ctx(), 4);
  EXPECT_EQ(g.f.txt_gm4[21], "22.200");
}

TEST(GroundPage, MissingTableIsToldOncePerPageLoad) {
  GroundFixture g(false);
  g.OpenSection(1);
  qlv::ClickNrNqSource(g.f, g.ctx(), 0);
  for (const char* t : {"3", "35", "35.5"})
    g.Type(12, t);
  g.Type(19, "30");
  ASSERT_EQ(g.msg.entries.size(), 1u);
  EXPECT_EQ(g.msg.entries[0].caption, "オープンエラー ");
  EXPECT_EQ(g.f.lbl_gm4[18], "0.00");
  qlv::LoadGroundPage(g.f, *g.prj);
  qlv::LoadGroundSection(g.f, g.ctx(), 0);
  EXPECT_EQ(g.msg.entries.size(), 2u);
}

TEST(GroundPage, AdoptedFaiOfTheDialogTakesThreeDecimals) {
  GroundFixture g;
  g.OpenSection(1);
  qlv::TakeAdoptedFai(g.f, g.ctx(), 35.9);
  EXPECT_EQ(g.f.txt_gm4[12], "35.900");
  EXPECT_EQ(g.f.lbl_gm4[18], "37.15"); // the factors follow
}

TEST(GroundPage, LeavingAnInputShowsItsDecimals) {
  GroundFixture g;
  g.OpenSection(1);
  const struct {
    int index;
    const char* typed;
    const char* shown;
    bool renews_levels;
  } cases[] = {
      {0, "1.5", "1.500", true}, {4, "", "0.000", true},    {11, "12.34", "12.3", false},
      {13, "x", "0.00", false},  {34, "2", "2.000", false},
  };
  for (const auto& c : cases) {
    g.f.txt_gm4[c.index] = c.typed;
    EXPECT_EQ(qlv::LeaveGroundInput(g.f, c.index), c.renews_levels) << c.index;
    EXPECT_EQ(g.f.txt_gm4[c.index], c.shown) << c.index;
  }
  EXPECT_EQ(qlv::GroundInputTip(9), "γc’：土かぶり用の水中単位体積重量(kN/m3)");
  EXPECT_EQ(qlv::GroundInputTip(11), "");
}

// ---------------------------------------------------------------------------------------------
// Arrangement and level figure

std::vector<int> Shown(const GroundForm& f) {
  std::vector<int> v;
  for (int g = 0; g < qlv::kFraGm4Cnt; ++g)
    if (f.fra_gm4_visible[g])
      v.push_back(g);
  return v;
}

TEST(GroundPage, GroupsAndPicturePerType) {
  struct Case {
    const char* name;
    int type, kijun, rot;
    std::vector<int> groups;
    int picture;
    bool ds2;
  };
  const Case cases[] = {
      {"sandy", 1, 1, 0, {0, 3, 5}, 1, true},
      {"sandy, fishing port", 1, 2, 0, {0, 3, 5, 6, 7, 8}, 8, true},
      {"sandy over clay: D3", 2, 2, -1, {0, 1, 3, 4, 5, 9}, 2, true},
      {"clay, fishing port: D3", 3, 2, 0, {1, 4, 5, 6, 7, 9}, 9, true},
      {"clay, fishing port, marker: D3", 3, 2, -1, {1, 4, 5, 6, 7, 9}, 9, true},
      {"clay, port standard, marker: D3", 3, 1, -1, {1, 4, 5, 9}, 3, true},
      {"sandy over SCP", 4, 1, 0, {0, 2, 3, 4, 5}, 4, true},
      {"SCP", 5, 1, 0, {2, 3}, 5, true},
      {"rock", 6, 2, -1, {3, 10}, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroundFixture g;
    g.prj->Kijun = c.kijun;
    g.prj->KntLvRotOn = c.rot;
    g.OpenSection(c.type);
    qlv::LayoutGroundSection(g.f, *g.prj, 1, -12);
    EXPECT_EQ(Shown(g.f), c.groups);
    EXPECT_EQ(g.f.picture, c.picture);
    EXPECT_EQ(g.f.ds2_visible, c.ds2);
    EXPECT_TRUE(g.f.fra_tb2_1_visible);
  }
}

TEST(GroundPage, FishingPortGroupsMoveBelowTheClayAndBack) {
  GroundFixture g;
  g.prj->Kijun = 2;
  g.prj->JbCnt = 2;
  g.prj->JbDat[0].Type = 3;
  g.prj->JbDat[1].Type = 1;
  qlv::LoadGroundPage(g.f, *g.prj);
  qlv::LayoutGroundSection(g.f, *g.prj, 1, 0);
  EXPECT_EQ(g.f.fra_gm4_top[6], 4920);
  EXPECT_EQ(g.f.fra_gm4_top[7], 4920);
  qlv::LayoutGroundSection(g.f, *g.prj, 2, 0);
  EXPECT_EQ(g.f.fra_gm4_top[6], 3360);
  EXPECT_EQ(g.f.fra_gm4_top[7], 3360);
  // The type tab shows its own frame only.
  qlv::LayoutGroundSection(g.f, *g.prj, 0, 0);
  EXPECT_TRUE(g.f.fra_tb2_0_visible);
  EXPECT_FALSE(g.f.fra_tb2_1_visible);
}

TEST(GroundPage, LevelFigureFromTheWallBase) {
  struct Case {
    int type;
    const char* row1; // name and level, "" when hidden
    const char* row2;
    int row2_top;
  };
  // Wall base −12.000, DS1 1.5, DN1 2.0.
  const Case cases[] = {
      {1, "砂質土面 -13.500", "", 900},  {2, "砂質土面 -13.500", "粘性土面 -15.500", 900},
      {3, "", "粘性土面 -14.000", 600},  {4, "砂質土面 -13.500", "SCP地盤面 -15.500", 900},
      {5, "SCP地盤面 -13.500", "", 900}, {6, "岩盤面 -13.500", "", 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GroundFixture g;
    g.prj->JbDat[0].Ds[0] = 1.5;
    g.prj->JbDat[0].Dn[0] = 2.0;
    g.OpenSection(c.type);
    qlv::LayoutGroundSection(g.f, *g.prj, 1, -12);
    auto row = [&](int r) {
      const auto& l = g.f.levels[r];
      return l.labels_visible ? l.name + " " + l.level : std::string();
    };
    EXPECT_EQ(row(0), "壁体底面 -12.000");
    EXPECT_EQ(row(1), c.row1);
    EXPECT_EQ(row(2), c.row2);
    EXPECT_EQ(g.f.levels[2].label_top, c.row2_top);
  }
  // Leaving DS1 renews the levels from the text as it stands.
  GroundFixture g;
  g.OpenSection(1);
  g.f.txt_gm4[0] = "3";
  if (qlv::LeaveGroundInput(g.f, 0))
    qlv::ShowGroundLevels(g.f, 1, -12);
  EXPECT_EQ(g.f.levels[1].level, "-15.000");
}

} // namespace
