#include "wedge_calc/read_wedge_dat.h"
#include "platform/row_padding.h"
#include "platform/text_encoding.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/wedge_layout.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "rules/relations/ground.h"
#include "rules/relations/relation.h"
#include "wedge_calc/wedge_ground.h"

namespace wedge {
namespace {

inline constexpr size_t kLineBytes = 255; // the line buffer of the file's readers
using lay::WedgeField;

inline constexpr int kScalars = lay::kWedgeValueCount;
// Indexes of the values that other items' domains depend on.
inline constexpr size_t kModeItem = lay::wedge_value_index(WedgeField::delta_mode),
                        kHwItem = lay::wedge_value_index(WedgeField::hw);
static_assert(kTkPoints == lay::wedge_counts(lay::kWedgeVersion).points);

// Every item of a layout version in file order, each named and judged by its field: the ten
// values by their domains, the profile points by theirs, the table rows as typed (no reader of
// the calculation uses them, the front end shows them).
class ItemsOf {
public:
  std::vector<WedgeItem> items;
  int lines = 0;

  void text(WedgeField, const lay::Ix&) { ++lines; }
  void line(std::span<const lay::Item<WedgeField>> on_line) {
    ++lines;
    int column = 0;
    lay::each_element(on_line, [&](const lay::Item<WedgeField>& one) {
      items.push_back(Of(one.id, one.ix[0], column++));
    });
  }

private:
  WedgeItem Of(WedgeField f, int k, int column) const {
    const std::string point = std::string(eng::dom::wedge_point.name) + " " + std::to_string(k);
    const std::string row = "地表面形状 " + std::to_string(k + 1) + " 行目の";
    const auto value = [&](const eng::ItemDomain& d) {
      return WedgeItem{lines, column, d.name, &d, f, k};
    };
    switch (f) {
    case WedgeField::h:
      return value(eng::dom::wedge_h);
    case WedgeField::b:
      return value(eng::dom::wedge_b);
    case WedgeField::alpha:
      return value(eng::dom::wedge_alpha);
    case WedgeField::delta:
      return value(eng::dom::wedge_delta);
    case WedgeField::delta_mode:
      return value(eng::dom::wedge_mode);
    case WedgeField::phi:
      return value(eng::dom::wedge_phi);
    case WedgeField::gamma:
      return value(eng::dom::wedge_gamma);
    case WedgeField::gamma2:
      return value(eng::dom::wedge_gamma2);
    case WedgeField::hw:
      return value(eng::dom::wedge_hw);
    case WedgeField::kh:
      return value(eng::dom::wedge_kh);
    case WedgeField::point_x:
      return {lines, column, point + " のx", &eng::dom::wedge_point, f, k};
    case WedgeField::point_y:
      return {lines, column, point + " のy", &eng::dom::wedge_point, f, k};
    case WedgeField::point_q:
      return {lines, column, point + " の" + eng::dom::wedge_q.name, &eng::dom::wedge_q, f, k};
    case WedgeField::row_dx:
      return {lines, column, row + "⊿X", nullptr, f, k};
    case WedgeField::row_dy:
      return {lines, column, row + "⊿Y", nullptr, f, k};
    case WedgeField::row_q:
      return {lines, column, row + "ｑ", nullptr, f, k};
    case WedgeField::header:
      break;
    }
    return {lines, column, "", nullptr, f, k}; // the header is a text line, no item
  }
};

ItemsOf items_of(int version, bool header) {
  ItemsOf v;
  lay::walk_wedge(v, version, header);
  return v;
}

// "LOMVEX.DAT の 7 行目の内部摩擦角 φ", the head of every message about an item.
std::string item_head(std::string_view file, const WedgeItem& item) {
  return std::string(file) + " の " + std::to_string(item.line) + " 行目の" + item.name;
}

// "LOMVEX.DAT の 7 行目の内部摩擦角 φ「abc」は数値として読めません。", or that the item is
// missing where its text (as it stands in the file, blanks around it aside) is empty.
WedgeError unreadable(std::string_view file, const WedgeItem& item, std::string_view text) {
  if (text.empty())
    return item_head(file, item) + " がありません。";
  const std::string shown = plat::quoted_item(text);
  return item_head(file, item) + "「" + shown + "」は数値として読めません。" +
         plat::full_width_number_note(shown);
}

// The values of a line, read as a table a spreadsheet may have saved: its padding is none.
std::vector<plat::LineField> table_fields(std::string_view line, size_t values) {
  std::vector<plat::LineField> fields = plat::line_fields(line);
  plat::drop_row_padding(fields, values);
  return fields;
}

// The whole value is one number (blanks and one pair of quotes around it aside): "3x", "nan" and
// "" are not.
bool whole_number(const plat::LineField& field, double& v) {
  const std::string_view text = plat::table_value(field);
  size_t used = 0;
  return !text.empty() && plat::scan_double(text, v, &used) && used == text.size();
}

// The ground surface of the file against the back face from point 1 (the wall top) to point 0
// (the heel): the stop about its first point that runs back toward the wall or into it, naming
// the point with its line; empty when sound. The surface runs to the last point off the origin:
// the front end leaves the slots after its far point there, and a point back at the origin before
// another one is a step back like any other. A surface dropping below the heel is the user's to
// judge.
WedgeError ground_problem(const std::vector<double>& v) {
  auto point = [&v](int p) {
    const size_t x = static_cast<size_t>(kScalars + 3 * p);
    return GroundPoint{v.at(x), v.at(x + 1)};
  };
  int last = kTkPoints - 1;
  while (last > 1 && point(last).x == 0 && point(last).y == 0)
    --last;
  std::vector<GroundPoint> surface;
  for (int p = 2; p <= last; ++p)
    surface.push_back(point(p));
  const GroundPoint top = point(1), heel = point(0);
  for (const GroundFinding& f : ground_faults(top, heel, surface)) {
    const int p = static_cast<int>(f.point) + 2;
    const GroundPoint at = point(p);
    const std::string head =
        plat::fmt("%s の %d 行目の%s %d (%.6g, %.6g)", kDatName,
                  wedge_dat_items()[static_cast<size_t>(kScalars + 3 * p)].line,
                  eng::dom::wedge_point.name, p, at.x, at.y);
    if (f.fault == GroundFault::runs_back)
      return head + plat::fmt(" のxが構成点 %d のx %.6g より小さくなっています。\n%s", p - 1,
                              point(p - 1).x, kRunsBackBecause);
    if (f.fault == GroundFault::into_wall)
      return head + plat::fmt(" がその高さでの壁体背面 x %.6g より壁側にあります。\n%s",
                              back_face_x(top, heel, at.y), kIntoWallBecause);
  }
  return {};
}

} // namespace

const std::vector<WedgeItem>& wedge_dat_items() {
  static const std::vector<WedgeItem> items = [] {
    std::vector<WedgeItem> all = items_of(lay::kWedgeVersion, true).items;
    std::erase_if(all, [](const WedgeItem& i) { return i.domain == nullptr; });
    return all;
  }();
  return items;
}

std::optional<WedgeLayout> wedge_layout_of(std::string_view line) {
  const std::vector<plat::LineField> fields = table_fields(line, 1);
  if (fields.empty())
    return std::nullopt;
  if (plat::table_value(fields[0]) == "Ver") {
    if (fields.size() != 2)
      return std::nullopt;
    const std::string_view rest = plat::table_value(fields[1]);
    long v = 0;
    size_t used = 0;
    if (rest.empty() || !plat::scan_int(rest, v, &used) || used != rest.size())
      return std::nullopt;
    return WedgeLayout{v, true};
  }
  double v = 0;
  if (fields.size() == 1 && whole_number(fields[0], v))
    return WedgeLayout{0, false};
  return std::nullopt;
}

WedgeError wedge_head_problem(std::string_view file, const std::vector<std::string>& lines,
                              bool version_1_only) {
  const std::string at_line_1 = std::string(file) + " の 1 行目";
  if (const std::optional<plat::ForeignEncoding> e = plat::foreign_encoding(lines))
    return plat::fmt("%.*s の %d 行目: ", static_cast<int>(file.size()), file.data(), e->line) +
           e->text;
  if (lines.empty())
    return std::string(file) + " は空です。";
  const std::optional<WedgeLayout> layout = wedge_layout_of(lines[0]);
  if (!layout)
    return at_line_1 + "「" + plat::quoted_item(lines[0]) +
           "」は試行くさびファイルの見出し「\"Ver\",1」でも数値でもありません。";
  if (version_1_only && !(layout->header && layout->version == 1))
    return at_line_1 + "「" + plat::quoted_item(lines[0]) +
           "」は試行くさびファイルの見出し「\"Ver\",1」ではありません。";
  return {};
}

std::vector<WedgeItem> wedge_file_items(int version, bool header) {
  return items_of(version, header).items;
}

int wedge_file_last_line(int version, bool header) {
  if (version != 0 && version != 1)
    return 0;
  return items_of(version, header).lines;
}

WedgeError read_wedge_items(std::string_view file, const std::vector<std::string>& lines,
                            const std::vector<WedgeItem>& items, int last_line,
                            std::vector<double>& values) {
  values.assign(items.size(), 0);
  size_t k = 0;
  while (k < items.size()) {
    const int line = items[k].line;
    size_t n = 0;
    while (k + n < items.size() && items[k + n].line == line)
      ++n;
    // A line the file does not reach reads as an empty one: its first item is missing.
    const std::string_view text = static_cast<size_t>(line) <= lines.size()
                                      ? std::string_view(lines[static_cast<size_t>(line) - 1])
                                      : std::string_view();
    // The calculation's reader takes a line into a buffer of this size: what lies beyond it would
    // be lost unseen.
    if (text.size() >= kLineBytes)
      return plat::fmt("%.*s の %d 行目が長すぎます（%zu バイトまで）。",
                       static_cast<int>(file.size()), file.data(), line, kLineBytes - 1);
    const std::vector<plat::LineField> fields = table_fields(text, n);
    for (size_t i = 0; i < n; ++i)
      if (i >= fields.size() || !whole_number(fields[i], values[k + i]))
        return unreadable(file, items[k + i], i < fields.size() ? fields[i].raw : "");
    // A value more than the layout gives the line would shift every later one if read on.
    if (fields.size() > n)
      return plat::fmt("%.*s の %d 行目は値が %zu 個のはずですが、%zu 個あります。",
                       static_cast<int>(file.size()), file.data(), line, n, fields.size());
    k += n;
  }
  if (last_line <= 0)
    return {};
  // Nothing follows the last line but an empty line and an end-of-file mark (0x1A), and the rows
  // of padding alone a spreadsheet leaves after the table.
  const size_t end = plat::table_content(lines).lines;
  if (end > static_cast<size_t>(last_line))
    return plat::fmt("%.*s は %d 行のはずですが、%d 行目「", static_cast<int>(file.size()),
                     file.data(), last_line, last_line + 1) +
           plat::quoted_item(lines[static_cast<size_t>(last_line)]) + "」があります。";
  return {};
}

WedgeError read_wedge_values(const std::vector<std::string>& l, std::vector<double>& values) {
  // The header is judged as the front end judges it: the layout read below is the one it names.
  if (WedgeError e = wedge_head_problem(kDatName, l, true); !e.empty())
    return e;
  // The whole layout is judged, the table the calculation does not use included: a line added
  // or lost anywhere would shift the points it does use.
  if (WedgeError e = read_wedge_items(kDatName, l, wedge_file_items(lay::kWedgeVersion),
                                      wedge_file_last_line(lay::kWedgeVersion), values);
      !e.empty())
    return e;
  values.resize(wedge_dat_items().size());
  return {};
}

std::optional<WedgeValueFault> wedge_value_fault(const std::vector<double>& values,
                                                 bool size_bound) {
  const std::vector<WedgeItem>& items = wedge_dat_items();
  const bool beta_mode = values.at(kModeItem) == 1;
  const bool water = values.at(kHwItem) > 0.001;
  for (size_t k = 0; k < items.size(); ++k) {
    const eng::ItemDomain* d = items[k].domain;
    if (!size_bound && !(std::fabs(values.at(k)) < eng::kInputMagnitudeMax))
      continue;
    // Values the search does not use are held to their size only.
    const bool unused =
        (beta_mode && (d == &eng::dom::wedge_alpha || d == &eng::dom::wedge_delta)) ||
        (!water && d == &eng::dom::wedge_gamma2);
    std::string tail = eng::domain_violation(values.at(k), unused ? eng::size_only(*d) : *d);
    if (!tail.empty())
      return WedgeValueFault{k, std::move(tail)};
  }
  return std::nullopt;
}

std::string wedge_gamma_fault(const std::vector<double>& values) {
  const double gamma = values.at(kWedgeGamma2Item - 1), gamma2 = values.at(kWedgeGamma2Item);
  if (!(values.at(kHwItem) > 0.001) || eng::unit_weight_sound(gamma, gamma2))
    return {};
  return plat::fmt(" %.6g が%s %.6g 以上です。\n%s", gamma2, eng::dom::wedge_gamma.name, gamma,
                   eng::rel::backfill_gamma.because);
}

WedgeError wedge_value_problem(const std::vector<double>& values) {
  const std::vector<WedgeItem>& items = wedge_dat_items();
  if (const std::optional<WedgeValueFault> f = wedge_value_fault(values))
    return item_head(kDatName, items[f->item]) + f->tail;
  if (const std::string tail = wedge_gamma_fault(values); !tail.empty())
    return item_head(kDatName, items[kWedgeGamma2Item]) + tail;
  return ground_problem(values);
}

WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run) {
  const std::filesystem::path path = plat::find_nocase(dir, kDatName);
  auto lines = plat::read_lines(path);
  if (!lines)
    return plat::path_missing(path) ? kDatMissing : kDatUnreadable;
  std::vector<double> v;
  if (WedgeError e = read_wedge_values(*lines, v); !e.empty())
    return e;
  if (WedgeError e = wedge_value_problem(v); !e.empty())
    return e;
  const auto value = [&v](WedgeField f) {
    return v[static_cast<size_t>(lay::wedge_value_index(f))];
  };
  run.wedge_h = value(WedgeField::h);
  run.wedge_b = value(WedgeField::b);
  run.wedge_alpha = value(WedgeField::alpha);
  run.wedge_delta = value(WedgeField::delta);
  run.wedge_phi = value(WedgeField::phi);
  run.wedge_gamma = value(WedgeField::gamma);
  run.wedge_gamma2 = value(WedgeField::gamma2);
  run.wedge_hw = value(WedgeField::hw);
  run.wedge_kh = value(WedgeField::kh);
  run.wedge_delta_mode = v[kModeItem] == 1 ? 1 : 0;
  for (int p = 0; p < kTkPoints; ++p) {
    run.tk_x[p] = v[kScalars + 3 * p];
    run.tk_y[p] = v[kScalars + 3 * p + 1];
    run.tk_q[p] = v[kScalars + 3 * p + 2];
  }
  if (run.wedge_delta_mode == 1) {
    run.wedge_alpha = 0;
    run.wedge_delta = 0;
  }
  return {};
}

} // namespace wedge
