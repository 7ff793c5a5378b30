// The canvas widget under the offscreen platform: the caisson sample painted through the Qt
// adapter (saved as a PNG to look at), the pointer read-out and the zoom clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <filesystem>
#include <memory>
#include <utility>

#include "main/section/canvas_events.h"
#include "main/section/ui/section_canvas.h"
#include "main/section/view_state.h"
#include "platform/messages.h"
#include "tests/main/shell/qt_app.h"
#include "tools/samples/sample_projects.h"

namespace {

// Canvas of the freshly loaded window: the drawing area plus 60 twips, at 15 twips a pixel.
constexpr int kWidthPx = (qlv::kPicWInit + 60) / 15;
constexpr int kHeightPx = (qlv::kPicHInit + 60) / 15;

class SectionCanvasTest : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample("caisson"), QLV_EXAMPLES_DIR,
                                          *prj_, msg));
    es_.PicW = qlv::kPicWInit;
    es_.PicH = qlv::kPicHInit;
    es_.ed_mode = -1;
    qlv::FitView(es_, *prj_);
    w_ = std::make_unique<qlv::SectionCanvas>(*prj_, es_);
    w_->resize(kWidthPx, kHeightPx);
  }
  void Press(Qt::MouseButton b, QPointF px) {
    QMouseEvent e(QEvent::MouseButtonPress, px, w_->mapToGlobal(px), b, b, Qt::NoModifier);
    QApplication::sendEvent(w_.get(), &e);
  }

  std::unique_ptr<qlv::Project> prj_ = std::make_unique<qlv::Project>();
  qlv::EditorState es_;
  std::unique_ptr<qlv::SectionCanvas> w_;
};

TEST_F(SectionCanvasTest, CaissonSamplePaintsOnBlack) {
  es_.kt_mode = -1; // no study-point layer: the blocks stay white
  const QImage img = w_->grab().toImage();
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(img.save(QString(QLV_TEST_OUTPUT) + "/section_canvas_caisson.png"));
  EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::black));
  // The sea face of the caisson body at x 0: Fix(7.493882 * 310.36067) = 2325 twips = 155 px,
  // white between the footing (y -10.7) and the crown (y 1).
  int white = 0;
  for (int y = 0; y < img.height(); ++y)
    white += img.pixelColor(155, y) == QColor(255, 255, 255);
  EXPECT_GT(white, 100);
  EXPECT_EQ(prj_->JknTopLv, 3.0); // the sample stores its crest; painting leaves it
}

// A study point far off the view draws nothing; before, its square wrapped round the int range
// and filled the whole canvas blue.
TEST_F(SectionCanvasTest, FarStudyPointLeavesTheCanvasAsItWas) {
  auto blue = [](const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        n += img.pixelColor(x, y) == QColor(0, 0, 255);
    return n;
  };
  prj_->KntCnt = 1;
  prj_->KntDat[0].No = 0;
  prj_->KntDat[0].X = 0;
  prj_->KntDat[0].Y = 0;
  es_.kt_mode = 0;
  es_.CurKnt = 0;
  const int near = blue(w_->grab().toImage());
  ASSERT_GT(near, 0); // the square of a point in view
  for (const auto& [x, y] : {std::pair{1e308, -1e308}, std::pair{-1e308, 1e308}}) {
    prj_->KntDat[0].X = x;
    prj_->KntDat[0].Y = y;
    const QImage img = w_->grab().toImage();
    EXPECT_EQ(blue(img), 0) << x;
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::black));
  }
}

// The window's part of the canvas events: the pointer goes back when the zoom state ends.
struct ZoomHost : qlv::CanvasHost {
  explicit ZoomHost(qlv::SectionCanvas& w) : w(w) {}
  void RepaintCanvas() override { w.update(); }
  void ShowPanel1(const std::string&) override {}
  void ZoomEnded() override {
    ++ended;
    w.SetZoomPointer(false);
  }
  void StartZoom(int) override {}
  void FitAllView() override {}
  void SelectSubTab(int, int) override {}
  int ShowPopup(const qlv::PopupMenu&, float, float) override { return -1; }
  qlv::SectionCanvas& w;
  int ended = 0;
};

TEST_F(SectionCanvasTest, ZoomClicksUntilTheRightButton) {
  ZoomHost host(*w_);
  qlv::CanvasEditors editors;
  std::vector<int> buttons;
  w_->SetMouseDown([&](int b, float x, float y) {
    buttons.push_back(b);
    qlv::PicGmMouseDown(*prj_, es_, host, editors, b, x, y);
  });
  const double scale = es_.ViewScale;
  Press(Qt::LeftButton, {100, 100}); // outside the zoom state: the editors' click
  EXPECT_EQ(es_.ViewScale, scale);
  es_.bs_mode = 1;
  w_->SetZoomPointer(true);
  EXPECT_EQ(w_->cursor().shape(), Qt::BitmapCursor);
  // 100 px = 1500 twips from the corner.
  const double cx = es_.ViewX0 + 1500 / scale, cy = es_.ViewY1 - 1500 / scale;
  Press(Qt::LeftButton, {100, 100});
  EXPECT_DOUBLE_EQ(es_.ViewScale, scale * 1.35);
  EXPECT_NEAR(es_.ViewX0 + es_.PicW / 2.0 / es_.ViewScale, cx, 1e-9);
  EXPECT_NEAR(es_.ViewY1 - es_.PicH / 2.0 / es_.ViewScale, cy, 1e-9);
  Press(Qt::RightButton, {100, 100});
  EXPECT_EQ(es_.bs_mode, 0);
  EXPECT_EQ(host.ended, 1);
  EXPECT_EQ(w_->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(buttons, (std::vector<int>{1, 1, 2}));
}

TEST_F(SectionCanvasTest, PointerReadoutGoesToPanel2) {
  std::string panel;
  w_->SetPanel2([&](const std::string& t) { panel = t; });
  es_.ViewX0 = 0;
  es_.ViewY1 = 0;
  es_.ViewScale = 100;
  QMouseEvent e(QEvent::MouseMove, QPointF(10, 20), QPointF(10, 20), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w_.get(), &e);
  // 10 px = 150 twips = 1.5 m; 20 px = 300 twips = -3 m.
  EXPECT_EQ(panel, "X:   1.50 Y:  -3.00");
}

} // namespace
