// Small catalogue shape files written by the tests themselves.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

// A shape file of the given lines (UTF-8 here, CP932 with CR LF on disk). The count lines are
// taken from the list sizes unless a test sets its own.
struct ShapeFile {
  std::string header = "#直立消波ブロック2";
  std::string name = "テトラ2t";
  std::string text = "消波ブロック";
  std::string dims = "2,1.5,3.25,4,1,0.5"; // B, H, L, V, Gx, Gy
  std::vector<std::string> layers = {"0.5,1,1", "1.5,3,4"};
  std::vector<std::string> points = {"0,0", "2,0", "2,1.5", "0,1.5"};
  std::vector<std::string> segs = {"1,2,0", "2,3,0", "3,4,1", "4,1,0"};
  std::vector<std::string> tail = {"1", "0.9,1.1"}; // appendix, then one value per layer
  std::optional<std::string> layer_count, point_count, seg_count;

  std::string Bytes() const {
    std::vector<std::string> lines = {header, name, text, dims};
    auto block = [&](const std::optional<std::string>& count, const std::vector<std::string>& v) {
      lines.push_back(count ? *count : std::to_string(v.size()));
      lines.insert(lines.end(), v.begin(), v.end());
    };
    block(layer_count, layers);
    block(point_count, points);
    block(seg_count, segs);
    lines.insert(lines.end(), tail.begin(), tail.end());
    std::string out;
    for (const auto& l : lines)
      out += plat::sj(l) + "\r\n";
    return out;
  }

  void Write(const std::filesystem::path& dir, const std::string& base) const {
    write_text(dir / (base + ".CSV"), Bytes());
  }
};

// n lines produced by f(i).
template <class F> std::vector<std::string> Lines(int n, F f) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i)
    v.push_back(f(i));
  return v;
}

} // namespace qlv_test
