// The main program's reader of VNQHSK.DAT against the engine's writer, and against the layout
// that the eccentric-load windows write back (quoted names, unpadded numbers).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/write_hsk_dat.h"
#include "main/results/hsk_dat.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/engine/support/result_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using qlv::ExchangeStatus;

// Runs the engine's writer of VNQHSK.DAT on filled global tables and checks what the reader and
// the write-back formatter make of the text. A test sets the globals it needs, calls write() for
// the bytes, parses them, and compares the result with the same globals or with literals. The
// writer takes no path and writes into the current folder, so the fixture makes a temporary folder
// the current one. The tables are process-wide, so they are filled before a test and reset after
// it.
class HskDatReader : public ::testing::Test {
protected:
  void SetUp() override { qlv_test::fill_result_fixture(); }
  void TearDown() override {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }

  std::string write() {
    EXPECT_EQ(eng::write_hsk_dat(), 0);
    return qlv_test::read_text(dir.path() / "VNQHSK.DAT");
  }

  qlv_test::TempDir dir;
  // Declared after dir because its initializer uses dir.path(); members are destroyed in reverse
  // order, so this one goes before the folder does.
  qlv_test::ScopedCwd cwd{dir.path()};
};

// Items 4 to 11 from the base reaction of the row, 17 to 23 by method.
void ExpectRow(const qlv::HskDatRow& row, int c, int j, int m) {
  SCOPED_TRACE(testing::Message() << "case " << c << " row " << j);
  const eng::shousa_rec& st = eng::shousa_tbl[c];
  const eng::hanryoku_rec& r = st.hsk_reaction[j].r;
  EXPECT_EQ(row.PtNo, c);
  EXPECT_EQ(row.TpJ, j);
  EXPECT_EQ(row.JcalSw, m);
  EXPECT_EQ(row.V, r.v);
  EXPECT_EQ(row.H, r.h);
  EXPECT_EQ(row.B, r.b);
  EXPECT_EQ(row.BDash, r.load_b);
  EXPECT_EQ(row.X, r.x);
  EXPECT_EQ(row.E, r.ecc);
  EXPECT_EQ(row.P1, r.p1);
  EXPECT_EQ(row.P2, r.p2);
  EXPECT_EQ(row.FBishop, 0.0);
  EXPECT_EQ(row.N, 0.0);
  EXPECT_EQ(row.FFishing, 0.0);
  EXPECT_EQ(row.Phi, 45.0);
  // With psf_method 1 the load comes from the separate hsk table and the allowable is fixed at
  // 1.0. Otherwise it comes from the reaction record, and the two mean values read as zero.
  if (g.psf_method == 1) {
    const eng::hsk_rec& d = st.hsk[j];
    EXPECT_EQ(row.FAllow, 1.0);
    EXPECT_EQ(row.Incl, d.incl);
    EXPECT_EQ(row.LoadQ, d.qd);
    EXPECT_EQ(row.LoadH, d.hd);
    EXPECT_EQ(row.LoadW, d.load_b);
    EXPECT_EQ(row.Flag, d.kind);
    EXPECT_EQ(row.VMean, d.v);
    EXPECT_EQ(row.HMean, d.h);
  } else {
    const eng::hsk_reaction_rec& s = st.hsk_reaction[j];
    // Column 1 is for cases whose number leaves 1 on division by 3, column 0 for the rest: case 1
    // takes sf_hensin[1], cases 3 and 8 (remainders 0 and 2) take sf_hensin[0].
    EXPECT_EQ(row.FAllow, g.sf_hensin[c % 3 == 1 ? 1 : 0]);
    EXPECT_EQ(row.Incl, s.incl);
    EXPECT_EQ(row.LoadQ, s.q);
    EXPECT_EQ(row.LoadH, s.h);
    EXPECT_EQ(row.LoadW, s.b2x);
    EXPECT_EQ(row.Flag, s.r.dist_kind >= 3 ? 1 : 0);
    EXPECT_EQ(row.VMean, 0.0);
    EXPECT_EQ(row.HMean, 0.0);
  }
}

TEST_F(HskDatReader, ReadsBackEverythingTheEngineWroteByEitherMethod) {
  for (int method : {1, 0}) {
    SCOPED_TRACE(method);
    g.psf_method = method;
    write();
    const qlv::ExchangeRead<qlv::HskDat> r = qlv::ReadHskDat(dir.path());
    ASSERT_TRUE(r.Ok()) << r.Problem;
    const qlv::HskDat& d = r.Data;
    EXPECT_EQ(d.PsfSw, method);
    EXPECT_EQ(d.DeriveSw, 0);
    EXPECT_EQ(d.RunDate, (std::array<int, 3>{26, 3, 2}));
    EXPECT_EQ(d.RunTime, (std::array<int, 3>{9, 5, 7}));
    EXPECT_EQ(d.ProcFile, "岸壁検討-01");
    // Fatal, because the rows are indexed below. Case 1 has one row, case 3 two and case 8 one;
    // JcalSw repeats that count, so both rows of case 3 carry 2.
    ASSERT_EQ(d.Rows.size(), 4u);
    ExpectRow(d.Rows[0], 1, 0, 1);
    ExpectRow(d.Rows[1], 3, 0, 2);
    ExpectRow(d.Rows[2], 3, 1, 2);
    ExpectRow(d.Rows[3], 8, 0, 1);
  }
}

// The layout the eccentric-load windows write back: quoted names, unpadded numbers.
TEST_F(HskDatReader, TheWindowsLayoutReadsAlike) {
  // The names line has 20 entries but the record has 23 items: the last three (Flag, VMean, HMean)
  // are unnamed, and H occurs twice. The values checked below go by position: X is item 8, FBishop
  // item 13, Flag item 21.
  const std::string text =
      plat::sj("\"PtNo\",\"TpJ\",\"JcalSw\",\"V\",\"H\",\"B\",\"b'\",\"x\",\"e\","
               "\"p1\",\"p2\",\"許容F\",\"結果F-Bishop\",\"N\",\"結果F漁港\",\"φ\","
               "\"i\",\"q\",\"H\",\"2b'\"\r\n") +
      "1,0,26,3,2,9,5,7,\"" + plat::sj("岸壁検討-01") + "\"\r\n" +
      "4,1,2,250.5,60.25,8,6.5,3.1234,0.8766,40,22.625,1,1.31,0,0,45,"
      "0.241,31.313,60.25,6.247,1,100.5,24.25\r\n";
  auto r = qlv::ParseHskDat(text);
  ASSERT_TRUE(r.Ok()) << r.Problem;
  EXPECT_EQ(r.Data.PsfSw, 1);
  EXPECT_EQ(r.Data.ProcFile, "岸壁検討-01");
  ASSERT_EQ(r.Data.Rows.size(), 1u);
  const qlv::HskDatRow& row = r.Data.Rows[0];
  EXPECT_EQ(row.PtNo, 4);
  EXPECT_EQ(row.JcalSw, 2);
  EXPECT_EQ(row.X, 3.1234);
  EXPECT_EQ(row.FBishop, 1.31);
  EXPECT_EQ(row.Flag, 1);
  EXPECT_EQ(row.HMean, 24.25);
}

// The processing-file name ends its line and is written unescaped: quotes and commas in it stay.
TEST_F(HskDatReader, NamesWithQuotesAndCommasRoundTrip) {
  for (const char* name : {"題名\"", "題名\",B", "L.W.L.\", 1", "末尾,"}) {
    SCOPED_TRACE(name);
    qlv_test::set_text(g.shori_file, name);
    auto r = qlv::ParseHskDat(write());
    ASSERT_TRUE(r.Ok()) << r.Problem;
    EXPECT_EQ(r.Data.ProcFile, name);
    ASSERT_FALSE(r.Data.Rows.empty());
    EXPECT_EQ(r.Data.Rows[0].PtNo, 1);
  }
}

// Written back by a window: quoted names, line 2 byte for byte, the 23 items of every record
// with the same values; each window writes the other method's safety factor as 0.
TEST_F(HskDatReader, WrittenBackTheItemsStayTheEngines) {
  qlv_test::set_text(g.shori_file, "ケーソン,\"A\"");
  const std::string engine = write();
  auto r = qlv::ParseHskDat(engine);
  ASSERT_TRUE(r.Ok()) << r.Problem;
  // The engine writes both factors as 0, so two different non-zero values are needed to show which
  // one a writer keeps: Harbour gives 1.25 and 0, FishingPort 0 and 3.5.
  r.Data.Rows[0].FBishop = 1.25;
  r.Data.Rows[0].FFishing = 3.5;
  for (auto who : {qlv::HskWriter::Harbour, qlv::HskWriter::FishingPort}) {
    const std::string back = qlv::FormatHskDat(r.Data, who);
    const auto lines = plat::split_lines(back);
    EXPECT_EQ(lines[0],
              plat::sj("\"PtNo\",\"TpJ\",\"JcalSw\",\"V\",\"H\",\"B\",\"b'\",\"x\",\"e\","
                       "\"p1\",\"p2\",\"許容F\",\"結果F-Bishop\",\"N\",\"結果F漁港\",\"φ\","
                       "\"i\",\"q\",\"H\",\"2b'\""));
    EXPECT_EQ(lines[1], plat::split_lines(engine)[1]);
    auto again = qlv::ParseHskDat(back);
    ASSERT_TRUE(again.Ok()) << again.Problem;
    ASSERT_EQ(again.Data.Rows.size(), r.Data.Rows.size());
    // Shortest forms read back to the same values: written again, the file stays the same.
    EXPECT_EQ(qlv::FormatHskDat(again.Data, who), back);
    const qlv::HskDatRow& got = again.Data.Rows[0];
    const qlv::HskDatRow& was = r.Data.Rows[0];
    EXPECT_EQ(got.X, was.X);
    EXPECT_EQ(got.HMean, was.HMean);
    EXPECT_EQ(got.Flag, was.Flag);
    EXPECT_EQ(got.FBishop, who == qlv::HskWriter::Harbour ? 1.25 : 0);
    EXPECT_EQ(got.FFishing, who == qlv::HskWriter::Harbour ? 0 : 3.5);
  }
  r.Data.Rows.clear();
  EXPECT_EQ(plat::split_lines(qlv::FormatHskDat(r.Data, qlv::HskWriter::Harbour)).size(), 2u);
}

TEST_F(HskDatReader, NoActiveCaseGivesNoRow) {
  for (int& sw : g.case_sw)
    sw = 0;
  auto r = qlv::ParseHskDat(write());
  ASSERT_TRUE(r.Ok()) << r.Problem;
  EXPECT_TRUE(r.Data.Rows.empty());
  EXPECT_EQ(r.Data.RunDate[0], 26);
}

TEST_F(HskDatReader, DamagedFilesGiveAnErrorValue) {
  const std::string written = write();
  const std::string heads = written.substr(0, written.find('\n', written.find('\n') + 1) + 1);
  const std::string record =
      written.substr(heads.size(), written.find('\n', heads.size()) + 1 - heads.size());
  std::string nineteen = heads;
  for (int i = 0; i < 19; ++i)
    nineteen += record;
  struct Row {
    const char* name;
    std::string text;
  };
  // The edits by offset take the case number as the record's first character and the variant as
  // its third. The 22-item text gets its line end back, so what it lacks is an item; the text cut
  // by two bytes lacks just the line end.
  const Row rows[] = {
      {"empty", ""},
      {"names line only", written.substr(0, written.find('\n') + 1)},
      {"record cut after 22 items", written.substr(0, written.rfind(',')) + "\r\n"},
      {"cut inside the last line", written.substr(0, written.size() - 2)},
      {"case number 9", heads + "9" + record.substr(1)},
      {"variant 2", heads + record.substr(0, 2) + "2" + record.substr(3)},
      {"more rows than the engine writes", nineteen},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto r = qlv::ParseHskDat(row.text);
    EXPECT_EQ(r.Status, ExchangeStatus::Damaged);
    EXPECT_FALSE(r.Problem.empty());
  }
  // Eighteen rows are the most the engine writes, and they read.
  std::string eighteen = heads;
  // Cases 0 to 8 with variants 0 and 1 make 9 x 2 = 18. The copies are identical, so repeated rows
  // are accepted and the limit is on the count.
  for (int i = 0; i < 18; ++i)
    eighteen += record;
  EXPECT_TRUE(qlv::ParseHskDat(eighteen).Ok());
}

TEST_F(HskDatReader, MissingFileIsMissing) {
  EXPECT_EQ(qlv::ReadHskDat(dir.path()).Status, ExchangeStatus::Missing);
  write();
  // The lower-case name must be found too, so the lookup ignores case.
  std::filesystem::rename(dir.path() / "VNQHSK.DAT", dir.path() / "vnqhsk.dat");
  EXPECT_TRUE(qlv::ReadHskDat(dir.path()).Ok());
}

} // namespace
