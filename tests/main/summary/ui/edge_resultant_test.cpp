// The block wall's L.W.L. normal case with its resultant on the wall base moved by a given
// moment to 0.001 m inside the toe, onto it and 0.001 m outside it: the bearing check is made,
// cancelled as at the edge, cancelled as negative. Every report, CSV and window of both programs
// reads each run alike, with the cause's own words, as the one rule decides from the values the
// result files hold. The state of each run is judged here from x alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/harbour.h"
#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/results/hsk_dat.h"
#include "main/results/res_dat.h"
#include "main/results/ui/result_viewer.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/summary/summary_csv.h"
#include "main/summary/summary_report.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/qt_ports.h"
#include "platform/text_file.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/summary/ui/computed_sample.h"
#include "tests/main/summary/ui/slip_driver.h"
#include "tests/support/fai_chart_files.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::Computed;
using qlv_test::Fields;
using qlv_test::Lines;

constexpr const char* kNegative = "支持力検討はキャンセルしています(底面反力値がマイナス)";
constexpr const char* kAtEdge = "支持力検討はキャンセルしています(合力の作用位置が底面端)";
constexpr const char* kSlipReason = "荷重分布幅 b' が求まらないので直線すべりの検討を省略する";

// The sums of L.W.L. normal without the surcharge at the lowest point c as the sample's run wrote
// them (検討点毎の結果.CSV, its golden copy): ΣV, ΣMV, ΣMH.
struct Sums {
  double v = 0, mv = 0, mh = 0;
};
Sums BaseSums() {
  const fs::path csv =
      fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden/block_wall/program/検討点毎の結果.CSV";
  for (const std::string& l : Lines(csv)) {
    const std::vector<std::string> f = Fields(l);
    if (f.size() > 16 && f[1].rfind("c点(", 0) == 0)
      return {std::stod(f[13]), std::stod(f[15]), std::stod(f[16])};
  }
  ADD_FAILURE() << "no point c in " << csv;
  return {};
}

// A given overturning moment at point c in L.W.L. normal that puts the resultant at x.
std::unique_ptr<Computed> WithResultantAt(double x) {
  const Sums s = BaseSums();
  return qlv_test::Compute("block_wall", [&](qlv::Project& p) {
    qlv::GaiRec& f = p.GaiDat[0][0];
    f.Name = "端部モーメント";
    f.MSw = 1;
    f.MH = s.mv - s.mh - s.v * x;
    f.Y = -4.0;
    f.Use[2] = 1;
    p.GaiCnt[0] = 1;
  });
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(part) != std::string::npos;
  }));
}

// The visible labels of a window showing exactly this text.
int Showing(QWidget& w, const std::string& text) {
  int n = 0;
  for (QLabel* l : w.findChildren<QLabel*>())
    n += l->isVisible() && plat::from_qstring(l->text()) == text;
  return n;
}

struct Edge {
  const char* what;
  double x;
  const char* reason; // the words of the cause; nullptr where the check is made
};

class EdgeResultant : public ::testing::TestWithParam<Edge> {};

TEST_P(EdgeResultant, EveryReportCsvAndWindowReadsTheRunAlike) {
  qlv_test::qt_app();
  const Edge& e = GetParam();
  const std::unique_ptr<Computed> run = WithResultantAt(e.x);
  ASSERT_EQ(run->run.exit_code, 0) << run->run.err;
  const fs::path program = run->program.path();
  qlv::Project& prj = *run->sample.project;
  const bool made = e.reason == nullptr;
  const std::string reason = made ? "" : e.reason;

  // The exchange files: the resultant where it was put, and the rule's reading of them.
  const auto hsk = qlv::ReadHskDat(program);
  ASSERT_TRUE(hsk.Ok()) << hsk.Problem;
  const qlv::HskDatRow& row = hsk.Data.Rows.at(0);
  ASSERT_EQ(row.PtNo * 10 + row.TpJ, 0);
  EXPECT_NEAR(row.X, e.x, 1e-9);
  EXPECT_EQ(qlv::HskRowCancelReason(row), reason);
  const auto res = qlv::ReadResDat(program);
  ASSERT_TRUE(res.Ok()) << res.Problem;
  EXPECT_EQ(qlv::BearingCancelReason(res.Data.FindCase(0)->Hanryoku[0]), reason);
  EXPECT_EQ(res.Data.FindCase(0)->Hanryoku[0].P1, row.P1);

  // The engine's reports and CSV files, and its end notice.
  const std::string shiji = qlv_test::read_text(program / "18SHIJI.PDT");
  EXPECT_EQ(shiji.find("JIB00A0.PZK") != std::string::npos, made); // the bearing figures
  const std::vector<std::string> shiji_lines = Lines(program / "18SHIJI.PDT");
  const std::vector<std::string> ppp = Lines(program / "15HENSIN.PPP");
  const std::vector<std::string> keka_csv = Lines(program / "各ケースの外力.CSV");
  const std::vector<std::string> bearing_csv = Lines(program / "各ケースの支持力.CSV");
  const std::vector<std::string> sheets = Lines(program / "25KEKB.PZA");
  const std::vector<std::string> table = Lines(program / "26KEKB.PDT");
  for (const char* cause : {kNegative, kAtEdge}) {
    const int want = cause == reason ? 1 : 0;
    SCOPED_TRACE(cause);
    EXPECT_EQ(Count(shiji_lines, std::string("00    ※ ") + cause), want);
    EXPECT_EQ(Count(ppp, std::string("03     ※ ") + cause), want);
    EXPECT_EQ(Count(keka_csv, std::string(", ") + cause), want);
    EXPECT_EQ(Count(bearing_csv, cause), want);
    EXPECT_EQ(Count(sheets, cause) > 0, want == 1);
    EXPECT_EQ(Count(table, cause) > 0, want == 1);
  }
  EXPECT_EQ(run->run.err.find("底面反力値がマイナスとなるケースがありました。") !=
                std::string::npos,
            reason == kNegative);
  EXPECT_EQ(run->run.err.find("合力の作用位置が底面端となるケースがありました。") !=
                std::string::npos,
            reason == kAtEdge);

  // The result viewer: "省略" for P1 and the reason below its tab.
  {
    qlv::frmDispResult w(res.Data, prj.KntNameSw, nullptr);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Grd3(0)->Cells().Text(2, 1) == "省略", !made);
    const std::string note = plat::from_qstring(w.Lbl_Skip(0)->text());
    EXPECT_EQ(note.find(made ? "支持力検討" : reason) != std::string::npos, !made) << note;
  }

  // The summary: the bearing rows of L.W.L. normal say that and why, the eccentric row "省略";
  // its report and table likewise.
  {
    qlv::MessageRecorder msg;
    qlv::FrmMatom w(prj, msg);
    ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
    w.show();
    QApplication::processEvents();
    const std::string head = "支持力検討はキャンセルしています";
    const std::string cause = made ? "" : reason.substr(head.size());
    const int rows = w.Data().Rec(0, 0).ShijiCnt;
    EXPECT_EQ(Showing(w, head), made ? 0 : rows);
    if (!made) {
      EXPECT_EQ(Showing(w, cause), rows);
    }
    EXPECT_EQ(Showing(w, "省略") > 0, !made);
    w.AskDecimals = [] { return 3; };
    w.CmdMake()->click();
    ASSERT_EQ(w.result(), QDialog::Accepted);
    const std::vector<std::string> pdt = Lines(program / qlv::SummaryReportName(prj));
    EXPECT_EQ(Count(pdt, "05  " + head) > 0, !made);
    if (!made) {
      EXPECT_GT(Count(pdt, "06  " + cause), 0);
    }
    const std::vector<std::string> csv = Lines(program / qlv::kSummaryCsvName);
    EXPECT_EQ(Count(csv, "\"" + head + " " + cause + "\"") > 0, !made);
    EXPECT_EQ(Count(csv, "\"" + reason + "\"") > 0, !made); // the eccentric row
  }

  // The eccentric-load windows: no F for the row, and the reason under the table.
  {
    qlv_test::write_fai_charts(program);
    qlv::MessageRecorder msg;
    qlv::EccLoadState state;
    qlv::FishingPortCheck chk(program, prj, state, msg);
    ASSERT_TRUE(chk.Open()) << (msg.entries.empty() ? "" : msg.entries[0].text);
    qlv::frmFishingPort w(chk, state);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(plat::from_qstring(w.lblF(0)->text()) == "省略", !made);
    EXPECT_EQ(plat::from_qstring(w.LblSkip()->text()),
              made ? "" : std::string("※ 省略：") + reason);
  }
  {
    qlv::MessageRecorder msg;
    qlv::HarbourCheck chk(program, prj, msg);
    ASSERT_TRUE(chk.Open());
    qlv::frmHarbors w(chk, prj, {});
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(plat::from_qstring(w.txtF(0)->text()) == "省略", !made);
    EXPECT_EQ(plat::from_qstring(w.LblSkip()->text()),
              made ? "" : std::string("※ 省略：") + reason);
  }

  // The straight-line slip with the loading width b': the row is left out, with the slip's own
  // words, exactly where the bearing check was cancelled; with the base width B it is computed.
  for (const char* width : {"荷重分布幅", "壁体底面幅"}) {
    SCOPED_TRACE(width);
    qlv::MessageRecorder msg;
    qlv::FrmSuberi w(prj, -5.0, msg);
    w.show();
    QApplication::processEvents();
    qlv_test::RunSlip(w, width);
    const bool left_out = !made && std::string(width) == "荷重分布幅";
    EXPECT_EQ(w.DYLGrd()->Cells().CellText(1, 10) == "省略", left_out);
    EXPECT_EQ(plat::from_qstring(w.LblSkip()->text()),
              left_out ? std::string("※ 省略：") + kSlipReason : "");
  }
}

INSTANTIATE_TEST_SUITE_P(Toe, EdgeResultant,
                         ::testing::Values(Edge{"inside", 0.001, nullptr}, Edge{"at", 0.0, kAtEdge},
                                           Edge{"outside", -0.001, kNegative}),
                         [](const ::testing::TestParamInfo<Edge>& i) {
                           return std::string(i.param.what);
                         });

} // namespace
