// CP932 (Shift-JIS with the Windows extensions) text, converted through glibc iconv.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// True when the system's CP932 converter loads in both directions. Without it every conversion
// fails; a program checks once at its start instead of failing on its first report line.
bool cp932_converter_ready();
// What a program says then (UTF-8, shown without any conversion).
inline constexpr const char* kCp932ConverterMissing =
    "文字コード (CP932) の変換を読み込めないため、処理を中止します。\n"
    "システムの文字コード変換モジュール (gconv の CP932) を確認してください。";

// UTF-8 to CP932 bytes; nullopt when the text is not valid UTF-8 or a character has no CP932 form.
std::optional<std::string> utf8_to_cp932(std::string_view utf8);

// CP932 bytes to UTF-8; nullopt when the bytes are not valid CP932.
std::optional<std::string> cp932_to_utf8(std::string_view cp932);

// CP932 form of a text the program itself holds (a literal or a checked text); a character
// without CP932 form is a programming error and stops the process with a diagnostic.
std::string sj(std::string_view utf8);

// A string literal as a template argument: sj<"土圧">().
template <std::size_t N> struct Literal {
  char text[N] = {};
  consteval Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      text[i] = s[i];
  }
};

// sj of a literal, made once for the whole program at its first use.
template <Literal S> const std::string& sj() {
  static const std::string made = sj(std::string_view(S.text, sizeof S.text - 1));
  return made;
}

// sj of a text that lasts as long as the program (a string literal, or an entry of a constant
// table of them), made once per text and thread: the weight stage names its members with such
// texts on every pass of a trial. Never for a text in a buffer that changes.
const std::string& sj_const(const char* utf8);

// sj of a text that is mostly a constant (the format of a report line) but may sit in a buffer:
// the form made for the same address is reused when the text there is still the same, so a
// format used on every line is converted once. The reference holds until the next call.
const std::string& sj_cached(const char* utf8);

// UTF-8 form of CP932 bytes for display; bytes that are not valid CP932 become U+FFFD.
std::string sj_to_utf8_lossy(std::string_view cp932);

// True when every character of the UTF-8 text has a CP932 form.
bool has_cp932_form(std::string_view utf8);

// Width of a UTF-8 text in CP932 bytes: ASCII and half-width katakana 1, every other character 2.
int byte_len_cp932(std::string_view utf8);

// Shift-JIS lead byte: 0x81-0x9F or 0xE0-0xFC.
int sjis_lead(unsigned char c);

// Cuts CP932 bytes in place to at most width bytes without splitting a double-byte character.
void sjis_cut(std::string& text, int width);
// How many of the bytes sjis_cut keeps.
std::size_t sjis_cut_size(std::string_view text, int width);

// The text without the half-width blanks at its end, CP932 or UTF-8 alike (a blank is never part
// of a double-byte character): a name as a page prints it with text after it ("L.W.L.時").
std::string_view without_trailing_blanks(std::string_view text);

// A damaged item as a message quotes it, as UTF-8 for display: its first 24 bytes at most, cut as
// sjis_cut cuts, and "..." when it was longer (a damaged item may run to the end of its line).
std::string quoted_item(std::string_view cp932);

// The engine's buffer form: forces buf[size-1] to NUL, then cuts the text to width bytes. Returns
// 0.
int sjis_cut(char* buf, int size, int width);

} // namespace plat
