// The windows that follow a calculation, driven as a user drives them, on projects some of whose
// cases have no bearing check: the block wall at kh 0.3 (both seismic cases, safety factors), the
// same wall under the fishing-port standard with bearing charts in the test's own folder, and the
// caisson at kh 0.4 with the tide-level trial (partial factors). Each window shows what the engine
// computed for a cancelled case, "省略" with a reason for what nobody computed, and the cases
// beside it as they are. Which case is cancelled is judged from the resultant's place alone (x
// beyond the base), not by the rule the programs share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/harbour.h"
#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/eccload/ui/row_table.h"
#include "main/project/marume.h"
#include "main/results/hsk_dat.h"
#include "main/slip/slip_files.h"
#include "main/slip/slip_report.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/summary/summary_csv.h"
#include "main/summary/summary_report.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/summary/ui/computed_sample.h"
#include "tests/main/summary/ui/slip_driver.h"
#include "tests/support/fai_chart_files.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::Computed;
using qlv_test::Fields;
using qlv_test::Lines;

constexpr const char* kSlipReason = "荷重分布幅 b' が求まらないので直線すべりの検討を省略する";

struct Variant {
  const char* name;
  const char* sample;
  std::function<void(qlv::Project&)> change;
};

const Variant kVariants[] = {
    {"block_wall_kh03", "block_wall",
     // k' follows kh as the sample's rule gives it: 0.3 x 20 / (20 - 10).
     [](qlv::Project& p) {
       p.JknKh = {0.3, 0.6, 0.3};
     }},
    {"fishing_port", "block_wall",
     [](qlv::Project& p) {
       p.JknKh = {0.3, 0.6, 0.3};
       p.Kijun = 2;
     }},
    {"caisson_kh04_trial", "caisson",
     [](qlv::Project& p) {
       p.JknKh[0] = p.JknKh[2] = 0.4;
       p.TideTrialSw = 1;
       p.TideTrialPitch = 0.5;
     }},
};

// The resultant beyond the base on either side.
bool OffTheBase(const qlv::HskDatRow& r) {
  return r.X < 0 || r.X > r.B;
}

// A label of the window's text lies below the table and within the window, clear of its lines.
void ExpectBelow(QWidget& window, QWidget* table, QLabel* note) {
  ASSERT_TRUE(note->isVisible());
  const QRect t(table->mapTo(&window, QPoint(0, 0)), table->size());
  const QRect n(note->mapTo(&window, QPoint(0, 0)), note->size());
  EXPECT_GE(n.top(), t.bottom()) << "the note stands inside the table";
  EXPECT_LE(n.bottom(), window.height());
  EXPECT_LE(note->heightForWidth(note->width()), note->height()) << "the note is cut";
}

class CancelledWindows : public ::testing::TestWithParam<Variant> {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    fs::create_directories(QLV_TEST_OUTPUT);
    // One run of each project serves all its tests. The engine's questions (the caisson's
    // collapse angle at kh 0.4) are answered as the engineer did: go on.
    static std::map<std::string, std::unique_ptr<Computed>> runs;
    std::unique_ptr<Computed>& run = runs[GetParam().name];
    if (!run)
      run = qlv_test::Compute(GetParam().sample, GetParam().change, nullptr, "yes");
    run_ = run.get();
    ASSERT_EQ(run_->run.exit_code, 0) << run_->run.err;
    auto hsk = qlv::ReadHskDat(Program());
    ASSERT_TRUE(hsk.Ok()) << hsk.Problem;
    rows_ = hsk.Data.Rows;
    for (const qlv::HskDatRow& r : rows_)
      off_ += OffTheBase(r);
    ASSERT_GT(off_, 0) << "no case off the base";
    ASSERT_LT(off_, static_cast<int>(rows_.size())) << "no case on the base";
  }
  fs::path Program() const { return run_->program.path(); }
  qlv::Project& Prj() const { return *run_->sample.project; }
  std::string Png(const char* window) const {
    return std::string(QLV_TEST_OUTPUT) + "/cancelled_" + window + "_" + GetParam().name + ".png";
  }
  double Round(double v, int mode) const {
    return qlv::RoundValue(v, 0.001, mode, Prj().MarumeRuleSw, Prj().MarumeSw);
  }

  Computed* run_ = nullptr;
  std::vector<qlv::HskDatRow> rows_;
  int off_ = 0;
};

// The fishing-port window: a cancelled row shows the tanθ and |ε| of its loads, "省略" for F and
// no chart factor, the reason under the table; the rows beside it their chart's N and F.
TEST_P(CancelledWindows, TheFishingPortWindowShowsTheLoadsOfACancelledCase) {
  qlv_test::write_fai_charts(Program());
  qlv::MessageRecorder msg;
  qlv::EccLoadState state;
  qlv::FishingPortCheck chk(Program(), Prj(), state, msg);
  ASSERT_TRUE(chk.Open()) << (msg.entries.empty() ? "" : msg.entries[0].text);
  qlv::frmFishingPort w(chk, state);
  w.show();
  QApplication::processEvents();
  for (size_t k = 0; k < rows_.size(); ++k) {
    const qlv::HskDatRow& r = rows_[k];
    SCOPED_TRACE(r.PtNo * 10 + r.TpJ);
    const int i = static_cast<int>(k);
    EXPECT_EQ(plat::from_qstring(w.lbl1(i)->text()),
              plat::format_number(Round(r.H / r.V, 0), "0.000"));
    EXPECT_EQ(plat::from_qstring(w.lbl2(i)->text()),
              plat::format_number(Round(std::fabs(2 * r.E / r.B), 0), "0.000"));
    EXPECT_EQ(plat::from_qstring(w.lblF(i)->text()) == "省略", OffTheBase(r));
    EXPECT_EQ(w.txtN(i)->isEnabled(), !OffTheBase(r));
    if (OffTheBase(r)) {
      EXPECT_NE(plat::from_qstring(w.lbl1(i)->text()), "0.000");
    }
  }
  EXPECT_EQ(plat::from_qstring(w.LblSkip()->text()),
            "※ 省略：支持力検討はキャンセルしています(底面反力値がマイナス)");
  ExpectBelow(w, w.Table(), w.LblSkip());
  EXPECT_TRUE(w.grab().save(QString::fromStdString(Png("fishing_port"))));
}

// The Bishop window: "省略" in a shut F box, and the reason as a line of text under its grid.
TEST_P(CancelledWindows, TheBishopWindowSaysWhyUnderItsGrid) {
  qlv::MessageRecorder msg;
  qlv::HarbourCheck chk(Program(), Prj(), msg);
  ASSERT_TRUE(chk.Open());
  qlv::frmHarbors w(chk, Prj(), {});
  w.show();
  QApplication::processEvents();
  for (size_t k = 0; k < rows_.size(); ++k) {
    SCOPED_TRACE(k);
    const int i = static_cast<int>(k);
    EXPECT_EQ(plat::from_qstring(w.txtF(i)->text()) == "省略", OffTheBase(rows_[k]));
    if (OffTheBase(rows_[k])) {
      EXPECT_FALSE(w.txtF(i)->isEnabled());
    }
  }
  ExpectBelow(w, w.Table(), w.LblSkip());
  EXPECT_TRUE(w.grab().save(QString::fromStdString(Png("bishop"))));
}

// The straight-line slip with the base width B computes every case from its V, H and B, a
// cancelled one too; with the loading width b' it leaves a cancelled case out, with its own
// reason, in its grid, its report and its result file. The summary reads the result file alike.
TEST_P(CancelledWindows, TheSlipTakesTheBaseWidthAndLeavesOutOnlyAWidthNotComputed) {
  for (const char* width : {"壁体底面幅", "荷重分布幅"}) {
    SCOPED_TRACE(width);
    const bool by_b = std::string(width) == "壁体底面幅";
    qlv::MessageRecorder msg;
    qlv::FrmSuberi w(Prj(), -5.0, msg);
    w.show();
    QApplication::processEvents();
    qlv_test::RunSlip(w, width);
    ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
    const qlv::SblData& d = w.Data();
    std::set<std::pair<int, int>> listed;
    const auto sbl = qlv::ReadSblDat(Program());
    ASSERT_TRUE(sbl.Ok());
    for (const qlv::SblDatLine& l : sbl.Data)
      listed.insert({l.Case, l.Variant});
    for (int i = 0; i < d.SblRowCnt; ++i) {
      const qlv::SblRowRec& r = d.SblRows[i];
      SCOPED_TRACE(r.Case * 10 + r.Variant);
      const bool left_out = !by_b && r.Cancelled;
      EXPECT_EQ(w.DYLGrd()->Cells().CellText(i + 1, 10) == "省略", left_out);
      EXPECT_EQ(w.DYLGrd()->Cells().CellText(i + 1, 6) == "----", r.Cancelled);
      EXPECT_EQ(listed.count({r.Case, r.Variant}) == 0, left_out);
      if (left_out)
        continue;
      // By hand from the row's V, H and the base width B (b' where the engine gave one): the
      // mound top at the wall base, -5, its toe at -7 (h 2, slope 1 : 1.5): the plane runs L3 =
      // b2 + 2 x 1.5 under the wedge of A = b2 h / 2; seismic rows with kh 0.1 of the saturated
      // wedge.
      const double b2 = by_b ? r.B : r.BPrime;
      const double l3 = 2 * 1.5 + b2, area = b2 * 2 / 2;
      const bool seismic = r.Case % 3 == 1;
      const double sw = r.V + area * 10, sh = r.H + (seismic ? area * 20 * 0.1 : 0);
      const double alpha =
          Round(std::atan(2 / l3) * 180 / 3.14159265358979, 0) * 3.14159265358979 / 180;
      const double tan_phi = std::tan(40 * 3.14159265358979 / 180);
      const double resist = (std::cos(alpha) * sw - std::sin(alpha) * sh) * tan_phi;
      const double drive = std::sin(alpha) * sw + std::cos(alpha) * sh;
      // F from the unrounded terms; R/S from R and S rounded, γR 1.0 seismic, 1.2 else.
      const double rs = Round(Round(resist, 0) / Round(drive * (seismic ? 1.0 : 1.2), 0), 1);
      EXPECT_EQ(w.DYLGrd()->Cells().CellText(i + 1, 10),
                plat::format_number(d.SblPsfSw == 0 ? Round(resist / drive, 1) : rs, "0.000"));
    }
    const std::vector<std::string> pdt = Lines(Program() / qlv::SlipReportName(Prj()));
    EXPECT_EQ(std::count(pdt.begin(), pdt.end(), std::string("00     ※ ") + kSlipReason),
              by_b ? 0 : off_);
    EXPECT_EQ(plat::from_qstring(w.LblSkip()->text()),
              by_b ? "" : std::string("※ 省略：") + kSlipReason);
    EXPECT_TRUE(w.grab().save(QString::fromStdString(Png(by_b ? "slip_b" : "slip_b_dash"))));

    // The summary of these results: a case left out reads "省略" in its slip row, with the slip's
    // reason below, in its report and in its table; a case computed its Fmin.
    qlv::MessageRecorder sum_msg;
    qlv::FrmMatom m(Prj(), sum_msg);
    ASSERT_TRUE(sum_msg.entries.empty()) << sum_msg.entries[0].text;
    m.show();
    QApplication::processEvents();
    int left_out_cells = 0;
    for (const qlv::HskDatRow& r : rows_) {
      SCOPED_TRACE(r.PtNo * 10 + r.TpJ);
      m.STabA()->setCurrentIndex(r.PtNo);
      QApplication::processEvents();
      const bool left_out = !by_b && OffTheBase(r);
      left_out_cells += left_out;
      const qlv::MtmRec& rec = m.Data().Rec(r.PtNo, 0);
      EXPECT_EQ(rec.SbrSkip[0][r.TpJ].empty(), !left_out);
      int shown = 0, fa = 0;
      for (QLineEdit* e : m.findChildren<QLineEdit*>())
        shown += e->isVisible() && !e->isEnabled() && plat::from_qstring(e->text()) == "省略";
      for (QLabel* l : m.findChildren<QLabel*>())
        fa += l->isVisible() && (plat::from_qstring(l->text()) == "Fa = " ||
                                 plat::from_qstring(l->text()) == "所要"); // partial factors
      EXPECT_GE(shown, left_out ? 1 : 0);
      // Every slip row of the column (these cases have one) shows its Fa but the one left out,
      // also after a tab that hid it.
      ASSERT_EQ(rec.CaseNo[1], -1);
      EXPECT_EQ(fa, qlv::kMtmSbrRows - (left_out ? 1 : 0));
      const std::string note = plat::from_qstring(m.findChild<QLabel*>("LblSkip")->text());
      EXPECT_EQ(note.find(kSlipReason) != std::string::npos, left_out) << note;
      if (!left_out) {
        EXPECT_GT(rec.SbrF[0][r.TpJ], 0.0001);
      }
    }
    m.AskDecimals = [] { return 3; };
    m.CmdMake()->click();
    ASSERT_EQ(m.result(), QDialog::Accepted);
    const std::vector<std::string> report = Lines(Program() / qlv::SummaryReportName(Prj()));
    const long secs = m.Data().MtmSecCnt;
    EXPECT_EQ(std::count(report.begin(), report.end(), std::string("03     ") + kSlipReason) +
                  std::count(report.begin(), report.end(), std::string("04     ") + kSlipReason),
              left_out_cells * secs);
    int csv_cells = 0;
    for (const std::string& l : Lines(Program() / qlv::kSummaryCsvName))
      for (const std::string& f : Fields(l))
        csv_cells += f == std::string("\"") + kSlipReason + "\"";
    EXPECT_EQ(csv_cells, left_out_cells * secs);
    m.grab().save(QString::fromStdString(Png(by_b ? "summary_b" : "summary_b_dash")));
  }
}

// The summary: a case whose every column was cancelled keeps the level of each bearing layer that
// the cases beside it carry.
TEST_P(CancelledWindows, TheSummaryKeepsTheLayerLevelsOfACancelledCase) {
  qlv::MessageRecorder msg;
  qlv::FrmMatom m(Prj(), msg);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  const qlv::MtmData& d = m.Data();
  for (int s = 0; s < d.MtmSecCnt; ++s)
    for (int j = 1; j < qlv::kMtmShijiMax; ++j) {
      std::set<std::string> levels;
      for (int c = 0; c < d.MtmCaseCnt; ++c)
        if (d.Rec(c, s).CaseNo[0] != -1 && !d.Rec(c, s).ShijiNm[j].empty())
          levels.insert(d.Rec(c, s).ShijiLvTxt[j]);
      SCOPED_TRACE(s * 10 + j);
      EXPECT_LE(levels.size(), 1u);
      EXPECT_EQ(levels.count(""), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, CancelledWindows, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& i) {
                           return std::string(i.param.name);
                         });

} // namespace
