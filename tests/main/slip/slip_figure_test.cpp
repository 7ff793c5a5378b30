// The straight-slip figure: the worked example record by record, and the forms that change with
// the geometry.
#include "main/slip/slip_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "main/slip/slip_calc.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "report_files/figure_texts.h"
#include "tests/main/slip/slip_fixture.h"

namespace {

// The records of a block numbered as written from 1 (name line 1, size line 2); a text record
// and its text line make one record "K...|text".
std::vector<std::string> FigureRecords(void (*change)(qlv::SblInpRec&) = nullptr) {
  auto d = qlv_test::WorkedData({{0, 1}});
  if (change)
    change(d->SblInp);
  qlv::CalcStraightSlip(*d, 1, 0);
  plat::LineWriter w;
  qlv::WriteSlipFigure(w, *d, 0, "B_SBR01.PZK");
  std::vector<std::string> lines = plat::split_lines(plat::sj_to_utf8_lossy(w.bytes()));
  std::vector<std::string> out{""}; // index 0 unused
  for (size_t i = 0; i < lines.size(); ++i) {
    out.push_back(lines[i]);
    if (i >= 2 && lines[i].rfind("K", 0) == 0 && i + 1 < lines.size())
      out.back() += "|" + lines[++i];
  }
  return out;
}

bool Has(const std::vector<std::string>& recs, const std::string& rec) {
  return std::find(recs.begin(), recs.end(), rec) != recs.end();
}

// The example: x extent 0..25.5, y extent -8..-3.5, s = 2500/25.5 = 98.0392;
// X0 = 1000, X1 = 1000 + trunc(8 s) = 1784, X2 = X11 = 1000 + trunc(11 s) = 2078,
// X9 = X13 + trunc... = 1000 + trunc(23.5 s) = 3303, X10 = 1000 + trunc(6 s) = 1588;
// Y0 = 800 + trunc(4.5 s) = 1241, Y1 = 800 + trunc(0.5 s) = 849, Y3 = 800 + trunc(1.5 s) = 947,
// Y11 = 800; nl = floor(1441/100) + 1 = 15; yA = Y11 - 70 = 730 (Y2 849 > 800); yC = 510.
TEST(WriteSlipFigure, WorkedExample) {
  const auto r = FigureRecords();
  ASSERT_EQ(r.size(), 58u); // records 1 to 57: block, step and h2 > 0, nothing dropped
  EXPECT_EQ(r[1], "B_SBR01.PZK");
  EXPECT_EQ(r[2], "45  15");
  EXPECT_EQ(r[3], "L 1000 1241 1784  849 0 2");
  EXPECT_EQ(r[13], "L 1000 1241 3303  947 1 2"); // slip line, set apart
  EXPECT_EQ(r[19], "Y 1000 1341 3303 1341  30  18   2");
  // Centred: (1000 + 3303)/2 - 15*9 = 2016.5 -> 2016 (half to even).
  EXPECT_EQ(r[20], "K 2016 1331  60  60   0 2|L3=23.500");
  EXPECT_EQ(r[22], "Y 1784  730 2078  730  30  18   2"); // b1 at yA
  EXPECT_EQ(r[34], "Y 1588  620 2078  620  30  18   2"); // L1 at yA - 110
  EXPECT_EQ(r[38], "Y 1588  510 3303  510  30  18   2"); // L2 at yC
  EXPECT_EQ(r[41], "K  350 1235  60  60   0 2|-8.000");
  // h2 drawn 947 - 849 = 98 units: one dimension with two heads.
  EXPECT_EQ(r[48], "Y  800  947  800  849  30  18   2");
  // Slope label: theta = atan(1/2) = 26.565 deg; mx = round((1000 + 1588)/2) = 1294,
  // my = round((1241 + 947)/2) = 1094; k = 5: x = round(1294 - 75 cos) = round(1226.92) = 1227,
  // y = round(75 sin + 1094) = round(1127.54) = 1128, angle 27.
  EXPECT_EQ(r[50], "K 1227 1128  60  60  27 2|1:2.0");
  // Arc: alpha 7.275 deg; xe = round(400 cos + 1000) = round(1396.78) = 1397,
  // ye = round(1241 - 400 sin) = round(1190.35) = 1190.
  EXPECT_EQ(r[51], "P 1400 1241 1000 1241 1397 1190   2");
  // (1241 + 1190)/2 + 30 = 1245.5 -> 1246 (even).
  EXPECT_EQ(r[52], "K 1420 1246  60  60   0 2|α=7.275(度)");
  EXPECT_EQ(r[57], "$E");
}

TEST(WriteSlipFigure, GeometryForms) {
  // No step (zt = z0 = -5): x extent 23.5, s = 2500/23.5 = 106.383; Y0 = 800 + trunc(478.72)
  // = 1278, Y2 = 800 + trunc(159.57) = 959 > Y11 800, yA = 730 and yC = yA - 110 = 620;
  // X10 = 1000 + trunc(6 s) = 1638, X9 = 1000 + trunc(21.5 s) = 3287. The L2 row reads "L1=":
  // (1638 + 3287)/2 - 135 = 2327.5 -> 2328; the bottom row reads "L2=": 2143.5 - 135 -> 2008.
  {
    const auto r = FigureRecords([](qlv::SblInpRec& in) { in.TopLvOut = -5; });
    EXPECT_TRUE(Has(r, "K 2328  610  60  60   0 2|L1=15.500"));
    EXPECT_TRUE(Has(r, "K 2008 1368  60  60   0 2|L2=21.500"));
    EXPECT_TRUE(Has(r, "Y 1638  620 3287  620  30  18   2"));
    for (const std::string& rec : r)
      EXPECT_EQ(rec.find("|L3="), std::string::npos);
    // h2 = 0: no h2 dimension.
    for (const std::string& rec : r)
      EXPECT_EQ(rec.find("|h2="), std::string::npos);
  }
  // A short h2 (zt = -4.5): s = 2500/24.5 = 102.04; Y1 = 800 + trunc(102.04) = 902,
  // Y3 = 800 + trunc(153.06) = 953, 51 units: a line and two arrows from 60 units outside.
  {
    const auto r = FigureRecords([](qlv::SblInpRec& in) { in.TopLvOut = -4.5; });
    EXPECT_TRUE(Has(r, "L  800  953  800  902 0 2"));
    EXPECT_TRUE(Has(r, "Y  800  842  800  902  30  18   1"));
    EXPECT_TRUE(Has(r, "Y  800 1013  800  953  30  18   1"));
  }
  // A vertical slope (n = 0): x extent 17.5, s = 142.857; X10 = X0 = 1000,
  // Y0 = 800 + trunc(642.86) = 1442, Y10 = 800 + trunc(214.29) = 1014; my = 1228; the label
  // stands at 90 degrees: x = round(1000 - 75 cos 90) = 1000, y = 1228 + 75 = 1303.
  {
    const auto r = FigureRecords([](qlv::SblInpRec& in) { in.SlopeOut = 0; });
    EXPECT_TRUE(Has(r, "K 1000 1303  60  60  90 2|1:0.0"));
    EXPECT_EQ(r.back(), "$E");
  }
  // No block: no block dimensions, the collapsed block lines dropped.
  {
    const auto r = FigureRecords([](qlv::SblInpRec& in) { in.BlkBOut = 0; });
    for (const std::string& rec : r)
      EXPECT_EQ(rec.find("|B="), std::string::npos);
    EXPECT_EQ(r.back(), "$E");
  }
}

// A dimension text longer than its dimension stands clear of every line of the figure: b1 of a
// shoulder 0.3 wide (the extension lines at the top of the slope and where the slope meets the
// wall base level rise through its row), B of a block 0.4 wide (the wall's front face rises at
// its rear).
TEST(WriteSlipFigure, ATextLongerThanItsDimensionCrossesNoLine) {
  const auto r = FigureRecords([](qlv::SblInpRec& in) {
    in.ShoulderOut = 0.3;
    in.BlkBOut = 0.4;
  });
  for (const char* label : {"b1=0.300", "B=0.40"}) {
    SCOPED_TRACE(label);
    const auto text = std::find_if(r.begin(), r.end(), [&](const std::string& rec) {
      return rec.size() > 1 && rec[0] == 'K' && rec.substr(rec.find('|') + 1) == label;
    });
    ASSERT_NE(text, r.end());
    int x, y, w, h, angle;
    ASSERT_EQ(std::sscanf(text->c_str(), "K %d %d %d %d %d", &x, &y, &w, &h, &angle), 5);
    const auto ink = eng::figure_text_quads(x, y, h, angle, label);
    for (const std::string& rec : r) {
      int x1, y1, x2, y2;
      // Lines, and the dimension lines with their arrow heads.
      if (rec.empty() || (rec[0] != 'L' && rec[0] != 'Y') ||
          std::sscanf(rec.c_str() + 1, "%d %d %d %d", &x1, &y1, &x2, &y2) != 4)
        continue;
      const eng::FigureQuad line = {
          {{1.0 * x1, 1.0 * y1}, {1.0 * x2, 1.0 * y2}, {1.0 * x2, 1.0 * y2}, {1.0 * x1, 1.0 * y1}}};
      for (const eng::FigureQuad& q : ink)
        EXPECT_FALSE(eng::quads_overlap(q, line)) << *text << " crossed by " << rec;
    }
  }
}

} // namespace
