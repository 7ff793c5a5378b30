// The viewer's form templates of the engine's input echo and result lists: the wall composition
// of the input check list (VNQ_IB), the partial-factor list of the check list and of the
// input-conditions report (VNQ_CHK), the anchor catalogue list (VXT_TBL11, VXT_TBL12) and the
// table-form result lists of both presentations (VNQ_KE).
//
// The table of templates and the fields each one gets is taken from the writers
// (engine/echo/chk_blk_forms.cpp, engine/echo/write_psf_list.cpp,
// engine/run/write_keka_table_pdt.cpp), never from the templates. The reports are written by
// those writers in process over tables filled with distinct values, in every variant a writer
// chooses, printed through the viewer and read back from the PDF; each value is looked for right
// after the name or symbol the data model gives it, or under its column head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/echo/chk_blk_forms.h"
#include "engine/echo/write_psf_list.h"
#include "engine/input/engine_reset.h"
#include "engine/run/write_keka_table_pdt.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/engine/echo/chklst_support.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/engine/support/result_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/viewdyl2/support/rendered_report.h"
#include "viewdyl2/form_template.h"

namespace {

using eng::g;
using Fields = std::set<int>;
using FormTable = std::map<std::string, Fields>;
using qlv_test::RenderedReport;
using qlv_test::RenderedWord;

Fields span(int first, int last) {
  Fields f;
  for (int n = first; n <= last; ++n)
    f.insert(n);
  return f;
}

Fields operator+(Fields a, const Fields& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// ---------------------------------------------------------------------------------------------
// Every template the writers can place, with every field number some branch of theirs fills.

// A table-form result page's forms by the number of its columns: up to 7 (01 to 05), 8 (06 to
// 10), 9 (11 to 15), 10 (16 to 20), 11 (21 to 25). The columns are fields 03 on; the second name
// line (field k + 20) belongs to the surcharge and other-force columns only, which follow the
// five load columns of the normal state or the seven of the other states.
struct KekaSet {
  int first;
  int columns;
  Fields second_names;
};
const KekaSet kKekaSets[] = {
    {1, 7, {28, 29}},       // normal with Q, QH, or PK, PKH
    {6, 8, {28, 29, 30}},   // normal with Q, QH and PK or PKH; seismic with PK or PKH
    {11, 9, span(28, 31)},  // normal with all four; seismic with Q, QH or PK, PKH
    {16, 10, span(30, 32)}, // seismic with Q, QH and one other force
    {21, 11, span(30, 33)}, // seismic with all four
};

FormTable writer_forms() {
  FormTable t;
  auto ib = [&](int n, const Fields& f) { t[plat::fmt("VNQ_IB%02d.PFM", n)] = f; };
  ib(0, span(1, 8));                              // polygon
  ib(1, span(0, 8));                              // its vertices, three a row
  ib(2, span(1, 10));                             // rectangle
  ib(3, span(2, 13) + Fields{15});                // upright wave-absorbing block
  ib(4, span(3, 6) + span(8, 10) + span(12, 15)); // layered wave-absorbing block
  ib(5, span(2, 17) + span(20, 24));              // caisson, cellular block
  ib(6, {0, 1});                                  // chamber sizes
  ib(7, span(2, 14));                             // L-shaped block
  ib(8, span(1, 3));                              // its further dimensions
  // Fill and backfill layers: a head, and a row of name, unit weights, class, pull-out switch
  // and the thickness of each chamber from field 10 (one for a single thickness).
  const Fields layer = span(1, 6);
  for (int head : {9, 20})
    ib(head, {}), ib(head + 1, layer + Fields{10});
  for (int m = 2; m <= 4; ++m)
    for (int base : {7, 18})
      ib(2 * m + base, {}), ib(2 * m + base + 1, layer + span(10, 9 + m));
  for (int head : {17, 28})
    ib(head, {}), ib(head + 1, layer + span(10, 17));

  for (int set : {0, 10, 20}) {
    t[plat::fmt("VNQ_CHK%02d.PFM", set + 1)] = {};
    for (int n = 2; n <= 5; ++n)
      t[plat::fmt("VNQ_CHK%02d.PFM", set + n)] = span(0, 12);
    t[plat::fmt("VNQ_CHK%02d.PFM", set + 6)] = span(1, 27);
  }
  t["VXT_TBL11.PFM"] = {3, 4};
  t["VXT_TBL12.PFM"] = span(1, 4);

  for (const KekaSet& s : kKekaSets) {
    const Fields k = span(3, 2 + s.columns);
    Fields head = Fields{0, 21, 81, 82} + s.second_names, row = {0, 2, 22};
    for (int c : k) {
      head = head + Fields{c, c + 40, c + 60, c + 80};
      row = row + Fields{c, c + 20};
    }
    t[plat::fmt("VNQ_KE%02d.PFM", s.first)] = head;
    t[plat::fmt("VNQ_KE%02d.PFM", s.first + 1)] = row;
    t[plat::fmt("VNQ_KE%02d.PFM", s.first + 2)] = {1, 2, 3};
    t[plat::fmt("VNQ_KE%02d.PFM", s.first + 3)] = {0, 1, 2, 3};
    t[plat::fmt("VNQ_KE%02d.PFM", s.first + 4)] = {1, 2};
  }
  t["VNQ_KE51.PFM"] = {};
  t["VNQ_KE52.PFM"] = span(1, 6);
  t["VNQ_KE53.PFM"] = span(1, 6) + span(11, 16);
  t["VNQ_KE61.PFM"] = {1, 11};
  // The bearing surfaces, their qa an allowable capacity (62 to 65) or the partial-factor design
  // value (66 to 69).
  for (const char* two : {"VNQ_KE62.PFM", "VNQ_KE63.PFM", "VNQ_KE66.PFM", "VNQ_KE68.PFM"})
    t[two] = span(1, 5) + span(11, 15);
  for (const char* one : {"VNQ_KE64.PFM", "VNQ_KE65.PFM", "VNQ_KE67.PFM", "VNQ_KE69.PFM"})
    t[one] = span(1, 5);
  t["VNQ_KE70.PFM"] = span(0, 5);
  return t;
}

bool of_this_group(const std::string& name) {
  static const std::regex group(R"((VNQ_IB|VNQ_CHK|VNQ_KE)\d\d\.PFM|VXT_TBL1[12]\.PFM)");
  return std::regex_match(name, group);
}

std::string names(const Fields& f) {
  std::string s;
  for (int n : f)
    s += plat::fmt(" %02d", n);
  return s.empty() ? " (none)" : s;
}

TEST(ListForms, EachTemplateHasASlotForEveryFieldItsWritersFillAndNoOther) {
  viewdyl2::FormLibrary library(qlv_test::installed_forms());
  for (const auto& [name, fields] : writer_forms()) {
    SCOPED_TRACE(name);
    const viewdyl2::FormFile* file = library.find(name);
    ASSERT_NE(file, nullptr) << "not installed";
    ASSERT_TRUE(file->form.has_value())
        << "line " << file->problem.line << ": " << file->problem.what;
    Fields slots;
    for (const viewdyl2::FormLine& line : file->form->lines)
      for (const viewdyl2::FormPiece& piece : line.pieces)
        if (piece.slot)
          slots.insert(piece.slot->field);
    EXPECT_EQ(names(slots), names(fields));
  }
}

// ---------------------------------------------------------------------------------------------
// Reports written by the writers in process.

// A report file around writer lines, as the check list and the input-conditions report open.
std::filesystem::path write_report(const std::filesystem::path& folder, const std::string& name,
                                   const plat::LineWriter& body) {
  plat::LineWriter w;
  w.utf8("入力データチェックリスト");
  w.utf8("  26   3   2   9   5   7        岸壁検討-01");
  w.utf8("$N0 入力チェックリスト");
  std::string bytes = w.bytes() + body.bytes() + "$E\r\n";
  const std::filesystem::path path = folder / name;
  plat::write_file_bytes(path, bytes);
  return path;
}

// The placements of a report: template name (upper case) and the field numbers after it.
std::vector<std::pair<std::string, Fields>> placements(const std::string& cp932) {
  std::vector<std::pair<std::string, Fields>> out;
  static const std::regex place(R"(^\$[0-9]\s+(\S+\.PFM)(\s.*)?$)", std::regex::icase);
  static const std::regex field(R"(^(\d\d)  .*$)");
  bool open = false;
  size_t from = 0;
  const std::string text = plat::sj_to_utf8_lossy(cp932);
  while (from < text.size()) {
    size_t to = text.find("\r\n", from);
    if (to == std::string::npos)
      to = text.size();
    const std::string line = text.substr(from, to - from);
    from = to + 2;
    std::smatch m;
    if (std::regex_match(line, m, place)) {
      std::string name = m[1];
      std::transform(name.begin(), name.end(), name.begin(), ::toupper);
      out.push_back({name, {}});
      open = true;
    } else if (open && std::regex_match(line, m, field)) {
      out.back().second.insert(std::stoi(m[1]));
    } else if (!line.empty() && line[0] == '$') {
      open = false;
    }
  }
  return out;
}

// --- the wall composition

// Sets a block's text field.
template <std::size_t N> void name(char (&field)[N], const char* utf8) {
  qlv_test::set_text(field, utf8);
}

// Values in report form: three decimals unless said.
std::string v3(double v) {
  return plat::fmt("%.3f", v);
}

// A value as a block dimension: above zero, three decimals. Layer values, which stand in narrow
// columns, come from layer(): below 100 as every real one, and never equal to a dimension (their
// third decimal is 3, a dimension's 0 or 5).
struct Sizes {
  qlv_test::DistinctValues next;
  int layers = 0;
  double operator()() { return std::fabs(next()); }
  double layer() { return 1.003 + 0.01 * layers++; }
};

struct Expect {
  std::string label; // the words right before the value on its line (blanks ignored)
  std::string value;
  std::string line = ""; // a word further left on the same line, where the label is common
};

// A caisson (kind 2) or cellular block (kind 3) with `across` x `along` chambers and two fill
// layers, one thickness for all chambers or one per chamber.
eng::blk_rec& caisson(int slot, int label, int kind, int across, int along, int per_chamber,
                      Sizes& next) {
  eng::blk_rec& b = g.blk_tbl[slot];
  b.kind = static_cast<std::int16_t>(kind);
  g.blk_no[slot] = label;
  name(b.ksn_name, kind == 2 ? "ケーソン" : "セルラー");
  b.ksn_footing = eng::Footing::both_horizontal;
  b.ksn_psf = 0;
  b.ksn_x = next(), b.ksn_y = next();
  b.ksn_gamma[0] = next(), b.ksn_gamma[1] = next();
  for (double* d :
       {&b.ksn_b[0], &b.ksn_b[1], &b.ksn_b[2], &b.ksn_b[3], &b.ksn_l[0], &b.ksn_l[1], &b.ksn_l[2],
        &b.ksn_l[3], &b.ksn_h[0], &b.ksn_h[1], &b.ksn_h[2], &b.ksn_haunch[0], &b.ksn_haunch[2]})
    *d = next();
  b.ksn_cell_cnt_x = static_cast<std::int16_t>(across);
  b.ksn_cell_cnt_y = static_cast<std::int16_t>(along);
  for (int c = 0; c < eng::kKsnCellMax; ++c)
    b.ksn_cell_x[c] = next(), b.ksn_cell_y[c] = next();
  b.ksn_lyr_cnt = 2;
  b.ksn_lyr_per_cell = per_chamber;
  for (int j = 0; j < 2; ++j) {
    name(b.ksn_lyr_name[j], j == 0 ? "蓋コンクリート" : "中詰砂");
    for (int c = 0; c < eng::kKsnCellMax; ++c)
      b.ksn_lyr_t[j][c] = next.layer();
    b.ksn_lyr_gamma_sat[j] = next.layer(), b.ksn_lyr_gamma_wet[j] = next.layer();
    b.ksn_lyr_gamma_sub[j] = next.layer();
    b.ksn_lyr_psf[j] = static_cast<std::int16_t>(j + 1);
    b.ksn_lyr_out[j] = static_cast<std::int16_t>(j + 1);
  }
  return b;
}

eng::blk_rec& l_block(int slot, int label, int shape, Sizes& next) {
  eng::blk_rec& b = g.blk_tbl[slot];
  b.kind = 5;
  g.blk_no[slot] = label;
  name(b.lbk_name, "L型ブロック");
  b.lbk_shape = static_cast<std::int16_t>(shape);
  b.lbk_psf = 0;
  b.lbk_x = next(), b.lbk_y = next();
  b.lbk_gamma[0] = next(), b.lbk_gamma[1] = next();
  for (auto& row : b.lbk_dim)
    for (double& d : row)
      d = next();
  b.lbk_i1 = 2;
  b.lbk_lyr_cnt = 2;
  for (int j = 0; j < 2; ++j) {
    name(b.lbk_lyr_name[j], j == 0 ? "裏埋土" : "裏込石");
    b.lbk_lyr_t[j] = next.layer(), b.lbk_lyr_gamma_sat[j] = next.layer();
    b.lbk_lyr_gamma_wet[j] = next.layer(), b.lbk_lyr_gamma_sub[j] = next.layer();
    b.lbk_lyr_psf[j] = static_cast<std::int16_t>(3 - j);
  }
  return b;
}

class WallForms : public chk_test::TablesTest {
protected:
  std::filesystem::path report(const char* file) {
    plat::LineWriter w;
    eng::chk_blk_forms(w);
    return write_report(dir.path(), file, w);
  }
  qlv_test::TempDir dir;
  Sizes next;
};

// Whether some place of value stands on a line, right after the words of label, and, where given,
// to the right of the word `line` of the same line.
::testing::AssertionResult labelled(const RenderedReport& r, const Expect& e);
// Whether the nearest of the heads above some place of value, overlapping it across, reads head.
::testing::AssertionResult headed(const RenderedReport& r, const std::vector<std::string>& heads,
                                  const std::string& head, const std::string& value);

void expect_all(const RenderedReport& r, const std::vector<Expect>& all) {
  for (const Expect& e : all)
    EXPECT_TRUE(labelled(r, e)) << e.label << " " << e.value;
}

// The label of a weight class as the record-form sections print it.
const char* kClass[] = {"γRC", "γNC", "γSAND", "γetc"};

TEST_F(WallForms, EveryBlockKindShowsEachValueAfterItsName) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  std::vector<Expect> want;
  // A polygon of four vertices: its last row of vertices holds the fourth and two dash groups.
  eng::blk_rec& p = g.blk_tbl[0];
  p.kind = 0, g.blk_no[0] = 0;
  name(p.nin_name, "上部コンクリート");
  p.nin_gamma[0] = next(), p.nin_gamma[1] = next(), p.nin_gamma[2] = next();
  p.nin_x = next(), p.nin_y = next(), p.nin_w_len = next(), p.nin_m_len = next(), p.nin_psf = 1;
  p.nin_vtx_cnt = 4;
  for (int k = 0; k < 4; ++k)
    p.nin_vtx_x[k] = next(), p.nin_vtx_y[k] = next();
  want.insert(want.end(), {{"飽和", v3(p.nin_gamma[2])},
                           {"湿潤", v3(p.nin_gamma[0])},
                           {"水中", v3(p.nin_gamma[1])},
                           {"X", v3(p.nin_x), "基準点"},
                           {"Y", v3(p.nin_y), "基準点"},
                           {"重量計算用延長", v3(p.nin_w_len)},
                           {"m換算用延長", v3(p.nin_m_len)},
                           {"部分係数", kClass[1]}});
  // A rectangle keeps its width and height in vertex 0.
  eng::blk_rec& q = g.blk_tbl[1];
  q.kind = 1, g.blk_no[1] = 1;
  name(q.nin_name, "方塊");
  q.nin_vtx_x[0] = next(), q.nin_vtx_y[0] = next(), q.nin_w_len = next(), q.nin_m_len = next();
  q.nin_x = next(), q.nin_y = next();
  q.nin_gamma[0] = next(), q.nin_gamma[1] = next(), q.nin_gamma[2] = next(), q.nin_psf = 2;
  want.insert(want.end(), {{"横断方向", v3(q.nin_vtx_x[0])},
                           {"高さ方向", v3(q.nin_vtx_y[0])},
                           {"縦断方向", v3(q.nin_w_len)},
                           {"m換算用延長", v3(q.nin_m_len)},
                           {"X", v3(q.nin_x), "配置基準"},
                           {"Y", v3(q.nin_y), "配置基準"},
                           {"飽和", v3(q.nin_gamma[2])},
                           {"湿潤", v3(q.nin_gamma[0])},
                           {"水中", v3(q.nin_gamma[1])},
                           {"部分係数", kClass[2]}});
  // An upright wave-absorbing block with its equivalent unit weights.
  eng::blk_rec& u = g.blk_tbl[2];
  u.kind = 4, g.blk_no[2] = 2;
  name(u.sho_name, "直立消波");
  u.sho_w = next(), u.sho_v = next(), u.sho_b = next(), u.sho_h = next(), u.sho_l = next();
  u.sho_vtx_extra = 0.25, u.sho_gx = next(), u.sho_gy = next();
  u.sho_gamma[0] = next(), u.sho_gamma[1] = next(), u.sho_x = next(), u.sho_y = next();
  u.sho_psf = 3;
  want.insert(want.end(), {{"W", v3(u.sho_w)},
                           {"V", v3(u.sho_v)},
                           {"B横断方向", v3(u.sho_b)},
                           {"H高さ方向", v3(u.sho_h)},
                           {"L縦断方向", v3(u.sho_l)},
                           {"鉛直面勾配", "0.25"},
                           {"X", v3(u.sho_gx), "重心"},
                           {"Y", v3(u.sho_gy), "重心"},
                           {"γ=W/(B・H・L)", v3(u.sho_gamma[0])},
                           {"γ′=(W－γw・V)/(B・H・L)", v3(u.sho_gamma[1])},
                           {"X", v3(u.sho_x), "配置基準"},
                           {"Y", v3(u.sho_y), "配置基準"},
                           {"部分係数", kClass[3]}});
  // A layered wave-absorbing block: its centroid from the placement point.
  eng::blk_rec& s = g.blk_tbl[3];
  s.kind = 8, g.blk_no[3] = 3, s.shb_idx = -1;
  name(s.shb_name, "消波ブロック");
  s.shb_y2 = next(), s.shb_v[1] = next(), s.shb_v[2] = next(), s.shb_v[3] = next();
  s.shb_x = next(), s.shb_y = next(), s.shb_gx = s.shb_x + next(), s.shb_gy = s.shb_y + next();
  s.shb_gamma[0] = next(), s.shb_mirror = 1, s.shb_psf = 0;
  want.insert(want.end(), {{"V", v3(s.shb_y2)},
                           {"B横断方向", v3(s.shb_v[1])},
                           {"H高さ方向", v3(s.shb_v[2])},
                           {"L縦断方向", v3(s.shb_v[3])},
                           {"X", v3(s.shb_gx - s.shb_x), "重心"},
                           {"Y", v3(s.shb_gy - s.shb_y), "重心"},
                           {"γ", v3(s.shb_gamma[0])},
                           {"X", v3(s.shb_x), "配置基準"},
                           {"Y", v3(s.shb_y), "配置基準"},
                           {"向き", "右向き"},
                           {"部分係数", kClass[0]}});
  // A caisson of 3 x 2 chambers, one fill thickness for all.
  eng::blk_rec& k = caisson(4, 4, 2, 3, 2, 0, next);
  want.insert(want.end(), {{"フーチング種類", "水平形状、両側"},
                           {"水上", v3(k.ksn_gamma[0])},
                           {"水中", v3(k.ksn_gamma[1])},
                           {"幅", v3(k.ksn_b[0]), "横断方向"},
                           {"側壁厚さ", v3(k.ksn_b[2]), "横断方向"},
                           {"隔壁厚さ", v3(k.ksn_b[3]), "横断方向"},
                           {"長さ", v3(k.ksn_l[0]), "縦断方向"},
                           {"側壁厚さ", v3(k.ksn_l[1]), "縦断方向"},
                           {"隔壁厚さ", v3(k.ksn_l[2]), "縦断方向"},
                           {"高さ", v3(k.ksn_h[0]), "高さ方向"},
                           {"底版厚さ", v3(k.ksn_h[1])},
                           {"長さ", v3(k.ksn_b[1]), "フーチング"},
                           {"高さ", v3(k.ksn_h[2]), "フーチング"},
                           {"ハンチ", v3(k.ksn_haunch[2]), "フーチング"},
                           {"室数", "3", "横断方向"},
                           {"室数", "2", "縦断方向"},
                           {"X", v3(k.ksn_x), "配置基準"},
                           {"Y", v3(k.ksn_y), "配置基準"},
                           {"ハンチ幅", v3(k.ksn_haunch[0])},
                           {"部分係数", kClass[0]},
                           {"m換算延長", v3(k.ksn_l[3])}});
  // An L-shaped block of shape 1 with its backfill.
  eng::blk_rec& l = l_block(5, 5, 1, next);
  const auto& d = l.lbk_dim;
  want.insert(want.end(), {{"形状", "フーチング水平"},
                           {"X", v3(l.lbk_x), "配置基準"},
                           {"Y", v3(l.lbk_y), "配置基準"},
                           {"水上", v3(l.lbk_gamma[0])},
                           {"水中", v3(l.lbk_gamma[1])},
                           {"L全奥行", v3(d[1][0])},
                           {"H全高", v3(d[0][0])},
                           {"B全幅", v3(d[2][0])},
                           {"Tz前壁厚", v3(d[1][1])},
                           {"Tt底版厚", v3(d[0][1])},
                           {"Tf扶壁厚", v3(d[2][1])},
                           {"扶壁数", "2"},
                           {"扶壁頂長", v3(d[1][2])},
                           {"扶壁背面高", v3(d[0][2])},
                           {"ハンチ幅", v3(d[3][0])},
                           {"フーチング長", v3(d[1][3])},
                           {"フーチング高", v3(d[0][3])},
                           {"フーチングハンチ", v3(d[3][1])}});
  const auto r = qlv_test::render_report(report("00CHKLST.PDT"));
  ASSERT_FALSE(r.words.empty());
  expect_all(r, want);
  EXPECT_TRUE(r.find("※帳票様式").empty()) << r.line_of(r.find("※帳票様式").front());

  // Vertex rows: number, x and y of three vertices under their heads; the last row's dashes.
  const std::vector<std::string> vertex_heads = {"No", "X", "Y"};
  for (int n = 0; n < 4; ++n) {
    EXPECT_TRUE(headed(r, vertex_heads, "X", v3(p.nin_vtx_x[n]))) << n;
    EXPECT_TRUE(headed(r, vertex_heads, "Y", v3(p.nin_vtx_y[n]))) << n;
  }
  EXPECT_TRUE(r.on_line(v3(p.nin_vtx_y[3]), "-----"));

  // Chamber sizes under their directions, the missing ones as dashes.
  const std::vector<std::string> chamber_heads = {"横断方向の各室寸法", "縦断方向の各室寸法"};
  for (int c = 0; c < 3; ++c)
    EXPECT_TRUE(headed(r, chamber_heads, chamber_heads[0], v3(k.ksn_cell_x[c]))) << c;
  for (int c = 0; c < 2; ++c)
    EXPECT_TRUE(headed(r, chamber_heads, chamber_heads[1], v3(k.ksn_cell_y[c]))) << c;

  // Fill and backfill rows under the table heads.
  const std::vector<std::string> layer_heads = {"名称", "層厚",     "飽和",    "湿潤",
                                                "水中", "部分係数", "抜出しSW"};
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    EXPECT_TRUE(headed(r, layer_heads, "名称", j == 0 ? "蓋コンクリート" : "中詰砂"));
    EXPECT_TRUE(headed(r, layer_heads, "層厚", v3(k.ksn_lyr_t[j][0])));
    EXPECT_TRUE(headed(r, layer_heads, "飽和", v3(k.ksn_lyr_gamma_sat[j])));
    EXPECT_TRUE(headed(r, layer_heads, "湿潤", v3(k.ksn_lyr_gamma_wet[j])));
    EXPECT_TRUE(headed(r, layer_heads, "水中", v3(k.ksn_lyr_gamma_sub[j])));
    EXPECT_TRUE(headed(r, layer_heads, "部分係数", kClass[j + 1]));
    EXPECT_TRUE(headed(r, layer_heads, "名称", j == 0 ? "裏埋土" : "裏込石"));
    EXPECT_TRUE(headed(r, layer_heads, "層厚", v3(l.lbk_lyr_t[j])));
    EXPECT_TRUE(headed(r, layer_heads, "飽和", v3(l.lbk_lyr_gamma_sat[j])));
    EXPECT_TRUE(headed(r, layer_heads, "部分係数", kClass[3 - j]));
  }
}

TEST_F(WallForms, LShapesAndFillPerChamberKeepTheirColumns) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  // Shape 3 (inclined front wall) names its front wall where the other shapes name the
  // counterfort, and the counterfort's deduction, with no counterfort count; shape 2 keeps the
  // counterfort; shape 4 has no second dimension row.
  const eng::blk_rec& two = l_block(0, 0, 2, next);
  const eng::blk_rec& three = l_block(1, 1, 3, next);
  l_block(2, 2, 4, next);
  // Per chamber: two, three, four and six chambers across, caisson and cellular block.
  const int across[] = {2, 3, 4, 6};
  for (int i = 0; i < 4; ++i) {
    caisson(3 + i, 3 + i, 2, across[i], 1, 1, next);
    caisson(7 + i, 7 + i, 3, across[i], 1, 1, next);
  }
  const auto r = qlv_test::render_report(report("00CHKLST.PDT"));
  ASSERT_FALSE(r.words.empty());
  expect_all(r, {{"前壁水平長さ", v3(three.lbk_dim[1][2])},
                 {"前壁鉛直部高", v3(three.lbk_dim[0][2])},
                 {"扶壁頂長", v3(two.lbk_dim[1][2])},
                 {"扶壁背面高", v3(two.lbk_dim[0][2])},
                 {"扶壁控除長さ", v3(three.lbk_dim[1][3])},
                 {"扶壁控除高さ", v3(three.lbk_dim[0][3])},
                 {"形状", "前壁傾斜"},
                 {"形状", "フーチングなし"},
                 {"扶壁数", "---"}});
  const std::vector<std::string> heads = {"名称", "A室",  "B室",      "C室",     "D室",
                                          "E室",  "F室",  "G室",      "H室",     "飽和",
                                          "湿潤", "水中", "部分係数", "抜出しSW"};
  for (int i = 0; i < 8; ++i) {
    const eng::blk_rec& b = g.blk_tbl[3 + i];
    const int m = b.ksn_cell_cnt_x;
    SCOPED_TRACE(std::string(b.kind == 2 ? "caisson " : "cellular ") + std::to_string(m));
    for (int j = 0; j < 2; ++j) {
      for (int c = 0; c < m; ++c)
        EXPECT_TRUE(headed(r, heads, std::string(1, "ABCDEFGH"[c]) + "室", v3(b.ksn_lyr_t[j][c])))
            << "layer " << j << " chamber " << c;
      EXPECT_TRUE(headed(r, heads, "飽和", v3(b.ksn_lyr_gamma_sat[j])));
      EXPECT_TRUE(headed(r, heads, "水中", v3(b.ksn_lyr_gamma_sub[j])));
      EXPECT_TRUE(headed(r, heads, "部分係数", kClass[j + 1]));
    }
  }
  // Six chambers: the two columns beyond them are dashes under G and H.
  EXPECT_TRUE(headed(r, heads, "H室", "---"));
  EXPECT_TRUE(r.find("※帳票様式").empty()) << r.line_of(r.find("※帳票様式").front());
}

// --- the partial-factor list and the anchor catalogue list

class FactorForms : public chk_test::TablesTest {
protected:
  qlv_test::TempDir dir;
};

// Titles of the factor rows (the table's row, the columns it has values in), in writing order.
struct FactorRow {
  const char* title;
  int row;
  std::vector<int> cols;
};
const std::vector<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const FactorRow kFactorRows[] = {
    {"摩擦係数γf", 0, {1, 5, 9}},
    {"土圧γPH", 1, kAll},
    {"γPV", 2, kAll},
    {"残留水位γRWL", 3, kAll},
    {"単位体積重量γRC", 7, kAll},
    {"γNC", 8, kAll},
    {"γSAND", 9, kAll},
    {"照査用震度γKh", 12, {5, 6, 7, 8}},
    {"構造解析係数γa", 11, {1, 2, 5, 6, 9, 10}},
};
const char* kStates[] = {"永続状態", "変動状態(L1地震動)", "変動状態(引波時)"};
const char* kChecks[] = {"滑動", "転倒", "μ/Xk", "支持力"};

::testing::AssertionResult factor_column(const RenderedReport& r, const std::string& value,
                                         int col);
// Whether some place of value stands below the captions of blocks set side by side, in the block
// of caption `block` (from the left): right of its caption's left end and left of the next one's.
::testing::AssertionResult in_block(const RenderedReport& r,
                                    const std::vector<std::string>& captions, int block,
                                    const std::string& value);

TEST_F(FactorForms, EachFactorStandsInItsRowUnderItsStateAndCheck) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  chk_test::fill_factor_tables();
  // The circular-slip factors apart from every factor of the first table.
  for (int row = 0; row < eng::kPsfMuRowMax; ++row)
    for (int s = 0; s < eng::kJotaiMax; ++s)
      g.psf_mu[row][s] = 50 + row + (s + 1) / 10.0;
  g.case_flags[0] = 1;
  g.case_flags[5] = 1; // the receding-wave set: every block
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag == 0 ? "check list" : "input conditions");
    plat::LineWriter w;
    eng::write_psf_list(w, flag);
    const auto r = qlv_test::render_report(write_report(dir.path(), "01SKJKN.PDT", w));
    ASSERT_FALSE(r.words.empty());
    for (const FactorRow& row : kFactorRows)
      for (int c : row.cols) {
        const double v = g.psf_tbl[row.row][c];
        const std::string text = plat::fmt(c == 3 || c == 11 ? "%.3f" : "%.2f", v);
        EXPECT_TRUE(r.on_line(row.title, text)) << row.title << " " << c;
        EXPECT_TRUE(factor_column(r, text, c)) << row.title << " " << c;
      }
    EXPECT_TRUE(factor_column(r, plat::fmt("%.2f", g.psf_tbl[16][12]), 12));
    EXPECT_TRUE(r.on_line("引き波波力γPn", plat::fmt("%.3f", g.psf_tbl[16][11])));
    EXPECT_TRUE(r.on_line("負の揚圧力γPU", plat::fmt("%.2f", g.psf_tbl[17][10])));
    // The second table: the factors of the bearing columns (4, 8, 12) as partial factors, and
    // the mean-value biases of the circular-slip check, each row named by what it holds.
    const std::vector<std::string> states(std::begin(kStates), std::end(kStates));
    const char* factor = "部分係数";
    const char* bias = "平均値の偏りμ/Xk";
    const struct {
      std::string label;
      std::vector<double> values;
    } items[] = {
        {std::string("水平土圧") + factor + "γPH",
         {g.psf_tbl[1][4], g.psf_tbl[1][8], g.psf_tbl[1][12]}},
        {std::string("残留水位") + factor + "γRWL",
         {g.psf_tbl[3][4], g.psf_tbl[3][8], g.psf_tbl[3][12]}},
        {std::string("上載荷重q") + bias, {g.psf_mu[1][0], g.psf_mu[1][1], g.psf_mu[1][2]}},
        {std::string("分割片重量w'") + bias, {g.psf_mu[5][0], g.psf_mu[5][1], g.psf_mu[5][2]}},
        {std::string("tanφ'") + bias, {g.psf_mu[6][0], g.psf_mu[6][1], g.psf_mu[6][2]}},
        {std::string("粘着力c'") + bias, {g.psf_mu[7][0], g.psf_mu[7][1], g.psf_mu[7][2]}},
        {std::string("構造解析係数γa") + bias, {g.psf_mu[8][0], g.psf_mu[8][1], g.psf_mu[8][2]}},
    };
    for (const auto& [item, values] : items)
      for (int s = 0; s < 3; ++s) {
        const std::string text = plat::fmt("%.2f", values[s]);
        EXPECT_TRUE(r.on_line(item, text)) << item << " " << s;
        EXPECT_TRUE(headed(r, states, kStates[s], text)) << item << " " << s;
      }
    const std::string kh = plat::fmt("%.2f", g.psf_tbl[12][8]);
    EXPECT_TRUE(headed(r, states, kStates[1], kh));
    EXPECT_TRUE(r.on_line(std::string("照査用震度") + factor + "γKh", kh));
    const std::string pn = plat::fmt("%.2f", g.psf_tbl[16][12]);
    EXPECT_TRUE(headed(r, states, kStates[2], pn));
    EXPECT_TRUE(r.on_line(std::string("引き波波力") + factor + "γPn", pn));
    EXPECT_TRUE(r.find("※帳票様式").empty()) << r.line_of(r.find("※帳票様式").front());
  }
}

TEST_F(FactorForms, AnchorTypesStandUnderTheirLoadsWithTheDivisors) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  g.ankar_tas_div[0] = 3.5;
  g.ankar_tas_div[1] = 2.5;
  g.tibulank_cnt = 2;
  g.tibulank.resize(2);
  qlv_test::set_text(g.tibulank[0].name, "12.7mm 7本より x1");
  qlv_test::set_text(g.tibulank[1].name, "15.2mm 7本より x2");
  g.tibulank[0].tus = 183, g.tibulank[0].tas[0] = 52.3, g.tibulank[0].tas[1] = 73.2;
  g.tibulank[1].tus = 522, g.tibulank[1].tas[0] = 149.1, g.tibulank[1].tas[1] = 208.8;
  plat::LineWriter w;
  eng::write_tibulank_list(w);
  const auto r = qlv_test::render_report(write_report(dir.path(), "00CHKLST.PDT", w));
  ASSERT_FALSE(r.words.empty());
  expect_all(r, {{"常時", "3.5", "Tas=Tus/n"}, {"地震時", "2.5", "Tas=Tus/n"}});
  const std::vector<std::string> heads = {"名称", "Tus", "常時", "地震時"};
  const char *tas_n[] = {"52.3", "149.1"}, *tas_s[] = {"73.2", "208.8"}, *tus[] = {"183", "522"};
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(headed(r, heads, "名称", i == 0 ? "12.7mm7本よりx1" : "15.2mm7本よりx2"));
    EXPECT_TRUE(headed(r, heads, "Tus", tus[i]));
    EXPECT_TRUE(headed(r, heads, "常時", tas_n[i]));
    EXPECT_TRUE(headed(r, heads, "地震時", tas_s[i]));
  }
}

// --- the table-form result lists

// Which columns a case page gets: the surcharge variant at the first study point, the vertical
// and horizontal other forces; and its base-reaction rows (two bring the surcharge columns too).
struct PageColumns {
  bool surcharge, vertical, horizontal;
  int rows = 1;
};

// A load of case c, study point j, item and factor variant: all different, none equal to a value
// of the result fixture (whose third decimals are 0 or 5), and short enough for the narrowest
// column.
double load_value(int c, int j, int item, int var) {
  return 10.007 + 0.1 * (((c * 3 + j) * eng::kShousaItemMax + item) * eng::kPsfVarMax + var);
}

// Case c of the result fixture made to give those columns, its loads filled.
void set_page(int c, PageColumns p) {
  for (int j = 0; j < eng::kKntMax; ++j) {
    eng::shousa_row_rec& row = eng::shousa_tbl[c].row[j];
    for (int it = 0; it < eng::kShousaItemMax; ++it)
      for (int v = 0; v < eng::kPsfVarMax; ++v)
        row.items[it][v] = j < 3 ? load_value(c, j, it, v) : 0.0;
    eng::shousa_tbl[c].sur_n[j] = p.surcharge && j == 0 ? 2 : 1;
    if (!p.vertical)
      row.items[eng::item::tgv][0] = row.items[eng::item::tgv_m][0] = 0;
    if (!p.horizontal)
      row.items[eng::item::tgh][0] = row.items[eng::item::tgh_m][0] = 0;
  }
  eng::shiji_tbl[c].row_cnt = p.rows;
}

class ResultForms : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::fill_result_fixture();
    g.pdt_no[25] = 25;
    g.pdt_no[26] = 26;
  }
  void TearDown() override {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }

  static void columns(int c, PageColumns p) { set_page(c, p); }

  std::filesystem::path write(int presentation) {
    eng::write_keka_table_pdt(presentation);
    return dir.path() / (presentation == 1 ? "26KEKA.PDT" : "26KEKB.PDT");
  }

  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
  qlv_test::EngineSeams seams;
};

// The columns of a page as the list's head names them: name, symbol; by state.
struct Column {
  const char* name;
  const char* symbol;
  int item; // force item; the moment is the next one
};
std::vector<Column> columns_of(int state, PageColumns p) {
  std::vector<Column> c = {{"水平土圧", "PH", eng::item::ph},
                           {"鉛直土圧", "PV", eng::item::pv},
                           {"残留水圧", "PW", eng::item::pw},
                           {"壁体重量", "W", eng::item::wv},
                           {"浮力", "FW", eng::item::wf}};
  if (state == 1)
    c.insert(c.end(), {{"地震力", "WH", eng::item::wh}, {"動水圧", "Pdw", eng::item::pdw}});
  if (state == 2)
    c.insert(c.end(), {{"引波力", "P'", eng::item::pn}, {"揚圧力", "Pu'", eng::item::pu}});
  if (p.surcharge)
    c.insert(c.end(), {{"上載荷重", "Q", eng::item::jkv}, {"上載荷重", "QH", eng::item::jkh}});
  if (p.vertical)
    c.push_back({"他外力", "PK", eng::item::tgv});
  if (p.horizontal)
    c.push_back({"他外力", "PKH", eng::item::tgh});
  return c;
}

const std::vector<std::string> kSymbols = {"PH",  "PV", "PW", "W",  "FW",  "WH",   "Pdw", "P'",
                                           "Pu'", "Q",  "QH", "PK", "PKH", "滑動", "転倒"};

TEST_F(ResultForms, EveryColumnCountPutsEachLoadUnderItsSymbol) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  // Pages of 5 to 11 columns over two runs: H.W.L. normal (case 3), L.W.L. seismic (case 1),
  // arbitrary tide receding wave (case 8).
  const std::vector<std::map<int, PageColumns>> runs = {
      {{3, {false, false, false}}, {1, {false, true, false}}, {8, {true, true, true}}},
      {{3, {true, true, true}}, {1, {true, true, true}}, {8, {true, true, false}}},
  };
  for (const auto& run : runs) {
    for (const auto& [c, p] : run)
      columns(c, p);
    for (int presentation : {0, 1}) {
      SCOPED_TRACE(presentation);
      const auto r = qlv_test::render_report(write(presentation));
      ASSERT_FALSE(r.words.empty());
      EXPECT_TRUE(r.find("※帳票様式").empty()) << r.line_of(r.find("※帳票様式").front());
      for (const auto& [c, p] : run) {
        const int state = c % 3;
        SCOPED_TRACE(c);
        for (const Column& col : columns_of(state, p)) {
          const auto& row = eng::shousa_tbl[c].row[1]; // the second point: Q, QH shown as 0
          const bool q = col.item == eng::item::jkv || col.item == eng::item::jkh;
          const double force = q ? 0.0 : row.items[col.item][presentation == 1 ? 1 : 0];
          const double moment = q ? 0.0 : row.items[col.item + 1][presentation == 1 ? 2 : 0];
          if (!q) {
            EXPECT_TRUE(headed(r, kSymbols, col.symbol, v3(force))) << col.symbol;
            EXPECT_TRUE(headed(r, kSymbols, col.symbol, v3(moment))) << col.symbol;
          }
          EXPECT_TRUE(r.under(col.name, col.symbol)) << col.name;
        }
        // The first point's surcharge columns carry values.
        if (p.surcharge) {
          const auto& first = eng::shousa_tbl[c].row[0];
          EXPECT_TRUE(headed(r, kSymbols, "Q", v3(first.items[eng::item::jkv][presentation])));
        }
      }
    }
  }
}

TEST_F(ResultForms, ChecksReactionsAndBearingStandAtTheirNames) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  columns(1, {false, false, false});
  columns(3, {true, false, false});
  eng::shiji_tbl[3].row_cnt = 2; // two base-reaction rows on the normal page
  // No horizontal force at the seismic page's top point: both checks left out.
  for (int v = 0; v < eng::kPsfVarMax; ++v)
    eng::shousa_tbl[1].chk[0].fs_judge[v][0] = eng::shousa_tbl[1].chk[0].fo_judge[v][0] = 2;
  // The pull-out check made at the seismic page's second point.
  eng::snaka_tbl[1].pt[1].ph_k[0] = 1.0;
  // A negative base reaction on the receding-wave page: its bearing check cancelled, as the
  // writers read it from the pressure.
  eng::shiji_tbl[8].hanryoku[0].p1 = -25.0;
  eng::shiji_tbl[8].hanryoku[0].neg = 1;
  const auto r = qlv_test::render_report(write(0));
  ASSERT_FALSE(r.words.empty());
  const std::vector<std::string> checks = {"滑動", "転倒"};
  // Safety factors under their checks, the required ones in the head.
  EXPECT_TRUE(headed(r, checks, "滑動", v3(g.sf_tbl[0][0])));
  EXPECT_TRUE(headed(r, checks, "転倒", v3(g.sf_tbl[1][1])));
  const auto& chk = eng::shousa_tbl[3].chk[1];
  EXPECT_TRUE(headed(r, checks, "滑動", v3(chk.fs[0][0])));
  EXPECT_TRUE(headed(r, checks, "転倒", v3(chk.fo[0][0])));
  EXPECT_TRUE(headed(r, checks, "滑動", "省略"));
  EXPECT_TRUE(headed(r, checks, "転倒", "省略"));
  EXPECT_FALSE(r.find("※滑動：水平力が作用しないので検討を省略する").empty());
  // The pull-out check at the seismic page's second point: its ratio under the overturning.
  EXPECT_TRUE(headed(r, checks, "転倒", v3(eng::snaka_tbl[1].pt[1].fs[0])));
  // The base reaction of the receding-wave page (one row) and of the normal page (two rows,
  // each under its caption).
  const auto& h8 = eng::shiji_tbl[8].hanryoku[0];
  expect_all(r, {{"P1=", "省略"},
                 {"P2=", "----"},
                 {"b=", "----"},
                 {"偏心量e=", v3(h8.ecc)},
                 {"x=", v3(h8.x)},
                 {"θ=", plat::fmt("%.1f", h8.incl_deg)}});
  const std::vector<std::string> captions = {"〔壁体上の上載荷重を考慮しない場合〕",
                                             "〔壁体上の上載荷重を考慮した場合〕"};
  for (int row = 0; row < 2; ++row) {
    const auto& h = eng::shiji_tbl[3].hanryoku[row];
    SCOPED_TRACE(row);
    expect_all(r, {{"P1=", v3(h.p1)},
                   {"P2=", v3(h.p2)},
                   {"b=", v3(h.load_b)},
                   {"偏心量e=", v3(h.ecc)},
                   {"x=", v3(h.x)},
                   {"θ=", plat::fmt("%.1f", h.incl_deg)}});
    for (double v : {h.p1, h.p2, h.load_b, h.ecc, h.x})
      EXPECT_TRUE(in_block(r, captions, row, v3(v)));
    // Bearing: the sandy layer of section A and the clay below it, rock in section B.
    const auto& sj = eng::shiji_tbl[3];
    expect_all(r, {{"qa=", v3(sj.suna[row][0].qa)},
                   {"b'=", v3(sj.suna[row][0].width)},
                   {"P1'=", v3(sj.suna[row][0].q1)},
                   {"P2'=", v3(sj.suna[row][0].q2)},
                   {"qa=", v3(sj.nendo[row][0].qa)},
                   {"qa=", v3(sj.ganban[row][1].qa)}});
    for (double v : {sj.suna[row][0].qa, sj.nendo[row][0].qa, sj.ganban[row][1].qa})
      EXPECT_TRUE(in_block(r, captions, row, v3(v)));
  }
  // The finite-upper-layer form of the receding-wave page... cancelled there: L1, L2 and qG
  // read as dashes after their names.
  expect_all(r, {{"L1=", "----"}, {"L2=", "----"}, {"qG=", "----"}});
}

// A check value or a base reaction that takes the anchor says so beside the sums it stands by,
// with the anchor's forces: the safety factors of the safety-factor list at the point the anchor
// holds (the partial-factor list's ratios take none), the base reaction in both lists.
TEST_F(ResultForms, ValuesThatTakeTheAnchorNameItsForces) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  columns(1, {false, false, false});
  const int low = g.knt_cnt - 1;
  eng::shousa_row_rec& row = eng::shousa_tbl[1].row[low];
  row.anc_on[0] = 1;
  row.items[eng::item::tv][0] = 7.044, row.items[eng::item::th][0] = 6.081;
  row.items[eng::item::tv_m][0] = 31.698, row.items[eng::item::th_m][0] = 56.352;
  for (int presentation : {0, 1}) {
    SCOPED_TRACE(presentation);
    const auto r = qlv_test::render_report(write(presentation));
    ASSERT_FALSE(r.words.empty());
    // The check values: only the safety factors take the anchor.
    EXPECT_EQ(r.find("※滑動・転倒はアンカー張力を含む値").empty(), presentation == 1);
    // The base reaction, of the characteristic loads in both lists.
    EXPECT_FALSE(r.find("※底面反力はアンカー張力を含む値").empty());
    for (const auto& [label, value] : std::vector<std::pair<const char*, const char*>>{
             {"TV=", "7.044"}, {"TH=", "6.081"}, {"TV・x=", "31.698"}, {"TH・y=", "56.352"}})
      EXPECT_TRUE(r.on_line(label, value)) << label;
    EXPECT_FALSE(r.find("は特性値のΣV,ΣH,ΣMV,ΣMHによる").empty());
  }
}

// The allowable bearing capacity the engine keeps is the partial-factor design value where the
// method multiplies it by a resistance factor: both lists name it so, the safety-factor list too,
// and a capacity divided by a safety factor (the rock's, as given) stays the allowable one.
TEST_F(ResultForms, AQaThatIsTheDesignValueIsNamedSo) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  columns(3, {false, false, false});
  for (int presentation : {0, 1}) {
    SCOPED_TRACE(presentation);
    const auto r = qlv_test::render_report(write(presentation));
    ASSERT_FALSE(r.words.empty());
    const auto& sj = eng::shiji_tbl[3];
    // Section A: sand over clay under the port standard's partial factors; B: rock.
    EXPECT_TRUE(r.on_line("qa=", v3(sj.suna[0][0].qa) + "(kN/m2)設計用値(部分係数法)"));
    EXPECT_TRUE(r.on_line("qa=", v3(sj.nendo[0][0].qa) + "(kN/m2)設計用値(部分係数法)"));
    EXPECT_TRUE(r.on_line("qa=", v3(sj.ganban[0][1].qa) + "(kN/m2)許容支持力"));
  }
}

TEST_F(ResultForms, RoadAndRiverStandardNamesTheLimitOfTheOverturningColumn) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  g.kijun = 3;
  const auto r = qlv_test::render_report(write(0));
  ASSERT_FALSE(r.words.empty());
  const auto& k1 = eng::shousa_tbl[1].chk[1];
  const auto& k3 = eng::shousa_tbl[3].chk[1];
  expect_all(r, {{"B/3=", v3(k1.ecc_allow[0])}, {"B/6=", v3(k3.ecc_allow[0])}});
  // The eccentricity in the overturning column.
  EXPECT_TRUE(headed(r, {"滑動", "転倒"}, "転倒", v3(k1.ecc[0])));
  g.tento_d_sw = 1;
  const auto d = qlv_test::render_report(write(0));
  EXPECT_TRUE(labelled(d, {"B/2=", v3(k3.ecc_allow[0])}));
  EXPECT_TRUE(headed(d, {"滑動", "転倒"}, "転倒", v3(k3.res_x[0])));
}

// ---------------------------------------------------------------------------------------------
// Every field of the table is reached by the variants the tests write, and the writers write no
// field the table lacks.

TEST(ListForms, TheVariantsReachEveryFieldOfTheTableAndNoOther) {
  std::map<std::string, Fields> written;
  auto take = [&](const std::string& cp932) {
    for (const auto& [name, fields] : placements(cp932))
      if (of_this_group(name))
        written[name] = written[name] + fields;
  };
  // The wall composition of every block kind and fill layout: L-shaped blocks of the four
  // shapes, caissons and cellular blocks with one thickness and with one per chamber for one to
  // four and six chambers across, and the other kinds.
  auto wall = [&](const std::function<void(Sizes&)>& blocks) {
    chk_test::reset_tables();
    Sizes next;
    blocks(next);
    plat::LineWriter w;
    eng::chk_blk_forms(w);
    take(w.bytes());
    eng::reset_engine_data();
  };
  for (int kind : {2, 3})
    wall([kind](Sizes& next) {
      int slot = 0;
      for (int per : {0, 1})
        for (int m : {1, 2, 3, 4, 6})
          caisson(slot, slot, kind, m, 2, per, next), ++slot;
    });
  wall([](Sizes& next) {
    for (int shape = 1; shape <= 4; ++shape)
      l_block(shape - 1, shape - 1, shape, next);
    for (int kind : {0, 1, 4, 8}) {
      eng::blk_rec& b = g.blk_tbl[4 + kind];
      b.kind = static_cast<std::int16_t>(kind);
      g.blk_no[4 + kind] = 4 + kind;
      b.nin_vtx_cnt = 5;
      b.nin_vtx_x[4] = next();
      b.shb_idx = -1;
    }
  });
  // The partial-factor list in both forms and each template set, and the anchor list.
  for (int set = 0; set < 3; ++set)
    for (int flag : {0, 1}) {
      chk_test::reset_tables();
      g.case_flags[0] = set == 0 ? 1 : 0;
      g.case_flags[5] = set == 1 ? 1 : 0;
      g.tibulank_cnt = 1;
      g.tibulank.resize(1);
      plat::LineWriter w;
      eng::write_psf_list(w, flag);
      eng::write_tibulank_list(w);
      take(w.bytes());
      eng::reset_engine_data();
    }
  // The result lists: both presentations, every column count, one and two base-reaction rows,
  // the lowest point with and without its own surcharge variant, the finite-upper-layer form,
  // two-layer ground types and one or two sections, and the road and river standard.
  {
    qlv_test::TempDir dir;
    qlv_test::ScopedCwd cwd{dir.path()};
    qlv_test::EngineSeams seams;
    // Pages of cases 3 (H.W.L. normal), 1 (L.W.L. seismic), 8 (receding wave), with the
    // standard, the ground sections and the type of section A, and the case whose first section
    // takes the finite-upper-layer form (the fixture gives it to case 8).
    struct Run {
      PageColumns c3, c1, c8;
      int kijun, jib_cnt, type0, spread_case;
    };
    const Run runs[] = {
        {{false, false, false}, {false, true, false}, {true, false, true}, 1, 2, 2, 8},
        {{true, false, false, 2}, {true, false, false}, {true, true, true}, 3, 1, 4, 8},
        {{true, true, false, 2}, {false, true, false, 2}, {false, false, false}, 3, 2, 3, 1},
        {{true, true, true}, {false, true, true, 2}, {false, true, false}, 3, 1, 5, 8},
        {{false, true, true, 2}, {false, false, false}, {false, false, false}, 1, 2, 1, 8},
        // Sandy ground's design value in the finite-upper-layer form of two rows.
        {{false, false, false}, {false, false, false, 2}, {false, false, false}, 1, 1, 1, 1},
    };
    for (const Run& run : runs) {
      qlv_test::fill_result_fixture();
      g.pdt_no[26] = 26;
      g.kijun = run.kijun;
      g.jib_cnt = run.jib_cnt;
      g.jib_tbl[0].type = run.type0;
      set_page(3, run.c3);
      set_page(1, run.c1);
      set_page(8, run.c8);
      for (int row = 0; row < 2; ++row)
        eng::shiji_tbl[run.spread_case].jib_head[row][0].spread = 1;
      for (int presentation : {0, 1}) {
        eng::write_keka_table_pdt(presentation);
        take(qlv_test::read_text(dir.path() / (presentation == 1 ? "26KEKA.PDT" : "26KEKB.PDT")));
      }
      eng::reset_engine_data();
      eng::reset_result_tables();
    }
  }
  const FormTable table = writer_forms();
  for (const auto& [name, fields] : written) {
    ASSERT_TRUE(table.count(name)) << name << " is placed but not in the table";
    EXPECT_TRUE(
        std::includes(table.at(name).begin(), table.at(name).end(), fields.begin(), fields.end()))
        << name << " written:" << names(fields) << " table:" << names(table.at(name));
  }
  for (const auto& [name, fields] : table)
    EXPECT_EQ(names(written.count(name) ? written.at(name) : Fields{}), names(fields))
        << name << " is not reached in full";
}

// ---------------------------------------------------------------------------------------------
// The samples' own reports, as the engine wrote them.

TEST(ListForms, TheSamplesListsReadWithTheirNames) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  const std::filesystem::path golden = qlv_test::golden_root();
  const auto kekb = qlv_test::render_report(golden / "block_wall/program/26KEKB.PDT");
  ASSERT_FALSE(kekb.words.empty());
  EXPECT_TRUE(headed(kekb, kSymbols, "PH", "89.380"));
  EXPECT_TRUE(headed(kekb, kSymbols, "FW", "-345.824"));
  EXPECT_TRUE(kekb.on_line("ΣV=372.433", "1.928"));
  EXPECT_TRUE(headed(kekb, {"滑動", "転倒"}, "転倒", "1.959"));
  EXPECT_TRUE(labelled(kekb, {"偏心量e=", "1.158"}));
  EXPECT_TRUE(labelled(kekb, {"x=", "0.842"}));
  const auto chk = qlv_test::render_report(golden / "caisson/program/00CHKLST.PDT");
  ASSERT_FALSE(chk.words.empty());
  EXPECT_TRUE(labelled(chk, {"幅", "12.000", "横断方向"}));
  EXPECT_TRUE(labelled(chk, {"底版厚さ", "0.800"}));
  const auto skjkn = qlv_test::render_report(golden / "caisson/program/01SKJKN.PDT");
  ASSERT_FALSE(skjkn.words.empty());
  EXPECT_TRUE(skjkn.on_line("摩擦係数γf", "0.60"));
  for (const auto* r : {&kekb, &chk, &skjkn})
    EXPECT_TRUE(r->find("※帳票様式").empty()) << r->line_of(r->find("※帳票様式").front());
}

// ---------------------------------------------------------------------------------------------
// Where a value stands.

std::string without_blanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ')
      out += c;
  return out;
}

bool same_line(const RenderedWord& a, const RenderedWord& b) {
  return a.page == b.page && std::abs(a.baseline - b.baseline) <= qlv_test::kBaselineTolerancePt;
}

// The words left of w on its line, left to right, joined without blanks.
std::string left_of(const RenderedReport& r, const RenderedWord& w) {
  std::vector<const RenderedWord*> line;
  for (const RenderedWord& u : r.words)
    if (same_line(u, w) && u.x_max <= w.x_min + 0.5)
      line.push_back(&u);
  std::stable_sort(line.begin(), line.end(), [](const RenderedWord* a, const RenderedWord* b) {
    return a->x_min < b->x_min;
  });
  std::string out;
  for (const RenderedWord* u : line)
    out += without_blanks(u->text);
  return out;
}

::testing::AssertionResult labelled(const RenderedReport& r, const Expect& e) {
  const std::string label = without_blanks(e.label), line = without_blanks(e.line);
  const auto found = r.find(e.value);
  for (const RenderedWord& v : found) {
    const std::string left = left_of(r, v);
    if (left.size() >= label.size() &&
        left.compare(left.size() - label.size(), label.size(), label) == 0 &&
        (line.empty() || left.find(line) != std::string::npos))
      return ::testing::AssertionSuccess();
  }
  // A value that fills its field follows its label without a blank: one word.
  for (const RenderedWord& w : r.find(e.label + e.value)) {
    const std::string left = left_of(r, w);
    if (line.empty() || left.find(line) != std::string::npos)
      return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure()
                 << "\"" << e.value << "\" does not follow \"" << e.label << "\"";
  for (const RenderedWord& v : found)
    failure << "\n  page " << v.page + 1 << ": " << r.line_of(v);
  if (found.empty())
    failure << " (the value is nowhere)";
  return failure;
}

::testing::AssertionResult headed(const RenderedReport& r, const std::vector<std::string>& heads,
                                  const std::string& head, const std::string& value) {
  std::vector<RenderedWord> all;
  for (const std::string& h : heads)
    for (const RenderedWord& w : r.find(h))
      all.push_back(w);
  const auto found = r.find(value);
  for (const RenderedWord& v : found) {
    const RenderedWord* nearest = nullptr;
    for (const RenderedWord& h : all)
      if (qlv_test::under_head(h, v) && !same_line(h, v) &&
          (!nearest || h.baseline > nearest->baseline))
        nearest = &h;
    if (nearest && nearest->text == without_blanks(head))
      return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure()
                 << "\"" << value << "\" is not under \"" << head << "\"";
  for (const RenderedWord& v : found)
    failure << "\n  page " << v.page + 1 << ": " << r.line_of(v);
  if (found.empty())
    failure << " (the value is nowhere)";
  return failure;
}

::testing::AssertionResult factor_column(const RenderedReport& r, const std::string& value,
                                         int col) {
  const std::vector<std::string> checks(std::begin(kChecks), std::end(kChecks));
  const std::string check = kChecks[(col - 1) % 4];
  if (!headed(r, checks, check, value))
    return headed(r, checks, check, value);
  // The group of the head: how many heads of its name stand left of it on its line.
  for (const RenderedWord& v : r.find(value)) {
    for (const RenderedWord& h : r.find(check)) {
      if (!qlv_test::under_head(h, v))
        continue;
      int left = 0;
      for (const RenderedWord& o : r.find(check))
        if (same_line(o, h) && o.x_max <= h.x_min)
          ++left;
      if (left == (col - 1) / 4)
        return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure()
         << "\"" << value << "\" is not in the " << kStates[(col - 1) / 4] << " group";
}

} // namespace

namespace {

::testing::AssertionResult in_block(const RenderedReport& r,
                                    const std::vector<std::string>& captions, int block,
                                    const std::string& value) {
  for (const RenderedWord& v : r.find(value)) {
    // The captions of the nearest line above on the page.
    std::vector<RenderedWord> above;
    for (const std::string& c : captions)
      for (const RenderedWord& w : r.find(c))
        if (w.page == v.page && w.y_max <= v.y_min + 0.5)
          above.push_back(w);
    double nearest = -1;
    for (const RenderedWord& w : above)
      nearest = std::max(nearest, w.baseline);
    std::vector<RenderedWord> line;
    for (const RenderedWord& w : above)
      if (std::abs(w.baseline - nearest) <= qlv_test::kBaselineTolerancePt)
        line.push_back(w);
    std::sort(line.begin(), line.end(),
              [](const RenderedWord& a, const RenderedWord& b) { return a.x_min < b.x_min; });
    if (line.size() != captions.size())
      continue;
    const bool after = v.x_min >= line[block].x_min - 0.5;
    const bool before =
        block + 1 >= static_cast<int>(line.size()) || v.x_max <= line[block + 1].x_min + 0.5;
    if (line[block].text == without_blanks(captions[block]) && after && before)
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "\"" << value << "\" is not in the block of \"" << captions[block] << "\"";
}

} // namespace
