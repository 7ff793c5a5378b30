// The block wall at kh 0.3: in both seismic cases the resultant at the wall base falls in front
// of the toe, x = (ΣMV − ΣMH)/ΣV < 0, so the base reaction is a triangle of width b' = 3x < 0 and
// the engine cancels the bearing check of those cases. The eccentric-load file hands the case on
// as it stands (VNQHSK.DAT keeps p1 and b' as computed), and every program that prints or takes
// it reads the case as not made, with the engine's reason, and takes no F: the report part
// 15HENSIN.PPP and its completion, the CSV block, both eccentric-load windows and the
// fishing-port report, the straight-line slip and the summary. The normal cases, whose resultant
// stays on the base, are the sound neighbours. Which case is cancelled is judged here from x and
// B of each record, independently of the rule the programs share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/fp_report.h"
#include "main/eccload/harbour.h"
#include "main/eccload/hensin_report.h"
#include "main/results/hsk_dat.h"
#include "main/slip/slip_calc.h"
#include "main/slip/slip_dialog.h"
#include "main/slip/slip_files.h"
#include "main/slip/slip_report.h"
#include "main/summary/mtm_load.h"
#include "main/summary/summary_csv.h"
#include "main/summary/summary_report.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/main/summary/ui/computed_sample.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::Computed;
using qlv_test::Fields;
using qlv_test::Lines;

constexpr const char* kReason = "支持力検討はキャンセルしています(底面反力値がマイナス)";
constexpr const char* kNote = "※ 省略：支持力検討はキャンセルしています(底面反力値がマイナス)";

using Row = std::pair<int, int>; // (case, surcharge variant)

class BlockWallAtKh03 : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    run_ = qlv_test::Compute("block_wall", [](qlv::Project& p) {
             // k' follows kh as the sample's rule gives it: 0.3 x 20 / (20 - 10).
             p.JknKh = {0.3, 0.6, 0.3};
           }).release();
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const fs::path& Program() { return run_->program.path(); }
  static qlv::Project& Prj() { return *run_->sample.project; }
  static qlv::HskDat Hsk() {
    auto r = qlv::ReadHskDat(Program());
    EXPECT_TRUE(r.Ok()) << r.Problem;
    return r.Data;
  }
  // By the resultant's place alone: beyond the base on either side.
  static bool OffTheBase(const qlv::HskDatRow& r) { return r.X < 0 || r.X > r.B; }
  static std::set<Row> Off() {
    std::set<Row> out;
    for (const qlv::HskDatRow& r : Hsk().Rows)
      if (OffTheBase(r))
        out.insert({r.PtNo, r.TpJ});
    return out;
  }
  static Computed* run_;
};
Computed* BlockWallAtKh03::run_ = nullptr;

// The seismic cases leave the base, the normal ones do not; the file keeps the engine's values:
// the triangle's width is three times the negative x.
TEST_F(BlockWallAtKh03, TheExchangeFileKeepsTheCaseAsTheEngineComputedIt) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
  const qlv::HskDat d = Hsk();
  ASSERT_FALSE(d.Rows.empty());
  for (const qlv::HskDatRow& r : d.Rows) {
    SCOPED_TRACE(r.PtNo * 10 + r.TpJ);
    EXPECT_EQ(OffTheBase(r), r.PtNo % 3 == 1);
    EXPECT_EQ(qlv::HskRowCancelled(r), OffTheBase(r));
    if (OffTheBase(r)) {
      EXPECT_LT(r.X, 0.0);
      EXPECT_NEAR(r.BDash, 3 * r.X, 0.0015);
      EXPECT_LT(r.P1, 0.0);
    }
  }
}

// 15HENSIN.PPP: a block of a case off the base carries the reason in place of the reaction, the
// loading width and the slip-circle loads; a block on the base none of it.
TEST_F(BlockWallAtKh03, TheReportPartSaysTheCaseIsNotMade) {
  const std::set<Row> off = Off();
  ASSERT_FALSE(off.empty());
  const std::vector<std::string> lines = Lines(Program() / "15HENSIN.PPP");
  std::vector<std::string> block;
  int blocks = 0;
  for (const std::string& l : lines) {
    if (l.rfind("## HSK END", 0) != 0) {
      block.push_back(l);
      continue;
    }
    const int c = std::stoi(l.substr(13, 2)), k = std::stoi(l.substr(15, 1));
    SCOPED_TRACE(l);
    const bool reason =
        std::find(block.begin(), block.end(), std::string("03     ※ ") + kReason) != block.end();
    const bool reaction = std::any_of(block.begin(), block.end(), [](const std::string& b) {
      return b.find("VXT_SJ") != std::string::npos || b.find("VXT_HK0") != std::string::npos;
    });
    EXPECT_EQ(reason, off.count({c, k}) == 1);
    EXPECT_EQ(reaction, off.count({c, k}) == 0);
    block.clear();
    ++blocks;
  }
  EXPECT_EQ(blocks, static_cast<int>(Hsk().Rows.size()));
}

// 各ケースの外力.CSV: the design values of a case off the base keep x and e and give the reason
// in place of p1, p2, b', q, 2b' and H.
TEST_F(BlockWallAtKh03, TheCsvBlockSaysTheCaseIsNotMade) {
  const std::set<Row> off = Off();
  int c = -1, k = -1, checked = 0;
  std::map<Row, std::vector<std::string>> rows;
  for (const std::string& l : Lines(Program() / "各ケースの外力.CSV")) {
    if (l.rfind(" L.W.L.", 0) == 0 || l.rfind(" H.W.L.", 0) == 0) {
      c = 3 * (l[1] == 'H') + (l.find("地震時") != std::string::npos ? 1 : 0);
      k = -1;
    } else if (l.rfind(",《偏心傾斜荷重の設計用値》", 0) == 0) {
      k = l.find("ω○") != std::string::npos ? 1 : 0;
    } else if (k >= 0 && !l.empty()) {
      rows[{c, k}].push_back(l);
    } else {
      k = -1;
    }
  }
  for (const auto& [at, block] : rows) {
    SCOPED_TRACE(at.first * 10 + at.second);
    ASSERT_GE(block.size(), 3u);
    EXPECT_EQ(block[0].rfind(", x = ", 0), 0u);
    EXPECT_EQ(block[1].rfind(", e = ", 0), 0u);
    const bool p1 = std::any_of(block.begin(), block.end(),
                                [](const std::string& b) { return b.rfind(", p1 = ", 0) == 0; });
    if (off.count(at) == 0 && at.second == 0) {
      EXPECT_TRUE(p1);
      continue;
    }
    // A variant beyond the rows of the case is as computed; only the rows handed on are judged.
    const std::vector<qlv::HskDatRow> handed = Hsk().Rows;
    const bool handed_on = std::any_of(handed.begin(), handed.end(), [&](const auto& r) {
      return r.PtNo == at.first && r.TpJ == at.second;
    });
    if (!handed_on || off.count(at) == 0)
      continue;
    EXPECT_FALSE(p1);
    EXPECT_EQ(block.size(), 3u);
    EXPECT_EQ(block[2], std::string(", ") + kReason);
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(off.size()));
}

// The harbour-standard window: a case off the base shows "省略" in a shut F box and no load, takes
// no F when one is typed, is not asked for at the finish, and its report block gets none even
// from a file that held one; a sound row of the same file still takes its F.
TEST_F(BlockWallAtKh03, TheHarbourWindowTakesNoF) {
  qlv::MessageRecorder msg;
  qlv::HarbourCheck chk(Program(), Prj(), msg);
  ASSERT_TRUE(chk.Open());
  const auto table = chk.Table();
  for (size_t k = 0; k < chk.Dat().Rows.size(); ++k) {
    const qlv::HskDatRow& r = chk.Dat().Rows[k];
    SCOPED_TRACE(k);
    const bool off = OffTheBase(r);
    EXPECT_EQ(table[k].f == "省略", off);
    EXPECT_EQ(table[k].f == "検討不要", !off && r.Incl < 0.1);
    EXPECT_EQ(table[k].f_enabled, !off && r.Incl >= 0.1);
    EXPECT_EQ(table[k].q == "----", off);
    EXPECT_EQ(table[k].w == "----", off);
    EXPECT_EQ(chk.LeaveF(static_cast<int>(k), "1.5"), off ? "1.5" : "1.500");
    if (off) {
      EXPECT_EQ(chk.Dat().Rows[k].FBishop, 0.0);
    }
  }
  EXPECT_EQ(chk.SkipNote(), kNote);
  for (int k : chk.RowsWithoutF())
    EXPECT_FALSE(OffTheBase(chk.Dat().Rows[k]));

  // A file an older release wrote, an F on every row.
  std::vector<qlv::HskDatRow> rows = chk.Dat().Rows;
  for (qlv::HskDatRow& r : rows)
    r.FBishop = 1.5;
  const std::string ppp = qlv_test::read_text(Program() / "15HENSIN.PPP");
  const std::string pdt =
      plat::sj_to_utf8_lossy(qlv::CompleteHensinReport(ppp, rows, /*psf=*/false));
  int results = 0;
  for (size_t at = pdt.find("VXT_HKK4"); at != std::string::npos; at = pdt.find("VXT_HKK4", at + 1))
    ++results;
  int taking = 0;
  for (const qlv::HskDatRow& r : rows)
    taking += !OffTheBase(r) ? 1 : 0;
  EXPECT_EQ(results, taking);
}

// The fishing-port window reads no chart and computes no N or F for a case off the base; its
// report says why in place of the values and draws no chart for it.
TEST_F(BlockWallAtKh03, TheFishingPortCheckComputesNothingAndReportsWhy) {
  qlv_test::WriteCharts(Program());
  qlv::MessageRecorder msg;
  qlv::EccLoadState state;
  qlv::FishingPortCheck chk(Program(), Prj(), state, msg);
  ASSERT_TRUE(chk.Open()) << (msg.entries.empty() ? "" : msg.entries[0].text);
  const auto table = chk.Table();
  for (int k = 0; k < chk.RowCount(); ++k) {
    const qlv::HskDatRow& r = chk.Dat().Rows[k];
    SCOPED_TRACE(k);
    const bool off = OffTheBase(r);
    EXPECT_EQ(table[k].cancelled, off);
    EXPECT_EQ(table[k].f == "省略", off);
    EXPECT_EQ(table[k].n == "----", off);
    if (off) {
      EXPECT_EQ(state.HskFpDat[k].N, 0.0);
      EXPECT_EQ(state.HskFpDat[k].F, 0.0);
      EXPECT_EQ(chk.LeaveN(k, "5"), "5");
      EXPECT_EQ(state.HskFpDat[k].F, 0.0);
    }
  }
  EXPECT_EQ(chk.SkipNote(), kNote);
  ASSERT_TRUE(chk.Finish());
  const std::vector<std::string> pdt = Lines(Program() / qlv::FpReportName(Prj().PdtNo[20]));
  const int reasons =
      static_cast<int>(std::count(pdt.begin(), pdt.end(), std::string("00     ※ ") + kReason));
  const int charts = static_cast<int>(std::count_if(
      pdt.begin(), pdt.end(), [](const auto& l) { return l.rfind("$0  VNQ_HKG", 0) == 0; }));
  EXPECT_EQ(reasons, static_cast<int>(Off().size()));
  EXPECT_EQ(charts, chk.RowCount() - reasons);
  // Written back: no N or F for them.
  for (const qlv::HskDatRow& r : Hsk().Rows) {
    if (OffTheBase(r)) {
      EXPECT_EQ(r.FFishing, 0.0);
    }
  }
}

// The straight-line slip on the loading width b' computes no row off the base, which has none
// (without naming it as failed), writes no line of it into VNQSBL.DAT and says why in its own
// words in its report. (On the base width B it computes them all: cancelled_windows_test.cpp.)
TEST_F(BlockWallAtKh03, TheStraightSlipOnTheLoadingWidthLeavesTheCaseOut) {
  qlv::MessageRecorder msg;
  qlv::SblData d;
  ASSERT_TRUE(qlv::ReadHskForSlip(d, Program(), msg));
  qlv::SblForm f;
  qlv::SetSlipDefaults(f, -5.0);
  f.Txt_Sbr[1] = f.Txt_Sbr[9] = "-5.000";
  f.Txt_Sbr[2] = f.Txt_Sbr[10] = "-7.000";
  f.Opt_Sbr = 1;
  qlv::StoreSlipInputs(f, d);
  EXPECT_TRUE(qlv::CalcStraightSlip(d, Prj().MarumeRuleSw, Prj().MarumeSw).empty());
  std::set<Row> lines;
  for (const qlv::SblDatLine& l : qlv::SlipResultLines(d))
    lines.insert({l.Case, l.Variant});
  std::set<Row> computed;
  for (int i = 0; i < d.SblRowCnt; ++i) {
    const qlv::SblRowRec& r = d.SblRows[i];
    EXPECT_EQ(r.Cancelled, Off().count({r.Case, r.Variant}) == 1);
    EXPECT_EQ(d.SblResOn[i], r.Cancelled ? 0 : 1);
    if (!r.Cancelled)
      computed.insert({r.Case, r.Variant});
  }
  EXPECT_EQ(lines, computed);
  ASSERT_EQ(qlv::WriteSlipReport(d, Prj()), "");
  const std::vector<std::string> pdt = Lines(Program() / qlv::SlipReportName(Prj()));
  const std::string slip_reason = "荷重分布幅 b' が求まらないので直線すべりの検討を省略する";
  EXPECT_EQ(std::count(pdt.begin(), pdt.end(), "00     ※ " + slip_reason),
            static_cast<long>(Off().size()));
  EXPECT_EQ(qlv::SlipSkipNote(d), "※ 省略：" + slip_reason);
  qlv::ShowSlipGrid(f, d);
  for (int i = 0; i < d.SblRowCnt; ++i) {
    if (d.SblRows[i].Cancelled) {
      EXPECT_EQ(f.DYLGrd.CellText(i + 1, 6), "----");
      EXPECT_EQ(f.DYLGrd.CellText(i + 1, 10), "省略");
    }
  }
}

// The summary takes no F for a case off the base, even one a file holds, and reads it as not
// made with the engine's reason in its report and table; the sound cases keep their F.
TEST_F(BlockWallAtKh03, TheSummaryTakesNoFAndSaysWhy) {
  qlv::HskDat d = Hsk();
  for (qlv::HskDatRow& r : d.Rows)
    r.FBishop = 1.5;
  ASSERT_TRUE(qlv::WriteHskDat(Program(), d, qlv::HskWriter::Harbour));
  qlv::MessageRecorder msg;
  qlv::MtmData m;
  qlv::LoadMtmResults(m, Program(), msg);
  qlv::LoadMtmHsk(m, Program(), msg);
  ASSERT_EQ(m.MtmLoadOk, -1);
  for (const qlv::HskDatRow& r : d.Rows) {
    const qlv::MtmRec& rec = m.Rec(r.PtNo, 0);
    SCOPED_TRACE(r.PtNo * 10 + r.TpJ);
    if (OffTheBase(r)) {
      EXPECT_EQ(rec.HskOn[r.TpJ], 0);
      EXPECT_EQ(rec.HskSkip[r.TpJ], kReason);
    } else {
      EXPECT_EQ(rec.HskOn[r.TpJ], 1);
      EXPECT_EQ(rec.HskF[r.TpJ], 1.5);
      EXPECT_TRUE(rec.HskSkip[r.TpJ].empty());
    }
  }
  qlv::MarkMtmSurColumns(m);
  ASSERT_EQ(qlv::WriteSummaryReport(m, Prj()), "");
  const long expected = static_cast<long>(Off().size()) * m.MtmSecCnt;
  const std::vector<std::string> pdt = Lines(Program() / qlv::SummaryReportName(Prj()));
  EXPECT_EQ(std::count(pdt.begin(), pdt.end(), std::string("03     ") + kReason) +
                std::count(pdt.begin(), pdt.end(), std::string("04     ") + kReason),
            expected);
  const std::vector<std::string> csv = Lines(Program() / qlv::kSummaryCsvName);
  int reasons = 0;
  for (const std::string& l : csv)
    for (const std::string& f : Fields(l))
      reasons += f == std::string("\"") + kReason + "\"" ? 1 : 0;
  EXPECT_EQ(reasons, expected);
}

} // namespace
