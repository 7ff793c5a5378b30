// The harbour-standard check: loads derived by hand, the rows' F boxes, the ground values and
// their side file, the clipboard text, the completed report and one opening against its files.
#include <gtest/gtest.h>

#include "main/eccload/harbour.h"
#include "main/eccload/hensin_report.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "tests/support/csv_numbers.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// V and H stay unset, which is why the record expected after Finish below holds zeros for them.
// FAllow 1.2 is the limit the report tests compare F with, and an f of 0 stands for a row whose F
// has not been entered.
qlv::HskDatRow Row(int case_no, int tpj, double incl, double f = 0) {
  qlv::HskDatRow r;
  r.PtNo = case_no;
  r.TpJ = tpj;
  r.Incl = incl;
  r.FBishop = f;
  r.FAllow = 1.2;
  // A base reaction the ground takes: the engine made the bearing check.
  r.P1 = 100;
  r.P2 = 50;
  r.BDash = 5;
  return r;
}

TEST(Harbour, CaptionsOfBothMethods) {
  const auto sf = qlv::HarbourModeCaptions(false), pf = qlv::HarbourModeCaptions(true);
  EXPECT_STREQ(sf.F, "安全率 F");
  EXPECT_STREQ(sf.Copy, "クリップボードへ  H，q，2b' をコピー");
  EXPECT_STREQ(pf.H, "Hd (設計用値)");
  EXPECT_STREQ(pf.W, "2b'd (設計用値)");
  EXPECT_STREQ(pf.F, "耐力作用比");
  EXPECT_STREQ(pf.Copy, "クリップボードへ  Hd，qd，2b'd をコピー");
  // The tide name goes in front of the case name, and an empty one is replaced by 任意潮位, so index 7
  // still reads as a full caption.
  EXPECT_EQ(qlv::BuildCaseNames(true, "X")[7], "X 変動状態(L1地震)");
  EXPECT_EQ(qlv::BuildCaseNames(true, "")[7], "任意潮位 変動状態(L1地震)");
}

TEST(Harbour, DerivedLoads) {
  // i = 60/500 = 0.12; q = (120 + 40)·8/4/4 = 80; 2b' = 2·4 = 8; H 60.
  qlv::HskDatRow r;
  r.V = 500;
  r.H = 60;
  r.P1 = 120;
  r.P2 = 40;
  r.BDash = 8;
  r.X = 4;
  std::vector<qlv::HskDatRow> rows = {r, r};
  // The second row keeps V 500 and H 60, so 60/500 would again give 0.12. With X at 0 its i, q and
  // 2b' come out 0 instead, the preset 0.5 is overwritten, and LoadH keeps the 7 it came with.
  rows[1].X = 0;
  rows[1].LoadH = 7;
  rows[1].Incl = 0.5;
  qlv::DeriveHskRows(rows, {});
  // Compared without a tolerance: 60 and 500 are exact doubles, and an IEEE division gives the
  // double nearest 0.12, the same one the literal stands for.
  EXPECT_EQ(rows[0].Incl, 0.12);
  EXPECT_EQ(rows[0].LoadQ, 80);
  EXPECT_EQ(rows[0].LoadW, 8);
  EXPECT_EQ(rows[0].LoadH, 60);
  EXPECT_EQ(rows[1].Incl, 0);
  EXPECT_EQ(rows[1].LoadQ, 0);
  EXPECT_EQ(rows[1].LoadW, 0);
  EXPECT_EQ(rows[1].LoadH, 7);
}

TEST(Harbour, FBoxesFollowTheEnginesThreshold) {
  // The inclinations straddle 0.1. The box opens strictly above it, so 0.101 takes an F while
  // exactly 0.100 already counts as 検討不要.
  const std::vector<qlv::HskDatRow> rows = {Row(0, 0, 0.101), Row(0, 1, 0.100), Row(1, 0, 0.099)};
  const auto t = qlv::BuildHarbourTable(rows, qlv::BuildCaseNames(false, ""));
  EXPECT_TRUE(t[0].f_enabled);
  EXPECT_EQ(t[0].f, "0.000");
  for (int k : {1, 2}) {
    EXPECT_FALSE(t[k].f_enabled);
    EXPECT_EQ(t[k].f, "検討不要");
  }
  // Rows 0 and 1 share case 0 and differ in surcharge, hence the dotted line between them. The
  // solid line marks the change to case 1, and the case name stands just on the first row of its
  // case.
  EXPECT_EQ(t[0].below, qlv::FpSeparator::Dotted);
  EXPECT_EQ(t[1].below, qlv::FpSeparator::Solid);
  EXPECT_EQ(t[1].case_name, "");
  EXPECT_EQ(t[2].case_name, "L.W.L. 地震時");

  qlv::HskDatRow r = Row(0, 0, 0.2, 3);
  // LeaveFBox returns the text to show and stores F in the row, both rounded to three decimals
  // with the half going up: 1.2345 becomes 1.235.
  EXPECT_EQ(qlv::LeaveFBox("1.2345", r), "1.235");
  EXPECT_EQ(r.FBishop, 1.235);
  // Text that is no number stays in the box as typed, but the row's F drops to 0, so the earlier
  // 1.235 cannot linger behind it.
  EXPECT_EQ(qlv::LeaveFBox("abc", r), "abc");
  EXPECT_EQ(r.FBishop, 0);
  r.FBishop = 2;
  // The caption of a closed box is not taken for bad input: F keeps its 2, where "abc" above
  // cleared it.
  EXPECT_EQ(qlv::LeaveFBox("検討不要", r), "検討不要");
  EXPECT_EQ(r.FBishop, 2);
}

TEST(Harbour, GroundValuesAndTheirSideFile) {
  // The level passed in lands at indices 4, 15 and 17, the wall's base and the two mound tops; the
  // other 23 texts are fixed.
  const qlv::SbrTexts d = qlv::DefaultSbrTexts(-11.5);
  EXPECT_EQ(d,
            (qlv::SbrTexts{"0.000",  "2.000",   "0.000",  "1.500",   "-11.500", "35.000", "20.000",
                           "18.000", "20.000",  "0.000",  "45.000",  "20.000",  "18.000", "0.000",
                           "0.000",  "-11.500", "0.000",  "-11.500", "0.000",   "0.000",  "0.000",
                           "0.000",  "0.000",   "22.600", "10.000",  "10.000"}));
  qlv_test::TempDir dir;
  qlv::Project prj;
  prj.SidePath = (dir.path() / "岸壁").string();
  prj.SideTitle = "無題";
  // 無題 marks a project without a name of its own, so nothing is written, even though SidePath is
  // already set.
  EXPECT_FALSE(qlv::WriteSbbFile(prj, d));
  EXPECT_FALSE(fs::exists(dir.path() / "岸壁.SBB"));
  prj.SideTitle = "岸壁";
  qlv::SbrTexts typed = d;
  typed[5] = "37.25";
  typed[24] = "9.8";
  ASSERT_TRUE(qlv::WriteSbbFile(prj, typed));
  const auto back = qlv::ReadSbbFile(prj);
  ASSERT_TRUE(back.has_value());
  // Values come back with three decimals however they were typed: 37.25 as 37.250, 9.8 as 9.800.
  EXPECT_EQ((*back)[5], "37.250");
  EXPECT_EQ((*back)[24], "9.800");
  EXPECT_EQ((*back)[4], "-11.500");
  // An older file of 24 values: 10.000 twice.
  std::string old;
  // Each value equals its own index, so a reader that slipped by one line would show up at [23].
  for (int k = 0; k < 24; ++k)
    old += std::to_string(k) + "\r\n";
  plat::write_file_bytes(dir.path() / "岸壁.SBB", old);
  EXPECT_EQ((*qlv::ReadSbbFile(prj))[23], "23.000");
  EXPECT_EQ((*qlv::ReadSbbFile(prj))[25], "10.000");
  // Untitled, damaged or cut short: the defaults.
  plat::write_file_bytes(dir.path() / "岸壁.SBB", "1\r\nx\r\n");
  // One unreadable line rejects the whole file; the valid 1 before it is not handed back in a
  // partly filled set.
  EXPECT_FALSE(qlv::ReadSbbFile(prj).has_value());
  prj.SideTitle = "無題";
  EXPECT_FALSE(qlv::ReadSbbFile(prj).has_value());
}

TEST(Harbour, ClipboardText) {
  qlv::HskDatRow r;
  r.V = 500;
  r.H = 60;
  r.P1 = 100;
  r.P2 = 50;
  r.BDash = 5;
  r.Incl = 0.12;
  r.LoadQ = 80;
  r.LoadW = 8;
  r.LoadH = 60;
  r.VMean = 480;
  r.HMean = 55.5;
  // The safety-factor layout leaves out the mean values and LoadH, although the row carries them.
  // The partial-factor layout further down adds them as columns of their own.
  EXPECT_EQ(qlv::BuildClipboardText({r}, qlv::BuildCaseNames(false, ""), false),
            "安全率法検討パターン\t壁体上の上載荷重考慮\tV\tH\ti\tq\t2b'\r\n"
            "L.W.L. 常  時\tなし\t500\t60\t0.12\t80\t8\r\n");
  r.TpJ = 1;
  EXPECT_EQ(
      qlv::BuildClipboardText({r}, qlv::BuildCaseNames(true, ""), true),
      "部分係数法検討パターン\t壁体上の上載荷重考慮\tV(特性値)\tH(特性値)\tV(平均値)\tH(平均値)"
      "\ti(平均値)\tHd(設計用値)\tqd(設計用値)\t2b'd(設計用値)\r\n"
      "L.W.L. 永続状態        \tあり\t500\t60\t480\t55.5\t0.12\t60\t80\t8\r\n");
  EXPECT_EQ(qlv::BuildClipboardText({}, qlv::BuildCaseNames(false, ""), false),
            "安全率法検討パターン\t壁体上の上載荷重考慮\tV\tH\ti\tq\t2b'\r\n");
}

TEST(HensinReport, MarkersReplacedOrDropped) {
  // The two digits ending a marker are the case number and the surcharge flag: 31 is case 3 with
  // surcharge, matching Row(3, 1). The text is CP932, so the results are turned back to UTF-8
  // before they are compared.
  const std::string part = plat::sj("安定性の照査(偏心傾斜荷重)\r\n$M1 H.W.L. 常  時\r\n") +
                           "## HSK END    30\r\n## HSK END    31\r\n$E\r\n";
  const std::vector<qlv::HskDatRow> rows = {Row(3, 0, 0.2, 0), Row(3, 1, 0.2, 1.234)};
  auto lines = [](const std::string& bytes) {
    return plat::split_lines(plat::sj_to_utf8_lossy(bytes));
  };
  // Row(3, 0) has F 0, so its marker 30 vanishes. Marker 31 grows into five lines, where 1.234
  // against the allowed 1.2 gives ≧ and OK.
  EXPECT_EQ(lines(qlv::CompleteHensinReport(part, rows, false)),
            (std::vector<std::string>{"安定性の照査(偏心傾斜荷重)", "$M1 H.W.L. 常  時",
                                      "$0  VXT_HKK4.PFM", "00   1.234", "01   1.200", "02  ≧",
                                      "03  OK", "$E"}));
  auto psf = lines(qlv::CompleteHensinReport(part, rows, true));
  EXPECT_EQ(psf[2], "$0  VXT_HKK5.PFM");
  std::vector<qlv::HskDatRow> low = rows;
  low[1].FBishop = 1.1;
  auto out = lines(qlv::CompleteHensinReport(part, low, false));
  EXPECT_EQ(out[5], "02  ＜");
  EXPECT_EQ(out[6], "03  OUT");
  // No row of the case: the marker goes; no marker: copied unchanged.
  EXPECT_EQ(lines(qlv::CompleteHensinReport(part, {}, false)).size(), 3u);
  const std::string plain = plat::sj("題\r\n$0  1行.PFM\r\n$E\r\n");
  // Raw bytes are compared here, not split lines, so line ends and encoding must also come through
  // untouched.
  EXPECT_EQ(qlv::CompleteHensinReport(plain, rows, false), plain);

  qlv_test::TempDir dir;
  EXPECT_EQ(qlv::WriteHensinReport(dir.path(), 15, rows, false), qlv::HensinWrite::NoPart);
  EXPECT_FALSE(fs::exists(dir.path() / "15HENSIN.PDT"));
  plat::write_file_bytes(dir.path() / "15HENSIN.PPP", part);
  EXPECT_EQ(qlv::WriteHensinReport(dir.path(), 15, rows, false), qlv::HensinWrite::Written);
  EXPECT_TRUE(fs::exists(dir.path() / "15HENSIN.PDT"));
}

// "終了" writes F as item 13 and 0 as item 15; the other items stay as read.
TEST(HarbourCheck, FinishWritesFAndTheReport) {
  qlv_test::TempDir dir;
  qlv::HskDat d;
  d.Line2 = "0,0,26,12,13,17,5,9,\"A\"";
  d.Rows = {Row(3, 1, 0.2), Row(4, 0, 0.05)};
  // A fishing-port F that must not survive: the record expected below holds the entered 1.5 and no
  // 37.316, while N 25 stays.
  d.Rows[0].FFishing = 37.316;
  d.Rows[0].N = 25;
  plat::write_file_bytes(dir.path() / "VNQHSK.DAT",
                         qlv::FormatHskDat(d, qlv::HskWriter::FishingPort));
  plat::write_file_bytes(dir.path() / "15HENSIN.PPP", "T\r\n## HSK END    31\r\n$E\r\n");
  qlv::Project prj;
  qlv::MessageRecorder msg;
  qlv::HarbourCheck chk(dir.path(), prj, msg);
  ASSERT_TRUE(chk.Open());
  // The first argument is the row's index, not its case number: row 0 is case 3 with surcharge,
  // the one marker 31 in the part file asks for.
  EXPECT_EQ(chk.LeaveF(0, "1.5"), "1.500");
  ASSERT_TRUE(chk.Finish());
  const auto lines = plat::split_lines(qlv_test::read_text(dir.path() / "VNQHSK.DAT"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], d.Line2);
  EXPECT_EQ(lines[2], "3,1,1,0,0,0,5,0,0,100,50,1.2,1.5,25,0,0,0.2,0,0,0,0,0,0");
  // T, the five lines that replace the marker, and $E make 7.
  EXPECT_EQ(plat::split_lines(qlv_test::read_text(dir.path() / "15HENSIN.PDT")).size(), 7u);
  EXPECT_TRUE(msg.entries.empty());
}

// Files of real engine runs (the stored outputs of two samples, their run stamp filled in):
// "終了" without entries writes back every item as the engine wrote it, and the report is the
// part less its markers.
TEST(HarbourCheck, EngineRunsWrittenBackUnchanged) {
  for (const char* sample : {"caisson", "block_wall"}) {
    SCOPED_TRACE(sample);
    const fs::path from = fs::path(QLV_GOLDEN_DIR) / sample / "program";
    qlv_test::TempDir dir;
    std::string hsk = qlv_test::read_text(from / "VNQHSK.DAT");
    // Each placeholder is replaced once, at its first occurrence, by two characters, so the field
    // widths hold. A stamp that is absent would make replace throw std::out_of_range.
    for (const char* stamp : {"YY", "MM", "DD", "hh", "mm", "ss"})
      hsk.replace(hsk.find(stamp), 2, "10");
    plat::write_file_bytes(dir.path() / "VNQHSK.DAT", hsk);
    fs::copy_file(from / "15HENSIN.PPP", dir.path() / "15HENSIN.PPP");
    qlv::Project prj;
    qlv::MessageRecorder msg;
    qlv::HarbourCheck chk(dir.path(), prj, msg);
    ASSERT_TRUE(chk.Open());
    EXPECT_EQ(chk.Psf(), std::string(sample) == "caisson");
    ASSERT_TRUE(chk.Finish());
    const auto was = plat::split_lines(hsk);
    const auto now = plat::split_lines(qlv_test::read_text(dir.path() / "VNQHSK.DAT"));
    ASSERT_EQ(now.size(), was.size());
    EXPECT_EQ(now[1], was[1]);
    // The records start after two heading lines. They are compared as 23 numbers each, since the
    // same value may be spelled differently once written back.
    for (size_t i = 2; i < was.size(); ++i) {
      std::vector<double> a(23), b(23);
      ASSERT_EQ(qlv_test::scan_doubles_csv(was[i], a.data(), 23), 23) << was[i];
      ASSERT_EQ(qlv_test::scan_doubles_csv(now[i], b.data(), 23), 23) << now[i];
      EXPECT_EQ(a, b) << "record " << i - 1;
    }
    std::vector<std::string> part;
    // With no F entered no marker has a block to put in, so the expected report is the part file
    // without the lines that begin with the marker text.
    for (const auto& l : plat::split_lines(qlv_test::read_text(from / "15HENSIN.PPP")))
      if (l.rfind("## HSK END", 0) != 0)
        part.push_back(l);
    EXPECT_EQ(plat::split_lines(qlv_test::read_text(dir.path() / "15HENSIN.PDT")), part);
  }
}

} // namespace
