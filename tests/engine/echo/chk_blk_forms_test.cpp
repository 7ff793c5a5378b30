// The wall-composition section of the input check list: blocks in label order, each kind's
// templates, fields, dash forms and reserve counts, and the catalogue shapes in use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/echo/chk_blk_forms.h"
#include "tests/engine/echo/chklst_support.h"

namespace {

using chk_test::u;
using eng::g;
using Lines = std::vector<std::string>;

class WallComposition : public chk_test::TablesTest {
protected:
  // Runs the section over the global tables as they stand and returns its output split into lines,
  // so a test must fill its blocks before calling this.
  static Lines forms() {
    plat::LineWriter w;
    eng::chk_blk_forms(w);
    return chk_test::lines_of(w);
  }
};

// %2d pads to two places, so 9 is written with one more blank than 10.
std::string reserve(int n) {
  return u("$R  %2d", n);
}

// The reserve line, the section heading and the title of the first block, labelled A.
Lines opening(int reserve_lines, const char* name) {
  // This fits the first block alone: the section heading comes once, and its reserve count
  // includes one for that heading. Later blocks start with a reserve line of their own and no
  // heading.
  return {reserve(reserve_lines), "$0  1行.PFM", "00  【壁体構成】", "$0  2行.PFM",
          u("01     %cブロック 《%s》", 'A', name)};
}

// The label is a number that the list prints as a letter, 0 as A, 1 as B. It is separate from the
// slot, which lets a test put blocks into the table out of label order.
eng::blk_rec& rectangle(int slot, int label, const char* name) {
  eng::blk_rec& b = g.blk_tbl[slot];
  b.kind = 1;
  g.blk_no[slot] = label;
  std::strcpy(b.nin_name, name);
  return b;
}

// Vertex k + 1 lies at (k + 1, -(k + 1) / 2), so the third is (3, -1.5) and a swapped or skipped
// vertex shows in the output. Kind 0 is also what a slot at zero holds, so an unused slot is not
// told from a polygon by its kind; the name and vertices set here make the difference.
eng::blk_rec& polygon(int slot, int label, int vertices) {
  eng::blk_rec& b = g.blk_tbl[slot];
  b.kind = 0;
  g.blk_no[slot] = label;
  std::strcpy(b.nin_name, "P");
  b.nin_vtx_cnt = static_cast<int16_t>(vertices);
  for (int k = 0; k < vertices; ++k) {
    b.nin_vtx_x[k] = k + 1;
    b.nin_vtx_y[k] = -(k + 1) * 0.5;
  }
  return b;
}

// Fills a block of kind 2 or 3 with a different number in nearly every place, so that an exchanged
// field shows. The label is left at 0 by the cleared tables, which makes it block A. A test that
// needs another footing or other values changes the returned record before it calls forms.
eng::blk_rec& caisson(int slot, int kind, int across, int along, int layers) {
  eng::blk_rec& b = g.blk_tbl[slot];
  b.kind = static_cast<int16_t>(kind);
  std::strcpy(b.ksn_name, "K");
  b.ksn_footing = eng::Footing::both_horizontal;
  b.ksn_b[0] = 10, b.ksn_b[2] = 0.4, b.ksn_b[3] = 0.2;
  b.ksn_l[0] = 15, b.ksn_l[1] = 0.4, b.ksn_l[2] = 0.2;
  b.ksn_h[0] = 12, b.ksn_h[1] = 0.5;
  b.ksn_b[1] = 1, b.ksn_h[2] = 0.6, b.ksn_haunch[2] = 0.3;
  b.ksn_cell_cnt_x = static_cast<int16_t>(across);
  b.ksn_cell_cnt_y = static_cast<int16_t>(along);
  // All eight chamber entries are filled whatever the counts say. A form that read past its count
  // would then print a number where the test wants dashes.
  for (int c = 0; c < 8; ++c) {
    b.ksn_cell_x[c] = 2 + c;
    b.ksn_cell_y[c] = 3 + c;
  }
  // The whole part of a thickness tells the layer and the decimal the chamber: layer 1, chamber 0
  // is 1.1, and layer 0, chamber 2 is 0.3.
  b.ksn_lyr_cnt = static_cast<int16_t>(layers);
  for (int j = 0; j < layers; ++j)
    for (int c = 0; c < 8; ++c)
      b.ksn_lyr_t[j][c] = j + 0.1 * (c + 1);
  return b;
}

TEST_F(WallComposition, BlocksInLabelOrderWithTheHeadingOnce) {
  // Slots 0, 1 and 5 carry the labels 2, 0 and 1, so the list must give R1, P, R3 and not follow
  // the slots.
  eng::blk_rec& r = rectangle(0, 2, "R3");
  r.nin_vtx_x[0] = 4, r.nin_vtx_y[0] = 2.5;
  r.nin_w_len = 1, r.nin_m_len = 1, r.nin_x = -3, r.nin_y = 1.25;
  // The three unit weights are not printed in index order: field 07 takes entry 2, field 08 entry
  // 0 and field 09 entry 1, so 20, 18, 10. The class 2 in nin_psf becomes SAND in field 10.
  r.nin_gamma[0] = 18, r.nin_gamma[1] = 10, r.nin_gamma[2] = 20, r.nin_psf = 2;
  rectangle(1, 0, "R1");
  polygon(5, 1, 3);
  // This block has the label 3 and would come last; neither a title nor a reserve line may appear
  // for it.
  g.blk_tbl[7].kind = 6; // a kind the list does not know
  g.blk_no[7] = 3;
  Lines l = forms();
  std::vector<std::string> titles;
  std::vector<std::string> reserves;
  for (const auto& s : l) {
    if (s.find("ブロック 《") != std::string::npos)
      titles.push_back(s);
    // rfind from position 0 can match at the start of the string only, so this picks the lines
    // that begin with $R.
    if (s.rfind("$R", 0) == 0)
      reserves.push_back(s);
  }
  EXPECT_TRUE(chk_test::same_lines(titles, (Lines{u("01     %cブロック 《%s》", 'A', "R1"),
                                                  u("01     %cブロック 《%s》", 'B', "P"),
                                                  u("01     %cブロック 《%s》", 'C', "R3")})));
  // A rectangle reserves 8, and so does a polygon of three vertices; the first block shows 9
  // because the section heading adds one.
  EXPECT_TRUE(chk_test::same_lines(reserves, (Lines{reserve(9), reserve(8), reserve(8)})));
  EXPECT_TRUE(chk_test::same_lines(Lines(l.begin(), l.begin() + 5), opening(9, "R1")));
  EXPECT_EQ(std::count(l.begin(), l.end(), "00  【壁体構成】"), 1);
  // The rectangle keeps its size in vertex 0.
  EXPECT_TRUE(chk_test::has_run(l, {"$0  VNQ_IB02.PFM", u("01  %8.3f", 4.0), u("02  %8.3f", 2.5),
                                    u("03  %8.3f", 1.0), u("04  %8.3f", 1.0), u("05  %8.3f", -3.0),
                                    u("06  %8.3f", 1.25), u("07  %7.3f", 20.0),
                                    u("08  %7.3f", 18.0), u("09  %7.3f", 10.0), "10  γ$SSAND$Z"}))
      << chk_test::joined(l);
}

TEST_F(WallComposition, PolygonOfFourVerticesTakesTwoVertexTemplates) {
  polygon(3, 0, 4);
  // The second polygon is there for its reserve line, which closes the expected run. It shows that
  // the first block ends after its vertex templates, and that 9 without the heading matches the 10
  // with it.
  polygon(4, 1, 4);
  g.blk_tbl[3].nin_psf = 7; // a class without a name
  Lines l = forms();
  // One VNQ_IB01 holds three vertices in the fields 00 to 08. The fourth vertex opens a second
  // template, whose two free places are dashed: one dash for the number, five for each coordinate.
  // That extra template raises the reserve from the 8 of a triangle to 9. Class 7 has no name and
  // gives a single dash in field 08.
  EXPECT_TRUE(chk_test::has_run(
      l, chk_test::cat(
             {opening(10, "P"), {"$0  VNQ_IB00.PFM",   u("01  %6.3f", 0.0),  u("02  %6.3f", 0.0),
                                 u("03  %6.3f", 0.0),  u("04  %8.3f", 0.0),  u("05  %8.3f", 0.0),
                                 u("06  %7.3f", 0.0),  u("07  %7.3f", 0.0),  "08  -",
                                 "$0  VNQ_IB01.PFM",   u("00  %2d", 1),      u("01  %8.3f", 1.0),
                                 u("02  %8.3f", -0.5), u("03  %2d", 2),      u("04  %8.3f", 2.0),
                                 u("05  %8.3f", -1.0), u("06  %2d", 3),      u("07  %8.3f", 3.0),
                                 u("08  %8.3f", -1.5), "$0  VNQ_IB01.PFM",   u("00  %2d", 4),
                                 u("01  %8.3f", 4.0),  u("02  %8.3f", -2.0), "03  -",
                                 "04  -----",          "05  -----",          "06  -",
                                 "07  -----",          "08  -----",          reserve(9)}})))
      << chk_test::joined(l);
}

// Two chambers across, one along and two layers of fill. The expected run goes from the opening to
// the last fill record, so a line added or lost anywhere in between fails the test.
TEST_F(WallComposition, CaissonWithoutFootingDashesItsFootingFields) {
  eng::blk_rec& b = caisson(0, 2, 2, 1, 2);
  b.ksn_footing = eng::Footing::none;
  // The -0.5 must not reach the list: with no footing, the fields 13 to 15 are dashes.
  b.ksn_b[1] = 0, b.ksn_h[2] = 0, b.ksn_haunch[2] = -0.5;
  b.ksn_gamma[0] = 24, b.ksn_gamma[1] = 13.9;
  b.ksn_x = 1, b.ksn_y = -12, b.ksn_haunch[0] = 0.25, b.ksn_psf = 0;
  // Field 24 therefore shows 15, the length in ksn_l[0], and not this tiny value.
  b.ksn_l[3] = 0.00005; // no length of its own for the per-metre conversion
  // Only layer 1 gets a name, weights and a class. Layer 0 stays at zero and is still printed,
  // with a blank name, weights of 0.000 and RC for class 0.
  std::strcpy(b.ksn_lyr_name[1], chk_test::sj("中詰砂").c_str());
  b.ksn_lyr_gamma_sat[1] = 20, b.ksn_lyr_psf[1] = 2, b.ksn_lyr_out[1] = 1;
  Lines l = forms();
  // The reserve is 2 chambers, 13 fixed, 2 layers and 1 for the heading, 18 in all. Each chamber
  // number has its own VNQ_IB06: the first gives 2.0 across and 3.0 along, the second 3.0 across
  // and dashes, as there is just one chamber along. A fill layer shows one thickness, that of
  // chamber 0, so 0.1 and then 1.1.
  EXPECT_TRUE(chk_test::has_run(l, chk_test::cat({opening(2 + 13 + 2 + 1, "K"),
                                                  {"$0  VNQ_IB05.PFM",
                                                   "02  フーチングなし",
                                                   u("03  %7.3f", 24.0),
                                                   u("04  %7.3f", 13.9),
                                                   u("05  %6.3f", 10.0),
                                                   u("06  %6.3f", 0.4),
                                                   u("07  %6.3f", 0.2),
                                                   u("08  %6.3f", 15.0),
                                                   u("09  %6.3f", 0.4),
                                                   u("10  %6.3f", 0.2),
                                                   u("11  %6.3f", 12.0),
                                                   u("12  %6.3f", 0.5),
                                                   "13  ------",
                                                   "14  ------",
                                                   "15  ------",
                                                   u("16  %3d", 2),
                                                   u("17  %3d", 1),
                                                   u("20  %8.3f", 1.0),
                                                   u("21  %8.3f", -12.0),
                                                   u("22  %6.3f", 0.25),
                                                   "23  γ$SRC$Z",
                                                   u("24  %6.3f", 15.0),
                                                   "$0  VNQ_IB06.PFM",
                                                   u("00  室寸法  %6.3f", 2.0),
                                                   u("01  室寸法  %6.3f", 3.0),
                                                   "$0  VNQ_IB06.PFM",
                                                   u("00          %6.3f", 3.0),
                                                   "01          ------",
                                                   "$0  1行.PFM",
                                                   "00     中詰め材",
                                                   "$0  VNQ_IB09.PFM",
                                                   "$0  VNQ_IB10.PFM",
                                                   u("10  %6.3f", 0.1),
                                                   u("01  %-16s", ""),
                                                   u("02  %6.3f", 0.0),
                                                   u("03  %6.3f", 0.0),
                                                   u("04  %6.3f", 0.0),
                                                   "05  γ$SRC$Z",
                                                   u("06  %1d", 0),
                                                   "$0  VNQ_IB10.PFM",
                                                   u("10  %6.3f", 1.1),
                                                   u("01  %-16s", chk_test::sj("中詰砂").c_str()),
                                                   u("02  %6.3f", 20.0),
                                                   u("03  %6.3f", 0.0),
                                                   u("04  %6.3f", 0.0),
                                                   "05  γ$SSAND$Z",
                                                   u("06  %1d", 1)}})))
      << chk_test::joined(l);
  // The last record of a caisson is its fill; only a cellular block adds the pull-out note.
  EXPECT_EQ(l.back(), u("06  %1d", 1));
}

// With a thickness for each chamber, the fill uses other templates, chosen by the kind of block
// and by how many chambers lie across. Each case names the heading template, the row template and
// the thickness fields they must carry.
TEST_F(WallComposition, FillThicknessPerChamberTemplatesByChambersAcross) {
  struct Case {
    int kind, across;
    int table, row;
    Lines thickness; // the thickness fields of layer 0
  };
  // The templates for three chambers show just the thicknesses in use, in the fields 10 to 12.
  // Those for five and six have eight places, 10 to 17, and dash what is left over: three places
  // for five chambers, two for six.
  const Case cases[] = {
      {3,
       3,
       24,
       25,
       {u("%02d  %6.3f", 10, 0.1), u("%02d  %6.3f", 11, 0.2), u("%02d  %6.3f", 12, 0.3)}},
      {3,
       6,
       28,
       29,
       {u("%02d  %6.3f", 10, 0.1), u("%02d  %6.3f", 11, 0.2), u("%02d  %6.3f", 12, 0.3),
        u("%02d  %6.3f", 13, 0.4), u("%02d  %6.3f", 14, 0.5), u("%02d  %6.3f", 15, 0.6),
        u("%02d  ---", 16), u("%02d  ---", 17)}},
      {2,
       3,
       13,
       14,
       {u("%02d  %6.3f", 10, 0.1), u("%02d  %6.3f", 11, 0.2), u("%02d  %6.3f", 12, 0.3)}},
      {2,
       5,
       17,
       18,
       {u("%02d  %6.3f", 10, 0.1), u("%02d  %6.3f", 11, 0.2), u("%02d  %6.3f", 12, 0.3),
        u("%02d  %6.3f", 13, 0.4), u("%02d  %6.3f", 14, 0.5), u("%02d  ---", 15),
        u("%02d  ---", 16), u("%02d  ---", 17)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.across << " across");
    // The cases share slot 0 within one test body, so the tables must go back to zero before each.
    chk_test::reset_tables();
    eng::blk_rec& b = caisson(0, c.kind, c.across, 1, 1);
    // Without this switch a layer shows a single thickness, as in the caisson test above, and the
    // per-chamber templates would not appear.
    b.ksn_lyr_per_cell = 1;
    b.ksn_lyr_out[0] = 2;
    Lines l = forms();
    // This is the whole tail of the list, from the fill heading on. Field 06 ends in two blanks
    // here, which VNQ_IB10 does not have, and they count in the comparison.
    Lines want = {"$0  1行.PFM",
                  "00     中詰め材",
                  u("$0  VNQ_IB%02d.PFM", c.table),
                  u("$0  VNQ_IB%02d.PFM", c.row),
                  u("01  %-16s", ""),
                  u("02  %6.3f", 0.0),
                  u("03  %6.3f", 0.0),
                  u("04  %6.3f", 0.0),
                  "05  γ$SRC$Z",
                  u("06  %1d  ", 2)};
    want.insert(want.end(), c.thickness.begin(), c.thickness.end());
    // The note explains the values 0, 1 and 2 of field 06 and follows the fill of kind 3 alone.
    // The last two literals join into one string, so the loop adds two lines, not three.
    if (c.kind == 3)
      for (const char* s :
           {"$0  1行.PFM", "00     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  "
                           "2:控除する、載荷重とする"})
        want.push_back(s);
    // Has to come before the next check: with a shorter list, l.end() - want.size() would point in
    // front of the first line.
    ASSERT_GE(l.size(), want.size());
    EXPECT_TRUE(chk_test::same_lines(Lines(l.end() - want.size(), l.end()), want))
        << chk_test::joined(l);
    const int cells = c.across, f = 1;
    // With f layers, up to four chambers across take cells + 13 + f; from five on the count is
    // cells + 14 + 2f. Kind 3 with six chambers gives 6 + 14 + 2 = 22, then 1 for the note and 1
    // for the heading, so 24. Kind 2 with three gives 3 + 13 + 1 = 17, and 18 with the heading.
    const int n = c.across < 5 ? cells + 13 + f : cells + 14 + 2 * f;
    EXPECT_EQ(l.front(), reserve(n + (c.kind == 3 ? 1 : 0) + 1));
  }
}

// The per-chamber switch has no effect when a single chamber lies across: the templates 20 and 21
// with one thickness are used, although four chambers lie along the block.
TEST_F(WallComposition, OneThicknessForAllChambersOfACellularBlock) {
  eng::blk_rec& b = caisson(0, 3, 1, 4, 1);
  b.ksn_lyr_per_cell = 1; // per chamber, but one chamber across
  Lines l = forms();
  EXPECT_TRUE(chk_test::has_run(
      l, {"00     中詰め材", "$0  VNQ_IB20.PFM", "$0  VNQ_IB21.PFM", u("10  %6.3f", 0.1)}))
      << chk_test::joined(l);
  // Four chambers along: the chamber templates run to the larger count.
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  VNQ_IB06.PFM"), 4);
  // The fourth chamber exists along the block only, so its size across is dashed; its size along
  // is 3 + 3 = 6.
  EXPECT_TRUE(chk_test::has_run(
      l, {"$0  VNQ_IB06.PFM", "00          ------", u("01          %6.3f", 6.0)}));
}

TEST_F(WallComposition, LShapedBlockByShape) {
  struct Case {
    int shape;
    Lines want; // from field 13 of the first template on
  };
  // The three labels change with the shape while the template stays the same, so a case passes its
  // labels together with the values.
  auto ib08 = [](const char* a, const char* b, const char* c, double va, double vb, double vc) {
    return Lines{"$0  VNQ_IB08.PFM", u(a, va), u(b, vb), u(c, vc)};
  };
  using chk_test::cat;
  // Dimensions: Lf 1.1, Hf 1.2, Sh 1.3, La 2.1, Ha 2.2, Sa 2.3.
  const Lines butt = ib08("01  扶壁頂長     %6.3f", "02  扶壁背面高    %6.3f",
                          "03  ハンチ幅        %6.3f", 1.1, 1.2, 1.3);
  const Lines footing = ib08("01  フーチング長 %6.3f", "02  フーチング高  %6.3f",
                             "03  フーチングハンチ%6.3f", 2.1, 2.2, 2.3);
  // Shapes 1 and 2 print both part templates, shape 4 drops the footing. Shape 3 gives the same
  // six dimensions other labels and dashes two fields whose values are set: field 13, though
  // lbk_i1 is 2, and the last field, though 2.3 is stored for it.
  const Case cases[] = {
      {1, cat({{u("13  %d", 2), "14  γ$SNC$Z"}, butt, footing})},
      {2, cat({{u("13  %d", 2), "14  γ$SNC$Z"}, butt, footing})},
      {3, cat({{"13  ---", "14  γ$SNC$Z"},
               ib08("01  前壁水平長さ %6.3f", "02  前壁鉛直部高  %6.3f",
                    "03  ハンチ幅        %6.3f", 1.1, 1.2, 1.3),
               {"$0  VNQ_IB08.PFM", u("01  扶壁控除長さ %6.3f", 2.1),
                u("02  扶壁控除高さ  %6.3f", 2.2), "03  ----------------"}})},
      {4, cat({{u("13  %d", 2), "14  γ$SNC$Z"}, butt})},
  };
  // The empty first entry lets the shape numbers 1 to 4 index the array directly. Shape 3 is
  // padded with blanks, and these count in the comparison.
  const char* shapes[] = {"", "02  フーチング水平", "02  フーチング台形", "02  前 壁 傾 斜   ",
                          "02  フーチングなし"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    chk_test::reset_tables();
    eng::blk_rec& b = g.blk_tbl[2];
    b.kind = 5;
    b.lbk_shape = static_cast<int16_t>(c.shape);
    b.lbk_psf = 1;
    b.lbk_i1 = 2;
    // The first index of lbk_dim does not follow the printed order: the fields 07 to 09 take the
    // rows 1, 0 and 2, giving 6, 8, 5, and the fields 10 to 12 do the same with the second column.
    b.lbk_dim[1][0] = 6, b.lbk_dim[0][0] = 8, b.lbk_dim[2][0] = 5;       // L, H, B
    b.lbk_dim[1][1] = 0.5, b.lbk_dim[0][1] = 0.6, b.lbk_dim[2][1] = 0.4; // Tz, Tt, Tf
    b.lbk_dim[1][2] = 1.1, b.lbk_dim[0][2] = 1.2, b.lbk_dim[3][0] = 1.3; // Lf, Hf, Sh
    b.lbk_dim[1][3] = 2.1, b.lbk_dim[0][3] = 2.2, b.lbk_dim[3][1] = 2.3; // La, Ha, Sa
    Lines l = forms();
    // Shape 4 has one part template fewer, hence 11 in place of 12; the added 1 is the section
    // heading.
    EXPECT_EQ(l.front(), reserve((c.shape <= 3 ? 12 : 11) + 1));
    EXPECT_TRUE(chk_test::has_run(
        l, {"$0  VNQ_IB07.PFM", shapes[c.shape], u("03  %7.3f", 0.0), u("04  %7.3f", 0.0),
            u("05  %7.3f", 0.0), u("06  %7.3f", 0.0), u("07  %6.3f", 6.0), u("08  %6.3f", 8.0),
            u("09  %6.3f", 5.0), u("10  %6.3f", 0.5), u("11  %6.3f", 0.6), u("12  %6.3f", 0.4)}))
        << chk_test::joined(l);
    // No backfill layer is set, so the part templates must end the list. The size check protects
    // the step back from l.end() below.
    ASSERT_GE(l.size(), c.want.size());
    EXPECT_TRUE(chk_test::same_lines(Lines(l.end() - c.want.size(), l.end()), c.want))
        << chk_test::joined(l);
  }
}

// Backfill uses the same templates as a caisson's fill under another heading. One layer raises the
// reserve of shape 4 from 12 to 13. Its weight of 18 is the wet one and belongs in field 03, while
// fields 02 and 04 stay 0; class 3 prints as etc.
TEST_F(WallComposition, LShapedBackfillLayers) {
  eng::blk_rec& b = g.blk_tbl[0];
  b.kind = 5;
  b.lbk_shape = 4;
  b.lbk_lyr_cnt = 1;
  b.lbk_lyr_t[0] = 2.5, b.lbk_lyr_gamma_wet[0] = 18, b.lbk_lyr_psf[0] = 3;
  std::strcpy(b.lbk_lyr_name[0], "fill");
  Lines l = forms();
  EXPECT_EQ(l.front(), reserve(1 + 11 + 1));
  EXPECT_TRUE(chk_test::has_run(l, {"$0  1行.PFM", "00     裏込め材", "$0  VNQ_IB09.PFM",
                                    "$0  VNQ_IB10.PFM", u("10  %6.3f", 2.5), u("01  %-16s", "fill"),
                                    u("02  %6.3f", 0.0), u("03  %6.3f", 18.0), u("04  %6.3f", 0.0),
                                    "05  γ$Setc$Z"}))
      << chk_test::joined(l);
}

// Puts one block of kind 4 and two of kind 8 in the table, then follows the catalogue shape that
// the latter two share down to its outline. The shape must be described once, after which any
// shape without a user must be absent.
TEST_F(WallComposition, WaveAbsorbingBlocksAndTheCatalogueShapesTheyUse) {
  eng::blk_rec& v = g.blk_tbl[0];
  v.kind = 4;
  g.blk_no[0] = 0;
  v.sho_w = 120.5, v.sho_v = 5.25, v.sho_b = 2, v.sho_h = 3, v.sho_l = 1.5, v.sho_vtx_extra = 0.1;
  v.sho_gx = 1, v.sho_gy = 2, v.sho_gamma[0] = 23, v.sho_gamma[1] = 13, v.sho_x = 4, v.sho_y = 5;
  v.sho_psf = 1;
  for (int s : {1, 2}) {
    eng::blk_rec& b = g.blk_tbl[s];
    b.kind = 8;
    g.blk_no[s] = s;
    b.shb_idx = 1; // both use shape 1; shape 0 is unused
    // The list shows the centroid relative to the placement point: 11.5 - 10 = 1.5 and -0.75 -
    // (-2) = 1.25, in the fields 08 and 09.
    b.shb_x = 10, b.shb_y = -2, b.shb_gx = 11.5, b.shb_gy = -0.75;
    b.shb_y2 = 6, b.shb_v[1] = 2, b.shb_v[2] = 3, b.shb_v[3] = 4;
    // Slot 1 gets mirror 0 and slot 2 gets 1, so both directions have to appear. The two blocks
    // are otherwise alike, and the full run is checked for the one facing left only.
    b.shb_gamma[0] = 22.6, b.shb_mirror = static_cast<int16_t>(s - 1), b.shb_psf = 1;
  }
  // Both shapes are within the count, so shape 0 has to be left out for want of a user. The block
  // of kind 4 also holds shb_idx 0, as cleared, and must not count as one.
  g.shb_cnt = 2;
  std::strcpy(g.shb_tbl[0].sh_name, "UNUSED");
  eng::shb_rec& s = g.shb_tbl[1];
  std::strcpy(s.sh_name, "X-1");
  std::strcpy(s.sh_text, chk_test::sj("直立型").c_str());
  s.sh_b = 2, s.sh_l = 4, s.sh_h = 3, s.sh_v = 6, s.sh_gx = 1, s.sh_gy = 1.5;
  s.sh_i = 1;
  s.sh_pt_cnt = 3;
  for (int p = 0; p < 3; ++p) {
    // Height, volume of the layer, volume so far and centroid X of each layer. The running volume
    // goes 2, 4, 6 and ends at the shape's total in sh_v.
    s.sh_pt_a[p] = p + 1, s.sh_pt_b[p] = 2, s.sh_pt_c[p] = 2 * (p + 1), s.sh_pt_d[p] = 0.5 * p;
  }
  // Outline points and segments are stored from index 1 on, unlike the layers above, which start
  // at 0; the printed numbers start at 1 for all three.
  s.sh_ol_cnt = 4;
  for (int k = 1; k <= 4; ++k)
    s.sh_ol_x[k] = k, s.sh_ol_y[k] = -k;
  s.sh_seg_cnt = 2;
  s.sh_seg_a[1] = 1, s.sh_seg_b[1] = 2, s.sh_seg_a[2] = 2, s.sh_seg_b[2] = 3;

  Lines l = forms();
  EXPECT_TRUE(chk_test::has_run(
      l, chk_test::cat(
             {opening(10, ""),
              {"$0  VNQ_IB03.PFM", u("02  %9.3f", 120.5), u("03  %8.3f", 5.25), u("04  %8.3f", 2.0),
               u("05  %8.3f", 3.0), u("06  %8.3f", 1.5), u("07  %4.2f", 0.1), u("08  %8.3f", 1.0),
               u("09  %8.3f", 2.0), u("10  %8.3f", 23.0), u("11  %8.3f", 13.0), u("12  %8.3f", 4.0),
               u("13  %8.3f", 5.0), "15  γ$SNC$Z", reserve(8)}})))
      << chk_test::joined(l);
  // The centroid of a catalogue block from its placement point.
  EXPECT_TRUE(chk_test::has_run(
      l, {"$0  VNQ_IB04.PFM", u("03  %8.3f", 6.0), u("04  %8.3f", 2.0), u("05  %8.3f", 3.0),
          u("06  %8.3f", 4.0), u("08  %8.3f", 1.5), u("09  %8.3f", 1.25), u("10  %8.3f", 22.6),
          u("12  %8.3f", 10.0), u("13  %8.3f", -2.0), "14  左向き", "15  γ$SNC$Z"}));
  EXPECT_TRUE(chk_test::has_line(l, "14  右向き"));

  for (const auto& x : l)
    EXPECT_EQ(x.find("UNUSED"), std::string::npos);
  // Two blocks use the shape, yet its description is printed a single time.
  EXPECT_EQ(std::count(l.begin(), l.end(), "00  【直立消波ブロック諸元】"), 1);
  // A line holds two layers, three outline points or four segments, and its free places are
  // dashed. So three layers take two lines with one place dashed, four points take two lines with
  // two places dashed, and two segments take one line with two places dashed. The dashes differ in
  // width from table to table, so each is spelled out.
  EXPECT_TRUE(chk_test::has_run(
      l,
      {"$1  2行.PFM",
       "00  【直立消波ブロック諸元】",
       "$0  2行.PFM",
       u("00     名称[%s]", "X-1"),
       u("01     種別[%s]", chk_test::sj("直立型").c_str()),
       "$0  5行.PFM",
       u("00     幅  :%7.3f (m)        重心位置 X %6.3f (m)", 2.0, 1.0),
       u("01     奥行:%7.3f (m)                 Y %6.3f (m)", 4.0, 1.5),
       u("02     高さ:%7.3f (m)        重心位置 X Sw ", 3.0) + "  層毎に設定",
       u("03     体積:%7.3f (m$U3$Z)", 6.0),
       "$0  2行.PFM",
       "00     層別体積",
       "01      No  高さ(m)   ⊿V       V       Gx         No  高さ(m)   ⊿V       V       Gx",
       "$0  1行.PFM",
       u("00      %2d  %6.3f  %6.3f  %7.3f", 1, 1.0, 2.0, 2.0) + u("  %6.3f", 0.0) +
           u("        %2d  %6.3f  %6.3f  %7.3f", 2, 2.0, 2.0, 4.0) + u("  %6.3f", 0.5),
       "$0  1行.PFM",
       u("00      %2d  %6.3f  %6.3f  %7.3f", 3, 3.0, 2.0, 6.0) + u("  %6.3f", 1.0) +
           "        --    ----    ----     ----" + "    ----",
       "$0  3行.PFM",
       "01     構成点座標",
       "02      No      X        Y        No      X        Y        No      X        Y",
       "$0  1行.PFM",
       u("00      %2d  %7.3f  %7.3f", 1, 1.0, -1.0) + u("      %2d  %7.3f  %7.3f", 2, 2.0, -2.0) +
           u("      %2d  %7.3f  %7.3f", 3, 3.0, -3.0),
       "$0  1行.PFM",
       u("00      %2d  %7.3f  %7.3f", 4, 4.0, -4.0) + "      --    -----    -----" +
           "      --    -----    -----",
       "$0  3行.PFM",
       "01     構成線分",
       "02      No   Ps   Pe       No   Ps   Pe       No   Ps   Pe       No   Ps   Pe",
       "$0  1行.PFM",
       u("00      %2d %4d %4d", 1, 1, 2) + u("       %2d %4d %4d", 2, 2, 3) +
           "       --  ---  ---" + "       --  ---  ---"}))
      << chk_test::joined(l);
}

} // namespace
