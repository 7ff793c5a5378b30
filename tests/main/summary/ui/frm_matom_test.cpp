// The summary window on the engine's outputs of the caisson sample: its active cases enable
// their tabs, and 帳票作成 writes the report and the CSV as their golden copies hold them.
#include "main/summary/ui/frm_matom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "main/results/res_dat.h"
#include "main/summary/summary_cases.h"
#include "main/summary/summary_dialog.h"
#include "main/summary/ui/frm_figures_dialog.h"
#include "platform/cp932.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/summary/summary_fixture.h"
#include "tests/support/golden_copy.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QLV_SOURCE_DIR;

void ExpectGolden(const std::string& name, const std::string& bytes) {
  qlv_test::expect_golden_copy("tests/main/summary/golden", name, bytes);
}

// The engine's result files of a sample, the run stamp of the golden copy put back.
void CopySampleResults(const char* sample, const fs::path& to) {
  const fs::path engine = kSource / "tests/e2e/golden" / sample / "program";
  fs::copy_file(engine / "VNQRES.DAT", to / "VNQRES.DAT");
  std::string hsk = qlv_test::read_text(engine / "VNQHSK.DAT");
  const std::string stamp = "  YY,  MM,  DD,  hh,  mm,  ss";
  const size_t at = hsk.find(stamp);
  ASSERT_NE(at, std::string::npos);
  hsk.replace(at, stamp.size(), "  26,  12,  13,   9,   5,  30");
  qlv_test::write_text(to / "VNQHSK.DAT", hsk);
}

// A record may carry four reasons of sliding and overturning at once; the note below the frame
// shows them all.
TEST(FrmMatom, TheNoteShowsEveryReasonWhole) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  CopySampleResults("coverage", dir.path());
  // L.W.L. normal, the safety-factor method: sliding and overturning of both points.
  const char* reasons[4] = {
      "アンカー力の水平分力が水平力以上のため、滑動の検討を省略する",
      "アンカー力のモーメントが転倒モーメント以上のため、転倒の検討を省略する",
      "水平力が作用しないので検討を省略する", "転倒モーメントが作用しないので検討を省略する"};
  std::string list;
  for (int k = 0; k < 4; ++k)
    list += plat::fmt("0,0,0,%d,0,0,%d,\"", k / 2, k % 2) + reasons[k] + "\"\r\n";
  qlv_test::write_text(dir.path() / "VNQSKIP.DAT", plat::sj(list));
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample("coverage"), kSource / "examples",
                                        *prj, msg));
  prj->WorkDir = dir.path().string();
  msg.entries.clear();
  qlv::FrmMatom w(*prj, msg);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.Data().MtmCaseTab, 0);
  QLabel* note = w.LblSkip();
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(), std::string("※ 省略：") + reasons[0] + "／" + reasons[1] +
                                            "／" + reasons[2] + "／" + reasons[3]);
  // Wrapped, with a line to spare for a font wider than the test's.
  EXPECT_LE(note->heightForWidth(note->width()) + note->fontMetrics().lineSpacing(),
            note->height());
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_matom_every_reason.png"));
}

TEST(FrmMatom, CaissonSampleReportAndCsv) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  CopySampleResults("caisson", dir.path());
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample("caisson"), kSource / "examples",
                                        *prj, msg));
  prj->WorkDir = dir.path().string();

  msg.entries.clear();
  qlv::FrmMatom w(*prj, msg);
  for (const auto& e : msg.entries)
    ADD_FAILURE() << e.text;
  const auto res = qlv::ReadResDat(dir.path());
  ASSERT_TRUE(res.Ok());
  for (int c = 0; c < 9; ++c)
    EXPECT_EQ(w.STabA()->isTabEnabled(c), res.Data.FindCase(c) != nullptr) << c;
  EXPECT_EQ(w.width(), 10275 / 15);

  // A circular slip typed on the first case, then another case and back.
  w.SlipBox(0, false, 1)->setText("1.35");
  w.SlipBox(0, true, 1)->setText("1.2");
  w.TxtC(8)->setText("円弧すべり");
  const int first = w.STabA()->currentIndex();
  for (int c = first + 1; c < 9; ++c)
    if (w.STabA()->isTabEnabled(c)) {
      w.STabA()->setCurrentIndex(c);
      break;
    }
  w.STabA()->setCurrentIndex(first);
  EXPECT_EQ(w.SlipBox(0, false, 1)->text(), "1.350");

  fs::create_directories(QLV_TEST_OUTPUT);
  w.show();
  // The sample's partial factors: the slip values are resistance/action ratios, named so, and no
  // label borrows a safety factor's words.
  int ratios = 0;
  for (const QLabel* l : w.findChildren<QLabel*>()) {
    ratios += l->isVisible() && l->text().startsWith("R/S =");
    EXPECT_FALSE(l->text().startsWith("F") && l->text().contains("=")) << l->text().toStdString();
  }
  EXPECT_GE(ratios, 3);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_matom.png"));
  qlv::FrmFiguresDialog figures;
  figures.show();
  EXPECT_EQ(figures.Decimals(), 3);
  EXPECT_TRUE(figures.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_figures_dialog.png"));

  w.AskDecimals = [] { return 3; };
  w.CmdMake()->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  ExpectGolden("02MATOM.PDT", qlv_test::read_text(dir.path() / "02MATOM.PDT"));
  ExpectGolden("結果のまとめ.CSV", qlv_test::read_text(dir.path() / "結果のまとめ.CSV"));
}

// Where a label draws its text, in its parent's pixels.
QRect DrawnText(const QLabel* l) {
  const int w = l->fontMetrics().horizontalAdvance(l->text());
  const QRect g = l->geometry();
  int left = g.left();
  if (l->alignment() & Qt::AlignRight)
    left = g.right() + 1 - w;
  else if (l->alignment() & Qt::AlignHCenter)
    left = g.left() + (g.width() - w) / 2;
  return QRect(left, g.top(), w, g.height());
}

// The bearing rows on the caisson sample's results: each width "b=..." (up to two integer
// digits), qa (up to four) and each unit stand whole in their labels, and b keeps clear of the
// raised 2 before it.
TEST(FrmMatom, BearingWidthStandsClearOfTheUnit) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  CopySampleResults("caisson", dir.path());
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample("caisson"), kSource / "examples",
                                        *prj, msg));
  prj->WorkDir = dir.path().string();
  qlv::FrmMatom w(*prj, msg);
  w.show();
  int widths = 0;
  for (QLabel* b : w.findChildren<QLabel*>()) {
    if (!b->isVisible() || !b->text().startsWith("b="))
      continue;
    ++widths;
    for (const QString& shown : {b->text(), QString("b=99.999")})
      EXPECT_LE(b->fontMetrics().horizontalAdvance(shown), b->width()) << shown.toStdString();
    const QRect at = DrawnText(b);
    for (QLabel* l : b->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (l == b || !l->isVisible() || l->text().isEmpty() || l->x() >= b->x() ||
          l->geometry().bottom() < b->y() || l->y() > b->geometry().bottom())
        continue;
      const bool value = l->alignment() & Qt::AlignRight; // qa, kept to four integer digits
      EXPECT_LE(l->fontMetrics().horizontalAdvance(value ? QString("9999.999") : l->text()),
                l->width())
          << l->text().toStdString();
      EXPECT_LE(DrawnText(l).right() + 5, at.left())
          << l->text().toStdString() << " touches " << b->text().toStdString();
    }
  }
  EXPECT_GT(widths, 0); // the sample's results reach the bearing rows
}

// Clicks into the box where the window shows it and types text key by key; Tab leaves it.
void TypeAt(QLineEdit* box, const QString& text) {
  ASSERT_TRUE(qlv_test::click_at(box, box->rect().center()));
  ASSERT_TRUE(box->hasFocus()) << "the click did not reach the box";
  box->selectAll();
  for (QChar c : text) {
    // Qt's test keys know ASCII only: a wide letter goes as the text of a key press.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
  QTest::keyClick(box, Qt::Key_Tab);
  QApplication::processEvents();
}

// Results of three ground sections: section B is clicked as a user clicks it, takes a circular
// slip's caption and Fmin/Fa, keeps them apart from section A, and 帳票作成 saves them for B.
TEST(FrmMatom, SectionTabTakesItsOwnEntries) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  qlv_test::ResCase rc;
  qlv_test::ResPoint p;
  p.y = -12;
  p.stab = {{{1.2, 1.2, 1.5, 1.2}, {1.3, 1.2, 1.6, 1.2}, {}, {}}};
  rc.pts = {p, p};
  rc.hanryoku = {{{-12, 350, 120, 500, 8}, {-12, 360, 130, 500, 7.5}}};
  for (int s = 0; s < 3; ++s) {
    qlv_test::ResBearing b;
    b.g = {-14.0 - s, 600, 200, 100, 9};
    rc.sections.push_back({b, b});
  }
  qlv_test::write_text(dir.path() / "VNQRES.DAT", qlv_test::ResText({}, 2, 3, {rc}));
  qlv_test::write_text(dir.path() / "VNQHSK.DAT", qlv_test::HskFText({{0, 0, 1.2, 1.3, 0}}));
  auto prj = qlv_test::SummaryProject(dir.path().string());
  qlv::MessageRecorder msg;
  qlv::FrmMatom w(*prj, msg);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  QTabBar* sections = w.STabB();
  for (int s = 0; s < 5; ++s)
    EXPECT_EQ(sections->isTabEnabled(s), s < 3) << s;
  ASSERT_TRUE(qlv_test::click_at(sections, sections->tabRect(1).center()));
  ASSERT_EQ(sections->currentIndex(), 1) << "B断面 does not answer a click";
  EXPECT_EQ(w.Data().MtmSecTab, 1);

  // A caption as long as the box takes, in wide letters.
  const QString caption = QString::fromUtf8("円弧すべりＢ断面計算");
  TypeAt(w.TxtC(8), caption);
  TypeAt(w.SlipBox(0, false, 1), "1.35");
  TypeAt(w.SlipBox(0, true, 1), "1.2");
  EXPECT_EQ(w.TxtC(8)->text(), caption);
  EXPECT_EQ(w.SlipBox(0, false, 1)->text(), "1.350");
  // Every value typed shows whole in its box.
  qlv_test::LayoutOptions o;
  o.overlaps = {{"QFrame", "QTabBar", "the section tabs stand on the case page"},
                {"QFrame", "QWidget", "the table stands on the case page"}};
  qlv_test::expect_layout_ok(&w, o, "summary, section B");
  fs::create_directories(QLV_TEST_OUTPUT);
  w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_matom_section_b.png");

  // Section A shows its own (empty) entries; B gives its entries back.
  ASSERT_TRUE(qlv_test::click_at(sections, sections->tabRect(0).center()));
  ASSERT_EQ(sections->currentIndex(), 0);
  EXPECT_EQ(w.TxtC(8)->text(), "");
  EXPECT_EQ(w.SlipBox(0, false, 1)->text(), "0.000");
  ASSERT_TRUE(qlv_test::click_at(sections, sections->tabRect(1).center()));
  EXPECT_EQ(w.TxtC(8)->text(), caption);
  EXPECT_EQ(w.SlipBox(0, true, 1)->text(), "1.200");

  w.AskDecimals = [] { return 3; };
  ASSERT_TRUE(qlv_test::click_at(w.CmdMake(), w.CmdMake()->rect().center()));
  EXPECT_EQ(w.result(), QDialog::Accepted);

  // The saved summary, read back as the window reads it when it opens again.
  qlv::MtmData m;
  qlv::MtmForm f;
  qlv::LoadSummaryDialog(f, m, *prj, msg);
  EXPECT_EQ(m.Rec(0, 1).SbrNm[1], caption.toStdString());
  EXPECT_DOUBLE_EQ(m.Rec(0, 1).SbrF[1][0], 1.35);
  EXPECT_DOUBLE_EQ(m.Rec(0, 1).SbrFa[1][0], 1.2);
  EXPECT_EQ(m.Rec(0, 0).SbrNm[1], "");
  EXPECT_DOUBLE_EQ(m.Rec(0, 0).SbrF[1][0], 0);
  const std::string pdt = plat::sj_to_utf8_lossy(qlv_test::read_text(dir.path() / "02MATOM.PDT"));
  EXPECT_NE(pdt.find(caption.toStdString()), std::string::npos);
}

// A run whose engine cancelled the bearing check of some load cases (the caisson with its
// chambers left empty: a negative base reaction, "底面反力値がマイナス…キャンセル"): those cases'
// bearing rows say in the window, the report and the CSV that the check was not made and why,
// with no value and no sign, while the cases the engine checked keep their values. Which cases
// the engine checked comes from its own bearing report: a checked variant has its ground figures.
TEST(FrmMatom, BearingCheckTheEngineCancelledReadsAsNotMade) {
  qlv_test::qt_app();
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [](qlv::Project& p) {
    qlv::BlkRec& k = p.BlkDat[0];
    for (size_t layer = 0; layer < k.KsnLyrGammaSat.size(); ++layer) // every chamber empty
      k.KsnLyrGammaSat[layer] = k.KsnLyrGammaWet[layer] = k.KsnLyrGammaSub[layer] = 0;
  });
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const qlv_test::RunResult run = qlv_test::compute_changed_sample(s, program.path(), data.path());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  ASSERT_NE(run.err.find("底面反力値がマイナス"), std::string::npos) << run.err;
  const std::string shiji =
      plat::sj_to_utf8_lossy(qlv_test::read_text(program.path() / "18SHIJI.PDT"));
  const auto res = qlv::ReadResDat(program.path());
  ASSERT_TRUE(res.Ok());
  // (case, column) the engine checked, and each that it did not.
  std::map<std::pair<int, int>, bool> checked;
  for (const qlv::ResCaseRec& c : res.Data.Cases)
    for (int k = 0; k < c.HanryokuRowCnt; ++k)
      checked[{c.CaseNo, k}] =
          shiji.find(plat::fmt("JIB%02dA%d.PZK", c.CaseNo, k)) != std::string::npos;
  int cancelled = 0;
  for (const auto& [key, yes] : checked)
    cancelled += !yes;
  ASSERT_GT(cancelled, 0);
  ASSERT_LT(cancelled, static_cast<int>(checked.size()));

  qlv::Project& prj = *s.project;
  prj.WorkDir = program.path().string();
  qlv::MessageRecorder msg;
  qlv::FrmMatom w(prj, msg);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  w.show();
  const QString note = QString::fromUtf8(eng::kBearingCancelHead);
  const QString why = QString::fromUtf8("(底面反力値がマイナス)");
  for (const auto& [key, yes] : checked) {
    const auto [c, k] = key;
    if (k == 1)
      continue; // the case's tab shows both columns
    SCOPED_TRACE("case " + std::to_string(c));
    w.STabA()->setCurrentIndex(c);
    QApplication::processEvents();
    const qlv::MtmRec& r = w.Data().Rec(c, 0);
    int notes = 0, whys = 0, values = 0;
    for (QLabel* l : w.findChildren<QLabel*>()) {
      if (!l->isVisible())
        continue;
      notes += l->text() == note;
      whys += l->text() == why;
      values +=
          l->text() == QString::fromStdString(plat::format_number(r.ShijiP1[0][0], "##0.000"));
    }
    const int columns = r.ShijiOn[1] == 1 ? 2 : 1;
    int not_made = 0;
    for (int col = 0; col < columns; ++col)
      not_made += !checked[{c, col}];
    EXPECT_EQ(notes, not_made * r.ShijiCnt);
    EXPECT_EQ(whys, not_made * r.ShijiCnt);
    const bool base_checked = checked[{c, 0}];
    EXPECT_EQ(values > 0, base_checked); // the wall base's P1 shown only where checked
    if (not_made > 0)
      w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_matom_bearing_cancelled.png");
  }

  w.AskDecimals = [] { return 2; };
  w.CmdMake()->click();
  ASSERT_EQ(w.result(), QDialog::Accepted);
  // The CSV: each bearing cell of a column not checked is the note; the others compare with qa.
  const auto csv = plat::split_lines(
      plat::sj_to_utf8_lossy(qlv_test::read_text(program.path() / "結果のまとめ.CSV")));
  const std::string cell = std::string(eng::kBearingCancelHead) + " (底面反力値がマイナス)";
  const auto names = qlv::SummaryCaseNames(prj);
  int case_no = -1, notes = 0, compared = 0;
  for (const std::string& line : csv) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char ch : line)
      if (ch == '"')
        quoted = !quoted;
      else if (ch == ',' && !quoted)
        fields.emplace_back();
      else
        fields.back() += ch;
    for (int c = 0; c < 9; ++c)
      if (fields[0] == names[c])
        case_no = c;
    if (fields.size() < 3 || (fields[2] != cell && fields[2].find(" qa =") == std::string::npos))
      continue;
    SCOPED_TRACE(line);
    ASSERT_GE(case_no, 0);
    for (size_t col = 0; col + 2 < fields.size() && col < 2; ++col) {
      if (fields[2 + col].empty() || fields[2 + col] == "────")
        continue; // no column 1
      const bool made = checked[{case_no, static_cast<int>(col)}];
      EXPECT_EQ(fields[2 + col] == cell, !made);
      notes += fields[2 + col] == cell;
      compared += fields[2 + col].find(" qa =") != std::string::npos;
    }
  }
  EXPECT_GT(notes, 0);
  EXPECT_GT(compared, 0);
  // The report: the note and why in the value fields of those rows, no sign beside them.
  const std::string pdt =
      plat::sj_to_utf8_lossy(qlv_test::read_text(program.path() / "02MATOM.PDT"));
  EXPECT_NE(pdt.find(std::string("05  ") + eng::kBearingCancelHead), std::string::npos);
  EXPECT_NE(pdt.find(std::string("06  (底面反力値がマイナス)")), std::string::npos);
}

TEST(FrmMatom, CancelWritesNothing) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  CopySampleResults("caisson", dir.path());
  auto prj = std::make_unique<qlv::Project>();
  prj->WorkDir = dir.path().string();
  qlv::MessageRecorder msg;
  qlv::FrmMatom w(*prj, msg);
  w.CmdCancel()->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_FALSE(fs::exists(dir.path() / "VNQMTM.DAT"));
  EXPECT_FALSE(fs::exists(dir.path() / "02MATOM.PDT"));
}

} // namespace
