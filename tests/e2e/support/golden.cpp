/*
 * Makes engine outputs comparable between runs and checks them against copies kept on disk.
 * normalise_output overwrites the run date and time with fixed text of the same width, and
 * golden_differences then compares two sets byte for byte, reporting the first differing line of
 * each file. It does not normalise by itself, so fresh outputs have to pass through
 * normalise_outputs before they are compared with, or written as, golden copies.
 */
#include "tests/e2e/support/golden.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"

namespace qlv_test {
namespace {

namespace fs = std::filesystem;

// What a normalised date and time field reads instead of its number.
constexpr std::string_view kStampFields[6] = {"  YY", "  MM", "  DD", "  hh", "  mm", "  ss"};
constexpr size_t kFieldWidth = 4;

// The length test keeps s.end() - tail.size() inside s. The casts matter because tolower is
// undefined for negative char values, which bytes outside ASCII can give.
bool ends_with_nocase(std::string_view s, std::string_view tail) {
  if (s.size() < tail.size())
    return false;
  return std::equal(tail.begin(), tail.end(), s.end() - tail.size(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// A field of "%4d": blanks, then an optional sign and digits, four characters in all.
bool is_int_field(std::string_view f) {
  if (f.size() != kFieldWidth)
    return false;
  // Blanks may only lead: "  12" and "  -3" pass, while "12  " and four blanks fail.
  size_t i = f.find_first_not_of(' ');
  if (i == std::string_view::npos)
    return false;
  if (f[i] == '-')
    ++i;
  // The bound rejects a lone sign such as "   -", for which all_of over an empty range would be
  // true.
  return i < f.size() &&
         std::all_of(f.begin() + i, f.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The byte range [begin, end) of line n (0-based), without its line end; npos when missing.
std::pair<size_t, size_t> line_range(std::string_view bytes, int n) {
  size_t begin = 0;
  for (int k = 0; k < n; ++k) {
    size_t lf = bytes.find('\n', begin);
    if (lf == std::string_view::npos)
      return {std::string_view::npos, std::string_view::npos};
    begin = lf + 1;
  }
  size_t end = bytes.find('\n', begin);
  if (end == std::string_view::npos)
    end = bytes.size();
  // The carriage return is left out of the range, so "ab\r\n" and "ab\n" both give [0, 2); the
  // begin test keeps an empty line from reaching back into the one before.
  if (end > begin && bytes[end - 1] == '\r')
    --end;
  return {begin, end};
}

// PDT header: "%4d%4d%4d%4d%4d%4d" at the start of line 2.
void normalise_pdt_header(std::string& bytes) {
  auto [begin, end] = line_range(bytes, 1);
  if (begin == std::string::npos || end - begin < 6 * kFieldWidth)
    return;
  // All six fields are checked before any is replaced, so a line that is not a stamp stays whole.
  // An already normalised header fails here too, which makes a second pass harmless.
  for (int k = 0; k < 6; ++k)
    if (!is_int_field(std::string_view(bytes).substr(begin + k * kFieldWidth, kFieldWidth)))
      return;
  for (int k = 0; k < 6; ++k)
    bytes.replace(begin + k * kFieldWidth, kFieldWidth, kStampFields[k]);
}

// VNQHSK.DAT: "%4d," items 3 to 8 of line 2.
void normalise_hsk_header(std::string& bytes) {
  auto [begin, end] = line_range(bytes, 1);
  if (begin == std::string::npos)
    return;
  // An item is the number and its comma, 5 characters. Items 3 to 8 therefore start 10 characters
  // into the line and need it to be at least 40 long.
  const size_t item = kFieldWidth + 1;
  const size_t first = begin + 2 * item;
  if (first + 6 * item > end)
    return;
  for (int k = 0; k < 6; ++k) {
    std::string_view f = std::string_view(bytes).substr(first + k * item, item);
    if (f.back() != ',' || !is_int_field(f.substr(0, kFieldWidth)))
      return;
  }
  for (int k = 0; k < 6; ++k)
    bytes.replace(first + k * item, kFieldWidth, kStampFields[k]);
}

std::string show_line(std::string_view bytes, size_t begin, size_t end) {
  if (begin == std::string_view::npos)
    return "(no such line)";
  return "\"" + plat::sj_to_utf8_lossy(bytes.substr(begin, end - begin)) + "\"";
}

std::string first_difference(const std::string& name, std::string_view golden,
                             std::string_view actual) {
  // Called for files already known to differ, so running out of lines on both sides without a
  // mismatch leaves only the line ends, which line_range hides.
  for (int n = 0;; ++n) {
    auto [gb, ge] = line_range(golden, n);
    auto [ab, ae] = line_range(actual, n);
    const bool g_in = gb != std::string_view::npos;
    const bool a_in = ab != std::string_view::npos;
    if (!g_in && !a_in)
      break;
    if (g_in != a_in || golden.substr(gb, ge - gb) != actual.substr(ab, ae - ab))
      return name + ": line " + std::to_string(n + 1) +
             " differs\n    golden: " + show_line(golden, gb, ge) +
             "\n    output: " + show_line(actual, ab, ae);
  }
  // Equal lines: only the line ends differ.
  return name + ": line ends differ";
}

} // namespace

std::string normalise_output(std::string_view name, std::string_view bytes) {
  std::string out(bytes);
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  const std::string_view base = name.substr(name.rfind('/') + 1);
  // A report part (.PPP) carries the report's header line too.
  if (ends_with_nocase(base, ".PDT") || ends_with_nocase(base, ".PPP"))
    normalise_pdt_header(out);
  else if (ends_with_nocase(base, "VNQHSK.DAT") && base.size() == 10)
    normalise_hsk_header(out);
  return out;
}

OutputSet normalise_outputs(const OutputSet& outputs) {
  OutputSet out;
  for (const auto& [name, bytes] : outputs)
    out[name] = normalise_output(name, bytes);
  return out;
}

OutputSet read_golden(const fs::path& dir) {
  OutputSet set;
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    return set;
  // Relative names with "/" match the "program/..." and "data/..." keys of a run's outputs.
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file())
      set[e.path().lexically_relative(dir).generic_string()] = read_text(e.path());
  return set;
}

void write_golden(const fs::path& dir, const OutputSet& set) {
  std::error_code ec;
  // Clearing the folder first drops copies of files the engine no longer writes.
  fs::remove_all(dir, ec);
  for (const auto& [name, bytes] : set) {
    const fs::path p = dir / name;
    fs::create_directories(p.parent_path(), ec);
    write_text(p, bytes);
  }
}

std::vector<std::string> golden_differences(const OutputSet& golden, const OutputSet& actual) {
  std::vector<std::string> diffs;
  for (const auto& [name, bytes] : golden) {
    auto it = actual.find(name);
    if (it == actual.end())
      diffs.push_back(name + ": in the golden copies but not written");
    else if (it->second != bytes)
      diffs.push_back(first_difference(name, bytes, it->second));
  }
  for (const auto& [name, bytes] : actual)
    if (!golden.count(name))
      diffs.push_back(name + ": written but not in the golden copies");
  return diffs;
}

bool update_golden_requested() {
  const char* v = std::getenv("QLV_UPDATE_GOLDEN");
  return v && std::string_view(v) == "1";
}

} // namespace qlv_test
