// The line rules that every reader of the system's record files shares, the main program's and
// the engine's alike: how many values an item line holds, where a file's content ends, and the
// texts that say so. An item line holds exactly the values its layout gives it (in a file kept as
// a table, the padding a spreadsheet adds aside) and nothing follows a file's last line: a stray
// value or line would otherwise shift every later value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One value of an item line: its text without the blanks around it (a quoted string without its
// quotes), whether it was quoted, and the value as it stands in the line (blanks around it aside,
// its quotes and what follows the closing one kept), as a message shows it.
struct LineField {
  std::string_view text;
  bool quoted = false;
  std::string_view raw;
};

// The values of an item line, split at commas. A quoted string runs to its closing quote, commas
// included (to the line's end when it has none); what stands between the closing quote and the
// next comma belongs to no value. An empty line, or one of blanks only, holds none.
std::vector<LineField> line_fields(std::string_view line);
// The same into out, whose room is kept from one line to the next.
void line_fields(std::string_view line, std::vector<LineField>& out);
int line_value_count(std::string_view line);

// "値が 8 個あるはずの行に 9 個あります。"
std::string value_count_text(int expected, int found);

// The files a user keeps as tables and may save from a spreadsheet, which pads every row to the
// widest of its table with empty values and may quote any value. Such a row reads as the
// values before its padding: the empty values (unquoted, blanks at most) after the first
// `values` of a line are none, and are dropped from fields.
void drop_row_padding(std::vector<LineField>& fields, std::size_t values);
// The same for a line taken whole (a name line): the line without the empty values after its
// last one.
std::string_view without_row_padding(std::string_view line);
// A value of such a file: one pair of quotes around the whole value (blanks around them aside) is
// the spreadsheet's quoting and no part of it; anything else is taken as it stands.
std::string_view table_value(const LineField& field);
std::string_view table_value(std::string_view whole);
// What a reader of a file that keeps its rows strict says of a line with more values than its
// layout gives it: value_count_text, and where the surplus is all padding, that it is and where
// it likely came from ("... 最後の値のあとに空の値が 12 個続いています。表計算ソフトで保存した
// ファイルと思われます。").
std::string value_count_text(int expected, const std::vector<LineField>& fields);

// Where a file's content ends: a DOS end-of-file mark (0x1A) at the very end of the file, and
// then one empty last line, are no part of it. lines is the number of content lines;
// the last of them keeps its first last_size bytes (the mark may follow its text directly).
struct TextContent {
  std::size_t lines = 0;
  std::size_t last_size = 0;
};
TextContent file_content(const std::vector<std::string>& lines);
// The same for a file a user keeps as a table (see drop_row_padding): the rows of padding alone
// (bare commas, blanks) a spreadsheet leaves after the last row of the table are no content
// either, as the padding of a row is none.
TextContent table_content(const std::vector<std::string>& lines);
// Line i (0-based, below content.lines) of the content.
std::string_view content_line(const std::vector<std::string>& lines, const TextContent& content,
                              std::size_t i);

// What a reader says of a line after the content its layout ends with: "ファイルは 438 行目で
// 終わるはずが、続きの行があります。"
std::string lines_after_end_text(int last_line);

// What a reader of the project's files says of a data version beyond the one it reads:
// "このファイル はデータバージョン 3045 で、このシステム (データバージョン 3044)
// より新しい版で書かれていま す。"; its values would land in other fields, so nothing of it is
// taken.
std::string newer_version_text(int version, int current);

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

} // namespace plat
