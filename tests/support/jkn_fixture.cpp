/*
 * Builds a conditions file in memory, line by line, and lets a test change lines before writing it
 * out. The constructor hands a builder to the layout walk, which asks it for counts and passes it
 * the items of each line; the builder turns them into default text and appends to the fixture.
 * Parallel vectors keep the text, field names, items, group and version of each line, and the
 * places of notable lines are noted on the way. Line numbers given to the accessors start at 1.
 */
#include "tests/support/jkn_fixture.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "main/project/record_io.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv_test {
namespace {

// There is no bounds check: from + n must stay within v.
std::string doubles(const std::vector<double>& v, size_t from, size_t n) {
  std::string s;
  for (size_t i = from; i < from + n; ++i)
    s += (i > from ? "," : "") + plat::shortest_double(v[i]);
  return s;
}

const std::string kBlankGaiName(22, ' ');

} // namespace

std::string csv(std::initializer_list<double> values) {
  return doubles(std::vector<double>(values), 0, values.size());
}

std::string csv_n(double value, int n) {
  return doubles(std::vector<double>(n, value), 0, n);
}

namespace {

// A value of a row's reset column as the file writes it.
template <class T> std::string reset_text(lay::JknValue value, const T& v) {
  // The choice has to be made at compile time, since a string could not go through the numeric
  // casts of the other branches.
  if constexpr (std::is_convertible_v<T, std::string>)
    return v;
  else if (value == lay::JknValue::real)
    return plat::shortest_double(static_cast<double>(v));
  else
    return plat::fmt("%d", static_cast<int>(v));
}

// Each item as the fixture writes it: the counts and what they decide as the test gives them,
// the rest at a new project's value (its row's reset column).
std::string default_text(const lay::Item<lay::JknField>& x, const JknCounts& n) {
  using F = lay::JknField;
  // The reset expressions pasted by the macro below may name i and j, so these names must stay.
  [[maybe_unused]] const int i = x.ix[0], j = x.ix[1]; // the reset column's indices
  const int sections = static_cast<int>(n.fai.size());
  // These cases win over the reset column because they return first. With fai {2, 3}, JbCnt is 2,
  // JbFaiCnt is 2, 3 and then 0 for later sections, and JbType is 1, 1 and then 0.
  switch (x.id) {
  case F::JknFileTitle:
    return "untitled";
  case F::GyomuNm:
    return std::string(64, ' '); // empty job name
  case F::GaiName:
    return kBlankGaiName;
  // A section in use needs a ground type (sandy ground); the others stay unset.
  case F::JbType:
    return i < sections ? "1" : "0";
  case F::JbCnt:
    return plat::fmt("%d", sections);
  case F::GaiCnt:
    return plat::fmt("%d", n.gai.at(i));
  case F::MoritsuchiLayCnt:
    return plat::fmt("%d", n.moritsuchi_lay);
  case F::SnakaLayCnt:
    return plat::fmt("%d", n.snaka_lay);
  case F::JbFaiCnt:
    return plat::fmt("%d", i < sections ? n.fai.at(i) : 0);
  default:
    break;
  }
  switch (x.id) {
#define QLV_FIXTURE_RESET(id, value, kind, reset, ...)                                             \
  case F::id:                                                                                      \
    return reset_text(lay::JknValue::value, reset);
    QLV_JKN_FIELDS(QLV_FIXTURE_RESET)
#undef QLV_FIXTURE_RESET
  }
  return {};
}

// The name of line n's fields: their names, the indices of the first and the group of lines.
std::string field_name(std::span<const lay::Item<lay::JknField>> items) {
  // Neighbouring items of one field give its name once, so two items of A and one of B read "A,B".
  // The indices are those of the first item and are left out when all three are 0. items must not
  // be empty.
  std::string s;
  for (size_t k = 0; k < items.size(); ++k)
    if (k == 0 || items[k].id != items[k - 1].id)
      s += std::string(k ? "," : "") + lay::field(items[k].id).name;
  const lay::Ix& x = items.front().ix;
  if (x[0] || x[1] || x[2])
    s += plat::fmt("[%d,%d,%d]", x[0], x[1], x[2]);
  return s;
}

} // namespace

// Walks the layout for the fixture's counts, every item at its default.
class JknFixtureBuilder {
public:
  using It = lay::Item<lay::JknField>;
  explicit JknFixtureBuilder(JknFixture& f) : f_(f) {}

  template <class G> bool since(int version, G g) {
    // The version and group stay in force for every line added until the next call; the answer is
    // true whatever the version.
    since_ = version;
    group_ = g;
    return true;
  }
  void line(std::span<const It> runs) {
    std::vector<It> items;
    lay::each_element(runs, [&](const It& one) { items.push_back(one); });
    Line(items);
  }
  void cut(std::span<const It> runs, int per) {
    std::vector<It> items;
    lay::each_element(runs, [&](const It& one) { items.push_back(one); });
    // Ten items with per 4 give lines of 4, 4 and 2. per must be positive, or the loop would not
    // advance.
    for (std::size_t from = 0; from < items.size(); from += static_cast<std::size_t>(per))
      Line(std::span<const It>(items).subspan(
          from, std::min(items.size() - from, static_cast<std::size_t>(per))));
  }
  void text(lay::JknField id, const lay::Ix& ix) {
    const It x{id, ix};
    // The rows of the groups without counts begin with their first name line.
    if (id == lay::JknField::GaiName && ix[0] == 0 &&
        (group_ == lay::JknGroup::Head || group_ == lay::JknGroup::DosuiSw ||
         group_ == lay::JknGroup::Gai2204))
      first_row(ix[1]);
    // Text lines go straight to add, so the marks and count lines noted in Line are not looked for
    // here.
    add(default_text(x, f_.counts_), std::span<const It>(&x, 1));
  }
  int value(lay::JknField id, const lay::Ix& ix) {
    using F = lay::JknField;
    // The walk gets its counts from the same JknCounts that default_text prints, so the counts
    // written in the file agree with the rows that follow. A case or section beyond the given
    // counts throws through at().
    const JknCounts& n = f_.counts_;
    switch (id) {
    case F::JbCnt:
      return static_cast<int>(n.fai.size());
    case F::JbFaiCnt:
      return n.fai.at(ix[0]);
    case F::GaiCnt:
      // The rows of a case follow its count (the walk asks for it again after each row).
      if (gai_group() >= 0 && f_.gai_first_.at(gai_group()).at(ix[0]) == 0)
        first_row(ix[0]);
      // Only a place still at 0 was filled above, so asking again after a row does not move the
      // first row's line.
      return n.gai.at(ix[0]);
    case F::MoritsuchiLayCnt:
      return n.moritsuchi_lay;
    case F::SnakaLayCnt:
      return n.snaka_lay;
    default:
      throw std::logic_error(std::string("conditions fixture: no count for ") +
                             lay::field(id).name);
    }
  }

private:
  void Line(std::span<const It> items) {
    using F = lay::JknField;
    using G = lay::JknGroup;
    // Only the first item is tested below, so a field is noted only where it begins a line. The
    // places must be taken before add appends the line.
    const It& x = items.front();
    // A mark met twice keeps the later line.
    auto mark = [&](JknMark m) { f_.marks_[static_cast<int>(m)] = f_.here(); };
    if (x.id == F::DoatsuKeiSw)
      mark(JknMark::A);
    if (x.id == F::SnakaQ)
      mark(JknMark::B);
    // The group is part of the test: PsfMethod at the start of a line in another group sets no
    // mark.
    if (x.id == F::PsfMethod && group_ == G::PsfFull)
      mark(JknMark::C);
    if (x.id == F::HaatsuLowSw)
      mark(JknMark::D);
    if (x.id == F::SnakaSw)
      mark(JknMark::E);
    if (x.id == F::KntAnkaSw)
      mark(JknMark::F);
    if (x.id == F::JknKhDigits)
      mark(JknMark::H);
    // One entry per such line, in the order of the walk; fai_line uses the section as the index
    // into this list.
    if (x.id == F::JbFaiCnt)
      f_.fai_lines_.push_back(f_.here());
    // The same field begins count lines in several groups, so the group decides which table gets
    // the line number, here and in the next test.
    if (x.id == F::GaiCnt && group_ == G::Gai3035)
      f_.full_count_.at(x.ix[0]) = f_.here();
    if (x.id == F::GaiCnt && group_ == G::GaiMoment)
      f_.moment_count_.at(x.ix[0]) = f_.here();
    std::string text;
    for (const It& it : items)
      text += (text.empty() ? "" : ",") + default_text(it, f_.counts_);
    add(std::move(text), items);
  }
  // The group of force rows the group of lines holds; -1 none.
  int gai_group() const {
    using G = lay::JknGroup;
    // Head and DosuiSw share one table row, so gai_line finds their rows under the same JknGai.
    // Callers must rule out -1 before using the result as an index.
    switch (group_) {
    case G::Head:
    case G::DosuiSw:
      return static_cast<int>(JknGai::Head);
    case G::Gai2204:
      return static_cast<int>(JknGai::Fixed);
    case G::Gai3016:
      return static_cast<int>(JknGai::InUse);
    case G::GaiUse:
      return static_cast<int>(JknGai::Use);
    case G::Gai3035:
      return static_cast<int>(JknGai::Full);
    case G::GaiMoment:
      return static_cast<int>(JknGai::Moment);
    default:
      return -1;
    }
  }
  // Must run before the row's first line is added, and only in a group for which gai_group is not
  // -1.
  void first_row(int case_no) { f_.gai_first_.at(gai_group()).at(case_no) = f_.here(); }
  // All five vectors grow together, so that one line number finds the same line in each of them.
  void add(std::string text, std::span<const It> items) {
    f_.lines_.push_back(std::move(text));
    f_.fields_.push_back(field_name(items));
    f_.items_.emplace_back(items.begin(), items.end());
    f_.groups_.push_back(group_);
    f_.since_.push_back(since_);
  }

  JknFixture& f_;
  lay::JknGroup group_ = lay::JknGroup::VersionLine;
  int since_ = 0;
};

// The whole walk runs here, so every line and place is known once the object exists.
JknFixture::JknFixture(const JknCounts& counts) : counts_(counts) {
  JknFixtureBuilder b(*this);
  lay::walk_jkn(b);
}

int JknFixture::at(JknMark mark, int offset) const {
  return marks_[static_cast<int>(mark)] + offset;
}

int JknFixture::gai_line(JknGai group, int case_no, int row) const {
  int first = gai_first_.at(static_cast<int>(group)).at(case_no);
  switch (group) {
  case JknGai::Head:
  case JknGai::Fixed:
  case JknGai::InUse:
    return first + 2 * row;
  case JknGai::Full:
    return first + 3 * row;
  case JknGai::Use:
  case JknGai::Moment:
    return first + row;
  }
  return first;
}

// Only Full and Moment have their count lines noted; asking for another group throws.
int JknFixture::gai_count_line(JknGai group, int case_no) const {
  if (group == JknGai::Full)
    return full_count_.at(case_no);
  if (group == JknGai::Moment)
    return moment_count_.at(case_no);
  throw std::invalid_argument("conditions fixture: the group has no count line per case");
}

int JknFixture::fai_line(int section) const {
  return fai_lines_.at(section);
}

const std::string& JknFixture::line(int n) const {
  // n starts at 1; 0 or a number past the end throws out_of_range, as in the accessors below.
  return lines_.at(n - 1);
}

const std::string& JknFixture::field(int n) const {
  return fields_.at(n - 1);
}

const std::vector<lay::Item<lay::JknField>>& JknFixture::items(int n) const {
  return items_.at(n - 1);
}

lay::JknGroup JknFixture::group(int n) const {
  return groups_.at(n - 1);
}

int JknFixture::since(int n) const {
  return since_.at(n - 1);
}

// Replaces the text alone, without a line end, which bytes adds. Field names, items and noted
// places stay as walked, so a changed count adds or removes no rows. Returning the fixture lets
// calls be chained.
JknFixture& JknFixture::set(int n, std::string_view cp932) {
  lines_.at(n - 1) = std::string(cp932);
  return *this;
}

JknFixture& JknFixture::set_utf8(int n, std::string_view utf8) {
  return set(n, plat::sj(utf8));
}

std::string JknFixture::bytes(int last_line) const {
  // Zero or a negative last_line means the whole file, while 3 gives the first three lines, as a
  // file cut short. A number past the end throws. The last line gets its CR LF too.
  int end = last_line > 0 ? last_line : line_count();
  std::string out;
  for (int i = 0; i < end; ++i)
    out += lines_.at(i) + "\r\n";
  return out;
}

void JknFixture::write(const std::filesystem::path& folder, int last_line) const {
  // A failed write throws, so that a test does not go on without its input file.
  if (!plat::write_file_bytes(folder / "VNQJKN.CAL", bytes(last_line)))
    throw std::runtime_error("conditions fixture: cannot write VNQJKN.CAL");
}

} // namespace qlv_test
