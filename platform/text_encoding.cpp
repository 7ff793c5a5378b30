#include "platform/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace plat {

const char* byte_order_mark(std::string_view first_line) {
  if (first_line.starts_with("\xEF\xBB\xBF"))
    return "UTF-8";
  if (first_line.starts_with("\xFF\xFE") || first_line.starts_with("\xFE\xFF"))
    return "UTF-16";
  return nullptr;
}

namespace {

std::string mark_text(const char* kind) {
  if (kind == nullptr)
    return "";
  return fmt("ファイルの先頭に %s のバイト順マーク (BOM) があります。このファイルは CP932 "
             "(Shift-JIS) のテキストではありません。",
             kind) +
         kSaveAsCp932;
}

} // namespace

std::string byte_order_mark_text(const std::vector<std::string>& lines) {
  return mark_text(lines.empty() ? nullptr : byte_order_mark(lines.front()));
}

namespace {

// What a UTF-8 reading of a text finds.
struct Utf8Reading {
  bool valid = true;
  bool beyond_ascii = false;
  bool japanese = false; // a kana, kanji, CJK sign or full-width form
};

bool japanese_code_point(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Reads the bytes as UTF-8 into r, stopping at the first byte that is no part of a well-formed
// character (an overlong form, a surrogate or a value beyond U+10FFFF included).
void read_utf8(std::string_view s, Utf8Reading& r) {
  for (std::size_t i = 0; i < s.size() && r.valid;) {
    // ASCII eight bytes at a time: most lines of the files are numbers
    std::uint64_t eight = 0;
    if (i + 8 <= s.size() && (std::memcpy(&eight, s.data() + i, 8), (eight & kHighBits) == 0)) {
      i += 8;
      continue;
    }
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    r.beyond_ascii = true;
    int more = 0;
    char32_t c = 0, least = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1, c = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2, c = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3, c = b & 0x07, least = 0x10000;
    } else {
      r.valid = false;
      return;
    }
    if (i + static_cast<std::size_t>(more) >= s.size()) {
      r.valid = false;
      return;
    }
    for (int k = 1; k <= more; ++k) {
      const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((t & 0xC0) != 0x80) {
        r.valid = false;
        return;
      }
      c = (c << 6) | (t & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      r.valid = false;
      return;
    }
    r.japanese = r.japanese || japanese_code_point(c);
    i += static_cast<std::size_t>(more) + 1;
  }
}

} // namespace

bool valid_utf8(std::string_view s) {
  Utf8Reading r;
  read_utf8(s, r);
  return r.valid;
}

namespace {

// A text beyond ASCII that reads as UTF-8 and is taken for it: a CP932 text reads so only by a
// chance pairing, which holds no Japanese character and leaves its CP932 reading sound.
template <class Line> bool reads_as_utf8(const Utf8Reading& utf8, std::span<const Line> lines) {
  if (!utf8.valid || !utf8.beyond_ascii)
    return false;
  return utf8.japanese || !std::all_of(lines.begin(), lines.end(), [](std::string_view l) {
           return cp932_to_utf8(l).has_value();
         });
}

// The line as a message quotes it: cut before a character, not inside one.
std::string shown_line(std::string_view line) {
  if (line.size() <= 60)
    return std::string(line);
  std::size_t cut = 60;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
    --cut;
  return std::string(line.substr(0, cut)) + "...";
}

} // namespace

namespace {

template <class Line>
std::optional<ForeignEncoding> foreign_encoding_of(std::span<const Line> lines) {
  if (std::string bom = mark_text(lines.empty() ? nullptr : byte_order_mark(lines.front()));
      !bom.empty())
    return ForeignEncoding{1, std::move(bom)};
  Utf8Reading utf8;
  int first = 0; // the first line beyond ASCII
  for (std::size_t i = 0; i < lines.size() && utf8.valid; ++i) {
    const bool before = utf8.beyond_ascii;
    read_utf8(lines[i], utf8);
    if (!before && utf8.beyond_ascii)
      first = static_cast<int>(i) + 1;
  }
  if (reads_as_utf8(utf8, lines))
    return ForeignEncoding{first, "「" + shown_line(lines[static_cast<std::size_t>(first) - 1]) +
                                      "」は UTF-8 で書かれています。このファイルは CP932 "
                                      "(Shift-JIS) のテキストではありません。" +
                                      kSaveAsCp932};
  // One line typed in a UTF-8 editor among CP932 ones: read as CP932, its kana would turn into
  // other characters nobody typed.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Utf8Reading line;
    read_utf8(lines[i], line);
    if (reads_as_utf8(line, lines.subspan(i, 1)))
      return ForeignEncoding{static_cast<int>(i) + 1,
                             "「" + shown_line(lines[i]) +
                                 "」は UTF-8 で書かれています。ほかの行は CP932 (Shift-JIS) "
                                 "で、この行だけ文字コードが違います。" +
                                 kSaveAsCp932};
  }
  return std::nullopt;
}

} // namespace

std::optional<ForeignEncoding> foreign_encoding(const std::vector<std::string>& lines) {
  return foreign_encoding_of(std::span<const std::string>(lines));
}

std::optional<ForeignEncoding> foreign_encoding(std::span<const std::string_view> lines) {
  return foreign_encoding_of(lines);
}

} // namespace plat
