// The line rules that every reader of the system's record files shares, the main program's and
// the engine's alike: how many values an item line holds, where a file's content ends, and the
// texts that say so (a file a user keeps as a table: row_padding.h; a file in another encoding:
// text_encoding.h). An item line holds exactly the values its layout gives it (in a file kept as
// a table, the padding a spreadsheet adds aside) and nothing follows a file's last line: a stray
// value or line would otherwise shift every later value.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every reader of record lines first refuses a file in another encoding.
#include "platform/text_encoding.h"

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
// What a reader of a file that keeps its rows strict says of a line with more values than its
// layout gives it: value_count_text, and where the surplus is all a spreadsheet's padding (see
// row_padding.h), that it is and where it likely came from ("... 最後の値のあとに空の値が 12 個
// 続いています。表計算ソフトで保存したファイルと思われます。").
std::string value_count_text(int expected, const std::vector<LineField>& fields);

// A value's text without the blanks and tabs around it; a line of them alone is blank.
std::string_view trim_blanks(std::string_view s);
bool is_blank_line(std::string_view line);

// Where a file's content ends: a DOS end-of-file mark (0x1A) at the very end of the file, and
// then one empty last line, are no part of it. lines is the number of content lines;
// the last of them keeps its first last_size bytes (the mark may follow its text directly).
struct TextContent {
  std::size_t lines = 0;
  std::size_t last_size = 0;
};
TextContent file_content(const std::vector<std::string>& lines);
TextContent file_content(std::span<const std::string_view> lines);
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

} // namespace plat
