// The viewer on the reports of a real engine run: the caisson sample in a copy of the program
// folder, laid out, drawn, exported as PDF and shown in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/canvas.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"
#include "tests/viewdyl2/ui/caisson_folder.h"
#include "viewdyl2/page_layout.h"
#include "viewdyl2/page_paint.h"
#include "viewdyl2/report_list.h"
#include "viewdyl2/ui/page_output.h"
#include "viewdyl2/ui/viewer_window.h"

namespace {

using viewdyl2::PageItem;

class CaissonReports : public qlv_test::CaissonFolder {
protected:
  static viewdyl2::Layout layout_of(const std::string& file, viewdyl2::FigureLibrary& figs) {
    auto pdt = viewdyl2::read_pdt(folder() / file);
    EXPECT_TRUE(pdt) << file;
    return pdt ? viewdyl2::layout_report(*pdt, folder(), figs, {}) : viewdyl2::Layout{};
  }
};

std::vector<const PageItem*> figures_of(const viewdyl2::Layout& l) {
  std::vector<const PageItem*> out;
  for (const auto& p : l.pages)
    for (const auto& it : p.items)
      if (it.kind != PageItem::Text)
        out.push_back(&it);
  return out;
}

std::string run_pdftotext(const std::filesystem::path& pdf) {
  const std::filesystem::path txt = pdf.string() + ".txt";
  const std::string cmd = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
  if (std::system(cmd.c_str()) != 0)
    return {};
  std::ifstream in(txt, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(CaissonReports, ListStartsWithTheCheckListAndHasTheRunsReports) {
  std::vector<std::string> names;
  for (const auto& r : viewdyl2::list_reports(folder()))
    names.push_back(r.file_name);
  for (const char* want : {"00CHKLST.PDT", "01SKJKN.PDT", "08JIJYU.PDT", "25KEKA.PDT", "25KEKB.PDT",
                           "26KEKA.PDT", "26KEKB.PDT"})
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want;
  EXPECT_LT(std::find(names.begin(), names.end(), "08JIJYU.PDT"),
            std::find(names.begin(), names.end(), "25KEKA.PDT"));
}

// One page per generated template, the first with the 32 lines of CHKLST0.PFM, then the wall
// composition on a page of its own.
TEST_F(CaissonReports, CheckListHasAPagePerGeneratedTemplate) {
  viewdyl2::FigureLibrary figs(folder());
  const auto l = layout_of("00CHKLST.PDT", figs);
  int generated = 0;
  for (const char* f : {"CHKLST0.PFM", "CHKLST1.PFM", "CHKLST2.PFM", "CHKLST3.PFM", "CHKLST4.PFM",
                        "CHKLST5.PFM", "CHKLST6.PFM", "CHKLST7.PFM", "CHKLST8.PFM", "CHKLST9.PFM"})
    generated += std::filesystem::exists(folder() / f);
  EXPECT_EQ(generated, 9);
  ASSERT_GT(l.pages.size(), 9u);
  // The "$N0" title heading, then the 32 lines of the first page (two empty lines first).
  ASSERT_EQ(l.pages[0].items.size(), 1u + 32u);
  EXPECT_TRUE(l.pages[0].items[0].heading);
  ASSERT_FALSE(l.pages[0].items[3].runs.empty());
  EXPECT_NE(l.pages[0].items[3].runs[0].text.find("【設計条件-1】"), std::string::npos);
  // Pages 2 to 9 hold the other templates, each alone; the wall composition follows.
  // CHKLST6 lists the study point with its five action points.
  const int counts[] = {29, 10, 9, 30, 18, 25, 21, 13};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(l.pages[static_cast<size_t>(k) + 1].items.size(), static_cast<size_t>(counts[k]))
        << "CHKLST" << k + 1;
  EXPECT_FALSE(l.pages[9].items.empty());
}

// The reports and figures copied elsewhere without the check-list pages the engine writes
// beside them (CHKLST3.PFM alone came along): in the window the check list names the pages it
// lacks where they would stand, one notice for each run of them, instead of leaving them out.
TEST_F(CaissonReports, CopiedReportsNameTheCheckListPagesTheyLack) {
  qlv_test::TempDir kept;
  for (const auto& e : std::filesystem::directory_iterator(folder())) {
    const std::string ext = e.path().extension().string();
    if (ext == ".PDT" || ext == ".PZA" || e.path().filename() == "CHKLST3.PFM")
      std::filesystem::copy_file(e.path(), kept.path() / e.path().filename());
  }
  viewdyl2::FigureLibrary figs(folder());
  const std::size_t whole = layout_of("00CHKLST.PDT", figs).pages.size();

  qlv_test::qt_app();
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  viewdyl2::ViewerWindow w(kept.path(), viewdyl2::list_reports(kept.path()), msg, dialogs);
  w.show();
  auto* list = w.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  for (int row : {1, 0})
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  ASSERT_EQ(list->currentItem()->text().left(12).toStdString(), "00CHKLST.PDT");
  const viewdyl2::Layout& l = w.layout();
  // Nine pages become two notices round CHKLST3's own page.
  EXPECT_EQ(l.pages.size(), whole - 6);
  const std::vector<std::vector<std::string>> named = {
      {"CHKLST0.PFM", "CHKLST1.PFM", "CHKLST2.PFM"},
      {},
      {"CHKLST4.PFM", "CHKLST5.PFM", "CHKLST6.PFM", "CHKLST7.PFM", "CHKLST8.PFM"}};
  ASSERT_GT(l.pages.size(), named.size());
  for (std::size_t k = 0; k < named.size(); ++k) {
    SCOPED_TRACE("page " + std::to_string(k + 1));
    std::vector<const PageItem*> notices;
    for (const PageItem& it : l.pages[k].items)
      if (it.kind == PageItem::MissingPages)
        notices.push_back(&it);
    if (named[k].empty()) {
      EXPECT_TRUE(notices.empty());
      EXPECT_EQ(l.pages[k].items.size(), 9u) << "CHKLST3.PFM's own lines";
      continue;
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->missing_files, named[k]);
    // What the page shows: the notice's lines, each file among them.
    qlv::RecordingCanvas c;
    viewdyl2::paint_page(l, static_cast<int>(k), c);
    std::string drawn;
    for (const auto& op : c.ops)
      if (op.kind == qlv::CanvasOp::Text)
        drawn += op.text + "\n";
    EXPECT_NE(drawn.find(viewdyl2::kMissingPagesHead), std::string::npos) << drawn;
    EXPECT_NE(drawn.find(viewdyl2::kMissingPagesCopy), std::string::npos) << drawn;
    for (const std::string& f : named[k])
      EXPECT_NE(drawn.find(f), std::string::npos) << f;
  }
  // The first notice stands under the check list's title, as its first page did.
  ASSERT_FALSE(l.pages[0].items.empty());
  EXPECT_TRUE(l.pages[0].items[0].heading);
  EXPECT_TRUE(msg.entries.empty());
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  w.show_page(0);
  EXPECT_TRUE(w.page_view()->grab().toImage().save(QString::fromStdString(
      (std::filesystem::path(QLV_TEST_OUTPUT) / "viewdyl2_missing_checklist_pages.png").string())));
}

TEST_F(CaissonReports, FiguresAreDrawnOrFramed) {
  viewdyl2::FigureLibrary figs(folder());
  // The input conditions: four condition figures and the caisson's shape figure.
  const std::pair<const char*, int> expected[] = {{"01SKJKN.PDT", 5}, {"25KEKA.PDT", 4}};
  for (const auto& [file, count] : expected) {
    SCOPED_TRACE(file);
    const auto layout = layout_of(file, figs);
    const auto items = figures_of(layout);
    int drawn = 0;
    for (const auto* it : items)
      drawn += it->kind == PageItem::Figure;
    EXPECT_EQ(drawn, count);
  }
  // "BDV00.PZK" named by the self-weight report without its figure set beside it.
  qlv_test::TempDir alone;
  std::filesystem::copy_file(folder() / "08JIJYU.PDT", alone.path() / "08JIJYU.PDT");
  viewdyl2::FigureLibrary none(alone.path());
  const auto jijyu_layout = viewdyl2::layout_report(
      *viewdyl2::read_pdt(alone.path() / "08JIJYU.PDT"), alone.path(), none, {});
  const auto jijyu = figures_of(jijyu_layout);
  ASSERT_FALSE(jijyu.empty());
  EXPECT_EQ(jijyu[0]->figure_name, "BDV00.PZK");
  EXPECT_EQ(jijyu[0]->kind, PageItem::MissingFigure);
}

// The partial factors of the input conditions come through forms that are not here: their rows
// are a table whose columns line up from row to row, and the 27 factors of the last form stay
// on their one line, in smaller characters, within the text width.
TEST_F(CaissonReports, PartialFactorRowsLineUpInColumns) {
  viewdyl2::FigureLibrary figs(folder());
  const auto l = layout_of("01SKJKN.PDT", figs);
  std::vector<std::vector<int>> rows; // indents of the lines with more than one text item
  std::vector<std::vector<std::string>> texts;
  std::vector<const PageItem*> last; // the items of the last of those lines
  for (const auto& p : l.pages) {
    std::map<int, std::vector<const PageItem*>> by_line;
    for (const auto& it : p.items)
      if (it.kind == PageItem::Text)
        by_line[it.line].push_back(&it);
    for (const auto& [line, items] : by_line) {
      if (items.size() < 2)
        continue;
      std::vector<int> indents;
      std::vector<std::string> t;
      for (const PageItem* it : items) {
        indents.push_back(it->indent);
        t.push_back(it->runs.empty() ? "" : it->runs.front().text);
      }
      rows.push_back(indents);
      texts.push_back(t);
      last = items;
    }
  }
  // The label and the 12 factors of the load cases: nine rows through four forms, every one in
  // the same columns.
  int factor_rows = 0;
  for (const auto& r : rows)
    if (r.size() == 13) {
      ++factor_rows;
      EXPECT_EQ(r, rows.front());
    }
  EXPECT_EQ(factor_rows, 9);
  // The 27 factors: the last table line, each factor whole in its own column.
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(rows.back().size(), 27u);
  EXPECT_EQ(rows.back().front(), 0);
  for (size_t k = 1; k < rows.back().size(); ++k) {
    const std::string& before = texts.back()[k - 1];
    EXPECT_TRUE(before == "－" || before.size() == 4) << before;
    EXPECT_GE(rows.back()[k], rows.back()[k - 1] + viewdyl2::text_columns(before) + 2);
  }
  EXPECT_EQ(texts.back().front(), "1.15");
  EXPECT_EQ(texts.back().back(), "1.00");
  for (const PageItem* it : last) {
    EXPECT_LT(it->size, viewdyl2::kTextSize);
    EXPECT_LE((it->indent + viewdyl2::text_columns(it->runs.front().text)) * it->size / 2.0,
              viewdyl2::kTextWidth);
  }
}

TEST_F(CaissonReports, EveryPrimitiveOfEveryPageLiesInsideThePage) {
  viewdyl2::FigureLibrary figs(folder());
  for (const auto& r : viewdyl2::list_reports(folder())) {
    SCOPED_TRACE(r.file_name);
    const auto l = layout_of(r.file_name, figs);
    qlv::RecordingCanvas c;
    for (int n = 0; n < static_cast<int>(l.pages.size()); ++n)
      viewdyl2::paint_page(l, n, c);
    auto in = [](double x, double y) {
      return x >= 0 && x <= viewdyl2::kPageWidth && y >= 0 && y <= viewdyl2::kPageHeight;
    };
    for (const auto& op : c.ops) {
      switch (op.kind) {
      case qlv::CanvasOp::Line:
      case qlv::CanvasOp::Rect:
        EXPECT_TRUE(in(op.x1, op.y1) && in(op.x2, op.y2)) << op.x1 << "," << op.y1;
        break;
      case qlv::CanvasOp::Text:
        EXPECT_TRUE(in(op.x1, op.y1)) << op.text;
        break;
      case qlv::CanvasOp::Circle:
        EXPECT_TRUE(in(op.x1 - op.x2, op.y1 - op.x2) && in(op.x1 + op.x2, op.y1 + op.x2));
        break;
      case qlv::CanvasOp::Polygon:
        for (const auto& p : op.points)
          EXPECT_TRUE(in(p.x, p.y));
        break;
      default:
        break;
      }
    }
  }
}

TEST_F(CaissonReports, PdfOfEveryReportHasItsPagesAndTexts) {
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftotext is not installed";
  struct Want {
    const char* file;
    std::vector<std::string> texts;
  };
  const Want wants[] = {
      {"00CHKLST.PDT", {"【設計条件-1】", "○○港 -10m岸壁 (ケーソン式) 詳細設計"}},
      {"01SKJKN.PDT", {}},
      {"08JIJYU.PDT", {"自重の算定"}},
      {"25KEKA.PDT", {"結果一覧"}},
      {"25KEKB.PDT", {}},
      {"26KEKA.PDT", {}},
      {"26KEKB.PDT", {}},
  };
  viewdyl2::FigureLibrary figs(folder());
  for (const Want& w : wants) {
    SCOPED_TRACE(w.file);
    const auto l = layout_of(w.file, figs);
    // Kept in the test output folder for a look.
    std::filesystem::create_directories(QLV_TEST_OUTPUT);
    const std::filesystem::path pdf =
        std::filesystem::path(QLV_TEST_OUTPUT) / ("viewdyl2_" + std::string(w.file) + ".pdf");
    ASSERT_TRUE(viewdyl2::export_pdf(l, pdf));
    const std::string text = run_pdftotext(pdf);
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\f')), l.pages.size());
    for (const auto& t : w.texts)
      EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

// The reports and the check list's pages copied without the figure files (.PZA): each figure a
// report names stands where it would, a box with its name, and the window names every one of
// them above the page, the report forms' figures (not supplied) apart, with no advice to copy.
TEST_F(CaissonReports, CopiedWithoutTheirFiguresTheReportsNameEveryFigureTheyLack) {
  qlv_test::TempDir kept;
  for (const auto& e : std::filesystem::directory_iterator(folder())) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".PDT" || name.rfind("CHKLST", 0) == 0)
      std::filesystem::copy_file(e.path(), kept.path() / name);
  }
  qlv_test::qt_app();
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  viewdyl2::ViewerWindow w(kept.path(), viewdyl2::list_reports(kept.path()), msg, dialogs);
  w.show();
  auto* list = w.findChild<QListWidget*>();
  auto* notice = w.findChild<QLabel*>(QStringLiteral("figures_notice"));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(notice, nullptr);
  auto open_in = [](QListWidget* list, const char* report) {
    const auto found = list->findItems(QString::fromUtf8(report), Qt::MatchStartsWith);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found[0]).center());
  };
  auto open = [&](const char* report) { open_in(list, report); };
  // The input conditions name four condition figures and the caisson's dimension figure.
  ASSERT_NO_FATAL_FAILURE(open("01SKJKN.PDT"));
  const std::vector<std::string> named = {"KENTO00.PZK", "KENTO01.PZK", "KENTO03.PZK",
                                          "KENTO04.PZK", "BLKSNP00.PZK"};
  EXPECT_EQ(w.layout().missing_figures, named);
  std::vector<std::string> boxes;
  std::size_t box_page = 0;
  for (std::size_t k = 0; k < w.layout().pages.size(); ++k)
    for (const PageItem& it : w.layout().pages[k].items)
      if (it.kind == PageItem::MissingFigure) {
        boxes.push_back(it.figure_name);
        box_page = k;
      }
  EXPECT_EQ(boxes, named);
  // The dimension figure keeps its page under its heading.
  EXPECT_EQ(box_page + 1, w.layout().pages.size());
  ASSERT_FALSE(w.layout().pages.back().items.empty());
  ASSERT_FALSE(w.layout().pages.back().items[0].runs.empty());
  EXPECT_EQ(w.layout().pages.back().items[0].runs[0].text, "寸法図");
  ASSERT_TRUE(notice->isVisible());
  std::string text = notice->text().toStdString();
  for (const std::string& f : named)
    EXPECT_NE(text.find(f), std::string::npos) << f;
  EXPECT_NE(text.find(viewdyl2::kMissingFiguresWhy), std::string::npos) << text;

  // The bearing capacity report: its own figures, and the forms' figures named apart.
  ASSERT_NO_FATAL_FAILURE(open("18SHIJI.PDT"));
  text = notice->text().toStdString();
  const std::size_t forms = text.find(viewdyl2::kFormFiguresHead);
  ASSERT_NE(forms, std::string::npos) << text;
  for (const char* f : {"VNQ_JBK0.PZK", "VXT_SJ01.PZK", "VXT_SJ11.PZK", "VXT_SJ13.PZK"})
    EXPECT_NE(text.find(f, forms), std::string::npos) << f << "\n" << text;
  EXPECT_NE(text.find("JIB00A0.PZK"), std::string::npos) << text;
  EXPECT_LT(text.find(viewdyl2::kMissingFiguresWhy), forms) << text;
  EXPECT_EQ(text.find("VXT_"), text.find("VXT_", forms)) << text;

  // With the figures, only the forms' own are named.
  viewdyl2::ViewerWindow whole(folder(), viewdyl2::list_reports(folder()), msg, dialogs);
  auto* whole_list = whole.findChild<QListWidget*>();
  auto* whole_notice = whole.findChild<QLabel*>(QStringLiteral("figures_notice"));
  whole.show();
  ASSERT_NO_FATAL_FAILURE(open_in(whole_list, "01SKJKN.PDT"));
  EXPECT_TRUE(whole.layout().missing_figures.empty());
  EXPECT_FALSE(whole_notice->isVisible());
  EXPECT_TRUE(msg.entries.empty());
}

// Under the offscreen platform the window opens on the first report, pages forward, and a
// timer closes it: the program's exit code is 0. The first page of "01SKJKN" is saved for a look.
TEST_F(CaissonReports, WindowShowsPagesAndClosesWithExitCodeZero) {
  QApplication& app = qlv_test::qt_app();
  viewdyl2::ViewerWindow w(folder(), viewdyl2::list_reports(folder()));
  w.show();
  ASSERT_GT(w.page_count(), 1);
  w.show_page(1);
  EXPECT_EQ(w.current_page(), 1);
  w.show_page(w.page_count() + 5);
  EXPECT_EQ(w.current_page(), w.page_count() - 1);
  w.open_report(1); // 01SKJKN
  EXPECT_EQ(w.current_page(), 0);
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  const QImage shot = w.page_view()->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString(
      (std::filesystem::path(QLV_TEST_OUTPUT) / "viewdyl2_01SKJKN_page1.png").string())));
  QTimer::singleShot(200, &w, &QWidget::close);
  EXPECT_EQ(app.exec(), 0);
}

} // namespace
