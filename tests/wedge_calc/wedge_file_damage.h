// Damaged and cut copies of a sound wedge file of the written layout (version 1, 61 lines): for
// every line a value added, its first item damaged, the file cut after it or inside it, the line
// left out and the line doubled. Each is to be refused naming its line; where the layout alone
// says which line and item, with the message itself.
#pragma once

#include <string>
#include <vector>

namespace wedge_test {

// The name a message gives item `column` of `line` of the written layout.
inline std::string wedge_item_name(int line, int column) {
  static const char* const kValues[] = {
      "土圧作用高 H", "壁体底面幅 B", "壁面傾斜角 α", "壁面摩擦角 δ", "壁面摩擦角の扱い",
      "内部摩擦角 φ", "空中重量 γ",   "水中重量 γ'",  "水位 Hw",      "水平震度 Kh"};
  if (line <= 11)
    return kValues[line - 2];
  static const char* const kPoint[] = {" のx", " のy", " の上載荷重 q"};
  if (line <= 41)
    return "地表面形状の構成点 " + std::to_string(line - 12) + kPoint[column];
  static const char* const kRow[] = {"⊿X", "⊿Y", "ｑ"};
  return "地表面形状 " + std::to_string(line - 41) + " 行目の" + kRow[column];
}

// The line a message names first ("... の 7 行目の ...", "は 61 行のはずですが、62 行目"); 0 for
// none.
inline int first_line_named(const std::string& message) {
  const size_t at = message.find(" 行目");
  if (at == std::string::npos)
    return 0;
  size_t from = at;
  while (from > 0 && message[from - 1] >= '0' && message[from - 1] <= '9')
    --from;
  return from == at ? 0 : std::stoi(message.substr(from, at - from));
}

// Lines as a file's bytes, each with CR LF.
inline std::string join_crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines)
    out += l + "\r\n";
  return out;
}

struct WedgeDamage {
  std::string name;
  std::vector<std::string> lines;
  int line;             // the line damaged
  std::string expected; // the refusal; "" where only a line at or after `line` is to be named
};

// The damaged copies of sound (61 lines) for the lines from `first`; file is the name the
// messages give. Line 1, the header, is not a line of values.
inline std::vector<WedgeDamage> wedge_file_damages(const std::vector<std::string>& sound,
                                                   const std::string& file, int first) {
  std::vector<WedgeDamage> out;
  const auto head = [&](int n) { return file + " の " + std::to_string(n) + " 行目"; };
  for (int n = first; n <= 61; ++n) {
    const size_t at = static_cast<size_t>(n) - 1;
    const std::string& line = sound[at];
    const int values = n == 1 ? 2 : n <= 11 ? 1 : 3;
    const std::string tag = " (line " + std::to_string(n) + ")";
    std::vector<std::string> v = sound;
    if (n > 1) {
      v[at] = line + ",7";
      out.push_back({"value added" + tag, v, n,
                     head(n) + "は値が " + std::to_string(values) + " 個のはずですが、" +
                         std::to_string(values + 1) + " 個あります。"});
      v = sound;
      const std::string item = line.substr(0, line.find(','));
      v[at] = item + "x" + line.substr(item.size());
      out.push_back(
          {"item damaged" + tag, v, n,
           head(n) + "の" + wedge_item_name(n, 0) + "「" + item + "x」は数値として読めません。"});
    }
    if (n < 61) {
      v.assign(sound.begin(), sound.begin() + n);
      out.push_back({"cut after" + tag, v, n + 1,
                     head(n + 1) + "の" + wedge_item_name(n + 1, 0) + " がありません。"});
    }
    if (values == 3) {
      v.assign(sound.begin(), sound.begin() + n);
      v.back() = line.substr(0, line.find(',') + 1);
      out.push_back(
          {"cut inside" + tag, v, n, head(n) + "の" + wedge_item_name(n, 1) + " がありません。"});
    }
    v = sound;
    v.erase(v.begin() + n - 1);
    out.push_back({"line left out" + tag, v, n, ""});
    v = sound;
    v.insert(v.begin() + n - 1, line);
    out.push_back({"line doubled" + tag, v, n, ""});
  }
  return out;
}

} // namespace wedge_test
