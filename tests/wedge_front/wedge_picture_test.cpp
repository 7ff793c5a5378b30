#include "wedge_front/wedge_picture.h"

#include <gtest/gtest.h>

#include "tests/support/program_folder.h"

namespace {

using qlv::CanvasOp;
using qlv::RecordingCanvas;
using twq::GroundProfile;
using twq::WedgeResult;

GroundProfile default_profile() {
  GroundProfile p;
  twq::BuildGroundProfile(twq::DefaultWedgeInputs(), p);
  return p;
}

std::vector<CanvasOp> lines_in(const RecordingCanvas& c, qlv::Rgb colour) {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : c.Of(CanvasOp::Line))
    if (op.color == colour)
      out.push_back(op);
  return out;
}

TEST(WedgePicture, FrameReachesAboveTheSlipTopAndBelowTheHeel) {
  GroundProfile p = default_profile(); // heel y -5
  struct Case {
    const char* name;
    double ans_y;
    twq::PictureFrame f;
  } cases[] = {
      // Top 2.5 + 2 = 4.5: left -0.3 (5 + 4.5) = -2.85, right 1.2 (4.5 + 6) + 2.85 = 15.45.
      {"slip top above the wall top", 2.5, {-2.85, 4.5, 15.45, -6}},
      // Left -0.3 * 7 = -2.1, right 1.2 * 8 + 2.1 = 11.7, bottom -5 - 1.
      {"slip top at the wall top", 0, {-2.1, 2, 11.7, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WedgeResult r;
    r.AnsY = c.ans_y;
    RecordingCanvas canvas;
    twq::PaintWedgePicture(canvas, p, r, 5, 3);
    std::vector<CanvasOp> s = canvas.Of(CanvasOp::Scale);
    ASSERT_EQ(s.size(), 1u); // mapped once
    EXPECT_NEAR(s[0].x1, c.f.left, 1e-9);
    EXPECT_NEAR(s[0].y1, c.f.top, 1e-9);
    EXPECT_NEAR(s[0].x2, c.f.right, 1e-9);
    EXPECT_NEAR(s[0].y2, c.f.bottom, 1e-9);
  }
}

TEST(WedgePicture, SurchargeWaterAndSlipLine) {
  GroundProfile p = default_profile();
  WedgeResult r{54, 174.891, 426.49, 6.449075, 2.5, 20};
  RecordingCanvas c;
  twq::PaintWedgePicture(c, p, r, 5, 3);
  // q 10 on (3, 2.5)-(23, 2.5): a parallel line 1 m above, ticks at x = 3, 4, ..., 15 (those
  // right of the picture's edge at 15.45 are not drawn), and the two end verticals.
  std::vector<CanvasOp> green = lines_in(c, twq::kLightGreen);
  ASSERT_EQ(green.size(), 1u + 13u + 2u);
  EXPECT_DOUBLE_EQ(green[0].y1, 3.5);
  EXPECT_DOUBLE_EQ(green[1].x1, 3);
  EXPECT_DOUBLE_EQ(green[13].x1, 15);
  EXPECT_DOUBLE_EQ(green[14].x1, 3);
  EXPECT_DOUBLE_EQ(green[15].x1, 23);
  // Water at Hw - H = -2 from 100 m left of the heel to 100 m right of it, and R.W.L.
  std::vector<CanvasOp> cyan = lines_in(c, twq::kLightCyan);
  ASSERT_EQ(cyan.size(), 1u);
  EXPECT_NEAR(cyan[0].x1, 1.0000061 - 100, 1e-6);
  EXPECT_DOUBLE_EQ(cyan[0].y1, -2);
  std::vector<CanvasOp> texts = c.Of(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "R.W.L.");
  // x = 1.2 ((2.5 + 2) - (-5 - 1)) - 5 = 7.6, y = -2 + 0.55.
  EXPECT_NEAR(texts[0].x1, 7.6, 1e-9);
  EXPECT_NEAR(texts[0].y1, -1.45, 1e-9);
  // The slip line from the heel to the slip top, labelled beside the heel.
  std::vector<CanvasOp> yellow = lines_in(c, twq::kYellow);
  ASSERT_EQ(yellow.size(), 1u);
  EXPECT_DOUBLE_EQ(yellow[0].x2, 6.449075);
  EXPECT_EQ(texts[1].text, "ω 54°");
  EXPECT_NEAR(texts[1].x1, 1.5000061, 1e-6);
}

TEST(WedgePicture, NoWaterNoTicksLeftwardAndZeroAnswer) {
  // A surcharged segment running left: its parallel line and end verticals, no ticks.
  twq::WedgeInputs in = twq::DefaultWedgeInputs();
  in.tkx[0] = "-1";
  in.tky[0] = "1";
  in.tkj[0] = "5";
  in.tkx[1] = "5";
  in.tkj[1] = "0";
  GroundProfile p;
  twq::BuildGroundProfile(in, p);
  RecordingCanvas c;
  twq::PaintWedgePicture(c, p, WedgeResult{}, 5, 0);
  EXPECT_EQ(lines_in(c, twq::kLightGreen).size(), 3u);
  EXPECT_TRUE(lines_in(c, twq::kLightCyan).empty());
  std::vector<CanvasOp> texts = c.Of(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u); // no R.W.L.
  EXPECT_EQ(texts[0].text, "ω °");
  std::vector<CanvasOp> yellow = lines_in(c, twq::kYellow);
  EXPECT_DOUBLE_EQ(yellow.at(0).x2, 0); // to the wall top
  EXPECT_DOUBLE_EQ(yellow.at(0).y2, 0);
}

// A ground row with dX 1e16 once froze the window (one tick per metre; beyond 2^53 x += 1 never
// moves): ticks are drawn only inside the picture, and a height that leaves the picture no scale
// draws nothing.
TEST(WedgePicture, TicksOfAnEndlessSegmentStayInThePicture) {
  twq::WedgeInputs in = twq::DefaultWedgeInputs();
  in.tkx[0] = "1e16";
  in.tky[0] = "0";
  in.tkj[0] = "10";
  GroundProfile p;
  twq::BuildGroundProfile(in, p);
  RecordingCanvas c;
  twq::PaintWedgePicture(c, p, WedgeResult{}, 5, 0);
  // The picture spans x -2.1 .. 11.7: on the endless segment ticks at 0, 1, ..., 11; both
  // surcharged segments have their parallel line and two end verticals.
  const std::vector<CanvasOp> green = lines_in(c, twq::kLightGreen);
  EXPECT_EQ(green.size(), 2 * (1u + 2u) + 12u);

  RecordingCanvas none;
  twq::PaintWedgePicture(none, p, WedgeResult{}, 1e308, 0);
  EXPECT_TRUE(none.Of(CanvasOp::Line).empty());
}

// An omega of 1e300 from a damaged answer file once showed "-9223372036854775808".
TEST(WedgeResultFile, OmegaOfAnySizeShowsAsTheNumber) {
  const struct {
    double omega;
    const char* text;
  } cases[] = {{54, "54"}, {0, ""}, {-3.5, "-4"}, {1e300, "1E+300"}, {-1e300, "-1E+300"}};
  for (const auto& c : cases)
    EXPECT_EQ(twq::OmegaDigits(c.omega), c.text) << c.omega;
}

TEST(WedgePicture, CursorTexts) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {3.5, "X:   3.50"}, {-12.345, "X: -12.35"}, {0, "X:   0.00"}, {123456.7, "X:123456.70"}};
  for (const Case& c : cases)
    EXPECT_EQ(twq::CursorText("X:", c.v), c.text);
}

TEST(WedgeResultFile, ReadWithoutRegardToCaseAndShown) {
  qlv_test::TempDir dir;
  EXPECT_FALSE(twq::ReadWedgeResult(dir.path()));
  qlv_test::write_text(dir.path() / "LOMVEX.ANS",
                       "25\r\n83.346000\r\n144.360000\r\n2.886751,0.000000\r\n28.858000\r\n");
  auto r = twq::ReadWedgeResult(dir.path());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->AnsOmega, 25);
  EXPECT_EQ(r->AnsX, 2.886751);
  EXPECT_EQ(r->AnsDelta, 28.858);
  auto l = twq::ResultLabels(twq::DefaultWedgeInputs(), *r);
  EXPECT_EQ(l[8], "25°  ");
  EXPECT_EQ(l[9], "83.346kN/m");
  EXPECT_EQ(l[7], "144.360kN/m");
  EXPECT_EQ(l[2], "28.858");
  EXPECT_EQ(l[0], "5.000");
  EXPECT_EQ(l[11], "2.000");
  // All zeros: no digits before the degree sign.
  EXPECT_EQ(twq::ResultLabels(twq::DefaultWedgeInputs(), twq::WedgeResult{})[8], "°  ");
  qlv_test::write_text(dir.path() / "LOMVEX.ANS", "25\r\n83.346000\r\n");
  EXPECT_FALSE(twq::ReadWedgeResult(dir.path()));
}

} // namespace
