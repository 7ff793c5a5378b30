/*
 * Turns fixtures held in memory into the lines of the calculation's input files and writes such
 * lines to disk. The order of the lines is not kept here: a layout walk names one field after
 * another with its indices, and a binding class answers with the text of the matching fixture
 * value. A field for which a binding has no value ends in a logic_error instead of a wrong line.
 * The same walk over a wall-block fixture also tells on which line a field stands, so tests can
 * find a line without counting.
 */
#include "tests/engine/support/cal_fixtures.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "layouts/blk_layout.h"
#include "layouts/dap_layout.h"
#include "layouts/knt_layout.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/support/layout_places.h"
#include "tests/support/layout_writer.h"

namespace qlv_test {
namespace {

// The item overloads are chosen by the declared type of the fixture member, so changing a member
// from float to double also changes the way its text is made.
std::string item(double v) {
  return plat::shortest_double(v);
}
std::string item(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v); // shortest text that reads back as v
  // to_chars writes no terminating zero, so the string is built from the start of the buffer and
  // the returned end.
  return std::string(buf, r.ptr);
}
// A size_t converts equally well to each of these overloads and the call would be ambiguous, so
// container sizes are cast to int before they come here.
std::string item(int v) {
  return std::to_string(v);
}
std::string item(std::int16_t v) {
  return std::to_string(v);
}

// Lengths of the blank runs that stand for an empty name: 16 for a block, 24 for a layer.
constexpr int kBlkBlanks = 16;
constexpr int kLyrBlanks = 24;

// Kinds 2 and 3 share the ksn_ members of a slot.
bool is_ksn(int kind) {
  return kind == 2 || kind == 3;
}

} // namespace

// Every line, the last one included, ends with CR LF. A failed write throws, so a test cannot go
// on with a file that was not written.
void write_cal(const std::filesystem::path& dir, const std::string& name, const CalText& lines) {
  std::string bytes;
  for (const std::string& l : lines)
    bytes += l + "\r\n";
  if (!plat::write_file_bytes(dir / name, bytes))
    throw std::runtime_error("cannot write " + (dir / name).string());
}

// Replaces the leading values of a comma-separated line and keeps the rest: "1,2,3" with "9,8"
// gives "9,8,3".
std::string with_first_values(const std::string& line, const std::string& first) {
  auto split = [](const std::string& s) {
    std::vector<std::string> out;
    // Cuts at every comma, quoted or not, and keeps empty pieces: "a,,b" gives three values. A
    // text without a comma gives one value, so the result is never empty.
    for (size_t at = 0;;) {
      const size_t comma = s.find(',', at);
      out.push_back(s.substr(at, comma == std::string::npos ? comma : comma - at));
      if (comma == std::string::npos)
        return out;
      at = comma + 1;
    }
  };
  std::vector<std::string> values = split(line);
  const std::vector<std::string> given = split(first);
  // Extra values would otherwise be dropped without notice by the loop below, which runs over the
  // values of the line.
  if (given.size() > values.size())
    throw std::runtime_error("more values than the line holds: " + first);
  std::string out;
  for (size_t k = 0; k < values.size(); ++k)
    out += (k ? "," : "") + (k < given.size() ? given[k] : values[k]);
  return out;
}

// All members start at zero except two. Kind -1 matches none of the block kinds, so the slot is
// written from the nin_ members, and nin_psf is therefore the one that needs its -1.
eng::blk_rec empty_blk_slot() {
  eng::blk_rec b{};
  b.kind = -1;
  b.nin_psf = -1;
  return b;
}

// All kBlkMax slots exist from the start, so a test fills a slot by its index instead of appending
// one.
BlkFixture::BlkFixture() : head{0, 0}, slots(eng::kBlkMax, empty_blk_slot()), blk_no{} {}

// Walks the layout over the lines the fixture gives now, so look the place up again after changing
// the fixture. The place counts from 1, with 0 for a field that was not met; the result counts
// from 0.
int blk_line_of(const BlkFixture& f, lay::BlkField id, const lay::Ix& ix) {
  LayoutPlaces<lay::BlkField> places(f.lines());
  lay::walk_blk(places);
  const int line = places.line_of(id, ix);
  if (line == 0)
    throw std::runtime_error(std::string("no line of ") + lay::field(id).name);
  return line - 1;
}

// A slot number of kBlkMax or more has no record of its own and gives the line of blk_no instead.
int blk_record_line(const BlkFixture& f, int slot) {
  return slot < eng::kBlkMax ? blk_line_of(f, lay::BlkField::kind, {slot})
                             : blk_line_of(f, lay::BlkField::blk_no);
}

namespace {

// Where each field of the wall-block file is in the fixture. The head lines every kind shares
// are in the part of the slot's kind; an empty slot's in the polygon part.
class BlkBinding {
public:
  // Keeps a reference, so the fixture must outlive the binding; lines() uses the binding within
  // one call.
  explicit BlkBinding(const BlkFixture& f) : f_(f) {}

  // The meaning of the indices depends on the field: x[0] is a slot, a shape or an entry of
  // blk_no, x[1] an element within it, and x[2] a column where there is one.
  std::string item(lay::BlkField id, const lay::Ix& x) const {
    using F = lay::BlkField;
    // Looked up before the switch for every field, so x[0] must be a valid slot index even where
    // it counts shapes; at() throws otherwise.
    const eng::blk_rec& b = f_.slots.at(static_cast<std::size_t>(x[0]));
    const int j = x[1];
    const bool ksn = is_ksn(b.kind), sho = b.kind == 4, lbk = b.kind == 5, shb = b.kind == 8;
    // A value of the head part of the slot's kind.
    auto head = [&](auto nin_v, auto ksn_v, auto sho_v, auto lbk_v, auto shb_v) {
      // Each branch formats its value itself. Choosing among the raw values first would convert
      // them to a common type, and an int beside a float would be written by the float overload.
      // Any kind not named here, -1 included, takes the nin_ value.
      return ksn   ? qlv_test::item(ksn_v)
             : sho ? qlv_test::item(sho_v)
             : lbk ? qlv_test::item(lbk_v)
             : shb ? qlv_test::item(shb_v)
                   : qlv_test::item(nin_v);
    };
    switch (id) {
    case F::constant:
      return qlv_test::item(f_.head[0]);
    case F::file_head:
      return qlv_test::item(f_.head[1]);
    case F::kind:
      return qlv_test::item(b.kind);
    case F::zero:
      // The ksn_ and lbk_ parts supply no value for this line, so a fixed 0 is written for kinds
      // 2, 3 and 5.
      return head(b.nin_zero, 0, b.sho_zero, 0, b.shb_zero);
    case F::footing:
      // The file holds a code for the footing, not the stored value, so it goes through
      // footing_code.
      return qlv_test::item(eng::footing_code(b.ksn_footing));
    case F::lbk_shape:
      return qlv_test::item(b.lbk_shape);
    case F::psf:
      return head(b.nin_psf, b.ksn_psf, b.sho_psf, b.lbk_psf, b.shb_psf);
    case F::x:
      return head(b.nin_x, b.ksn_x, b.sho_x, b.lbk_x, b.shb_x);
    case F::y:
      return head(b.nin_y, b.ksn_y, b.sho_y, b.lbk_y, b.shb_y);
    case F::extra:
      // Kind 4 puts sho_v on this line, where the other kinds put their second y value.
      return head(b.nin_y2, b.ksn_y2, b.sho_v, b.lbk_y2, b.shb_y2);
    case F::gamma:
      // All five arguments are read before one is chosen, so j must be within the gamma array of
      // every part, not just that of the slot's kind.
      return head(b.nin_gamma[j], b.ksn_gamma[j], b.sho_gamma[j], b.lbk_gamma[j], b.shb_gamma[j]);
    case F::label_x:
      return head(b.nin_label_x, b.ksn_label_x, b.sho_label_x, b.lbk_label_x, b.shb_label_x);
    case F::label_y:
      return head(b.nin_label_y, b.ksn_label_y, b.sho_label_y, b.lbk_label_y, b.shb_label_y);
    case F::centroid_x:
      return head(b.nin_gx, b.ksn_gx, b.sho_gx, b.lbk_gx, b.shb_gx);
    case F::centroid_y:
      return head(b.nin_gy, b.ksn_gy, b.sho_gy, b.lbk_gy, b.shb_gy);
    case F::name:
    case F::ksn_lyr_name:
    case F::lbk_lyr_name:
    case F::shape_name:
    case F::shape_text:
      // Leaves the switch for the throw at the end: these fields are answered by text(), and
      // asking for them here is an error.
      break; // text lines
    case F::nin_vtx_cnt:
      return qlv_test::item(b.nin_vtx_cnt);
    case F::nin_spare2:
      return qlv_test::item(b.nin_vtx_cnt2);
    case F::nin_vtx_x:
      return qlv_test::item(b.nin_vtx_x[j]);
    case F::nin_vtx_y:
      return qlv_test::item(b.nin_vtx_y[j]);
    case F::nin_tail:
      return qlv_test::item(b.nin_tail[j]);
    case F::ksn_cell_cnt_x:
      return qlv_test::item(b.ksn_cell_cnt_x);
    case F::ksn_cell_cnt_y:
      return qlv_test::item(b.ksn_cell_cnt_y);
    // The distance from the first field of the group is the array index, so these enumerators must
    // stay adjacent and in the order of the array. With the enum in the order of these labels,
    // ksn_foot_h reads ksn_h[2]. The ksn_b, ksn_l, ksn_haunch, lbk_dim and shb_v groups below rely
    // on the same rule.
    case F::ksn_h:
    case F::ksn_bottom:
    case F::ksn_foot_h:
    case F::ksn_inner_h:
      return qlv_test::item(b.ksn_h[static_cast<int>(id) - static_cast<int>(F::ksn_h)]);
    case F::ksn_b:
    case F::ksn_foot_l:
    case F::ksn_side_x:
    case F::ksn_part_x:
      return qlv_test::item(b.ksn_b[static_cast<int>(id) - static_cast<int>(F::ksn_b)]);
    case F::ksn_l:
    case F::ksn_side_y:
    case F::ksn_part_y:
    case F::ksn_m_len:
      return qlv_test::item(b.ksn_l[static_cast<int>(id) - static_cast<int>(F::ksn_l)]);
    case F::ksn_haunch:
    case F::ksn_haunch_b:
    case F::ksn_foot_haunch:
    case F::ksn_spare2:
      return qlv_test::item(b.ksn_haunch[static_cast<int>(id) - static_cast<int>(F::ksn_haunch)]);
    case F::ksn_cell_x:
      return qlv_test::item(b.ksn_cell_x[j]);
    case F::ksn_cell_y:
      return qlv_test::item(b.ksn_cell_y[j]);
    case F::ksn_lyr_cnt:
      return qlv_test::item(b.ksn_lyr_cnt);
    case F::ksn_lyr_t_chamber0:
      // Column 0 is fixed here; the separate field ksn_lyr_t takes its column from x[2].
      return qlv_test::item(b.ksn_lyr_t[j][0]);
    case F::ksn_lyr_gamma_sat:
      return qlv_test::item(b.ksn_lyr_gamma_sat[j]);
    case F::ksn_lyr_gamma_wet:
      return qlv_test::item(b.ksn_lyr_gamma_wet[j]);
    case F::ksn_lyr_gamma_sub:
      return qlv_test::item(b.ksn_lyr_gamma_sub[j]);
    case F::ksn_vtx_cnt:
      return qlv_test::item(b.ksn_vtx_cnt);
    case F::ksn_vtx_x:
      return qlv_test::item(b.ksn_vtx_x[j]);
    case F::ksn_vtx_y:
      return qlv_test::item(b.ksn_vtx_y[j]);
    case F::ksn_draw_cnt:
      // The count on this line comes from ksn_vtx_end, not from ksn_vtx_cnt, so a test that adds
      // vertices may have to set both.
      return qlv_test::item(b.ksn_vtx_end);
    case F::sho_w:
      return qlv_test::item(b.sho_w);
    case F::sho_b:
      return qlv_test::item(b.sho_b);
    case F::sho_h:
      return qlv_test::item(b.sho_h);
    case F::sho_l:
      return qlv_test::item(b.sho_l);
    case F::sho_vtx_x:
      return qlv_test::item(b.sho_vtx_x[j]);
    case F::sho_vtx_y:
      return qlv_test::item(b.sho_vtx_y[j]);
    case F::sho_slope:
      return qlv_test::item(b.sho_vtx_extra);
    case F::sho_filler:
      return qlv_test::item(b.sho_fill[j]);
    case F::sho_tail:
      return qlv_test::item(b.sho_fill_i[j]);
    case F::lbk_butt_cnt:
      return qlv_test::item(b.lbk_i1);
    case F::lbk_spare2:
      return qlv_test::item(b.lbk_i2);
    case F::lbk_dim_h:
    case F::lbk_dim_l:
    case F::lbk_dim_b:
    case F::lbk_dim_s:
      // The field picks the row of lbk_dim and j the column.
      return qlv_test::item(b.lbk_dim[static_cast<int>(id) - static_cast<int>(F::lbk_dim_h)][j]);
    case F::lbk_spare3:
      // This field and lbk_butt are rows 0 and 1 of one array.
      return qlv_test::item(b.lbk_dim8[0][j]);
    case F::lbk_butt:
      return qlv_test::item(b.lbk_dim8[1][j]);
    case F::lbk_lyr_cnt:
      return qlv_test::item(b.lbk_lyr_cnt);
    case F::lbk_lyr_t:
      return qlv_test::item(b.lbk_lyr_t[j]);
    case F::lbk_lyr_gamma_sat:
      return qlv_test::item(b.lbk_lyr_gamma_sat[j]);
    case F::lbk_lyr_gamma_wet:
      return qlv_test::item(b.lbk_lyr_gamma_wet[j]);
    case F::lbk_lyr_gamma_sub:
      return qlv_test::item(b.lbk_lyr_gamma_sub[j]);
    case F::lbk_vtx_cnt:
      return qlv_test::item(b.lbk_vtx_cnt);
    case F::lbk_vtx_x:
      return qlv_test::item(b.lbk_vtx_x[j]);
    case F::lbk_vtx_y:
      return qlv_test::item(b.lbk_vtx_y[j]);
    case F::lbk_line_cnt:
      return qlv_test::item(b.lbk_vtx_end);
    case F::shb_w:
    case F::shb_b:
    case F::shb_h:
    case F::shb_l:
      return qlv_test::item(b.shb_v[static_cast<int>(id) - static_cast<int>(F::shb_w)]);
    case F::shb_vtx_x:
      return qlv_test::item(b.shb_vtx_x[j]);
    case F::shb_vtx_y:
      return qlv_test::item(b.shb_vtx_y[j]);
    case F::shb_slope:
      return qlv_test::item(b.shb_vtx_extra);
    case F::shb_idx:
      return qlv_test::item(b.shb_idx);
    case F::shb_mirror:
      return qlv_test::item(b.shb_mirror);
    case F::shb_filler:
      return qlv_test::item(b.shb_fill[j]);
    case F::shb_tail:
      return qlv_test::item(b.shb_fill_i[j]);
    case F::blk_no:
      // Here x[0] counts the entries of blk_no, not the slots.
      return qlv_test::item(f_.blk_no[x[0]]);
    case F::shb_cnt:
      // The counts of shapes, points, outline corners and segments are taken from the containers,
      // so they always agree with the entries a test has added.
      return qlv_test::item(static_cast<int>(f_.shapes.size()));
    case F::shape_b:
      return qlv_test::item(shape(x).b);
    case F::shape_h:
      return qlv_test::item(shape(x).h);
    case F::shape_l:
      return qlv_test::item(shape(x).l);
    case F::shape_v:
      return qlv_test::item(shape(x).v);
    case F::shape_gx:
      return qlv_test::item(shape(x).gx);
    case F::shape_gy:
      return qlv_test::item(shape(x).gy);
    case F::shape_pt_cnt:
      return qlv_test::item(static_cast<int>(shape(x).pts.size()));
    case F::shape_pt_a:
      return qlv_test::item(point(x).a);
    case F::shape_pt_b:
      return qlv_test::item(point(x).b);
    case F::shape_pt_c:
      return qlv_test::item(point(x).c);
    case F::shape_pt_d:
      return qlv_test::item(point(x).d);
    case F::shape_ol_cnt:
      return qlv_test::item(static_cast<int>(shape(x).outline.size()));
    case F::shape_ol_x:
      // Outline corners count from 1 in the layout, as segments do, while the points of a shape
      // count from 0. An index of 0 would become a huge size_t here, and at() would throw.
      return qlv_test::item(shape(x).outline.at(static_cast<std::size_t>(j - 1)).x);
    case F::shape_ol_y:
      return qlv_test::item(shape(x).outline.at(static_cast<std::size_t>(j - 1)).y);
    case F::shape_seg_cnt:
      return qlv_test::item(static_cast<int>(shape(x).segs.size()));
    case F::shape_seg_from:
      return qlv_test::item(segment(x).from);
    case F::shape_seg_to:
      return qlv_test::item(segment(x).to);
    case F::shape_seg_line:
      return qlv_test::item(segment(x).line);
    case F::shape_appendix:
      return qlv_test::item(shape(x).appendix);
    case F::ksn_lyr_psf:
      return qlv_test::item(b.ksn_lyr_psf[j]);
    case F::lbk_lyr_psf:
      return qlv_test::item(b.lbk_lyr_psf[j]);
    case F::no_fill_psf:
    case F::no_lyr_out:
      // The fixture has no member for these two lines; they are a constant 0.
      return "0";
    case F::ksn_lyr_out:
      return qlv_test::item(b.ksn_lyr_out[j]);
    case F::ksn_lyr_t:
      return qlv_test::item(b.ksn_lyr_t[j][x[2]]);
    case F::ksn_lyr_per_cell:
      return qlv_test::item(b.ksn_lyr_per_cell);
    case F::nin_w_len:
      return qlv_test::item(b.nin_w_len);
    case F::nin_m_len:
      return qlv_test::item(b.nin_m_len);
    case F::ksn_side_opt:
      return qlv_test::item(b.ksn_side_opt);
    case F::ksn_slit_sw:
      return qlv_test::item(b.ksn_slit[j].sw);
    case F::ksn_slit_dist:
      // One array holds the measures of a slit: the distance at 0, the height at 1 and the widths
      // from 2 on, so x[2] = 1 reads val[3].
      return qlv_test::item(b.ksn_slit[j].val[0]);
    case F::ksn_slit_height:
      return qlv_test::item(b.ksn_slit[j].val[1]);
    case F::ksn_slit_width:
      return qlv_test::item(b.ksn_slit[j].val[2 + x[2]]);
    case F::ksn_hachi_on:
      return qlv_test::item(b.ksn_hachi_on);
    case F::ksn_hachi:
      return qlv_test::item(b.ksn_hachi[j]);
    case F::ksn_pitch_cnt:
      return qlv_test::item(b.ksn_pitch_cnt);
    case F::ksn_pitch:
      return qlv_test::item(b.ksn_pitch[j]);
    case F::ksn_hachi_drop:
      return qlv_test::item(b.ksn_hachi_drop);
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new field; at run time such a field ends here.
    throw std::logic_error(std::string("no item of the fixture for ") + lay::field(id).name);
  }

  std::string text(lay::BlkField id, const lay::Ix& x) const {
    using F = lay::BlkField;
    const eng::blk_rec& b = f_.slots.at(static_cast<std::size_t>(x[0]));
    const int j = x[1];
    // A name; an empty one is its run of blanks.
    auto name = [](const char* text, int blanks) {
      // A name is never written as an empty line: an empty block name becomes 16 blanks and an
      // empty layer name 24.
      return *text ? std::string(text) : std::string(static_cast<std::size_t>(blanks), ' ');
    };
    switch (id) {
    case F::name:
      // Picks the part by kind just as head does in item(); a new kind has to be added in both
      // places.
      return name(is_ksn(b.kind) ? b.ksn_name
                  : b.kind == 4  ? b.sho_name
                  : b.kind == 5  ? b.lbk_name
                  : b.kind == 8  ? b.shb_name
                                 : b.nin_name,
                  kBlkBlanks);
    case F::ksn_lyr_name:
      return name(b.ksn_lyr_name[j], kLyrBlanks);
    case F::lbk_lyr_name:
      return name(b.lbk_lyr_name[j], kLyrBlanks);
    case F::shape_name:
      // Texts of a shape are written as they are, without the blanks that replace an empty block
      // or layer name.
      return shape(x).name;
    case F::shape_text:
      return shape(x).text;
    default:
      break;
    }
    throw std::logic_error(std::string("no text line of the fixture for ") + lay::field(id).name);
  }

private:
  const ShapeFixture& shape(const lay::Ix& x) const {
    return f_.shapes.at(static_cast<std::size_t>(x[0]));
  }
  const ShapeFixture::Pt& point(const lay::Ix& x) const {
    // Points count from 0, unlike the segments below.
    return shape(x).pts.at(static_cast<std::size_t>(x[1]));
  }
  const ShapeFixture::Seg& segment(const lay::Ix& x) const { // segments from 1
    return shape(x).segs.at(static_cast<std::size_t>(x[1] - 1));
  }

  const BlkFixture& f_;
};

} // namespace

CalText BlkFixture::lines() const {
  BlkBinding b(*this);
  // The lambda is generic because the type of the visitor is chosen by write_by_layout; the walk
  // decides which fields are asked for and in which order.
  return write_by_layout<lay::BlkField>(b, [](auto& v) { lay::walk_blk(v); });
}

// Fills all kLayMax entries whatever the counts say, so a test that raises a count finds usable
// values there.
KntPointFixture::KntPointFixture() {
  for (int k = 0; k < eng::kLayMax; ++k) {
    ap_x[k] = ap_y[k] = 9999;
    lyr_phi[k] = 40;
    lyr_delta[k][0] = lyr_delta[k][1] = 15;
    // The three gamma columns differ, so mixing them up changes the file; the two delta columns
    // are equal and would not show it.
    lyr_gamma[k][0] = 18;
    lyr_gamma[k][1] = 10;
    lyr_gamma[k][2] = 20;
  }
}

namespace {

// Where each field of the study-point file is in the fixture.
class KntBinding {
public:
  explicit KntBinding(const KntFixture& f) : f_(f) {}

  // x[0] picks the study point, x[1] the entry within it and x[2] the column of the delta and
  // gamma tables.
  std::string item(lay::KntField id, const lay::Ix& x) const {
    using F = lay::KntField;
    const KntPointFixture& p = f_.points[x[0]];
    const int j = x[1];
    switch (id) {
    case F::no:
      return qlv_test::item(p.no);
    case F::x:
      return qlv_test::item(p.x);
    case F::y:
      return qlv_test::item(p.y);
    case F::mu:
      return qlv_test::item(p.mu);
    case F::rel_blk_cnt:
      return qlv_test::item(p.rel_blk_cnt);
    case F::rel_blk:
      return qlv_test::item(p.rel_blk[j]);
    case F::ap_cnt:
      return qlv_test::item(p.ap_cnt);
    case F::ap_x:
      return qlv_test::item(p.ap_x[j]);
    case F::ap_y:
      return qlv_test::item(p.ap_y[j]);
    case F::spare:
      return qlv_test::item(p.spare);
    case F::lyr_phi:
      return qlv_test::item(p.lyr_phi[j]);
    case F::lyr_delta:
      return qlv_test::item(p.lyr_delta[j][x[2]]);
    case F::lyr_gamma:
      return qlv_test::item(p.lyr_gamma[j][x[2]]);
    case F::incl:
      return qlv_test::item(p.incl);
    case F::pp_mode:
      // This switch and the next two belong to the whole file and are read from the file fixture,
      // not from the point.
      return qlv_test::item(f_.pp_mode);
    case F::pp_shiji_sw:
      return qlv_test::item(f_.pp_shiji_sw);
    case F::pp_fp_conv:
      return qlv_test::item(f_.pp_fp_conv);
    case F::pp_val:
      return qlv_test::item(p.pp_val[j]);
    case F::pp_val_mr:
      return qlv_test::item(p.pp_val_mr[j]);
    case F::pp_sw:
      return qlv_test::item(p.pp.sw);
    case F::pp_top_lv:
      return qlv_test::item(p.pp.top_lv);
    case F::pp_base_w:
      return qlv_test::item(p.pp.base_w);
    case F::pp_top_w:
      return qlv_test::item(p.pp.top_w);
    case F::pp_gamma:
      return qlv_test::item(p.pp.gamma);
    case F::pp_gamma_w:
      return qlv_test::item(p.pp.gamma_w);
    case F::pp_phi:
      return qlv_test::item(p.pp.phi);
    case F::pp_delta:
      return qlv_test::item(p.pp.delta);
    case F::pp_kd:
      return qlv_test::item(p.pp.kd);
    case F::pp_spare1:
      return qlv_test::item(p.pp.spare1);
    case F::pp_spare2:
      return qlv_test::item(p.pp.spare2);
    case F::pp_spare3:
      return qlv_test::item(p.pp.spare3);
    case F::lyr_liq:
      return qlv_test::item(p.lyr_liq[j]);
    }
    // Reached when the layout gains a field that the switch does not name.
    throw std::logic_error("a study-point field without its place in the fixture");
  }
  std::string text(lay::KntField, const lay::Ix&) const {
    throw std::logic_error("the study-point file has no text line");
  }

private:
  const KntFixture& f_;
};

// Where each field of the earth-pressure file is in the fixture. The tables are written in the
// fixture's order; a table's lines follow its case-number line, asked first.
class DapBinding {
public:
  explicit DapBinding(const DapFixture& f) : f_(f) {}

  // Not const, unlike item() of the other bindings, because a case number changes the table that
  // later fields are read from.
  std::string item(lay::DapField id, const lay::Ix& x) {
    using F = lay::DapField;
    switch (id) {
    case F::none:
      return "0";
    case F::tables:
      return qlv_test::item(static_cast<int>(f_.tables.size()));
    case F::case_no:
      // Remembers the table for the fields that follow, which do not look at x[0] again. The
      // pointer goes into the fixture's own list, so that list must not change during the walk.
      table_ = &f_.tables.at(static_cast<std::size_t>(x[0]));
      return qlv_test::item(table_->case_no);
    case F::points:
      return qlv_test::item(static_cast<int>(table_->points.size()));
    case F::intervals:
      // The number written is one more than the intervals held: three intervals give 4, and a
      // point without intervals gives 1.
      return qlv_test::item(static_cast<int>(point(x).intervals.size()) + 1);
    case F::v:
      return qlv_test::item(point(x).v);
    case F::h:
      return qlv_test::item(point(x).h);
    case F::mv:
      return qlv_test::item(point(x).mv);
    case F::mh:
      return qlv_test::item(point(x).mh);
    case F::lv_upper:
      return qlv_test::item(interval(x).lv_top);
    case F::lv_lower:
      return qlv_test::item(interval(x).lv_bot);
    case F::pa_upper:
      return qlv_test::item(interval(x).pa_top);
    case F::pa_lower:
      return qlv_test::item(interval(x).pa_bot);
    case F::old_case_no:
    case F::keyword:
      // Asking for either field ends in the throw below.
      break; // lines of files older than the writers write
    }
    throw std::logic_error("an earth-pressure field the fixture does not write");
  }
  std::string text(lay::DapField, const lay::Ix&) const {
    throw std::logic_error("the earth-pressure file of this release has no text line");
  }

private:
  // Needs table_ to be set, so a case number must have been asked for before any point; x[1] is
  // the point within that table.
  const DapPointFixture& point(const lay::Ix& x) const {
    return table_->points.at(static_cast<std::size_t>(x[1]));
  }
  const DapInterval& interval(const lay::Ix& x) const {
    return point(x).intervals.at(static_cast<std::size_t>(x[2]));
  }

  const DapFixture& f_;
  // Null until the first case number is asked for.
  const DapTableFixture* table_ = nullptr;
};

} // namespace

CalText KntFixture::lines() const {
  KntBinding b(*this);
  return write_by_layout<lay::KntField>(b, [](auto& v) { lay::walk_knt(v); });
}

CalText DapFixture::lines() const {
  DapBinding b(*this);
  // The walk also gets the fixture's doatsu_input, so that value has to be set before lines() is
  // called.
  return write_by_layout<lay::DapField>(b, [this](auto& v) { lay::walk_dap(v, doatsu_input); });
}

} // namespace qlv_test
