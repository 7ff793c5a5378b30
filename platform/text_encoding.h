// Whether a file is the CP932 text every record file is: byte-order marks and UTF-8 found, and
// what a reader says of them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The kind of byte-order mark a text begins with: "UTF-8", "UTF-16" (either way round), or
// nullptr for none.
const char* byte_order_mark(std::string_view first_line);

// A file that begins with a byte-order mark (UTF-8, or UTF-16 either way round) is no CP932
// text: its message, or "" when the first line has none.
std::string byte_order_mark_text(const std::vector<std::string>& lines);

// Whether the bytes are well-formed UTF-8 (ASCII alone is).
bool valid_utf8(std::string_view s);

// The way out that every message on a text that is no CP932 ends with.
inline constexpr const char* kSaveAsCp932 = "CP932 で保存し直してください。";

// A file that is no CP932 text: its line (from 1) and the message, which ends with the way out.
struct ForeignEncoding {
  int line = 0;
  std::string text;
};
// A byte-order mark (byte_order_mark_text) on line 1, or a file without one that reads as UTF-8
// and holds characters beyond ASCII: kana and kanji saved as UTF-8 often read as valid CP932
// pairs of other characters, which a save would then keep. A CP932 text of Japanese names is
// almost never valid UTF-8 (hiragana, katakana, level-1 kanji and full-width signs begin with a
// byte that no UTF-8 character begins with); where it is, by a chance pairing of half-width
// katakana or level-2 kanji, it is still read as CP932 unless the UTF-8 reading holds a Japanese
// character (kana, kanji, full-width forms) or the CP932 reading is no valid text. The line is the
// first that holds a character beyond ASCII. Failing that, the first line that reads as UTF-8 by
// the same rule on its own: one name typed in a UTF-8 editor into a CP932 file. nullopt for a
// file to read as CP932.
std::optional<ForeignEncoding> foreign_encoding(const std::vector<std::string>& lines);
std::optional<ForeignEncoding> foreign_encoding(std::span<const std::string_view> lines);

} // namespace plat
