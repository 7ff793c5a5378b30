#include "pltdxf/plt_to_dxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text_file.h"

namespace pltdxf {
namespace {

std::vector<std::string_view> split(std::string_view s, char sep, std::size_t max_fields) {
  std::vector<std::string_view> out;
  while (out.size() + 1 < max_fields) {
    const std::size_t k = s.find(sep);
    if (k == std::string_view::npos)
      break;
    out.push_back(s.substr(0, k));
    s.remove_prefix(k + 1);
  }
  out.push_back(s);
  return out;
}

std::optional<double> number(std::string_view s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  double v = 0.0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::optional<int> integer(std::string_view s) {
  auto v = number(s);
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9)
    return std::nullopt;
  return static_cast<int>(*v);
}

// Numbers of fields [first, first + n) of f into out; false when one is malformed.
bool numbers(const std::vector<std::string_view>& f, std::size_t first, std::size_t n,
             double* out) {
  if (f.size() < first + n)
    return false;
  for (std::size_t k = 0; k < n; ++k) {
    auto v = number(f[first + k]);
    if (!v)
      return false;
    out[k] = *v;
  }
  return true;
}

// Shortest decimal form that reads back the same, whatever the locale.
std::string num(double v) {
  if (v == 0.0)
    v = 0.0; // no "-0"
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, ec == std::errc() ? end : buf);
  if (s.find_first_of(".e") == std::string::npos)
    s += ".0";
  return s;
}

// A name of a DXF table (layer, line type) keeps only what DXF allows there: the characters
// <>/\":;?*|=` and control characters (a bare CR would split the value line) become "_". The
// bytes are CP932: the second byte of a double-byte character is never changed.
std::string table_name(std::string_view name) {
  std::string out(name);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      ++i; // lead byte: the next one belongs to the same character
      continue;
    }
    if (c < 0x20 || c == 0x7F ||
        std::string_view("<>/\\\":;?*|=`").find(static_cast<char>(c)) != std::string_view::npos)
      out[i] = '_';
  }
  return out;
}

// A text value on one line: CR and LF become blanks.
std::string one_line(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\r', ' ');
  std::replace(out.begin(), out.end(), '\n', ' ');
  return out;
}

class DxfOut {
public:
  void pair(int code, std::string_view value) {
    s_ += std::to_string(code);
    s_ += "\r\n";
    s_ += value;
    s_ += "\r\n";
  }
  // A number that overflowed in computing ("inf.0") would make the file unreadable: noted, and
  // the drawing is not written.
  void pair(int code, double v) {
    if (!std::isfinite(v))
      overflow_ = true;
    pair(code, num(v));
  }
  bool overflow() const { return overflow_; }
  void pair(int code, int v) { pair(code, std::to_string(v)); }
  void point(int code, double x, double y) {
    pair(code, x);
    pair(code + 10, y);
    pair(code + 20, 0.0);
  }
  std::string& str() { return s_; }

private:
  std::string s_;
  bool overflow_ = false;
};

std::string layer_name(const Drawing& d, int number) {
  for (const Layer& l : d.layers)
    if (l.number == number)
      return table_name(l.name);
  return "0";
}

} // namespace

bool parse_plt(std::string_view bytes, Drawing& out, std::string& err) {
  out = Drawing{};
  const std::vector<std::string> lines = plat::split_lines(bytes);
  for (std::size_t n = 1; n < lines.size(); ++n) { // line 1: the drawing title
    std::string_view l = lines[n];
    if (!l.empty() && l.back() == '\r')
      l.remove_suffix(1);
    const std::string where = "line " + std::to_string(n + 1);
    if (l.starts_with("DL")) {
      auto f = split(l.substr(2), ',', 9);
      double v[4];
      auto layer = f.size() >= 2 ? integer(f[1]) : std::nullopt;
      if (!layer || !numbers(f, 5, 4, v)) {
        err = where + ": malformed DL record";
        return false;
      }
      // A line from a point to itself draws nothing: the plot files draw the corners of an
      // outline whose part has no size that way (a cell wall of a side view without a top band),
      // and a DXF reader takes such an entity as a fault of the drawing.
      if (v[0] != v[2] || v[1] != v[3])
        out.lines.push_back({*layer, v[0], v[1], v[2], v[3]});
    } else if (l.starts_with("VJ")) {
      auto f = split(l.substr(2), ',', 12);
      double v[4];
      auto layer = f.size() >= 2 ? integer(f[1]) : std::nullopt;
      if (f.size() < 12 || !layer || !numbers(f, 5, 4, v)) {
        err = where + ": malformed VJ record";
        return false;
      }
      out.texts.push_back({*layer, v[0], v[1], v[2], v[3], std::string(f[11])});
    } else if (l.starts_with("EM")) {
      double v[4];
      if (!numbers(split(l.substr(2), ',', 4), 0, 4, v)) {
        err = where + ": malformed EM record";
        return false;
      }
      out.lim_x1 = v[0];
      out.lim_y1 = v[1];
      out.lim_x2 = v[2];
      out.lim_y2 = v[3];
    } else if (l.starts_with("LT")) {
      const std::string name(split(l.substr(2), ',', 5).back());
      if (!name.empty() && name != "CONTINUOUS" &&
          std::find(out.line_types.begin(), out.line_types.end(), name) == out.line_types.end())
        out.line_types.push_back(name);
    } else if (l.starts_with("LY")) {
      auto f = split(l.substr(2), ',', 5);
      auto colour = integer(f[0]);
      auto number = f.size() == 5 ? integer(f[3]) : std::nullopt;
      if (!colour || !number || f[4].empty()) {
        err = where + ": malformed LY record";
        return false;
      }
      out.layers.push_back({*number, *colour, std::string(f[4])});
    }
    // SC, SZ, group lines ("#") and unknown records draw nothing.
  }
  return true;
}

bool to_dxf(const Drawing& d, std::string_view font, std::string& out, std::string& err) {
  double x1 = std::numeric_limits<double>::infinity(), y1 = x1, x2 = -x1, y2 = -x1;
  auto take = [&](double x, double y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  };
  for (const Line& l : d.lines) {
    take(l.x1, l.y1);
    take(l.x2, l.y2);
  }
  for (const Text& t : d.texts) {
    take(t.x, t.y);
    take(t.x, t.y + t.h);
  }
  if (d.lines.empty() && d.texts.empty()) {
    x1 = d.lim_x1;
    y1 = d.lim_y1;
    x2 = d.lim_x2;
    y2 = d.lim_y2;
  }

  DxfOut o;
  o.pair(0, "SECTION");
  o.pair(2, "HEADER");
  o.pair(9, "$ACADVER");
  o.pair(1, "AC1009");
  o.pair(9, "$DWGCODEPAGE");
  o.pair(3, "ANSI_932");
  o.pair(9, "$INSUNITS");
  o.pair(70, 4); // millimetres
  o.pair(9, "$EXTMIN");
  o.point(10, x1, y1);
  o.pair(9, "$EXTMAX");
  o.point(10, x2, y2);
  o.pair(9, "$LIMMIN");
  o.pair(10, d.lim_x1);
  o.pair(20, d.lim_y1);
  o.pair(9, "$LIMMAX");
  o.pair(10, d.lim_x2);
  o.pair(20, d.lim_y2);
  o.pair(0, "ENDSEC");

  o.pair(0, "SECTION");
  o.pair(2, "TABLES");
  o.pair(0, "TABLE");
  o.pair(2, "LTYPE");
  std::vector<std::string> types{"CONTINUOUS"};
  for (const std::string& t : d.line_types)
    if (std::find(types.begin(), types.end(), table_name(t)) == types.end())
      types.push_back(table_name(t));
  o.pair(70, static_cast<int>(types.size()));
  for (const std::string& t : types) {
    o.pair(0, "LTYPE");
    o.pair(2, t);
    o.pair(70, 0);
    o.pair(3, t == "CONTINUOUS" ? "Solid line" : t);
    o.pair(72, 65);
    o.pair(73, 0);
    o.pair(40, 0.0);
  }
  o.pair(0, "ENDTAB");
  o.pair(0, "TABLE");
  o.pair(2, "LAYER");
  // Names that became the same keep the first one's entry.
  std::vector<std::string> names{"0"};
  std::vector<int> colours{7};
  for (const Layer& l : d.layers) {
    const std::string name = table_name(l.name);
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
      colours.push_back(l.colour);
    }
  }
  o.pair(70, static_cast<int>(names.size()));
  auto layer = [&](std::string_view name, int colour) {
    o.pair(0, "LAYER");
    o.pair(2, name);
    o.pair(70, 0);
    o.pair(62, colour);
    o.pair(6, "CONTINUOUS");
  };
  for (std::size_t k = 0; k < names.size(); ++k)
    layer(names[k], colours[k]);
  o.pair(0, "ENDTAB");
  o.pair(0, "TABLE");
  o.pair(2, "STYLE");
  o.pair(70, 1);
  o.pair(0, "STYLE");
  o.pair(2, "STANDARD");
  o.pair(70, 0);
  o.pair(40, 0.0);
  o.pair(41, 1.0);
  o.pair(50, 0.0);
  o.pair(71, 0);
  o.pair(42, 2.5);
  o.pair(3, one_line(font));
  o.pair(4, "");
  o.pair(0, "ENDTAB");
  o.pair(0, "ENDSEC");

  o.pair(0, "SECTION");
  o.pair(2, "ENTITIES");
  for (const Line& l : d.lines) {
    o.pair(0, "LINE");
    o.pair(8, layer_name(d, l.layer));
    o.point(10, l.x1, l.y1);
    o.point(11, l.x2, l.y2);
  }
  for (const Text& t : d.texts) {
    o.pair(0, "TEXT");
    o.pair(8, layer_name(d, t.layer));
    o.point(10, t.x, t.y);
    o.pair(40, t.h);
    o.pair(1, one_line(t.text));
    if (t.h != 0.0)
      o.pair(41, t.w / t.h);
    o.pair(7, "STANDARD");
  }
  o.pair(0, "ENDSEC");
  o.pair(0, "EOF");
  if (o.overflow()) {
    err = "a coordinate, size or factor of the drawing is beyond the range of numbers";
    return false;
  }
  out = std::move(o.str());
  return true;
}

bool convert_in(const std::filesystem::path& dir, std::string& err) {
  auto params = plat::read_file_bytes(dir / "DXF_CONV.TMP");
  if (!params) {
    err = "DXF_CONV.TMP cannot be read";
    return false;
  }
  std::vector<std::string> p = plat::split_lines(*params);
  for (std::string& s : p)
    if (!s.empty() && s.back() == '\r')
      s.pop_back();
  if (p.size() < 5 || p[3].empty() || p[4].empty()) {
    err = "DXF_CONV.TMP has fewer than five lines";
    return false;
  }
  const std::filesystem::path plt = dir / std::filesystem::path(p[3]);
  const std::filesystem::path dxf = dir / std::filesystem::path(p[4]);
  // The same file under another name too (a link, "./", a folder step back and forth).
  std::error_code ec;
  if (std::filesystem::equivalent(plt, dxf, ec)) {
    err = "DXF_CONV.TMP names the input " + plt.string() + " as the output; nothing is written";
    return false;
  }
  auto bytes = plat::read_file_bytes(plt);
  if (!bytes) {
    err = "cannot read " + plt.string();
    return false;
  }
  Drawing d;
  if (!parse_plt(*bytes, d, err)) {
    err = plt.string() + ": " + err;
    return false;
  }
  std::string text;
  if (!to_dxf(d, p[2], text, err)) {
    err = plt.string() + ": " + err;
    return false;
  }
  if (!plat::write_file_atomic(dxf, text)) {
    err = "cannot write " + dxf.string();
    return false;
  }
  return true;
}

} // namespace pltdxf
