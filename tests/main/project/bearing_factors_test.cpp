// Bearing-capacity factors from the table file and by the closed formula.
#include "main/project/bearing_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/cp932.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv::MessageRecorder;

struct Factors {
  double ng = -1, nq = -1;
  bool ok = false;
};

Factors ByFormula(double phi) {
  auto prj = qlv_test::NewProject();
  Factors f;
  f.ok = qlv::CalcBearingFactors(*prj, phi, f.ng, f.nq);
  return f;
}

TEST(CalcBearingFactors, FormulaRoundedToHundredthsWithoutCap) {
  struct Case {
    double phi, ng, nq;
  };
  const Case cases[] = {
      {30, 15.67, 18.40},  {35, 37.15, 33.30},         {0, 0.00, 1.00},
      {42, 139.32, 85.37}, {64, 1685297.41, 11766.79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    const Factors f = ByFormula(c.phi);
    EXPECT_TRUE(f.ok);
    EXPECT_NEAR(f.ng, c.ng, 1e-9);
    EXPECT_NEAR(f.nq, c.nq, 1e-9);
  }
}

TEST(CalcBearingFactors, AnglesWithoutAUsableFactorAreRefused) {
  // From 90/1.4 = 64.2857 degrees tan(1.4 φ) has passed its pole; 64.28 still has a factor.
  EXPECT_TRUE(ByFormula(64.28).ok);
  for (double phi :
       {-0.5, 64.2858, 64.3, 70.0, 90.0, 120.0, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(phi);
    const Factors f = ByFormula(phi);
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.ng, 0);
    EXPECT_EQ(f.nq, 0);
  }
}

// A program folder with the table given.
struct TableFolder {
  qlv_test::TempDir work;
  std::unique_ptr<qlv::Project> prj = qlv_test::NewProject();
  MessageRecorder msg;

  explicit TableFolder(const std::string* bytes, const char* name = "sj_keisu") {
    prj->WorkDir = work.path().string();
    if (bytes)
      qlv_test::write_text(work.path() / name, *bytes);
  }
  Factors Look(double phi) {
    Factors f;
    f.ok = qlv::GetBearingFactorsFromTable(*prj, phi, f.ng, f.nq, msg);
    return f;
  }
};

const std::string kHeading = plat::sj("支持力係数（試験用）") + "\r\n";

TEST(GetBearingFactorsFromTable, RecordsOfTheTruncatedAngleAndTheCapFrom40) {
  const std::string table = kHeading +
                            "  35   37.1533.3\r\n"
                            "  30   15.6718.4\r\n"
                            "  35   99.0099.0\r\n" // only the first record of an angle counts
                            "  40   99.0099.0\r\n"
                            "  41  abc    12\r\n"
                            "  39 77.33\r\n"; // short record: the stream goes on past it
  TableFolder t(&table);
  struct Case {
    const char* name;
    double phi, ng, nq;
  };
  const Case cases[] = {
      {"35.9 looks up 35", 35.9, 37.15, 33.3},        {"exact angle", 30, 15.67, 18.4},
      {"no record for the angle", 31, 0, 0},          {"40 is capped", 40.0, 114, 80},
      {"47 without a record is capped", 47, 114, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Factors f = t.Look(c.phi);
    EXPECT_TRUE(f.ok);
    EXPECT_DOUBLE_EQ(f.ng, c.ng);
    EXPECT_DOUBLE_EQ(f.nq, c.nq);
  }
  EXPECT_TRUE(t.msg.entries.empty());
}

TEST(GetBearingFactorsFromTable, FieldsAreReadAsCharacterStreamOfEighteen) {
  // Fields that are not numbers give 0; a last line without its line end still reads.
  const std::string table = kHeading + "  12  abc   2.97\r\n" + "  13    0.743.26";
  TableFolder t(&table);
  Factors f = t.Look(12);
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.ng, 0);
  EXPECT_DOUBLE_EQ(f.nq, 2.97);
  f = t.Look(13.2);
  EXPECT_DOUBLE_EQ(f.ng, 0.74);
  EXPECT_DOUBLE_EQ(f.nq, 3.26);
}

TEST(GetBearingFactorsFromTable, HeadingOnlyMissingTableAndRefusedAngles) {
  {
    const std::string heading_only = kHeading;
    TableFolder t(&heading_only);
    const Factors f = t.Look(30);
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.ng, 0);
    EXPECT_EQ(f.nq, 0);
  }
  {
    TableFolder t(nullptr);
    const Factors f = t.Look(30);
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.ng, 0);
    EXPECT_EQ(f.nq, 0);
    ASSERT_EQ(t.msg.entries.size(), 1u);
    EXPECT_EQ(t.msg.entries[0].text,
              "支持力係数ファイル[" + (t.work.path() / "sj_keisu").string() + "] NotFound");
    EXPECT_EQ(t.msg.entries[0].caption, "オープンエラー ");
  }
  {
    const std::string table = kHeading + "   0    0.001.00\r\n";
    TableFolder t(&table, "SJ_KEISU");
    EXPECT_DOUBLE_EQ(t.Look(0).nq, 1.0); // found in another letter case
    for (double phi : {-1.0, 90.0, std::numeric_limits<double>::quiet_NaN()}) {
      const Factors f = t.Look(phi);
      EXPECT_FALSE(f.ok);
      EXPECT_EQ(f.ng, 0);
      EXPECT_EQ(f.nq, 0);
    }
    EXPECT_TRUE(t.msg.entries.empty());
  }
}

// The unrounded closed form, rounded once to a field's decimals (halves never occur here).
double RoundedOnce(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(v * scale) / scale;
}

TEST(GetBearingFactorsFromTable, ShippedTableIsTheFormulaRoundedOnce) {
  auto prj = qlv_test::NewProject();
  prj->WorkDir = QLV_BIN_DIR;
  MessageRecorder msg;
  const double pi = 3.14159265358979;
  for (int phi = 0; phi < 40; ++phi) {
    SCOPED_TRACE(phi);
    const double r = phi * pi / 180;
    const double nq = (1 + std::sin(r)) / (1 - std::sin(r)) * std::exp(pi * std::tan(r));
    const double ng = (nq - 1) * std::tan(1.4 * r);
    Factors table;
    ASSERT_TRUE(qlv::GetBearingFactorsFromTable(*prj, phi + 0.5, table.ng, table.nq, msg));
    EXPECT_NEAR(table.ng, RoundedOnce(ng, 2), 1e-9);
    // Nq of 10 and more keeps one decimal in its four characters.
    EXPECT_NEAR(table.nq, RoundedOnce(nq, nq < 10 ? 2 : 1), 1e-9);
  }
  // 26 degrees: sin 0.438371, (1 + sin) / (1 - sin) = 2.561071, exp(pi tan) = exp(1.532257)
  // = 4.628612, Nq = 11.8542, which is 11.9 at one decimal (not 11.85 then 11.8).
  Factors f;
  ASSERT_TRUE(qlv::GetBearingFactorsFromTable(*prj, 26, f.ng, f.nq, msg));
  EXPECT_DOUBLE_EQ(f.nq, 11.9);
  EXPECT_TRUE(msg.entries.empty());
}

// What the ground page says of the φ it computes the factors from: at and past the pole, why no
// factor is shown; above 50, that no sand reaches it; nothing up to 50.
TEST(BearingPhiNote, SaysWhyFromThePoleAndAsksAbove50) {
  const struct {
    double phi;
    const char* says; // a part of the note; empty: none
  } cases[] = {
      // The bound 90/1.4 = 64.285714... printed as 64.2857: what it allows is below it.
      {64.29, "φ = 64.290° では 1.4φ が90°以上になり tan 1.4φ が意味を持たないため、支持力係数 Nγ "
              "は計算できません（φ は 64.2857° 未満）。"},
      {64.286, "φ = 64.286° では 1.4φ が90°以上になり"},
      {64.2857, "φ = 64.2857° は50°を超えています。"},
      {89.0, "（φ は 64.2857° 未満）"},
      {64.28, "φ = 64.280° は50°を超えています。"},
      {50.01, "φ = 50.010° は50°を超えています。"},
      {50.0, ""},
      {35.0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phi);
    const std::string note = qlv::BearingPhiNote(c.phi);
    if (*c.says == '\0') {
      EXPECT_EQ(note, "");
    } else {
      EXPECT_NE(note.find(c.says), std::string::npos) << note;
    }
  }
}

} // namespace
