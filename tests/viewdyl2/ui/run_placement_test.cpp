// Raised and lowered runs ("kN/m$U2$Z", "P$S1$Z", a figure's "m\U3") stand where the text
// before them ends as it is drawn, neither over it nor apart from it: on the screen at the whole
// page and zoomed in, in every line and figure text of the caisson sample's reports, and in the
// PDF as pdftotext reads it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTextItem>
#include <cmath>
#include <map>
#include <set>

#include "platform/qt/qt_canvas.h"
#include "tests/viewdyl2/support/rendered_report.h"
#include "tests/viewdyl2/ui/caisson_folder.h"
#include "viewdyl2/page_layout.h"
#include "viewdyl2/page_paint.h"
#include "viewdyl2/report_list.h"
#include "viewdyl2/ui/page_output.h"

namespace {

using viewdyl2::PageItem;
using viewdyl2::TextRun;

// One piece of text as the painter hands it to the surface: where it starts along its line (in
// pixels), how far its glyphs advance, and its size.
struct Drawn {
  double along = 0;
  double width = 0;
  double size = 0;
  QString text;
};

// A paint engine that keeps the texts drawn, with the painter's transform applied (a vertical
// figure text runs upwards), and draws nothing else.
class TextRecordingEngine : public QPaintEngine {
public:
  TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawRects(const QRectF*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawEllipse(const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QTransform t = state->transform();
    const QPointF at = t.map(p);
    QPointF dir = t.map(p + QPointF(1, 0)) - at;
    dir /= std::hypot(dir.x(), dir.y());
    drawn.push_back(
        {at.x() * dir.x() + at.y() * dir.y(), item.width(), item.font().pointSizeF(), item.text()});
  }
  Type type() const override { return QPaintEngine::User; }
  std::vector<Drawn> drawn;
};

// A surface of the screen's resolution that records the texts painted on it.
class TextRecorder : public QPaintDevice {
public:
  explicit TextRecorder(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<Drawn>& drawn() { return engine_.drawn; }
  QSize size() const { return size_; }

protected:
  int metric(PaintDeviceMetric m) const override {
    const int dpi = static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    switch (m) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      return size_.width() * 254 / (10 * dpi);
    case PdmHeightMM:
      return size_.height() * 254 / (10 * dpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return dpi;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return 0x7fffffff;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
    }
  }

private:
  QSize size_;
  mutable TextRecordingEngine engine_;
};

// Pixels per page unit: the whole page in a window (body text 8 pixels high) and three times that.
constexpr double kScales[] = {0.1, 0.3};
// How far a piece may start from where the one before it ends, in pixels.
constexpr double kTolerancePx = 0.5;

QSize page_pixels(double scale) {
  return {static_cast<int>(viewdyl2::kPageWidth * scale),
          static_cast<int>(viewdyl2::kPageHeight * scale)};
}

// Each piece drawn starts where the one before it ends.
void expect_contiguous(const std::vector<Drawn>& d, const std::string& what) {
  ASSERT_FALSE(d.empty()) << what;
  for (size_t k = 1; k < d.size(); ++k)
    EXPECT_NEAR(d[k].along, d[k - 1].along + d[k - 1].width, kTolerancePx)
        << what << ": \"" << d[k].text.toStdString() << "\" after \"" << d[k - 1].text.toStdString()
        << "\"";
}

// One text line of a report drawn alone on a page at the scale: the pieces of that line.
std::vector<Drawn> drawn_line(const PageItem& item, double scale) {
  viewdyl2::Layout l;
  l.pages.emplace_back();
  PageItem it = item;
  it.line = 0;
  l.pages[0].items.push_back(it);
  TextRecorder dev(page_pixels(scale));
  {
    QPainter p(&dev);
    viewdyl2::paint_page_on(p, dev.size(), l, 0);
  }
  // The page foot ("- 1 / 1 -") is drawn first, with the body text's size.
  std::vector<Drawn> line;
  const std::string foot = "- 1 / 1 -";
  for (const Drawn& d : dev.drawn())
    if (d.text.toStdString() != foot)
      line.push_back(d);
  return line;
}

// One figure text drawn alone at the scale.
std::vector<Drawn> drawn_figure_text(const viewdyl2::PzkRecord& r, double scale) {
  viewdyl2::Figure fig;
  fig.records.push_back(r);
  TextRecorder dev(page_pixels(scale));
  {
    QPainter p(&dev);
    p.setFont(viewdyl2::report_font());
    plat::QtCanvas canvas(p, dev.size(), Qt::white);
    canvas.SetScale(0, 0, viewdyl2::kPageWidth, viewdyl2::kPageHeight);
    viewdyl2::paint_figure(fig, viewdyl2::kMargin, viewdyl2::kMargin,
                           {0, 0, viewdyl2::kPageWidth, viewdyl2::kPageHeight}, canvas);
  }
  return dev.drawn();
}

bool shifted(const std::vector<TextRun>& runs) {
  for (const TextRun& r : runs)
    if (r.shift != 0)
      return true;
  return false;
}

std::string text_of(const std::vector<TextRun>& runs) {
  std::string t;
  for (const TextRun& r : runs)
    t += (r.shift > 0 ? "^" : r.shift < 0 ? "_" : "") + r.text;
  return t;
}

using RunPlacement = qlv_test::CaissonFolder;

TEST_F(RunPlacement, OnTheScreenEveryRaisedAndLoweredRunFollowsTheTextBeforeIt) {
  viewdyl2::FigureLibrary figs(folder());
  std::set<std::string> lines_seen, figure_texts_seen;
  for (const auto& entry : viewdyl2::list_reports(folder())) {
    const auto pdt = viewdyl2::read_pdt(entry.path);
    ASSERT_TRUE(pdt) << entry.file_name;
    const viewdyl2::Layout l = viewdyl2::layout_report(*pdt, folder(), figs, {});
    for (const auto& page : l.pages)
      for (const PageItem& it : page.items) {
        if (it.kind == PageItem::Text && shifted(it.runs) &&
            lines_seen.insert(std::to_string(it.size) + text_of(it.runs)).second)
          for (double scale : kScales)
            expect_contiguous(drawn_line(it, scale), entry.file_name + " at " +
                                                         std::to_string(scale) + ": " +
                                                         text_of(it.runs));
        if (it.kind != PageItem::Figure)
          continue;
        for (const auto* r : it.figure->of_code('K'))
          if (shifted(viewdyl2::figure_runs(r->text)) &&
              figure_texts_seen
                  .insert(r->text + std::to_string(r->values.size() > 4 ? r->values[4] : 0))
                  .second)
            for (double scale : kScales)
              expect_contiguous(drawn_figure_text(*r, scale), entry.file_name + " figure at " +
                                                                  std::to_string(scale) + ": " +
                                                                  r->text);
      }
  }
  // Units on nearly every page: many lines and figure texts were looked at.
  EXPECT_GT(lines_seen.size(), 20u);
  EXPECT_GT(figure_texts_seen.size(), 3u);

  // The input conditions' first page as the window draws it at both scales, for a look.
  const auto skjkn = viewdyl2::read_pdt(folder() / "01SKJKN.PDT");
  ASSERT_TRUE(skjkn);
  const viewdyl2::Layout l = viewdyl2::layout_report(*skjkn, folder(), figs, {});
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  for (double scale : kScales) {
    QImage page(page_pixels(scale), QImage::Format_RGB32);
    {
      QPainter p(&page);
      viewdyl2::paint_page_on(p, page.size(), l, 0);
    }
    EXPECT_TRUE(page.save(QString::fromStdString(
        (std::filesystem::path(QLV_TEST_OUTPUT) /
         ("viewdyl2_01SKJKN_at_" + std::to_string(static_cast<int>(scale * 10)) + ".png"))
            .string())));
  }
}

using Word = qlv_test::RenderedWord;

// The words of each page of the PDF, in points.
std::vector<std::vector<Word>> pdf_words(const std::filesystem::path& pdf) {
  std::vector<std::vector<Word>> pages;
  for (Word& w : qlv_test::read_pdf_words(pdf)) {
    pages.resize(std::max(pages.size(), static_cast<size_t>(w.page) + 1));
    pages[static_cast<size_t>(w.page)].push_back(std::move(w));
  }
  return pages;
}

// A raised or lowered word: shorter than the body text's words.
bool small_word(const Word& w, double body_height) {
  return w.y_max - w.y_min < 0.8 * body_height;
}

// The height most words of a page have: the body text's.
double body_height(const std::vector<Word>& words) {
  std::map<long, int> count;
  for (const Word& w : words)
    ++count[std::lround((w.y_max - w.y_min) * 10)];
  long most = 0;
  int n = 0;
  for (const auto& [h, c] : count)
    if (c > n)
      most = h, n = c;
  return most / 10.0;
}

// Whether w stands on the line of s: it covers at least half of s's height.
bool same_line(const Word& s, const Word& w) {
  return std::min(s.y_max, w.y_max) - std::max(s.y_min, w.y_min) >= 0.5 * (s.y_max - s.y_min);
}

// In the PDF every raised or lowered word starts at or after the end of the word to its left on
// its line and ends at or before the start of the word to its right; in lines where the run
// follows its text directly (the units of the input conditions) it starts where that word ends.
TEST_F(RunPlacement, InThePdfEveryRaisedAndLoweredRunFollowsTheTextBeforeIt) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  viewdyl2::FigureLibrary figs(folder());
  const auto pdt = viewdyl2::read_pdt(folder() / "01SKJKN.PDT");
  ASSERT_TRUE(pdt);
  viewdyl2::Layout l = viewdyl2::layout_report(*pdt, folder(), figs, {});
  // A line of its own with the units as the reports write them, each after its text.
  PageItem units;
  units.runs = viewdyl2::report_runs("(kN/m$U2$Z) (kN/m$U3$Z) P$S1$Z= P$S2$Z'= q$SG$Z= m$U2$Z");
  l.pages.emplace_back().items.push_back(units);
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  const std::filesystem::path pdf =
      std::filesystem::path(QLV_TEST_OUTPUT) / "viewdyl2_run_placement.pdf";
  ASSERT_TRUE(viewdyl2::export_pdf(l, pdf));
  const auto pages = pdf_words(pdf);
  ASSERT_EQ(pages.size(), l.pages.size());
  constexpr double kTolerancePt = 0.2;
  int looked_at = 0;
  for (size_t n = 0; n < pages.size(); ++n) {
    const std::vector<Word>& words = pages[n];
    const double body = body_height(words);
    for (const Word& s : words) {
      if (!small_word(s, body))
        continue;
      // Its neighbours in body text on its line; a line all in small characters (a wide table
      // row) has none.
      const Word* left = nullptr;
      const Word* right = nullptr;
      for (const Word& w : words) {
        if (&w == &s || small_word(w, body) || !same_line(s, w))
          continue;
        if (w.x_min < s.x_min && (!left || w.x_min > left->x_min))
          left = &w;
        if (w.x_min > s.x_min && (!right || w.x_min < right->x_min))
          right = &w;
      }
      if (!left && !right)
        continue;
      ++looked_at;
      const std::string where = "page " + std::to_string(n + 1) + ": \"" + s.text + "\"";
      if (left) {
        EXPECT_GE(s.x_min, left->x_max - kTolerancePt) << where << " over \"" << left->text << "\"";
      }
      if (right) {
        EXPECT_LE(s.x_max, right->x_min + kTolerancePt)
            << where << " under \"" << right->text << "\"";
      }
    }
  }
  EXPECT_GT(looked_at, 20);
  // The line of units: each run where its text ends, each text after it where the run ends.
  const Word* anchor = nullptr;
  for (const Word& w : pages.back())
    if (!anchor && w.text.find("kN/m") != std::string::npos)
      anchor = &w;
  ASSERT_NE(anchor, nullptr);
  std::vector<const Word*> line;
  for (const Word& w : pages.back())
    if (w.y_min < anchor->y_max && anchor->y_min < w.y_max)
      line.push_back(&w);
  std::sort(line.begin(), line.end(),
            [](const Word* a, const Word* b) { return a->x_min < b->x_min; });
  std::string texts;
  for (const Word* w : line)
    texts += w->text + "|";
  EXPECT_EQ(texts, "(kN/m|2|)|(kN/m|3|)|P|1|=|P|2|'=|q|G|=|m|2|") << texts;
  const double body = anchor->y_max - anchor->y_min;
  for (size_t k = 1; k < line.size(); ++k) {
    if (small_word(*line[k], body) || small_word(*line[k - 1], body)) {
      EXPECT_NEAR(line[k]->x_min, line[k - 1]->x_max, kTolerancePt)
          << line[k - 1]->text << " " << line[k]->text;
    }
  }
}

} // namespace
