/*
 * Turns CP932 text files into UTF-8 lines and sorts those lines into typed records. For a report,
 * the first two lines become title and header, and each later line passes through parse_record,
 * which keeps a line it does not recognise as Other. Figure sets and standalone figures share
 * parse_figures, which notes lines that do not fit in problems and carries on. The read_ functions
 * load the bytes and hand them to the matching parse_ function, returning nullopt when the load
 * fails.
 */
#include "viewdyl2/report_reader.h"

#include <cctype>

#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace viewdyl2 {
namespace {

using Kind = PdtRecord::Kind;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// All parts of the text as integers; false when one part is not a whole integer.
bool ints_of(std::string_view text, std::vector<long>& out) {
  // On failure out still holds the numbers before the bad part. Blank text succeeds with no
  // numbers, so callers check the count themselves.
  out.clear();
  for (const std::string& p : split_blanks(text)) {
    long v = 0;
    size_t used = 0;
    if (!plat::scan_int(p, v, &used) || used != p.size())
      return false;
    out.push_back(v);
  }
  return true;
}

PdtRecord parse_record(const std::string& line) {
  PdtRecord r;
  r.raw = line;
  r.text = line;
  // The field number ends at two blanks or, as the sliding table's total writes it, a tab.
  const bool blanks = line.size() >= 4 && line[2] == ' ' && line[3] == ' ';
  const bool tab = line.size() >= 3 && line[2] == '\t';
  if (line.size() >= 3 && is_digit(line[0]) && is_digit(line[1]) && (blanks || tab)) {
    r.kind = Kind::Field;
    r.field_no = (line[0] - '0') * 10 + (line[1] - '0');
    // Just the separator is cut: "05", two blanks and "AB" give field 5 with text "AB", while a
    // third blank would stay in the text.
    r.text = line.substr(tab ? 3 : 4);
    return r;
  }
  if (line.size() < 2 || line[0] != '$')
    return r;
  char k = line[1];
  if ((k == 'M' || k == 'N') && line.size() >= 3 && is_digit(line[2])) {
    r.kind = k == 'M' ? Kind::Heading : Kind::TitleHeading;
    r.code = line[2] - '0';
    // Text starts after one separator character, so "$M2 AB" gives level 2 and "AB"; a bare "$M2"
    // gives an empty text.
    r.text = line.size() > 4 ? line.substr(4) : "";
    return r;
  }
  std::vector<std::string> parts = split_blanks(std::string_view(line).substr(2));
  if (k == 'E' && parts.empty()) {
    r.kind = Kind::End;
  } else if (k == 'H') {
    // The same directive opens and closes a table head: with a template name it opens one, with
    // nothing but blanks it ends it.
    r.kind = parts.empty() ? Kind::TableHeadEnd : Kind::TableHead;
    if (!parts.empty())
      r.templ = parts[0];
  } else if (k == 'R' && parts.size() == 1) {
    r.kind = Kind::Reserve;
    r.count = static_cast<int>(plat::to_int(parts[0]));
  } else if (is_digit(k) && !parts.empty()) {
    r.code = k - '0';
    // A lone .PZK name is a figure placed by itself. With a second part the first is taken as a
    // template, even if it ends in .PZK, and the second is either "/F" or the figure's name.
    if (parts.size() == 1 && ends_with_nocase(parts[0], ".PZK")) {
      r.kind = Kind::Figure;
      r.figure = parts[0];
    } else {
      r.kind = Kind::Template;
      r.templ = parts[0];
      if (parts.size() >= 2 && parts[1] == "/F")
        r.closes = true;
      else if (parts.size() >= 2)
        r.figure = parts[1];
    }
  }
  return r;
}

// One drawing record starting at lines[i]; advances i past its text line for K.
bool parse_drawing(const std::vector<std::string>& lines, size_t& i, PzkRecord& r) {
  const std::string& line = lines[i];
  r = PzkRecord{};
  r.raw = line;
  if (line.empty())
    return false;
  r.code = line[0];
  if (r.code == '#') {
    r.text = line.substr(1);
    return true;
  }
  if (r.code != 'L' && r.code != 'K' && r.code != 'Y' && r.code != 'P' && r.code != 'A')
    return false;
  if (!ints_of(std::string_view(line).substr(1), r.values))
    return false;
  static const std::string codes = "LKYPA";
  // Runs parallel to codes: L and K take 6 numbers, Y and P 7, A 4. The code test above ensures
  // that find succeeds, so a new code must be added in all three places.
  static const size_t counts[] = {6, 6, 7, 7, 4};
  if (r.values.size() != counts[codes.find(r.code)])
    return false;
  if (r.code == 'K') {
    if (i + 1 >= lines.size())
      return false;
    // Leaves i on the text line, not past it; the loop in parse_figures makes the final step.
    r.text = lines[++i];
  }
  return true;
}

bool parse_size(const std::string& line, Figure& f) {
  // Kept before the check, so a malformed size line can still be seen while kind and lines stay 0.
  f.size_line = line;
  std::vector<long> v;
  if (!ints_of(line, v) || v.size() != 2)
    return false;
  f.kind = static_cast<int>(v[0]);
  f.lines = static_cast<int>(v[1]);
  return true;
}

PzaFile parse_figures(std::string_view bytes, bool standalone) {
  PzaFile out;
  std::vector<std::string> lines = utf8_lines(bytes);
  size_t i = 0;
  while (i < lines.size()) {
    if (lines[i] == "$E") { // a "$E" that closes no figure
      ++out.end_lines;
      ++i;
      continue;
    }
    Figure f;
    f.name = lines[i++];
    if (i >= lines.size() || !parse_size(lines[i], f))
      out.problems.push_back("size line of " + f.name);
    // The size line is used up even when it is malformed, so it is not tried again as a drawing
    // record.
    ++i;
    while (i < lines.size() && lines[i] != "$E") {
      PzkRecord r;
      if (parse_drawing(lines, i, r))
        f.records.push_back(std::move(r));
      else
        out.problems.push_back(lines[i]);
      ++i;
    }
    if (i < lines.size()) { // the "$E" of this figure
      f.closed = true;
      ++out.end_lines;
      ++i;
    }
    // A standalone figure may simply run to the end of the file. In a set the missing "$E" is
    // noted, but the figure is still kept.
    if (!standalone && !f.closed)
      out.problems.push_back("unclosed figure " + f.name);
    out.figures.push_back(std::move(f));
    if (standalone)
      break;
  }
  // Has work only for a standalone file, where the loop above stops after one figure; a set has
  // used up its lines by then.
  for (; i < lines.size(); ++i)
    out.problems.push_back(lines[i]);
  return out;
}

template <class Parse>
auto read_with(const std::filesystem::path& path, Parse parse)
    -> std::optional<decltype(parse(std::string_view{}))> {
  auto bytes = plat::read_file_bytes(path);
  if (!bytes)
    return std::nullopt;
  return parse(*bytes);
}

} // namespace

std::map<int, std::string> take_fields(const std::vector<PdtRecord>& recs, std::size_t& i) {
  std::map<int, std::string> fields;
  // Looks one record ahead, so i never passes the last field: with the template at 4 and fields at
  // 5 and 6 it ends at 6, and with no fields it stays at 4. A repeated field number keeps the
  // later text.
  while (i + 1 < recs.size() && recs[i + 1].kind == PdtRecord::Kind::Field) {
    ++i;
    fields[recs[i].field_no] = recs[i].text;
  }
  return fields;
}

int line_template_count(const std::string& name) {
  const std::string u = ascii_upper(name);
  if (u.size() < 2 || !std::isdigit(static_cast<unsigned char>(u[0])))
    return 0;
  // Only one leading digit is taken off, so a name starting with "12" leaves a rest that matches
  // neither form and yields 0.
  const std::string rest = u.substr(1);
  if (rest == "行.PFM" || rest == "行Z.PFM")
    return u[0] - '0';
  return 0;
}

bool is_generated_page(const std::string& name) {
  const std::string u = ascii_upper(name);
  return u.rfind("CHKLST", 0) == 0 && ends_with_nocase(u, ".PFM");
}

std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool ends_with_nocase(std::string_view s, std::string_view tail) {
  // The length test must come first, since the subtraction is unsigned and would wrap for a short
  // name.
  return s.size() >= tail.size() &&
         ascii_upper(s.substr(s.size() - tail.size())) == ascii_upper(tail);
}

std::vector<std::string> utf8_lines(std::string_view bytes) {
  // Splitting before conversion works because the second byte of a CP932 character is never CR or
  // LF.
  std::vector<std::string> lines = plat::split_lines(bytes);
  for (auto& l : lines)
    l = plat::sj_to_utf8_lossy(l);
  return lines;
}

std::vector<std::string> split_blanks(std::string_view line) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < line.size()) {
    // Only the space character separates; a tab stays inside its part. A blank line gives no
    // parts, which parse_record relies on to recognise "$E" and the end of a table head.
    while (i < line.size() && line[i] == ' ')
      ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ')
      ++i;
    if (i > start)
      parts.emplace_back(line.substr(start, i - start));
  }
  return parts;
}

bool all_lines_crlf(std::string_view bytes) {
  if (bytes.empty())
    return true;
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n")
    return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Rejects a lone LF, and the next test a lone CR, so "a\nb\r\n" fails although its end is
    // right.
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
      return false;
    if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))
      return false;
  }
  return true;
}

std::vector<const PdtRecord*> PdtFile::of_kind(PdtRecord::Kind k) const {
  // The pointers refer into records and hold only while that vector is unchanged and the PdtFile
  // exists.
  std::vector<const PdtRecord*> out;
  for (const auto& r : records)
    if (r.kind == k)
      out.push_back(&r);
  return out;
}

std::vector<std::string> PdtFile::fields_after(std::string_view templ, int nth) const {
  std::vector<std::string> out;
  int seen = -1;
  bool in = false;
  for (const auto& r : records) {
    if (r.kind == Kind::Template) {
      if (in)
        break;
      // seen advances only on a matching name, so nth counts from 0 among templates of that name.
      // The comparison is case-sensitive.
      if (r.templ == templ && ++seen == nth)
        in = true;
    } else if (in && r.kind == Kind::Field) {
      // The result is indexed by field number, with gaps left empty: fields 1 and 3 give four
      // entries, of which 0 and 2 are empty.
      if (static_cast<size_t>(r.field_no) >= out.size())
        out.resize(r.field_no + 1);
      out[r.field_no] = r.text;
    } else if (in) {
      break;
    }
  }
  return out;
}

PdtFile parse_pdt(std::string_view bytes) {
  PdtFile f;
  std::vector<std::string> lines = utf8_lines(bytes);
  if (!lines.empty())
    f.title = lines[0];
  if (lines.size() > 1) {
    f.header = lines[1];
    // Six numbers of four columns, then the name after eight blanks.
    std::string_view h = f.header;
    // Stops at the first incomplete group, so a header of 10 columns yields two numbers. The name
    // begins at column 32, after 24 columns of numbers and 8 blanks.
    for (int k = 0; k < 6 && h.size() >= static_cast<size_t>(4 * (k + 1)); ++k)
      f.stamp.push_back(static_cast<int>(plat::to_int(h.substr(4 * k, 4))));
    if (h.size() > 32)
      f.name = std::string(h.substr(32));
  }
  for (size_t i = 2; i < lines.size(); ++i)
    f.records.push_back(parse_record(lines[i]));
  return f;
}

std::optional<PdtFile> read_pdt(const std::filesystem::path& path) {
  return read_with(path, parse_pdt);
}

PzaFile parse_pza(std::string_view bytes) {
  return parse_figures(bytes, false);
}

std::optional<PzaFile> read_pza(const std::filesystem::path& path) {
  return read_with(path, parse_pza);
}

PzaFile parse_pzk(std::string_view bytes) {
  return parse_figures(bytes, true);
}

std::optional<PzaFile> read_pzk(const std::filesystem::path& path) {
  return read_with(path, parse_pzk);
}

std::vector<const PzkRecord*> Figure::of_code(char code) const {
  // As with PdtFile::of_kind, the pointers depend on this figure's records staying in place.
  std::vector<const PzkRecord*> out;
  for (const auto& r : records)
    if (r.code == code)
      out.push_back(&r);
  return out;
}

} // namespace viewdyl2
