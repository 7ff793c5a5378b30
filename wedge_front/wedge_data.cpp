/*
 * Turns the form's box texts into numbers, the numbers into a ground profile, and both into the
 * wedge file, and brings a saved file back into the boxes. The texts are the source: each use
 * parses them afresh through BoxValue. The profile must be built from the same inputs before
 * NonFiniteWedgeItem or WriteWedgeData gets it, since both match it with the table rows. Reading
 * fills only the texts and the delta option, so the profile has to be built again afterwards.
 */
#include "wedge_front/wedge_data.h"

#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "wedge_calc/read_wedge_dat.h"

namespace twq {
namespace {

// Texts put into boxes have three decimals, so 1.2346 read from a file becomes 1.235, and that is
// the value the next parse gives.
inline constexpr const char* kShow = "###0.000";
using lay::WedgeField;
// The writer indexes the profile and row arrays with the layout's own indices, so a layout with
// more points or rows than these arrays allow for must not compile.
static_assert(kTkWritten == lay::wedge_counts(lay::kWedgeVersion).points &&
              kTkRows == lay::wedge_counts(lay::kWedgeVersion).rows);
// The heel's inclination is turned with this value as written, not with the full double pi.
inline constexpr double kPiAsWritten = 3.14159265358979;

std::string shown(double v) {
  return plat::format_number(v, kShow);
}

// Numbers for the file take this form rather than the box format, so they are not cut to three
// decimals.
std::string num(double v) {
  return plat::shortest_double(v);
}

} // namespace

// The rows left at 0.000 count as empty. The two filled ones give the break points (3, 2.5) and
// (23, 2.5), with 10 on the level stretch between them.
WedgeInputs DefaultWedgeInputs() {
  WedgeInputs in;
  in.jk = {"5.000", "11.310", "20.000", "30.000", "20.000", "10.000", "3.000", "0.000", "2.000"};
  in.tkx.fill("0.000");
  in.tky.fill("0.000");
  in.tkj.fill("0.000");
  in.tkx[0] = "3.000";
  in.tky[0] = "2.500";
  in.tkx[1] = "20.000";
  in.tkj[1] = "10.000";
  return in;
}

double BoxValue(const std::string& text) {
  return plat::leading_number(text);
}

// An empty box parses as 0 and so comes back as 0.000.
std::string LeaveBoxText(const std::string& text) {
  return shown(BoxValue(text));
}

// Chains the row steps into absolute points, then adds the heel before them and the far point
// after them. The default inputs give x = 1.000 (5 tan 11.31°), 0, 3, 23, 1023 and y = -5, 0, 2.5,
// 2.5, 2.5, with TkCnt = 2.
void BuildGroundProfile(const WedgeInputs& in, GroundProfile& p) {
  // Slots after the far point are cleared: a stale point there could make a bogus segment.
  p = GroundProfile{};
  for (size_t r = 0; r < kTkRows; ++r) {
    double dx = BoxValue(in.tkx[r]), dy = BoxValue(in.tky[r]);
    // A row without a step makes no point, even if it has a surcharge; later rows go on from the
    // last point.
    if (dx == 0 && dy == 0)
      continue;
    // The first point lands in slot 2 and steps from slot 1, the wall top, which the reset left at
    // (0, 0). Twenty filled rows reach slot 21 and the far point slot 22, within the slots
    // written.
    size_t k = static_cast<size_t>(p.TkCnt) + 2;
    p.TkX[k] = p.TkX[k - 1] + dx;
    p.TkY[k] = p.TkY[k - 1] + dy;
    // A vertical step carries no surcharge.
    p.TkJ[k] = dx == 0 ? 0 : BoxValue(in.tkj[r]);
    ++p.TkCnt;
  }
  // With the other delta mode the wall angle is ignored and the heel lies straight below the wall
  // top.
  double alpha = in.delta_mode == 0 ? BoxValue(in.jk[kJkAlpha]) : 0;
  double h = BoxValue(in.jk[kJkH]);
  p.TkX[0] = h * std::tan(alpha * kPiAsWritten / 180);
  p.TkY[0] = -h;
  // The far point extends the last height level and is not counted in TkCnt. Without any filled
  // row it is slot 2, at (1000, 0).
  size_t far = static_cast<size_t>(p.TkCnt) + 2;
  p.TkX[far] = p.TkX[far - 1] + kFarPoint;
  p.TkY[far] = p.TkY[far - 1];
  p.TkJ[far] = 0;
}

// Goes from causes to results: boxes, heel, rows with their points, then the remaining slots. The
// message thus names the first input at which a value stops being finite.
std::string NonFiniteWedgeItem(const WedgeInputs& in, const GroundProfile& p) {
  static constexpr std::pair<JkBox, const char*> kItems[] = {
      {kJkH, "土圧作用高 Ｈ"},    {kJkB, "壁体底面幅 Ｂ"},  {kJkAlpha, "壁面傾斜角 α"},
      {kJkDelta, "壁面摩擦角 δ"}, {kJkPhi, "内部摩擦角 φ"}, {kJkGamma, "空中重量 γ"},
      {kJkGamma2, "水中重量 γ’"}, {kJkHw, "水位WL Ｈｗ"},   {kJkKh, "水平震度 Ｋh"}};
  const std::string tail = "が数値になりません。データを確認して下さい。";
  for (auto [b, name] : kItems)
    if (!std::isfinite(BoxValue(in.jk[b])))
      return std::string(name) + tail;
  if (!std::isfinite(p.TkX[0]) || !std::isfinite(p.TkY[0]))
    return "土圧作用高 Ｈ と壁面傾斜角 α から求まる壁下端の位置" + tail;
  // Profile slot k + 2 comes from the k-th row that is not empty.
  size_t k = 2;
  for (size_t r = 0; r < kTkRows; ++r) {
    const double dx = BoxValue(in.tkx[r]), dy = BoxValue(in.tky[r]), q = BoxValue(in.tkj[r]);
    // Tested before the empty-row skip, because the file also carries the raw rows: an infinite
    // surcharge in a row without a step would still be written.
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(q))
      return "地表面形状 " + std::to_string(r + 1) + " 行目の値" + tail;
    if (dx == 0 && dy == 0)
      continue;
    // Finite steps can still overflow in the sum: two rows of 1e308 give an infinite x, and the
    // second row is named.
    if (!std::isfinite(p.TkX[k]) || !std::isfinite(p.TkY[k]) || !std::isfinite(p.TkJ[k]))
      return "地表面形状 " + std::to_string(r + 1) + " 行目までの構成点の位置" + tail;
    ++k;
  }
  for (size_t j = 0; j < kTkWritten; ++j)
    if (!std::isfinite(p.TkX[j]) || !std::isfinite(p.TkY[j]) || !std::isfinite(p.TkJ[j]))
      return "地表面形状の最後の構成点の位置" + tail;
  return {};
}

namespace {

// The text of each item of the file, written by walking the statement.
class WedgeWriter {
public:
  // Holds references only, so the inputs and the profile must outlive the writer.
  WedgeWriter(const WedgeInputs& in, const GroundProfile& p) : in_(in), p_(p) {}
  plat::LineWriter w;

  void text(WedgeField, const lay::Ix&) { w.raw(lay::kWedgeHeader); }
  void line(std::span<const lay::Item<WedgeField>> items) {
    std::string l;
    lay::each_element(items, [&](const lay::Item<WedgeField>& one) {
      l += (l.empty() ? "" : ",") + Text(one.id, static_cast<size_t>(one.ix[0]));
    });
    w.raw(l);
  }

private:
  std::string Text(WedgeField f, size_t k) const {
    // The option is handled before the box lookup, which gives -1 for it just as for the points
    // and rows.
    if (f == WedgeField::delta_mode)
      return in_.delta_mode == 0 ? "0" : "1";
    if (const int box = JkBoxOf(f); box >= 0)
      return num(BoxValue(in_.jk[static_cast<size_t>(box)]));
    switch (f) {
    case WedgeField::point_x:
      return num(p_.TkX[k]);
    case WedgeField::point_y:
      return num(p_.TkY[k]);
    case WedgeField::point_q:
      return num(p_.TkJ[k]);
    case WedgeField::row_dx:
      return num(BoxValue(in_.tkx[k]));
    case WedgeField::row_dy:
      return num(BoxValue(in_.tky[k]));
    case WedgeField::row_q:
      return num(BoxValue(in_.tkj[k]));
    default:
      return "";
    }
  }
  const WedgeInputs& in_;
  const GroundProfile& p_;
};

} // namespace

// Writing, reading and the form check share this mapping. Each field is listed instead of using a
// default, so a compiler that checks enum switches can point here when one is added.
int JkBoxOf(lay::WedgeField f) {
  switch (f) {
  case WedgeField::h:
    return kJkH;
  case WedgeField::b:
    return kJkB;
  case WedgeField::alpha:
    return kJkAlpha;
  case WedgeField::delta:
    return kJkDelta;
  case WedgeField::phi:
    return kJkPhi;
  case WedgeField::gamma:
    return kJkGamma;
  case WedgeField::gamma2:
    return kJkGamma2;
  case WedgeField::hw:
    return kJkHw;
  case WedgeField::kh:
    return kJkKh;
  case WedgeField::header:
  case WedgeField::delta_mode:
  case WedgeField::point_x:
  case WedgeField::point_y:
  case WedgeField::point_q:
  case WedgeField::row_dx:
  case WedgeField::row_dy:
  case WedgeField::row_q:
    break;
  }
  return -1;
}

bool WriteWedgeData(const std::filesystem::path& path, const WedgeInputs& in,
                    const GroundProfile& p) {
  // Checked before any output, so a refusal leaves an existing file untouched.
  if (!NonFiniteWedgeItem(in, p).empty())
    return false;
  WedgeWriter writer(in, p);
  lay::walk_wedge(writer, lay::kWedgeVersion, true);
  // Replaced whole or not at all: a saved problem is never left cut short.
  return writer.w.close_atomic(path);
}

// Checks the head, reads the values as one flat list, then places them by field in a copy of the
// inputs.
bool ReadWedgeData(const std::filesystem::path& path, WedgeInputs& in, std::string* problem) {
  const std::string file = path.filename().string();
  auto refuse = [&](const std::string& text) {
    if (problem)
      *problem = text;
    return false;
  };
  const auto lines = plat::read_lines(path);
  if (!lines)
    return refuse(file + " を読み込めません。");
  // Must come first: the lines below take the first line and its layout as present.
  if (const std::string e = wedge::wedge_head_problem(file, *lines, false); !e.empty())
    return refuse(e);
  const std::optional<wedge::WedgeLayout> layout = wedge::wedge_layout_of((*lines)[0]);
  // Any other version is read as 2, so a header with 7 gives v = 2. Table rows that such a file
  // does not supply keep their present texts, because the copy starts from in.
  const int v =
      layout->version == 0 || layout->version == 1 ? static_cast<int>(layout->version) : 2;
  std::vector<double> values;
  const std::string e =
      wedge::read_wedge_items(file, *lines, wedge::wedge_file_items(v, layout->header),
                              wedge::wedge_file_last_line(v, layout->header), values);
  if (!e.empty())
    return refuse(e);
  // Placed only when the whole file was read: a damaged file leaves the problem on screen.
  WedgeInputs read = in;
  // Built with the same arguments as the list given to the reader, so values[k] belongs to
  // items[k].
  const std::vector<wedge::WedgeItem> items = wedge::wedge_file_items(v, layout->header);
  for (size_t k = 0; k < items.size(); ++k) {
    const size_t i = static_cast<size_t>(items[k].index);
    const std::string shown_value = shown(values[k]);
    switch (items[k].field) {
    case WedgeField::delta_mode:
      // Any value but 0 selects the second mode.
      read.delta_mode = values[k] == 0 ? 0 : 1;
      break;
    case WedgeField::row_dx:
      read.tkx[i] = shown_value;
      break;
    case WedgeField::row_dy:
      read.tky[i] = shown_value;
      break;
    case WedgeField::row_q:
      read.tkj[i] = shown_value;
      break;
    default:
      // The ten values into their boxes; the profile points the front end builds again.
      if (const int box = JkBoxOf(items[k].field); box >= 0)
        read.jk[static_cast<size_t>(box)] = shown_value;
    }
  }
  in = std::move(read);
  return true;
}

} // namespace twq
