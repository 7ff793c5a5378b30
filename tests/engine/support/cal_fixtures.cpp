#include "tests/engine/support/cal_fixtures.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "layouts/dap_layout.h"
#include "layouts/knt_layout.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/support/layout_places.h"
#include "tests/support/layout_writer.h"

namespace qlv_test {
namespace {

std::string item(double v) {
  return plat::shortest_double(v);
}
std::string item(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v); // shortest text that reads back as v
  return std::string(buf, r.ptr);
}
std::string item(int v) {
  return std::to_string(v);
}
std::string item(std::int16_t v) {
  return std::to_string(v);
}

// Items of one line joined by commas.
class Line {
public:
  template <class T>
  requires std::is_arithmetic_v<T> Line& operator<<(T v) {
    if (!s_.empty())
      s_ += ',';
    s_ += item(v);
    return *this;
  }
  template <class T, std::size_t N> Line& operator<<(const T (&a)[N]) {
    for (const T& v : a)
      *this << v;
    return *this;
  }
  std::string str() const { return s_; }

private:
  std::string s_;
};

class Out {
public:
  template <class... T> void items(const T&... v) {
    Line l;
    (l << ... << v);
    lines.push_back(l.str());
  }
  // An array over lines of per_line items, the last line the rest.
  template <class T, std::size_t N> void rows(const T (&a)[N], std::size_t per_line) {
    for (std::size_t first = 0; first < N; first += per_line) {
      Line l;
      for (std::size_t i = first; i < N && i < first + per_line; ++i)
        l << a[i];
      lines.push_back(l.str());
    }
  }
  // A name line; an empty name is its run of blanks.
  void name(const char* text, int blanks) {
    lines.push_back(*text ? std::string(text) : std::string(blanks, ' '));
  }
  void zeros(int per_line, int n) {
    for (int i = 0; i < n; ++i) {
      Line l;
      for (int k = 0; k < per_line; ++k)
        l << 0;
      lines.push_back(l.str());
    }
  }
  CalText lines;
};

constexpr int kBlkBlanks = 16;
constexpr int kLyrBlanks = 24;

bool is_ksn(int kind) {
  return kind == 2 || kind == 3;
}
bool is_nin(int kind) {
  return kind == 0 || kind == 1;
}

void write_nin(Out& o, const eng::blk_rec& b) {
  o.items(b.kind);
  o.items(b.nin_zero);
  o.items(b.nin_psf);
  o.name(b.nin_name, kBlkBlanks);
  o.items(b.nin_x);
  o.items(b.nin_y);
  o.items(b.nin_y2);
  o.items(b.nin_gamma);
  o.items(b.nin_label_x, b.nin_label_y);
  o.items(b.nin_gx, b.nin_gy);
  o.items(b.nin_vtx_cnt);
  o.items(b.nin_vtx_cnt2);
  o.rows(b.nin_vtx_x, 10);
  o.rows(b.nin_vtx_y, 10);
  o.items(b.nin_tail);
}

void write_ksn(Out& o, const eng::blk_rec& b) {
  o.items(b.kind);
  o.items(eng::footing_code(b.ksn_footing));
  o.items(b.ksn_psf);
  o.name(b.ksn_name, kBlkBlanks);
  o.items(b.ksn_x);
  o.items(b.ksn_y);
  o.items(b.ksn_y2);
  o.items(b.ksn_gamma);
  o.items(b.ksn_label_x, b.ksn_label_y);
  o.items(b.ksn_gx, b.ksn_gy);
  o.items(b.ksn_cell_cnt_x);
  o.items(b.ksn_cell_cnt_y);
  o.items(b.ksn_h);
  o.items(b.ksn_b);
  o.items(b.ksn_l);
  o.items(b.ksn_haunch);
  o.items(b.ksn_cell_x);
  o.items(b.ksn_cell_y);
  o.items(b.ksn_lyr_cnt);
  for (const auto& n : b.ksn_lyr_name)
    o.name(n, kLyrBlanks);
  Line chamber0; // chamber 0 of layers 0..7
  for (const auto& row : b.ksn_lyr_t)
    chamber0 << row[0];
  o.lines.push_back(chamber0.str());
  o.items(b.ksn_lyr_gamma_sat);
  o.items(b.ksn_lyr_gamma_wet);
  o.items(b.ksn_lyr_gamma_sub);
  o.items(b.ksn_vtx_cnt);
  o.rows(b.ksn_vtx_x, 10);
  o.rows(b.ksn_vtx_y, 10);
  o.items(b.ksn_vtx_end);
}

void write_sho(Out& o, const eng::blk_rec& b) {
  o.items(b.kind);
  o.items(b.sho_zero);
  o.items(b.sho_psf);
  o.name(b.sho_name, kBlkBlanks);
  o.items(b.sho_x);
  o.items(b.sho_y);
  o.items(b.sho_v);
  o.items(b.sho_gamma);
  o.items(b.sho_label_x, b.sho_label_y);
  o.items(b.sho_gx, b.sho_gy);
  o.items(b.sho_w);
  o.items(b.sho_b);
  o.items(b.sho_h);
  o.items(b.sho_l);
  o.items(b.sho_vtx_x);
  o.items(b.sho_vtx_y);
  o.items(b.sho_vtx_extra);
  o.rows(b.sho_fill, 10); // 22 lines of ten, one of three
  o.items(b.sho_fill_i);
}

void write_lbk(Out& o, const eng::blk_rec& b) {
  o.items(b.kind);
  o.items(b.lbk_shape);
  o.items(b.lbk_psf);
  o.name(b.lbk_name, kBlkBlanks);
  o.items(b.lbk_x);
  o.items(b.lbk_y);
  o.items(b.lbk_y2);
  o.items(b.lbk_gamma);
  o.items(b.lbk_label_x, b.lbk_label_y);
  o.items(b.lbk_gx, b.lbk_gy);
  o.items(b.lbk_i1);
  o.items(b.lbk_i2);
  for (const auto& row : b.lbk_dim) // H, L, B, S
    o.items(row);
  for (const auto& row : b.lbk_dim8) // spare, counterforts
    o.items(row);
  o.items(b.lbk_lyr_cnt);
  for (const auto& n : b.lbk_lyr_name)
    o.name(n, kLyrBlanks);
  o.items(b.lbk_lyr_t);
  o.items(b.lbk_lyr_gamma_sat);
  o.items(b.lbk_lyr_gamma_wet);
  o.items(b.lbk_lyr_gamma_sub);
  o.items(b.lbk_vtx_cnt);
  o.rows(b.lbk_vtx_x, 10);
  o.rows(b.lbk_vtx_y, 10);
  o.items(b.lbk_vtx_end);
}

void write_shb(Out& o, const eng::blk_rec& b) {
  o.items(b.kind);
  o.items(b.shb_zero);
  o.items(b.shb_psf);
  o.name(b.shb_name, kBlkBlanks);
  o.items(b.shb_x);
  o.items(b.shb_y);
  o.items(b.shb_y2);
  o.items(b.shb_gamma);
  o.items(b.shb_label_x, b.shb_label_y);
  o.items(b.shb_gx, b.shb_gy);
  for (double v : b.shb_v) // W, B, H, L
    o.items(v);
  o.items(b.shb_vtx_x);
  o.items(b.shb_vtx_y);
  o.items(b.shb_vtx_extra);
  o.items(b.shb_idx);
  o.items(b.shb_mirror);
  o.rows(b.shb_fill, 10);
  o.items(b.shb_fill_i);
}

void write_slot(Out& o, const eng::blk_rec& b) {
  if (is_ksn(b.kind))
    write_ksn(o, b);
  else if (b.kind == 4)
    write_sho(o, b);
  else if (b.kind == 5)
    write_lbk(o, b);
  else if (b.kind == 8)
    write_shb(o, b);
  else
    write_nin(o, b);
}

void write_slit(Out& o, const eng::ksn_slit_rec& s) {
  o.items(s.sw, s.val);
}

} // namespace

void write_cal(const std::filesystem::path& dir, const std::string& name, const CalText& lines) {
  std::string bytes;
  for (const std::string& l : lines)
    bytes += l + "\r\n";
  if (!plat::write_file_bytes(dir / name, bytes))
    throw std::runtime_error("cannot write " + (dir / name).string());
}

std::string with_first_values(const std::string& line, const std::string& first) {
  auto split = [](const std::string& s) {
    std::vector<std::string> out;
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
  if (given.size() > values.size())
    throw std::runtime_error("more values than the line holds: " + first);
  std::string out;
  for (size_t k = 0; k < values.size(); ++k)
    out += (k ? "," : "") + (k < given.size() ? given[k] : values[k]);
  return out;
}

eng::blk_rec empty_blk_slot() {
  eng::blk_rec b{};
  b.kind = -1;
  b.nin_psf = -1;
  return b;
}

BlkFixture::BlkFixture() : head{0, 0}, slots(eng::kBlkMax, empty_blk_slot()), blk_no{} {}

int blk_line_of(const BlkFixture& f, lay::BlkField id, const lay::Ix& ix) {
  LayoutPlaces<lay::BlkField> places(f.lines());
  lay::walk_blk(places);
  const int line = places.line_of(id, ix);
  if (line == 0)
    throw std::runtime_error(std::string("no line of ") + lay::field(id).name);
  return line - 1;
}

int blk_record_line(const BlkFixture& f, int slot) {
  return slot < eng::kBlkMax ? blk_line_of(f, lay::BlkField::kind, {slot})
                             : blk_line_of(f, lay::BlkField::blk_no);
}

CalText BlkFixture::lines() const {
  Out o;
  o.items(head[0]);
  o.items(head[1]);
  for (const eng::blk_rec& b : slots)
    write_slot(o, b);
  o.items(blk_no);
  o.items(static_cast<int>(shapes.size()));
  for (const ShapeFixture& s : shapes) {
    o.lines.push_back(s.name);
    o.lines.push_back(s.text);
    o.items(s.b, s.h, s.l, s.v, s.gx, s.gy);
    o.items(static_cast<int>(s.pts.size()));
    for (const auto& p : s.pts)
      o.items(p.a, p.b, p.c);
    o.items(static_cast<int>(s.outline.size()));
    for (const auto& p : s.outline)
      o.items(p.x, p.y);
    o.items(static_cast<int>(s.segs.size()));
    for (const auto& sg : s.segs)
      o.items(sg.from, sg.to);
  }
  for (const eng::blk_rec& b : slots) { // weight classes of the fill layers
    if (is_ksn(b.kind))
      o.items(b.ksn_lyr_psf);
    else if (b.kind == 5)
      o.items(b.lbk_lyr_psf);
    else
      o.zeros(8, 1);
  }
  for (const eng::blk_rec& b : slots) { // pull-out switches of the cellular fill layers
    if (b.kind == 3)
      o.items(b.ksn_lyr_out);
    else
      o.zeros(8, 1);
  }
  for (const eng::blk_rec& b : slots) { // fill thickness per chamber
    if (!is_ksn(b.kind))
      continue;
    for (int j = 0; j < b.ksn_lyr_cnt; ++j)
      o.items(b.ksn_lyr_t[j]);
    o.items(b.ksn_lyr_per_cell);
  }
  for (const eng::blk_rec& b : slots)
    if (is_nin(b.kind))
      o.items(b.nin_w_len, b.nin_m_len);
  for (const ShapeFixture& s : shapes) {
    o.items(s.appendix);
    for (const auto& p : s.pts)
      o.items(p.d);
  }
  for (const eng::blk_rec& b : slots) {
    if (b.kind != 3)
      continue;
    o.items(b.ksn_side_opt);
    for (int g = 0; g < 4; ++g)
      write_slit(o, b.ksn_slit[g]);
  }
  for (const eng::blk_rec& b : slots) {
    if (b.kind != 2)
      continue;
    o.items(b.ksn_hachi_on, b.ksn_hachi[0], b.ksn_hachi[2], b.ksn_hachi[3], b.ksn_hachi[4]);
    o.items(b.ksn_pitch_cnt, b.ksn_pitch);
  }
  for (const eng::blk_rec& b : slots)
    if (b.kind == 2)
      o.items(b.ksn_hachi[1]);
  for (const eng::blk_rec& b : slots)
    if (b.kind == 2)
      o.items(b.ksn_hachi_drop);
  for (const eng::blk_rec& b : slots)
    if (b.kind == 3)
      write_slit(o, b.ksn_slit[4]);
  for (const ShapeFixture& s : shapes)
    for (const auto& sg : s.segs)
      o.items(sg.line);
  return o.lines;
}

KntPointFixture::KntPointFixture() {
  for (int k = 0; k < eng::kLayMax; ++k) {
    ap_x[k] = ap_y[k] = 9999;
    lyr_phi[k] = 40;
    lyr_delta[k][0] = lyr_delta[k][1] = 15;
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

  std::string item(lay::DapField id, const lay::Ix& x) {
    using F = lay::DapField;
    switch (id) {
    case F::none:
      return "0";
    case F::tables:
      return qlv_test::item(static_cast<int>(f_.tables.size()));
    case F::case_no:
      table_ = &f_.tables.at(static_cast<std::size_t>(x[0]));
      return qlv_test::item(table_->case_no);
    case F::points:
      return qlv_test::item(static_cast<int>(table_->points.size()));
    case F::intervals:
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
      break; // lines of files older than the writers write
    }
    throw std::logic_error("an earth-pressure field the fixture does not write");
  }
  std::string text(lay::DapField, const lay::Ix&) const {
    throw std::logic_error("the earth-pressure file of this release has no text line");
  }

private:
  const DapPointFixture& point(const lay::Ix& x) const {
    return table_->points.at(static_cast<std::size_t>(x[1]));
  }
  const DapInterval& interval(const lay::Ix& x) const {
    return point(x).intervals.at(static_cast<std::size_t>(x[2]));
  }

  const DapFixture& f_;
  const DapTableFixture* table_ = nullptr;
};

} // namespace

CalText KntFixture::lines() const {
  KntBinding b(*this);
  return write_by_layout<lay::KntField>(b, [](auto& v) { lay::walk_knt(v); });
}

CalText DapFixture::lines() const {
  DapBinding b(*this);
  return write_by_layout<lay::DapField>(b, [this](auto& v) { lay::walk_dap(v, doatsu_input); });
}

} // namespace qlv_test
