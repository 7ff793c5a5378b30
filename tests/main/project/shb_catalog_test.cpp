/*
 * Checks the reader of catalogue shape files, the clearing of its record, and the small file that
 * remembers the catalogue folder. The reader tests take the fixture's well-formed file, vary or
 * spoil a part of it, write it to a temporary folder and read it into a record. The reader answers
 * -1 for success and 0 for failure, and can also fill an issue that names the line and the fault.
 * The folder tests save and load through a project whose work folder is temporary.
 */
#include "main/project/shb_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/project/shape_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::Lines;
using qlv_test::ShapeFile;

class ShbCatalog : public ::testing::Test {
protected:
  // Writes the file and reads it back; the result of the reader.
  int Read(const ShapeFile& f, const std::string& base = "SHAPE") {
    // Each call overwrites the file of that base name, so a test can read several variants in
    // turn. The record is not cleared here; whatever an earlier read left in it is the reader's to
    // remove.
    f.Write(dir_.path(), base);
    return qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", base);
  }

  qlv_test::TempDir dir_;
  qlv::ShbRec rec_;
};

TEST_F(ShbCatalog, Format2FillsEveryField) {
  ASSERT_EQ(Read(ShapeFile{}), -1);
  EXPECT_EQ(rec_.Name, "テトラ2t");
  EXPECT_EQ(rec_.Text, "消波ブロック");
  // the file's order B, H, L, V, Gx, Gy
  EXPECT_DOUBLE_EQ(rec_.B, 2.0);
  EXPECT_DOUBLE_EQ(rec_.H, 1.5);
  EXPECT_DOUBLE_EQ(rec_.L, 3.25);
  EXPECT_DOUBLE_EQ(rec_.V, 4.0);
  EXPECT_DOUBLE_EQ(rec_.Gx, 1.0);
  EXPECT_DOUBLE_EQ(rec_.Gy, 0.5);
  // Layer lines are stored from index 0, outline points and segments from index 1. The second
  // layer line, 1.5,3,4, therefore lands at 1, and the third segment, 3,4,1, lands at 3.
  EXPECT_EQ(rec_.PtCnt, 2);
  EXPECT_DOUBLE_EQ(rec_.PtA[1], 1.5);
  EXPECT_DOUBLE_EQ(rec_.PtB[1], 3.0);
  EXPECT_DOUBLE_EQ(rec_.PtC[1], 4.0);
  EXPECT_EQ(rec_.OlCnt, 4);
  EXPECT_DOUBLE_EQ(rec_.OlX[0], 0.0);
  EXPECT_DOUBLE_EQ(rec_.OlX[2], 2.0);
  EXPECT_DOUBLE_EQ(rec_.OlY[3], 1.5);
  EXPECT_EQ(rec_.SegCnt, 4);
  EXPECT_EQ(rec_.SegFrom[3], 3);
  EXPECT_EQ(rec_.SegTo[4], 1);
  EXPECT_EQ(rec_.SegLine[3], 1);
  EXPECT_EQ(rec_.SegLine[2], 0);
  EXPECT_EQ(rec_.Appendix, 1);
  EXPECT_DOUBLE_EQ(rec_.PtD[0], 0.9);
  EXPECT_DOUBLE_EQ(rec_.PtD[1], 1.1);
}

TEST_F(ShbCatalog, FormatNumberDecidesSegmentMarksAndTrailingItems) {
  struct Case {
    const char* name;
    std::string header;
    std::vector<std::string> segs;
    int mark3;    // SegLine(3) expected
    int appendix; // Appendix expected
    double ptd1;  // PtD(1) expected
  };
  // Format 0 has two items per segment and ends there, format 1 adds the centroid switch and
  // values, and format 2 also adds a mark to each segment. The number is read right behind the
  // signature: a blank before it is skipped, a comma ends it. The mark 5 shows that a mark is
  // stored as it stands, not reduced to 0 or 1.
  const std::vector<Case> cases = {
      {"bare signature is format 0", "#直立消波ブロック", {"1,2", "2,3", "3,4", "4,1"}, 0, 0, 0},
      {"comma stops the number: format 0",
       "#直立消波ブロック,2",
       {"1,2", "2,3", "3,4", "4,1"},
       0,
       0,
       0},
      {"blank and 1 is format 1", "#直立消波ブロック 1", {"1,2", "2,3", "3,4", "4,1"}, 0, 1, 1.1},
      {"digit 2 is format 2",
       "#直立消波ブロック2",
       {"1,2,0", "2,3,0", "3,4,5", "4,1,0"},
       5,
       1,
       1.1},
  };
  for (const auto& c : cases) {
    ShapeFile f;
    f.header = c.header;
    f.segs = c.segs;
    if (c.appendix == 0) // format 0 ends with its segments
      f.tail = {};
    ASSERT_EQ(Read(f), -1) << c.name;
    EXPECT_EQ(rec_.SegFrom[3], 3) << c.name;
    EXPECT_EQ(rec_.SegTo[3], 4) << c.name;
    EXPECT_EQ(rec_.SegLine[3], c.mark3) << c.name;
    EXPECT_EQ(rec_.Appendix, c.appendix) << c.name;
    EXPECT_DOUBLE_EQ(rec_.PtD[1], c.ptd1) << c.name;
  }
}

// What the catalogue's own files have always held: a name line split at its first comma (quotes
// stay), an empty kind line, blanks around values, integers rounded half to even, trailing items
// over lines and blanks, the empty fields a spreadsheet pads a row with, and the file's end marks.
TEST_F(ShbCatalog, ItemsTheCatalogueTakesAsItAlwaysDid) {
  ShapeFile f;
  f.name = "\"型A\",旧名";
  f.text = "";
  // The two empty fields at the end must not count as a seventh and eighth dimension.
  f.dims = "2.5 , 1.5,3,4,1,0.5,,";
  f.layer_count = "2,,";
  // Both 1.5 and 2.5 become 2 when halves go to the even neighbour; rounding halves up would make
  // the second one 3.
  f.segs = {"1.5,2,0", "2.5,3,0", "3,4,0", "4,1,0"};
  // The trailing items are read as one run across lines: the switch 1 and the value 0.7 share a
  // line, and an empty line stands before 0.8.
  f.tail = {"1 0.7", "", "0.8", ""};
  ASSERT_EQ(Read(f), -1);
  EXPECT_EQ(rec_.Name, "\"型A\"");
  EXPECT_EQ(rec_.Text, "");
  EXPECT_DOUBLE_EQ(rec_.B, 2.5);
  EXPECT_DOUBLE_EQ(rec_.Gy, 0.5);
  EXPECT_EQ(rec_.PtCnt, 2);
  EXPECT_EQ(rec_.SegFrom[1], 2);
  EXPECT_EQ(rec_.SegFrom[2], 2);
  EXPECT_DOUBLE_EQ(rec_.PtD[0], 0.7);
  EXPECT_DOUBLE_EQ(rec_.PtD[1], 0.8);

  f.tail = {"1", "0.9,1.1\x1A"}; // a DOS end-of-file mark right after the last value
  ASSERT_EQ(Read(f), -1);
  EXPECT_DOUBLE_EQ(rec_.PtD[1], 1.1);
}

// A spreadsheet saves every row with as many fields as its widest (six, the dimension line): the
// header, the names, the counts, the centroid switch and the centroid values all end in empty
// fields, and rows of bare commas may follow the table. Such a file reads as the file it was made
// from, the shipped shape among them.
TEST_F(ShbCatalog, EveryLinePaddedToSixFieldsReadsAsTheUnpaddedFile) {
  auto padded = [](const std::string& bytes) {
    std::string out;
    for (const std::string& line : plat::split_lines(bytes)) {
      int fields = 1;
      // Counting bytes is enough although the text is CP932, because the second byte of a two-byte
      // character is never below 0x40 and a comma is 0x2C.
      for (char ch : line)
        fields += ch == ',' ? 1 : 0;
      out += line + std::string(static_cast<size_t>(std::max(0, 6 - fields)), ',') + "\r\n";
    }
    // and the rows of padding alone a spreadsheet may leave after the table
    return out + ",,,,,\r\n,,,,,\r\n";
  };
  ShapeFile format1;
  format1.header = "#直立消波ブロック 1";
  format1.segs = {"1,2", "2,3", "3,4", "4,1"};
  format1.tail = {"1", "0.9", "1.1"}; // one centroid value a row
  const std::string shipped = *plat::read_file_bytes(std::filesystem::path(QLV_SOURCE_DIR) /
                                                     "examples/catalog/SHB2000.CSV");
  for (const std::string& bytes : {ShapeFile{}.Bytes(), format1.Bytes(), shipped}) {
    qlv_test::write_text(dir_.path() / "PLAIN.CSV", bytes);
    ASSERT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "PLAIN"), -1);
    // A copy is needed, as reading the padded file overwrites rec_.
    const qlv::ShbRec plain = rec_;
    // With the switch at 1, each source carries centroid values set per layer, so the comparison
    // also covers their padded rows.
    ASSERT_EQ(plain.Appendix, 1);
    qlv_test::write_text(dir_.path() / "PADDED.CSV", padded(bytes));
    qlv::FileIssue issue;
    EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "PADDED", &issue), -1)
        << issue.Text();
    EXPECT_TRUE(rec_ == plain) << plat::sj_to_utf8_lossy(padded(bytes));
  }
  // An empty field between two values is still no value.
  ShapeFile gap;
  gap.tail = {"1", "0.9,,1.1"};
  gap.Write(dir_.path(), "GAP");
  qlv::FileIssue issue;
  EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "GAP", &issue), 0);
  EXPECT_EQ(issue.Text(), "19行目: 数値として読めない項目「」があります。");
}

// Each line holds exactly the values its place in the file gives it and nothing follows the last
// value: a stray value or line is refused naming its line, what it should hold and what it holds.
TEST_F(ShbCatalog, AStrayOrMissingValueIsRefusedOnItsLine) {
  // The expected line numbers follow from the fixture's default sizes: four heading lines, the
  // layer count on 5 with layers on 6 and 7, the point count on 8 with points on 9 to 12, the
  // segment count on 13 with segments on 14 to 17, then the switch on 18 and the centroid values
  // on 19. Changing those defaults shifts the numbers here.
  const struct {
    const char* name;
    std::function<void(ShapeFile&)> spoil;
    std::string issue;
  } cases[] = {
      {"a seventh dimension", [](ShapeFile& f) { f.dims = "2,1.5,3.25,4,1,0.5,99"; },
       "4行目: 値が 6 個あるはずの行に 7 個あります。"},
      {"a blank inside a number", [](ShapeFile& f) { f.dims = "2 .5,1.5,3.25,4,1,0.5"; },
       "4行目: 数値として読めない項目「2 .5」があります。"},
      {"text behind a count", [](ShapeFile& f) { f.layer_count = "2,xyz"; },
       "5行目: 値が 1 個あるはずの行に 2 個あります。"},
      {"a count of blanks", [](ShapeFile& f) { f.layer_count = "   "; },
       "5行目: 値が 1 個あるはずの行に 0 個あります。"},
      {"a number with text behind it", [](ShapeFile& f) { f.layers[0] = "0.5,1,1x"; },
       "6行目: 数値として読めない項目「1x」があります。"},
      {"a mark on a segment of format 1",
       [](ShapeFile& f) {
         f.header = "#直立消波ブロック1";
         f.segs = {"1,2", "2,3,1", "3,4", "4,1"};
       },
       "15行目: 値が 2 個あるはずの行に 3 個あります。"},
      {"a text among the trailing items",
       [](ShapeFile& f) {
         // Among the trailing items a blank separates, so the issue names x alone; in the
         // dimension line above a blank does not separate and the whole item 2 .5 is named.
         f.tail = {"1", "0.9 x"};
       },
       "19行目: 数値として読めない項目「x」があります。"},
      {"a centroid switch of 2",
       [](ShapeFile& f) {
         f.tail = {"2", "0.9,1.1"};
       },
       "18行目: 重心位置 X Sw 2 が 0（各層一定）でも 1（層毎に設定）でもありません。"},
      {"a centroid switch of -1",
       [](ShapeFile& f) {
         f.tail = {"-1", "0.9,1.1"};
       },
       "18行目: 重心位置 X Sw -1 が 0（各層一定）でも 1（層毎に設定）でもありません。"},
      {"a trailing item more",
       [](ShapeFile& f) {
         // The 3 in the message counts the switch too: 1 + 2 layers = 3 items, and 1.3 is the
         // fourth.
         f.tail = {"1", "0.9,1.1,1.3"};
       },
       "19行目: 層別重心の値は 3 個のはずが、それより多くあります。"},
      {"a line after a file of format 0",
       [](ShapeFile& f) {
         f.header = "#直立消波ブロック";
         f.segs = {"1,2", "2,3", "3,4", "4,1"};
         f.tail = {"0"};
       },
       "18行目: ファイルは 17 行目で終わるはずが、続きの行があります。"},
      {"the file cut inside the trailing items",
       [](ShapeFile& f) {
         f.tail = {"1", "0.9"};
       },
       "20行目: ファイルが途中で終わっています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeFile f;
    c.spoil(f);
    f.Write(dir_.path(), "BAD");
    qlv::FileIssue issue;
    EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "BAD", &issue), 0);
    EXPECT_EQ(issue.Text(), c.issue);
  }
  // A file saved with a byte-order mark is no CP932 text.
  qlv_test::write_text(dir_.path() / "BOM.CSV", "\xEF\xBB\xBF" + ShapeFile{}.Bytes());
  qlv::FileIssue issue;
  EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "BOM", &issue), 0);
  EXPECT_EQ(issue.line, 1);
  EXPECT_NE(issue.reason.find("CP932 (Shift-JIS) のテキストではありません"), std::string::npos);
}

TEST_F(ShbCatalog, NameIsMatchedWithoutCase) {
  // On a file system that tells letter case apart, BLOCK_A opens nothing directly, so the match
  // depends on the reader comparing names without case.
  ShapeFile{}.Write(dir_.path(), "block_a");
  EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "BLOCK_A"), -1);
  // a folder without its trailing separator still names the folder
  EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string(), "block_a"), -1);
}

TEST_F(ShbCatalog, LargestTablesAreRead) {
  ShapeFile f;
  // The generated values reveal the storage order: layer i holds i, so the last of 51 is 50.0 at
  // index 50, while outline point i lands at i + 1, giving 99.0 at index 100. The last segment is
  // 100,1,0, which puts 1 in SegTo[100].
  f.layers = Lines(51, [](int i) { return std::to_string(i) + ",1,1"; });
  f.points = Lines(100, [](int i) { return std::to_string(i) + ",0"; });
  f.segs = Lines(
      100, [](int i) { return std::to_string(i + 1) + "," + std::to_string(100 - i) + ",0"; });
  // The switch and 51 values make 52 lines: these two and the 50 added next. A switch of 0 does
  // not shorten the list; one value per layer is still expected.
  f.tail = {"0", "0"};
  f.tail.insert(f.tail.end(), 50, "0");
  ASSERT_EQ(Read(f), -1);
  EXPECT_EQ(rec_.PtCnt, 51);
  EXPECT_DOUBLE_EQ(rec_.PtA[50], 50.0);
  EXPECT_EQ(rec_.OlCnt, 100);
  EXPECT_DOUBLE_EQ(rec_.OlX[100], 99.0);
  EXPECT_EQ(rec_.SegCnt, 100);
  EXPECT_EQ(rec_.SegTo[100], 1);
}

TEST_F(ShbCatalog, DamagedFilesGiveZero) {
  struct Case {
    const char* name;
    std::function<void(ShapeFile&)> spoil;
  };
  // The three size cases lie one past the largest tables the reader accepts. The value 1e400
  // exceeds the largest double, about 1.8e308, and 0x1p3 is a form that strtod would read as 8, so
  // the reader has to refuse it itself. Segment ends must lie between 1 and the number of outline
  // points, which makes 5 invalid with four points.
  const std::vector<Case> cases = {
      {"other signature", [](ShapeFile& f) { f.header = "#消波ブロック2"; }},
      {"52 point lines",
       [](ShapeFile& f) { f.layers = Lines(52, [](int) { return std::string("1,1,1"); }); }},
      {"101 outline points",
       [](ShapeFile& f) { f.points = Lines(101, [](int) { return std::string("0,0"); }); }},
      {"101 segments",
       [](ShapeFile& f) { f.segs = Lines(101, [](int) { return std::string("1,2,0"); }); }},
      {"format 2 segment with two items", [](ShapeFile& f) { f.segs[2] = "3,4"; }},
      {"format 0 segment with three items",
       [](ShapeFile& f) {
         f.header = "#直立消波ブロック";
         f.segs[2] = "3,4,1";
         f.tail = {};
       }},
      {"format 1 trailing items end early",
       [](ShapeFile& f) {
         // Two-item segments keep the file valid for format 1 up to its tail, so the missing
         // second centroid value is the fault that counts.
         f.header = "#直立消波ブロック1";
         f.segs = {"1,2", "2,3", "3,4", "4,1"};
         f.tail = {"1", "0.9"};
       }},
      {"empty count line", [](ShapeFile& f) { f.point_count = ""; }},
      {"empty dimension line", [](ShapeFile& f) { f.dims = ""; }},
      {"five dimensions", [](ShapeFile& f) { f.dims = "2,1.5,3,4,1"; }},
      {"layer line with two items", [](ShapeFile& f) { f.layers[1] = "1.5,3"; }},
      {"file ends inside the points",
       [](ShapeFile& f) {
         // Six points are announced and four follow; after them comes just the empty segment count
         // line, so points five and six are not there.
         f.point_count = "6";
         f.segs = {};
         f.seg_count = "";
         f.tail = {};
       }},
      {"count beyond the integer range", [](ShapeFile& f) { f.seg_count = "40000"; }},
      {"dimension beyond the double range", [](ShapeFile& f) { f.dims = "2,1e400,3,4,1,0.5"; }},
      {"hexadecimal dimension", [](ShapeFile& f) { f.dims = "2,0x1p3,3,4,1,0.5"; }},
      {"segment point number 0", [](ShapeFile& f) { f.segs[0] = "0,2,0"; }},
      {"segment point number beyond the points", [](ShapeFile& f) { f.segs[3] = "4,5,0"; }},
      {"name that is no CP932 text", [](ShapeFile&) {}}, // written raw below
  };
  for (const auto& c : cases) {
    ShapeFile f;
    c.spoil(f);
    std::string bytes = f.Bytes();
    if (std::string(c.name) == "name that is no CP932 text") {
      // Replacing zero characters inserts the bytes right behind the first CR LF, at the start of
      // the name line. It is done on the finished bytes because Bytes() converts each line from
      // UTF-8, and a broken CP932 sequence cannot be written in that form.
      bytes.replace(bytes.find("\r\n") + 2, 0, "A\x82,"); // a lead byte without its trail
    }
    qlv_test::write_text(dir_.path() / "BAD.CSV", bytes);
    EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "BAD"), 0) << c.name;
  }
  EXPECT_EQ(qlv::ReadShbCatalog(rec_, dir_.path().string() + "/", "MISSING"), 0);
}

TEST_F(ShbCatalog, ReadingEmptiesTheRecordFirst) {
  ASSERT_EQ(Read(ShapeFile{}), -1);
  // A shape smaller than the first one in each table, in the format without trailing items. The
  // slots checked below held values such as 1.5 in PtA[1], 0.9 in PtD[0] and 3 in SegFrom[3], and
  // the second read has nothing to put there, so zeros appear only if the record was emptied.
  ShapeFile small;
  small.header = "#直立消波ブロック";
  small.layers = {"1,1,1"};
  small.points = {"0,0", "1,0"};
  small.segs = {"1,2"};
  small.tail = {};
  ASSERT_EQ(Read(small), -1);
  EXPECT_DOUBLE_EQ(rec_.PtA[1], 0.0);
  EXPECT_DOUBLE_EQ(rec_.PtD[0], 0.0);
  EXPECT_DOUBLE_EQ(rec_.OlY[3], 0.0);
  EXPECT_EQ(rec_.SegFrom[3], 0);
  EXPECT_EQ(rec_.SegLine[3], 0);
  EXPECT_EQ(rec_.Appendix, 0);
}

TEST(ClearShbRecord, EmptiesEveryField) {
  qlv::ShbRec r;
  r.Name = "A";
  r.Text = "B";
  r.B = r.L = r.H = r.Gx = r.Gy = r.V = 1.0;
  r.Appendix = r.PtCnt = r.OlCnt = r.SegCnt = 3;
  // The last slot of each array is set, 50 for layers counted from 0 and 100 for points and
  // segments counted from 1, so a clearing loop that stops one short is noticed.
  r.PtD[50] = 1.0;
  r.OlX[100] = 1.0;
  r.SegLine[100] = 1;
  qlv::ClearShbRecord(r);
  EXPECT_EQ(r.Name, "");
  EXPECT_EQ(r.Text, "");
  // The fields all held 1.0, so a single one left uncleared makes the sum differ from zero.
  EXPECT_DOUBLE_EQ(r.B + r.L + r.H + r.Gx + r.Gy + r.V, 0.0);
  EXPECT_EQ(r.Appendix + r.PtCnt + r.OlCnt + r.SegCnt, 0);
  EXPECT_DOUBLE_EQ(r.PtD[50], 0.0);
  EXPECT_DOUBLE_EQ(r.OlX[100], 0.0);
  EXPECT_EQ(r.SegLine[100], 0);
}

class ShbFolder : public ::testing::Test {
protected:
  // A project whose program folder is a fresh temporary folder.
  std::unique_ptr<qlv::Project> Fresh() {
    auto prj = std::make_unique<qlv::Project>();
    prj->WorkDir = work_.path().string();
    return prj;
  }
  // The slash is added because loading gives the work folder back with one, while WorkDir is set
  // without it.
  std::string ProgramFolder() const { return work_.path().string() + "/"; }

  qlv_test::TempDir work_;
};

TEST_F(ShbFolder, RoundTripThroughTheFolderFile) {
  auto prj = Fresh();
  prj->ShbFolder = "/data/消波ブロック/";
  ASSERT_TRUE(qlv::SaveShbFolder(*prj));
  EXPECT_EQ(qlv_test::read_text(work_.path() / "SHDTPATH"),
            plat::sj("/data/消波ブロック/") + "\r\n");

  // A second project starts without the saved folder, so the value can only come from the file.
  auto next = Fresh();
  qlv::LoadShbFolder(*next);
  EXPECT_EQ(next->ShbFolder, "/data/消波ブロック/");
}

TEST_F(ShbFolder, MissingOrEmptyFileMeansTheProgramFolder) {
  auto prj = Fresh();
  // A value set beforehand shows that loading replaces the old folder and does not merely keep it
  // when the file is missing.
  prj->ShbFolder = "/elsewhere/";
  qlv::LoadShbFolder(*prj);
  EXPECT_EQ(prj->ShbFolder, ProgramFolder());

  qlv_test::write_text(work_.path() / "SHDTPATH", "");
  prj->ShbFolder = "/elsewhere/";
  qlv::LoadShbFolder(*prj);
  EXPECT_EQ(prj->ShbFolder, ProgramFolder());
}

TEST_F(ShbFolder, FileFoundWithoutCaseAndLineTakenUnchanged) {
  // Only the first line counts, and it is neither trimmed nor given a closing slash: the blanks on
  // both sides stay part of the folder.
  qlv_test::write_text(work_.path() / "shdtpath", " /cat \r\nsecond line\r\n");
  auto prj = Fresh();
  qlv::LoadShbFolder(*prj);
  EXPECT_EQ(prj->ShbFolder, " /cat ");
}

TEST_F(ShbFolder, FolderWithoutCp932FormIsNotWritten) {
  auto prj = Fresh();
  // These four bytes are the UTF-8 form of an emoji, which CP932 cannot express. Saving has to
  // report failure and leave no file behind, or a later load would take its content for the
  // folder.
  prj->ShbFolder = "/data/\xF0\x9F\x98\x80/";
  EXPECT_FALSE(qlv::SaveShbFolder(*prj));
  EXPECT_FALSE(std::filesystem::exists(work_.path() / "SHDTPATH"));
}

} // namespace
