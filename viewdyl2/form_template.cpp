#include "viewdyl2/form_template.h"

#include <algorithm>

#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "viewdyl2/report_reader.h"

namespace viewdyl2 {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The column a tab at `column` moves on to: the next tab stop, as an editor shows it.
int after_tab(int column) {
  return (column / kFormTabWidth + 1) * kFormTabWidth;
}

// The slot at s[i] == '{', starting at `column`: its length up to and with the "}", or 0 when
// it is not one; `end` is the column after its "}" (blanks and tabs may pad it). The field
// number is checked apart, so that its problem can say so.
size_t slot_length(const std::string& s, size_t i, int column, FormSlot& slot, int& field,
                   int& end) {
  size_t k = i + 1;
  slot.align = FormSlot::Align::AsWritten;
  if (k < s.size() && (s[k] == '<' || s[k] == '>')) {
    slot.align = s[k] == '<' ? FormSlot::Align::Left : FormSlot::Align::Right;
    ++k;
  }
  if (k + 1 >= s.size() || !is_digit(s[k]) || !is_digit(s[k + 1]))
    return 0;
  field = (s[k] - '0') * 10 + (s[k + 1] - '0');
  k += 2;
  end = column + static_cast<int>(k - i);
  for (; k < s.size() && (s[k] == ' ' || s[k] == '\t'); ++k)
    end = s[k] == '\t' ? after_tab(end) : end + 1;
  if (k >= s.size() || s[k] != '}')
    return 0;
  ++end;
  return k + 1 - i;
}

// The text a bad slot shows in its problem: from its "{" to the next "}" or a few characters.
std::string slot_text(const std::string& s, size_t i) {
  const size_t close = s.find('}', i);
  size_t end = close == std::string::npos ? s.size() : close + 1;
  size_t n = 0, k = i;
  while (k < end && n < 12) {
    k += utf8_char_len(s, k);
    ++n;
  }
  return s.substr(i, k - i);
}

// A template line in pieces; a problem's text when it cannot be.
std::optional<std::string> parse_line(const std::string& s, FormLine& line) {
  int column = 0, shift = 0;
  bool in_word = false;
  for (size_t i = 0; i < s.size();) {
    if (const int m = markup_at(s, i, shift)) {
      shift = m == 2 ? 0 : m;
      i += 2;
      continue;
    }
    if (s[i] == '{') {
      FormSlot slot;
      int field = -1, end = 0;
      const size_t n = slot_length(s, i, column, slot, field, end);
      if (n == 0)
        return plat::fmt(kFormBadSlot, slot_text(s, i).c_str());
      if (field > kFormFieldMax)
        return plat::fmt(kFormFieldRange, s.substr(i, n).c_str());
      slot.field = field;
      slot.last_column = end - 1;
      FormPiece p;
      p.column = column;
      p.end = end;
      p.slot = slot;
      line.pieces.push_back(std::move(p));
      column = end;
      in_word = false;
      i += n;
      continue;
    }
    const size_t n = utf8_char_len(s, i);
    const std::string ch = s.substr(i, n);
    i += n;
    const int w = text_columns(ch);
    // A blank or a tab parts words; a tab ends the field number of a slot before it as a blank
    // would, and moves on to the next tab stop.
    if (ch == " " || ch == "\t") {
      in_word = false;
      column = ch == " " ? column + 1 : after_tab(column);
      continue;
    }
    if (!in_word) {
      FormPiece p;
      p.column = column;
      line.pieces.push_back(std::move(p));
      in_word = true;
    }
    add_run(line.pieces.back().runs, ch, shift);
    column += w;
    line.pieces.back().end = column;
  }
  const int width = line.pieces.empty() ? 0 : line.pieces.back().end;
  if (width > kFormColumns)
    return plat::fmt(kFormTooWide, width);
  return std::nullopt;
}

FormFile damaged(int line, std::string what) {
  FormFile f;
  f.problem = {line, std::move(what)};
  return f;
}

} // namespace

bool FormLine::has_slots() const {
  return std::any_of(pieces.begin(), pieces.end(), [](const FormPiece& p) { return p.slot; });
}

FormFile parse_form(std::string_view bytes, std::string_view file_name) {
  const std::vector<std::string> raw = plat::split_lines(bytes);
  std::vector<std::string> lines;
  for (size_t k = 0; k < raw.size(); ++k) {
    auto u = plat::cp932_to_utf8(raw[k]);
    if (!u)
      return damaged(static_cast<int>(k) + 1, kFormNotCp932);
    lines.push_back(std::move(*u));
  }
  const std::string own = lines.empty() ? std::string() : trim_blanks(lines[0], Trim::Both);
  if (!plat::equal_nocase(own, file_name))
    return damaged(1, plat::fmt(kFormOtherName, own.c_str()));
  const std::string count = lines.size() > 1 ? trim_blanks(lines[1], Trim::Both) : std::string();
  if (count.empty() || count.size() > 4 || !std::all_of(count.begin(), count.end(), is_digit))
    return damaged(2, kFormNoCount);
  const long m = plat::to_int(count);
  const long have = static_cast<long>(lines.size()) - 2;
  if (m > have)
    return damaged(2, plat::fmt(kFormFewerLines, m, have));
  for (long k = m; k < have; ++k)
    if (!trim_blanks(lines[static_cast<size_t>(k) + 2], Trim::Both).empty())
      return damaged(static_cast<int>(k) + 3, plat::fmt(kFormMoreLines, m));
  FormTemplate form;
  form.name = own;
  for (long k = 0; k < m; ++k) {
    FormLine line;
    if (auto problem = parse_line(lines[static_cast<size_t>(k) + 2], line))
      return damaged(static_cast<int>(k) + 3, std::move(*problem));
    form.lines.push_back(std::move(line));
  }
  FormFile f;
  f.form = std::move(form);
  return f;
}

std::vector<FilledLine> fill_form(const FormTemplate& form,
                                  const std::map<int, std::string>& fields) {
  std::vector<FilledLine> out;
  for (const FormLine& line : form.lines) {
    bool any = !line.has_slots();
    for (const FormPiece& p : line.pieces)
      any = any || (p.slot && fields.count(p.slot->field));
    if (!any)
      continue;
    FilledLine filled;
    int taken = 0;      // column after the last piece set
    int source_end = 0; // where that piece ended in the template
    for (const FormPiece& p : line.pieces) {
      FilledPiece f;
      f.column = p.column;
      if (p.slot) {
        const auto it = fields.find(p.slot->field);
        if (it == fields.end())
          continue;
        const bool aligned = p.slot->align != FormSlot::Align::AsWritten;
        f.runs = report_runs(trim_blanks(it->second, aligned ? Trim::Both : Trim::End));
        if (f.runs.empty())
          continue;
        if (p.slot->align == FormSlot::Align::Right)
          f.column = p.slot->last_column + 1 - runs_columns(f.runs);
      } else {
        f.runs = p.runs;
      }
      // A piece set apart from the one before it in the template stays apart by a blank.
      if (!filled.empty())
        f.column = std::max(f.column, taken + (p.column > source_end ? 1 : 0));
      f.column = std::max(f.column, 0);
      taken = f.column + runs_columns(f.runs);
      source_end = p.end;
      filled.push_back(std::move(f));
    }
    out.push_back(std::move(filled));
  }
  return out;
}

FormLibrary::FormLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

const FormFile* FormLibrary::find(const std::string& name) {
  auto [it, added] = read_.try_emplace(ascii_upper(name));
  if (added && !folder_.empty() && name.find('/') == std::string::npos &&
      name.find('\\') == std::string::npos && name != "." && name != "..") {
    const std::filesystem::path p = plat::find_nocase(folder_, name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec))
      if (auto bytes = plat::read_file_bytes(p))
        it->second = parse_form(*bytes, p.filename().string());
  }
  return it->second ? &*it->second : nullptr;
}

std::filesystem::path forms_folder_beside(const std::filesystem::path& program_folder) {
  return plat::find_nocase(program_folder, "forms");
}

} // namespace viewdyl2
