#include "main/project/blk_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "main/project/block_file.h"
#include "main/project/block_outline.h"
#include "main/project/conditions_file.h"
#include "main/project/load_project.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv::Arr;
using qlv::BlkRec;
using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;
namespace fs = std::filesystem;

// The breakwater project: one block of every kind (the L-shaped one held in the polygon record,
// as that product keeps it) and two shapes.
std::unique_ptr<Project> Breakwater() {
  auto p = NewProject();
  qlv_test::FillBlocks(*p);
  BlkRec& l = p->BlkDat[5];
  l.NinName = "L型堤";
  l.NinVtxCnt = 3;
  l.NinVtxX[2] = 4.5;
  l.NinGamma[0] = 23.5;
  return p;
}

// Imports `file` into a project holding a job name and a project path, as an open one would.
struct Imported {
  std::unique_ptr<Project> p = NewProject();
  MessageRecorder msg;
  bool ok = false;
};
std::unique_ptr<Imported> Import(const fs::path& file) {
  auto r = std::make_unique<Imported>();
  r->p->GyomuNm = "前の業務";
  r->p->PrjPath = "/data/前";
  r->p->DatVersion = 3044;
  r->ok = qlv::ImportBreakwaterBlocks(*r->p, file.string(), r->msg);
  return r;
}

TEST(ImportBreakwaterBlocks, LegacyFileFollowsTheFirstVersionsRules) {
  qlv_test::TempDir dir;
  auto bw = Breakwater();
  bw->BlkDat[7] = BlkRec{}; // no shape table before 2200
  bw->ShbCnt = 0;
  const fs::path file = dir.path() / "BW.cbk";
  qlv_test::WriteBreakwaterFiles(*bw, 1000, 0, file);
  auto r = Import(file);
  ASSERT_TRUE(r->ok) << r->msg.entries.at(0).text;
  const Project& p = *r->p;
  const BlkRec& k = p.BlkDat[2];
  EXPECT_EQ(k.KsnVtxX[73], bw->BlkDat[2].KsnVtxX[73]);
  EXPECT_EQ(k.KsnVtxY[73], bw->BlkDat[2].KsnVtxY[73]);
  EXPECT_EQ(k.KsnVtxX[74], 0);
  EXPECT_EQ(k.KsnDrawCnt, bw->BlkDat[2].KsnDrawCnt);
  EXPECT_EQ(p.BlkNo, (Arr<int, 20>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(p.ShbCnt, 0);
  for (int j = 0; j < 3; ++j)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(k.KsnLyrT[j][c], c < 3 ? bw->BlkDat[2].KsnLyrT[j][0] : 0) << j << "," << c;
  EXPECT_EQ(k.KsnLyrPerCell, 0);
  EXPECT_EQ(p.BlkDat[0].NinWLen, 1.0);
  EXPECT_EQ(p.BlkDat[0].NinMLen, 1.0);
  // Saved before the classes were: its class is that of its weights, which are no class's.
  EXPECT_EQ(p.BlkDat[0].NinPsf, 3);
  EXPECT_NE(bw->BlkDat[0].NinPsf, 3);
  EXPECT_EQ(p.BlkDat[3].KsnLyrOut, (Arr<int, 9>{}));
  EXPECT_EQ(p.BlkCnt, 6);
  EXPECT_EQ(p.BlkFileHead, 7);
}

// A block file kept as a table and saved from a spreadsheet: every row padded to one width, every
// number and every name without a comma quoted (a name with one, which the spreadsheet took for
// two cells, saved back as it was), LF line ends and none after the last line, its companion
// alike. It imports as the file as written does; a name line loses the padding and the quotes.
TEST(ImportBreakwaterBlocks, AFileSavedFromASpreadsheetImportsAsWritten) {
  qlv_test::TempDir dir;
  auto bw = Breakwater();
  const fs::path file = dir.path() / "BW.cb2";
  qlv_test::WriteBreakwaterFiles(*bw, 3015, 3015, file);
  auto written = Import(file);
  ASSERT_TRUE(written->ok) << written->msg.entries.at(0).text;
  for (const fs::path& f : {file, dir.path() / "BW.CJ2"}) {
    std::string table;
    for (const std::string& line : plat::split_lines(qlv_test::read_text(f))) {
      const std::vector<plat::LineField> fields = plat::line_fields(line);
      const bool numbers = std::all_of(fields.begin(), fields.end(), [](const plat::LineField& v) {
        double x = 0;
        return plat::scan_double(v.text, x);
      });
      std::string row = line.find_first_of(",\"") == std::string::npos ? "\"" + line + "\"" : line;
      if (numbers) {
        row.clear();
        for (const plat::LineField& v : fields)
          row += (row.empty() ? "\"" : ",\"") + std::string(v.text) + "\"";
      }
      table += (table.empty() ? "" : "\n") + row + ",,,,,";
    }
    qlv_test::write_text(f, table);
  }
  auto saved = Import(file);
  ASSERT_TRUE(saved->ok) << saved->msg.entries.at(0).text;
  EXPECT_EQ(saved->p->BlkDat[5].NinName, "L型堤");
  EXPECT_EQ(qlv_test::WriteAll(*saved->p), qlv_test::WriteAll(*written->p));
}

// A legacy file is in gravitational units (t/m³): its blocks land in kN/m³ as a legacy project's
// do (above 2.0 by 9.81 to 0.1, soils by 9.8 to 1), and the import says so. A current file's
// values stay as they are.
TEST(ImportBreakwaterBlocks, LegacyFileLandsInSiUnitsAndSaysSo) {
  auto bw = Breakwater();
  bw->BlkDat[7] = BlkRec{}; // no shape table before 2200
  bw->ShbCnt = 0;
  bw->BlkDat[1].NinGamma = {2.3, 1.3, 2.3};
  BlkRec& ksn = bw->BlkDat[2];
  ksn.KsnGamma = {2.45, 1.42, 0};
  ksn.KsnLyrGammaWet[0] = 1.8, ksn.KsnLyrGammaSub[0] = 1.0, ksn.KsnLyrGammaSat[0] = 2.0;
  bw->BlkDat[4].ShoGamma = {2.3, 1.3, 2.3};
  bw->BlkDat[4].ShoW = 1.5;
  bw->BlkDat[5].NinGamma = {2.4, 1.4, 2.4}; // the L-shaped block in the polygon record
  for (int V : {1000, 3015}) {
    SCOPED_TRACE(V);
    qlv_test::TempDir dir;
    const fs::path file = dir.path() / (V < 2000 ? "BW.cbk" : "BW.cb2");
    qlv_test::WriteBreakwaterFiles(*bw, V, V < 2000 ? 0 : V, file);
    auto r = Import(file);
    ASSERT_TRUE(r->ok);
    const BlkRec* b = r->p->BlkDat.data();
    if (V >= 2000) {
      EXPECT_TRUE(r->msg.entries.empty());
      EXPECT_EQ(b[2].KsnGamma[0], 2.45);
      EXPECT_EQ(b[5].NinGamma[0], 2.4);
      continue;
    }
    ASSERT_EQ(r->msg.entries.size(), 1u);
    EXPECT_EQ(r->msg.entries[0].icon, qlv::MsgIcon::Info);
    EXPECT_NE(r->msg.entries[0].text.find("SI 単位"), std::string::npos);
    EXPECT_EQ(b[1].NinGamma, (Arr<double, 7>{22.6, 12.8, 22.6})); // 2.3 x 9.81 = 22.56
    EXPECT_EQ(b[2].KsnGamma, (Arr<double, 7>{24.0, 13.9, 0}));    // 24.03, 13.93
    EXPECT_EQ(b[2].KsnLyrGammaWet[0], 18);                        // 1.8 x 9.8 = 17.64
    EXPECT_EQ(b[2].KsnLyrGammaSub[0], 10);
    EXPECT_EQ(b[2].KsnLyrGammaSat[0], 20);
    EXPECT_EQ(b[4].ShoGamma, (Arr<double, 7>{22.6, 12.8, 22.6}));
    EXPECT_EQ(b[4].ShoW, 15); // 1.5 x 9.8 = 14.7
    EXPECT_EQ(b[5].Kind, qlv::kKindLbk);
    EXPECT_DOUBLE_EQ(b[5].NinGamma[0], 23.5); // 23.544
    EXPECT_DOUBLE_EQ(b[5].NinGamma[1], 13.7); // 13.734
    EXPECT_DOUBLE_EQ(b[5].NinGamma[2], 23.5);
    EXPECT_EQ(b[5].LbkGamma, r->p->BlkDat[19].LbkGamma); // not read: an empty slot's
  }
}

// A wall saved before the weight classes were: a rectangle, a caisson with two fill layers and a
// layered wave-absorbing block, in gravitational units (t/m³) or in SI units. Its caisson holds
// the outline a load rebuilds, in the 74 points of the oldest files.
std::unique_ptr<Project> LegacyWall(bool gravitational) {
  auto p = NewProject();
  p->GammaW = gravitational ? 1.03 : 10.1;
  BlkRec& rect = p->BlkDat[0];
  rect.Kind = qlv::kKindRect;
  rect.NinVtxX[0] = 3, rect.NinVtxY[0] = 2;
  rect.NinGamma = gravitational ? Arr<double, 7>{2.3, 1.27, 2.3} : Arr<double, 7>{22.6, 12.5, 22.6};
  BlkRec& ksn = p->BlkDat[1];
  ksn.Kind = qlv::kKindCaisson;
  ksn.KsnX = 2, ksn.KsnY = -12;
  ksn.KsnH = 10, ksn.KsnB = 8, ksn.KsnFootL = 1, ksn.KsnFootH = 0.5;
  ksn.KsnCellCntX = 2, ksn.KsnCellCntY = 1, ksn.KsnCellX = {3.6, 3.6}, ksn.KsnCellY = {10};
  ksn.KsnSideX = 0.4, ksn.KsnPartX = 0.2, ksn.KsnL = 10.8, ksn.KsnSideY = 0.4, ksn.KsnBottom = 0.8;
  ksn.KsnGamma = gravitational ? Arr<double, 7>{2.45, 1.42} : Arr<double, 7>{24.0, 13.9};
  ksn.KsnLyrCnt = 2;
  ksn.KsnLyrName = {"コンクリート", "中詰砂"};
  ksn.KsnLyrT[0][0] = 1.0, ksn.KsnLyrT[1][0] = 8.0;
  // Plain concrete and fill sand: classes 1 and 2 once in kN/m³.
  ksn.KsnLyrGammaWet = gravitational ? Arr<double, 9>{2.3, 1.8} : Arr<double, 9>{22.6, 18};
  ksn.KsnLyrGammaSub = gravitational ? Arr<double, 9>{1.27, 1.0} : Arr<double, 9>{12.5, 10};
  ksn.KsnLyrGammaSat = gravitational ? Arr<double, 9>{2.3, 2.0} : Arr<double, 9>{22.6, 20};
  BlkRec& shb = p->BlkDat[2];
  shb.Kind = qlv::kKindShb;
  shb.ShbName = "テトラ";
  shb.ShbX = 10, shb.ShbY = -2;
  shb.ShbV = 2, shb.ShbB = 2, shb.ShbH = 1.5, shb.ShbL = 3.25;
  shb.ShbW = gravitational ? 4.6 : 46; // t, kN
  // The submerged weight as a load of these versions sets it: the unit weight less the water's.
  shb.ShbGamma[0] = gravitational ? 2.3 : 22.6;
  shb.ShbGamma[1] = shb.ShbGamma[0] - p->GammaW;
  if (gravitational) {
    shb.ShbIdx = -1; // no shape table before 2200
  } else {
    p->ShbCnt = 1;
    p->ShbDat[0].Name = "テトラ";
    p->ShbDat[0].B = 2, p->ShbDat[0].H = 1.5, p->ShbDat[0].L = 3.25, p->ShbDat[0].V = 2;
    shb.ShbIdx = 0;
  }
  p->BlkCnt = 3;
  p->BlkNo = {0, 1, 2};
  EXPECT_TRUE(qlv::CalcBlkOutline(*p, 0));
  EXPECT_TRUE(qlv::CalcBlkOutline(*p, 1));
  EXPECT_EQ(qlv::CalcBlkOutline(*p, 2), !gravitational); // none without a shape table
  EXPECT_LE(ksn.KsnDrawCnt, 74);
  return p;
}

// One legacy wall imported from its breakwater block file and opened as a project of the same
// age: the blocks land alike, in kN/m³ (the layered wave-absorbing block too) with the weight
// classes of those weights, so the calculation reads the same block input from both. Imported
// without the classes, the fill layers would keep class 0 (reinforced concrete) and its factors.
TEST(ImportBreakwaterBlocks, ImportAndLoadOfOneLegacyWallGiveTheSameBlocks) {
  struct Row {
    const char* name;
    int V;            // the block file's version and its companion's
    int load_version; // the project's
    const char* block_file;
  };
  const Row rows[] = {{"gravitational", 1000, 1130, "旧.cbk"}, {"SI", 2500, 2500, "旧.cb2"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const bool grav = row.V < 2000;
    auto wall = LegacyWall(grav);
    qlv_test::TempDir dir;
    const fs::path project =
        qlv_test::WriteProjectOfVersion(*wall, row.load_version, dir.path() / "旧");
    qlv_test::WriteBreakwaterFiles(*wall, row.V, row.V, dir.path() / row.block_file);

    auto loaded = NewProject();
    MessageRecorder load_msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(*loaded, project.string(), load_msg));
    auto r = Import(dir.path() / row.block_file);
    ASSERT_TRUE(r->ok) << r->msg.entries.at(0).text;

    for (const Project* p : {loaded.get(), r->p.get()}) {
      const BlkRec* b = p->BlkDat.data();
      EXPECT_EQ(b[0].NinGamma, (Arr<double, 7>{22.6, 12.5, 22.6}));
      EXPECT_EQ(b[0].NinPsf, 1);
      EXPECT_EQ(b[1].KsnGamma, (Arr<double, 7>{24.0, 13.9}));
      EXPECT_EQ(b[1].KsnPsf, 0);
      EXPECT_EQ(b[1].KsnLyrGammaWet, (Arr<double, 9>{22.6, 18}));
      EXPECT_EQ(b[1].KsnLyrGammaSub, (Arr<double, 9>{12.5, 10}));
      EXPECT_EQ(b[1].KsnLyrPsf, (Arr<int, 9>{1, 2}));
      EXPECT_DOUBLE_EQ(b[2].ShbGamma[0], 22.6);      // 2.3 x 9.81 = 22.563
      EXPECT_DOUBLE_EQ(b[2].ShbGamma[1], 12.5);      // 1.27 x 9.81 = 12.4587
      EXPECT_DOUBLE_EQ(b[2].ShbW, grav ? 45.1 : 46); // 4.6 x 9.81 = 45.126
      EXPECT_EQ(b[2].ShbPsf, 1);
    }
    // The imported blocks in the opened project: the block input is the opened one's.
    auto mixed = std::make_unique<Project>(*loaded);
    mixed->BlkDat = r->p->BlkDat;
    mixed->BlkCnt = r->p->BlkCnt;
    mixed->BlkNo = r->p->BlkNo;
    mixed->BlkFileHead = r->p->BlkFileHead;
    mixed->ShbCnt = r->p->ShbCnt;
    mixed->ShbDat = r->p->ShbDat;
    const auto want = qlv_test::WriteLines(qlv::WriteBlkFile, *loaded);
    const auto got = qlv_test::WriteLines(qlv::WriteBlkFile, *mixed);
    ASSERT_EQ(got.size(), want.size());
    for (size_t n = 0; n < want.size(); ++n)
      EXPECT_EQ(got[n], want[n]) << "line " << n + 1;
  }
}

TEST(ImportBreakwaterBlocks, LShapedSlotIsAPolygonRecordThatKeepsItsKind) {
  qlv_test::TempDir dir;
  auto bw = Breakwater();
  const fs::path file = dir.path() / "BW.cb2";
  qlv_test::WriteBreakwaterFiles(*bw, 3044, 3044, file);
  auto r = Import(file);
  ASSERT_TRUE(r->ok) << r->msg.entries.at(0).text;
  const BlkRec& l = r->p->BlkDat[5];
  EXPECT_EQ(l.Kind, qlv::kKindLbk);
  EXPECT_EQ(l.NinName, "L型堤");
  EXPECT_EQ(l.NinVtxCnt, 3);
  EXPECT_EQ(l.NinVtxX[2], 4.5);
  EXPECT_EQ(l.NinGamma[0], 23.5);
  // Nothing of the L-shaped record: no outline, no layer classes, the polygon lengths as reset.
  const BlkRec empty;
  EXPECT_EQ(l.LbkVtxCnt, empty.LbkVtxCnt);
  EXPECT_EQ(l.LbkVtxX, empty.LbkVtxX);
  EXPECT_EQ(l.LbkLyrPsf, empty.LbkLyrPsf);
  EXPECT_EQ(l.LbkGamma, empty.LbkGamma);
  EXPECT_EQ(l.NinWLen, 1.0);
  // The parts after it stayed in step.
  EXPECT_EQ(r->p->BlkDat[7].ShbIdx, 1);
  EXPECT_EQ(r->p->ShbDat[1].PtD, bw->ShbDat[1].PtD);
}

// The same block file read with companions of neighbouring versions: each part is taken from
// the breakwater product's own version on.
TEST(ImportBreakwaterBlocks, TrailerPartsFollowTheBreakwaterVersions) {
  qlv_test::TempDir dir;
  auto bw = Breakwater();
  bw->BlkDat[0].NinWLen = 2.5;
  const fs::path file = dir.path() / "BW.cb2";
  struct Row {
    int companion;
    bool chambers, lengths, appendix, slits;
  };
  const Row rows[] = {
      {3008, false, false, false, false}, {3009, true, false, false, false},
      {3011, true, true, false, false},   {3013, true, true, true, false},
      {3014, true, true, true, false},    {3015, true, true, true, true},
      {3044, true, true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.companion);
    // The file holds every part up to its version and T9 stays behind T8 for either companion.
    qlv_test::WriteBreakwaterFiles(*bw, std::max(row.companion, 3015), row.companion, file);
    auto r = Import(file);
    ASSERT_TRUE(r->ok) << r->msg.entries.at(0).text;
    const Project& p = *r->p;
    const BlkRec& cell = p.BlkDat[3];
    EXPECT_EQ(cell.KsnLyrPerCell, row.chambers ? 1 : 0);
    EXPECT_EQ(cell.KsnLyrT[1][2],
              row.chambers ? bw->BlkDat[3].KsnLyrT[1][2] : bw->BlkDat[3].KsnLyrT[1][0]);
    EXPECT_EQ(p.BlkDat[0].NinWLen, row.lengths ? 2.5 : 1.0);
    EXPECT_EQ(p.ShbDat[1].Appendix, row.appendix ? 1 : 0);
    EXPECT_EQ(p.ShbDat[1].PtD[2], row.appendix ? bw->ShbDat[1].PtD[2] : 0);
    EXPECT_EQ(cell.KsnSideOpt, row.slits ? 2 : 0);
    EXPECT_EQ(cell.KsnSlit[3].Width[7], row.slits ? bw->BlkDat[3].KsnSlit[3].Width[7] : 0);
    // Never taken: the top band, the fifth slit group, the dotted segments.
    EXPECT_EQ(p.BlkDat[2].KsnHachiOn, 0);
    EXPECT_EQ(p.BlkDat[2].KsnPitchCnt, 0);
    EXPECT_EQ(cell.KsnSlit[4].Dist, 0);
    EXPECT_EQ(p.ShbDat[1].SegLine[3], 0);
    // Always taken from 3000 and 3007: the fill-layer classes and pull-out switches.
    EXPECT_EQ(cell.KsnLyrPsf, bw->BlkDat[3].KsnLyrPsf);
    EXPECT_EQ(cell.KsnLyrOut, bw->BlkDat[3].KsnLyrOut);
    EXPECT_EQ(p.BlkNo, bw->BlkNo);
  }
}

TEST(ImportBreakwaterBlocks, ProjectBecomesNewWithTheBlocksAndKeepsItsProcessState) {
  qlv_test::TempDir dir;
  auto bw = NewProject();
  bw->BlkDat[4].Kind = qlv::kKindRect;
  bw->BlkDat[9].Kind = qlv::kKindCaisson;
  bw->BlkDat[9].KsnCellCntX = 1;
  bw->BlkNo[4] = 1;
  bw->BlkNo[9] = 0;
  const fs::path file = dir.path() / "two.cb2";
  qlv_test::WriteBreakwaterFiles(*bw, 3044, 3044, file);
  // The companion's name differs in case only.
  fs::rename(dir.path() / "two.CJ2", dir.path() / "two.cj2");
  auto r = Import(file);
  ASSERT_TRUE(r->ok) << r->msg.entries.at(0).text;
  EXPECT_TRUE(r->msg.entries.empty());
  EXPECT_EQ(r->p->BlkCnt, 2);
  EXPECT_EQ(r->p->BlkNo[9], 0);
  EXPECT_EQ(r->p->GyomuNm, "");
  EXPECT_EQ(r->p->PrjPath, "/data/前");
  EXPECT_EQ(r->p->DatVersion, 3044);
}

TEST(ImportBreakwaterBlocks, FailedImportShowsAMessageAndLeavesTheProjectAsItWas) {
  qlv_test::TempDir dir;
  auto bw = Breakwater();
  const auto good = qlv_test::BreakwaterBlkLines(*bw, 3044);
  struct Case {
    const char* name;
    std::vector<std::string> lines; // empty: no block file
    const char* companion;          // nullptr: no companion
    const char* caption;
    const char* reason;
  };
  auto with = [&](size_t at, const char* text) {
    auto v = good;
    v.at(at) = text;
    return v;
  };
  const Case cases[] = {
      {"missing companion", good, nullptr, "条件ファイル (.CJ2)", "開けません"},
      {"companion without a version", good, "ver", "条件ファイル (.CJ2)", "「ver」"},
      {"missing block file", {}, "3044", "ブロックファイル (.cb2)", "開けません"},
      {"block file ending inside a record",
       {good.begin(), good.begin() + 100},
       "3044",
       "ブロックファイル (.cb2)",
       "途中で終わって"},
      {"item that is not a number", with(2 + 37 + 37 + 10, "x"), "3044", "ブロックファイル (.cb2)",
       "「x」"},
      {"a stray value", with(2 + 37 + 37 + 10, "1,2"), "3044", "ブロックファイル (.cb2)",
       "87行目: 値が 1 個あるはずの行に 2 個あります。"},
      {"a doubled line",
       [&] {
         auto v = good;
         v.insert(v.begin() + 2 + 37 + 37 + 12, v.at(2 + 37 + 37 + 12));
         return v;
       }(),
       "3044", "ブロックファイル (.cb2)", "93行目: 値が 8 個あるはずの行に 4 個あります。"},
      {"fill layers beyond the table", with(2 + 37 + 37 + 18, "9"), "3044",
       "ブロックファイル (.cb2)", "中詰め層数 の値 9"},
      // after the head, sixteen polygon records, two caissons and the two wave-absorbing
      // records, and the letters
      {"shape count beyond the table", with(2 + 16 * 37 + 2 * 63 + 41 + 43 + 1, "21"), "3044",
       "ブロックファイル (.cb2)", "ブロック形状数 の値 21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir.path() / "bad.cb2";
    fs::remove(file);
    fs::remove(dir.path() / "bad.CJ2");
    if (!c.lines.empty())
      qlv_test::WriteLinesTo(file, c.lines);
    if (c.companion)
      qlv_test::WriteLinesTo(dir.path() / "bad.CJ2", {c.companion, "untitled"});
    auto before = NewProject();
    qlv_test::FillConditions(*before);
    before->BlkDat[0].Kind = qlv::kKindRect;
    before->BlkCnt = 1;
    MessageRecorder msg;
    auto p = std::make_unique<Project>(*before);
    EXPECT_FALSE(qlv::ImportBreakwaterBlocks(*p, file.string(), msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].caption, c.caption);
    EXPECT_EQ(msg.entries[0].text.rfind("FILE READ ERROR\r\n[", 0), 0u) << msg.entries[0].text;
    EXPECT_NE(msg.entries[0].text.find(c.reason), std::string::npos) << msg.entries[0].text;
    EXPECT_EQ(qlv_test::WriteLines(qlv::WriteJknFile, *p),
              qlv_test::WriteLines(qlv::WriteJknFile, *before));
    EXPECT_EQ(qlv_test::WriteLines(qlv::WriteBlkFile, *p),
              qlv_test::WriteLines(qlv::WriteBlkFile, *before));
  }
}

} // namespace
