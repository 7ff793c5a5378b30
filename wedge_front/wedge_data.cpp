#include "wedge_front/wedge_data.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace twq {
namespace {

inline constexpr const char* kShow = "###0.000";
// The heel's inclination is turned with this value as written, not with the full double pi.
inline constexpr double kPiAsWritten = 3.14159265358979;

std::string shown(double v) {
  return plat::format_number(v, kShow);
}

std::string num(double v) {
  return plat::shortest_double(v);
}

// The items of a file in sequence, whatever the line breaks: split at commas and line ends,
// strings without their double quotes.
std::vector<std::string> file_items(const std::string& bytes) {
  std::vector<std::string> items;
  for (const std::string& line : plat::split_lines(bytes)) {
    if (line.empty())
      continue;
    size_t start = 0;
    for (;;) {
      size_t comma = line.find(',', start);
      std::string item =
          line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      size_t a = item.find_first_not_of(" \t"), b = item.find_last_not_of(" \t");
      item = a == std::string::npos ? std::string() : item.substr(a, b - a + 1);
      if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
        item = item.substr(1, item.size() - 2);
      items.push_back(item);
      if (comma == std::string::npos)
        break;
      start = comma + 1;
    }
  }
  return items;
}

} // namespace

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

std::string LeaveBoxText(const std::string& text) {
  return shown(BoxValue(text));
}

void BuildGroundProfile(const WedgeInputs& in, GroundProfile& p) {
  // Slots after the far point are cleared: a stale point there could make a bogus segment.
  p = GroundProfile{};
  for (size_t r = 0; r < kTkRows; ++r) {
    double dx = BoxValue(in.tkx[r]), dy = BoxValue(in.tky[r]);
    if (dx == 0 && dy == 0)
      continue;
    size_t k = static_cast<size_t>(p.TkCnt) + 2;
    p.TkX[k] = p.TkX[k - 1] + dx;
    p.TkY[k] = p.TkY[k - 1] + dy;
    // A vertical step carries no surcharge.
    p.TkJ[k] = dx == 0 ? 0 : BoxValue(in.tkj[r]);
    ++p.TkCnt;
  }
  double alpha = in.delta_mode == 0 ? BoxValue(in.jk[kJkAlpha]) : 0;
  double h = BoxValue(in.jk[kJkH]);
  p.TkX[0] = h * std::tan(alpha * kPiAsWritten / 180);
  p.TkY[0] = -h;
  size_t far = static_cast<size_t>(p.TkCnt) + 2;
  p.TkX[far] = p.TkX[far - 1] + kFarPoint;
  p.TkY[far] = p.TkY[far - 1];
  p.TkJ[far] = 0;
}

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
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(q))
      return "地表面形状 " + std::to_string(r + 1) + " 行目の値" + tail;
    if (dx == 0 && dy == 0)
      continue;
    if (!std::isfinite(p.TkX[k]) || !std::isfinite(p.TkY[k]) || !std::isfinite(p.TkJ[k]))
      return "地表面形状 " + std::to_string(r + 1) + " 行目までの構成点の位置" + tail;
    ++k;
  }
  for (size_t j = 0; j < kTkWritten; ++j)
    if (!std::isfinite(p.TkX[j]) || !std::isfinite(p.TkY[j]) || !std::isfinite(p.TkJ[j]))
      return "地表面形状の最後の構成点の位置" + tail;
  return {};
}

bool WriteWedgeData(const std::filesystem::path& path, const WedgeInputs& in,
                    const GroundProfile& p) {
  if (!NonFiniteWedgeItem(in, p).empty())
    return false;
  plat::LineWriter w;
  w.raw("\"Ver\",1");
  const JkBox before_mode[] = {kJkH, kJkB, kJkAlpha, kJkDelta};
  for (JkBox b : before_mode)
    w.raw(num(BoxValue(in.jk[b])));
  w.raw(in.delta_mode == 0 ? "0" : "1");
  const JkBox after_mode[] = {kJkPhi, kJkGamma, kJkGamma2, kJkHw, kJkKh};
  for (JkBox b : after_mode)
    w.raw(num(BoxValue(in.jk[b])));
  for (size_t k = 0; k < kTkWritten; ++k)
    w.raw(num(p.TkX[k]) + "," + num(p.TkY[k]) + "," + num(p.TkJ[k]));
  for (size_t r = 0; r < kTkRows; ++r)
    w.raw(num(BoxValue(in.tkx[r])) + "," + num(BoxValue(in.tky[r])) + "," +
          num(BoxValue(in.tkj[r])));
  // Replaced whole or not at all: a saved problem is never left cut short.
  return w.close_atomic(path);
}

bool ReadWedgeData(const std::filesystem::path& path, WedgeInputs& in) {
  auto bytes = plat::read_file_bytes(path);
  if (!bytes)
    return false;
  std::vector<std::string> items = file_items(*bytes);
  size_t pos = 0;
  auto next = [&](double& v) {
    if (pos >= items.size())
      return false;
    v = BoxValue(items[pos++]);
    return true;
  };
  long version = 0;
  if (!items.empty() && items[0] == "Ver") {
    if (items.size() < 2)
      return false;
    version = plat::to_int(items[1]);
    pos = 2;
  }
  const JkBox order[] = {kJkH, kJkB, kJkAlpha, kJkDelta};
  double v = 0;
  for (JkBox b : order) {
    if (!next(v))
      return false;
    in.jk[b] = shown(v);
  }
  if (!next(v))
    return false;
  in.delta_mode = v == 0 ? 0 : 1;
  const JkBox rest[] = {kJkPhi, kJkGamma, kJkGamma2, kJkHw, kJkKh};
  for (JkBox b : rest) {
    if (!next(v))
      return false;
    in.jk[b] = shown(v);
  }
  size_t skip = 0, rows = 0;
  if (version == 0) {
    skip = 20;
    rows = 10;
  } else if (version == 1) {
    skip = 30;
    rows = 20;
  }
  pos += 3 * skip;
  for (size_t r = 0; r < rows; ++r) {
    double x = 0, y = 0, q = 0;
    if (!next(x) || !next(y) || !next(q))
      return false;
    in.tkx[r] = shown(x);
    in.tky[r] = shown(y);
    in.tkj[r] = shown(q);
  }
  return true;
}

} // namespace twq
