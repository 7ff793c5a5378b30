#include "viewdyl2/page_layout.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "viewdyl2/field_table.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/report_list.h"

namespace viewdyl2 {
namespace {

using Kind = PdtRecord::Kind;

// A template the viewer lays out without an installed form.
bool is_own_template(const std::string& name) {
  return line_template_count(name) > 0 || is_generated_page(name);
}

class Builder {
public:
  Builder(Layout& out, const std::filesystem::path& folder, FigureLibrary& figures,
          const std::filesystem::path& forms)
      : out_(out), folder_(folder), figures_(figures), forms_(forms) {
    out_.pages.emplace_back();
  }

  void run(const std::vector<PdtRecord>& recs) {
    tables_ = plan_field_tables(
        recs, [this](const std::string& name) { return is_own_template(name) || form(name); });
    for (size_t i = 0; i < recs.size(); ++i) {
      const PdtRecord& r = recs[i];
      if (r.kind != Kind::Template)
        name_missing_pages();
      switch (r.kind) {
      case Kind::End:
        return;
      case Kind::Heading:
      case Kind::TitleHeading:
        add_text(report_runs(r.text), r.code == 0 ? 100 : kTextSize, true);
        break;
      case Kind::Template: {
        const std::map<int, std::string> fields = take_fields(recs, i);
        if (is_generated_page(r.templ) && !generated_page(r.templ)) {
          missing_pages_.push_back(r.templ);
          if (!r.figure.empty()) {
            name_missing_pages();
            place_figure(r.figure);
          }
          continue;
        }
        name_missing_pages();
        if (r.code == 1)
          start_series_member();
        const int page = page_no_;
        const size_t from = cur().items.size();
        place_template(r.templ, fields);
        if (r.closes)
          rule_under(page_no_ == page ? from : below_head_);
        last_template_ = r.templ;
        last_fields_ = fields;
        if (!r.figure.empty())
          place_figure(r.figure);
        break;
      }
      case Kind::Figure:
        if (r.code == 1)
          start_series_member();
        place_figure(r.figure);
        break;
      case Kind::Reserve:
        ensure(std::min(std::max({r.count, block_lines(recs, i), 0}), kBodyLines));
        break;
      case Kind::TableHead: {
        // The head is drawn again on each page the table goes on to, with the fields written
        // after "$H" or, without them, those it was just placed with.
        head_ = r.templ;
        head_fields_ = take_fields(recs, i);
        if (head_fields_.empty() && plat::equal_nocase(last_template_, r.templ))
          head_fields_ = last_fields_;
        break;
      }
      case Kind::TableHeadEnd:
        head_.clear();
        break;
      case Kind::Field:
      case Kind::Other:
        // A line of no known form, or a field without its template, is shown as it stands.
        add_text({{r.raw, 0}}, kTextSize, false);
        break;
      }
    }
  }

  void finish() {
    name_missing_pages();
    while (out_.pages.size() > 1 && holds_nothing(out_.pages.back()))
      out_.pages.pop_back();
  }

private:
  Page& cur() { return out_.pages.back(); }

  // A page of blank lines alone shows nothing but its header: the blank lines that close a block
  // and spill over the page's end.
  static bool holds_nothing(const Page& p) {
    return std::all_of(p.items.begin(), p.items.end(), [](const PageItem& it) {
      return it.kind == PageItem::Text &&
             std::all_of(it.runs.begin(), it.runs.end(), [](const TextRun& r) {
               return r.text.find_first_not_of(' ') == std::string::npos;
             });
    });
  }

  // The next page; a page that holds nothing yet is used in its place.
  void new_page() {
    if (holds_nothing(cur()))
      cur().items.clear();
    else
      out_.pages.emplace_back();
    ++page_no_;
    line_ = 0;
    headings_from_ = kNone;
    noted_forms_.clear();
    below_head_ = 0;
  }

  // A block of n lines starts on a new page when it does not fit on this one, under the head of
  // the table it belongs to.
  void ensure(int n) {
    if (line_ + n > kBodyLines && line_ > 0) {
      new_page();
      if (!head_.empty() && !repeating_head_) {
        repeating_head_ = true;
        place_template(head_, head_fields_);
        repeating_head_ = false;
        below_head_ = cur().items.size();
      }
    }
  }

  void push(PageItem item) {
    if (!item.heading)
      headings_from_ = kNone;
    else if (headings_from_ == kNone)
      headings_from_ = cur().items.size();
    item.line = line_;
    line_ += item.lines;
    cur().items.push_back(std::move(item));
  }

  void add_text(const std::vector<TextRun>& runs, int size, bool heading) {
    const int width = kColumns * kTextSize / size;
    for (auto& row : wrap_runs(runs, width)) {
      ensure(1);
      PageItem it;
      it.runs = std::move(row);
      it.size = size;
      it.heading = heading;
      push(std::move(it));
    }
  }

  // The lines the block after the reserve at index i takes here: the writer counts the lines of
  // the outside viewer's templates, and ours may take more (a head of two lines, a formula). The
  // block ends at the next reserve, at a heading after its first template, at the end, or where
  // the writer's count (a line per template placed, n per n-line template) is used up.
  int block_lines(const std::vector<PdtRecord>& recs, size_t i) {
    const int writer = recs[i].count;
    int counted = 0, lines = 0;
    bool body = false;
    for (size_t k = i + 1; k < recs.size() && counted < writer && lines < kBodyLines; ++k) {
      const PdtRecord& r = recs[k];
      if (r.kind == Kind::End || r.kind == Kind::Reserve ||
          ((r.kind == Kind::Heading || r.kind == Kind::TitleHeading) && body))
        break;
      if (r.kind == Kind::Template) {
        const std::map<int, std::string> fields = take_fields(recs, k);
        if (is_generated_page(r.templ))
          return kBodyLines;
        const int n = line_template_count(r.templ);
        const FormTemplate* f = n > 0 ? nullptr : form(r.templ);
        lines += n > 0 ? n : f ? static_cast<int>(fill_form(*f, fields).size()) : 1;
        counted += std::max(n, 1);
        body = true;
        if (!r.figure.empty())
          lines += figure_lines(r.figure);
      } else if (r.kind == Kind::Figure) {
        lines += figure_lines(r.figure);
        ++counted;
      } else if (r.kind == Kind::TableHead) {
        take_fields(recs, k);
      } else if (r.kind != Kind::TableHeadEnd) {
        ++lines;
        ++counted;
      }
    }
    return lines;
  }

  // The lines a figure takes on the page: none for a figure of the report forms.
  int figure_lines(const std::string& name) {
    if (const Figure* f = figures_.find(name))
      return std::max(1, f->lines);
    return is_form_figure(name) ? 0 : kMissingFigureLines;
  }

  // A further member of a series begins a page, taking along the headings written just before
  // it; a page that holds nothing but those headings is kept.
  void start_series_member() {
    auto& items = cur().items;
    const size_t from = headings_from_ == kNone ? items.size() : headings_from_;
    if (from == 0)
      return;
    std::vector<PageItem> carried(items.begin() + static_cast<long>(from), items.end());
    items.erase(items.begin() + static_cast<long>(from), items.end());
    new_page();
    for (auto& it : carried)
      push(std::move(it));
  }

  // The lines of a check-list page of the folder, read once; nullptr when it is not there.
  const std::vector<std::string>* generated_page(const std::string& name) {
    auto [it, added] = generated_.try_emplace(ascii_upper(name));
    if (added)
      if (auto bytes = plat::read_file_bytes(plat::find_nocase(folder_, name)))
        it->second = utf8_lines(*bytes);
    return it->second ? &*it->second : nullptr;
  }

  // The check-list pages met since the last thing laid out that the folder lacks: one notice
  // naming them, on a page of its own where they would stand.
  void name_missing_pages() {
    if (missing_pages_.empty())
      return;
    start_series_member();
    PageItem it;
    it.kind = PageItem::MissingPages;
    it.missing_files = std::move(missing_pages_);
    missing_pages_.clear();
    it.notice.push_back(kMissingPagesHead);
    // The files indented under the first line, as many to a line as fit inside the frame.
    const std::string indent(kNoticeIndent, ' ');
    std::string row;
    for (const std::string& f : it.missing_files) {
      if (!row.empty() && text_columns(row + "  " + f) > kColumns - 4 * kNoticeIndent) {
        it.notice.push_back(row);
        row.clear();
      }
      row += (row.empty() ? indent : "  ") + f;
    }
    it.notice.push_back(row);
    it.notice.push_back(kMissingPagesWhy);
    it.notice.push_back(kMissingPagesCopy);
    it.lines = static_cast<int>(it.notice.size()) + 1;
    ensure(std::min(it.lines, kBodyLines));
    push(std::move(it));
    new_page();
  }

  void place_template(const std::string& name, const std::map<int, std::string>& fields) {
    if (is_generated_page(name)) {
      if (const std::vector<std::string>* lines = generated_page(name))
        place_generated_page(*lines);
      return;
    }
    if (const int n = line_template_count(name)) {
      ensure(n);
      for (int k = 0; k < n; ++k) {
        auto f = fields.find(k);
        add_text(report_runs(f == fields.end() ? std::string() : f->second), kTextSize, false);
      }
      return;
    }
    if (const FormTemplate* f = form(name)) {
      place_form(*f, fields);
      return;
    }
    const auto t = tables_.find(ascii_upper(name));
    add_table_row(t == tables_.end() ? nullptr : t->second.get(), fields, name);
  }

  // The installed template of the name, when it is there and sound.
  const FormTemplate* form(const std::string& name) {
    const FormFile* f = forms_.find(name);
    return f && f->form ? &*f->form : nullptr;
  }

  // The line that says why a template is laid out as its fields: it is missing or damaged. Empty
  // when the page says so already.
  std::string form_note(const std::string& name) {
    if (noted_forms_.count(ascii_upper(name)))
      return {};
    const FormFile* f = forms_.find(name);
    if (!f)
      return plat::fmt(kFormMissing, name.c_str());
    return plat::fmt(kFormDamaged, name.c_str(), f->problem.line, f->problem.what.c_str());
  }

  // The lines of an installed template with the record's fields, each piece at its column. A
  // line that would run past the page is set in smaller characters, its columns kept.
  void place_form(const FormTemplate& form, const std::map<int, std::string>& fields) {
    const std::vector<FilledLine> lines = fill_form(form, fields);
    ensure(std::min(static_cast<int>(lines.size()), kBodyLines));
    for (const FilledLine& line : lines) {
      int end = 0;
      for (const FilledPiece& p : line)
        end = std::max(end, p.column + runs_columns(p.runs));
      const int size = end > kColumns
                           ? std::max(kSmallestTableSize, static_cast<int>(2 * kTextWidth / end))
                           : kTextSize;
      std::vector<PageItem> items;
      for (const FilledPiece& p : line) {
        PageItem it;
        it.runs = p.runs;
        it.indent = p.column;
        it.size = size;
        items.push_back(std::move(it));
      }
      push_line(std::move(items));
    }
  }

  // A rule under the row whose items start at index `from` of the page: from its first column to
  // the end of its last text.
  void rule_under(size_t from) {
    auto& items = cur().items;
    double left = kColumns, right = 0;
    int line = -1;
    for (size_t k = from; k < items.size(); ++k) {
      const PageItem& it = items[k];
      if (it.kind != PageItem::Text || it.runs.empty())
        continue;
      const double scale = static_cast<double>(it.size) / kTextSize;
      left = std::min(left, it.indent * scale);
      right = std::max(right, (it.indent + runs_columns(it.runs)) * scale);
      line = std::max(line, it.line);
    }
    if (line < 0)
      return;
    PageItem rule;
    rule.kind = PageItem::Rule;
    rule.line = line;
    rule.lines = 0;
    rule.indent = static_cast<int>(std::floor(left));
    rule.columns = static_cast<int>(std::ceil(right)) - rule.indent;
    items.push_back(std::move(rule));
  }

  // One line of a table: each field at its column; a field wider than the whole line goes on
  // over lines of its own. Above it, the line that names its missing or damaged template, once
  // on each page.
  void add_table_row(const FieldTable* t, const std::map<int, std::string>& fields,
                     const std::string& name) {
    // (line within the row, piece of an over-wide field) -> items
    std::map<std::pair<int, int>, std::vector<PageItem>> by_line;
    for (const auto& [no, text] : fields) {
      if (!t)
        break;
      const auto p = t->place.find(no);
      const std::vector<TextRun> runs = report_runs(trim_blanks(text, Trim::End));
      if (p == t->place.end() || runs.empty())
        continue;
      const auto [line, indent] = p->second;
      auto pieces = wrap_runs(runs, t->columns - indent);
      // Lines of an over-wide field push the table lines after it down.
      for (size_t k = 0; k < pieces.size(); ++k) {
        PageItem it;
        it.runs = std::move(pieces[k]);
        it.indent = indent;
        it.size = t->size;
        by_line[{line, static_cast<int>(k)}].push_back(std::move(it));
      }
    }
    const int note_lines = form_note(name).empty() ? 0 : 1;
    ensure(std::min(static_cast<int>(by_line.size()) + note_lines, kBodyLines));
    // Asked again: a new page names it afresh.
    if (const std::string note = form_note(name); !note.empty()) {
      noted_forms_.insert(ascii_upper(name));
      add_text({{note, 0}}, kTextSize, false);
    }
    for (auto& [at, items] : by_line)
      push_line(std::move(items));
  }

  // Items side by side on one line.
  void push_line(std::vector<PageItem> items) {
    ensure(1);
    headings_from_ = kNone;
    for (PageItem& it : items) {
      it.line = line_;
      cur().items.push_back(std::move(it));
    }
    ++line_;
  }

  // A generated page template (own name, line count, lines) is a page of its own, under the
  // headings that stand just before it.
  void place_generated_page(const std::vector<std::string>& lines) {
    start_series_member();
    long m = lines.size() > 1 ? plat::to_int(lines[1]) : 0;
    m = std::clamp<long>(m, 0, static_cast<long>(lines.size()) - 2);
    for (long k = 0; k < m; ++k)
      add_text(report_runs(lines[static_cast<size_t>(k) + 2]), kTextSize, false);
    new_page();
  }

  void place_figure(const std::string& name) {
    PageItem it;
    it.figure_name = name;
    it.figure = figures_.find(name);
    it.kind = it.figure ? PageItem::Figure : PageItem::MissingFigure;
    auto& missing = out_.missing_figures;
    if (!it.figure && std::find(missing.begin(), missing.end(), name) == missing.end())
      missing.push_back(name);
    // A figure of the report forms is not supplied: its template says in words what it shows.
    if (!it.figure && is_form_figure(name))
      return;
    it.lines = it.figure ? std::max(1, it.figure->lines) : kMissingFigureLines;
    ensure(std::min(it.lines, kBodyLines));
    push(std::move(it));
    line_ = std::min(line_, kBodyLines);
  }

  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr int kMissingFigureLines = 3;
  static constexpr int kNoticeIndent = 4;
  Layout& out_;
  const std::filesystem::path& folder_;
  FigureLibrary& figures_;
  FormLibrary forms_;
  FieldTables tables_;
  std::map<std::string, std::optional<std::vector<std::string>>> generated_; // by upper name
  std::vector<std::string> missing_pages_;
  int line_ = 0;
  int page_no_ = 0;                   // counts the pages begun, a page used again included
  size_t headings_from_ = kNone;      // first of the headings that end the page so far
  std::set<std::string> noted_forms_; // missing or damaged templates named on this page
  std::string last_template_;         // the template placed last, and its fields
  std::map<int, std::string> last_fields_;
  std::string head_; // the head of the table being laid out, and its fields
  std::map<int, std::string> head_fields_;
  bool repeating_head_ = false;
  size_t below_head_ = 0; // the first item of the page after the head drawn again on it
};

} // namespace

Layout layout_report(const PdtFile& pdt, const std::filesystem::path& folder,
                     FigureLibrary& figures, const std::filesystem::path& forms) {
  Layout out;
  out.title = pdt.title;
  out.stamp_line = format_stamp(pdt.stamp) + "  " + pdt.name;
  Builder b(out, folder, figures, forms);
  b.run(pdt.records);
  b.finish();
  return out;
}

} // namespace viewdyl2
