// A reader's test keyed by the fields of a file's statement (layouts/): each field's row gives
// the value every element of it takes in a file written by walking the statement, and the
// engine field the element must reach; a short list names the fields the engine keeps nothing
// of, with why. A field with neither fails by the statement's name of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/cal_lines.h"
#include "layouts/layout.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/support/layout_places.h"
#include "tests/support/program_folder.h"
#include "tests/support/saved_versions.h"

namespace qlv_test {

// The value of element n of a field, n counting its elements in file order over every copy:
// first + step·n, or first + step·(n mod cycle) for a code of a small set, or set[n mod its size]
// for a set no step gives. Earlier copies of a quantity thus differ from the last one, which
// counts.
struct RowValue {
  double first = 0, step = 0;
  int cycle = 0;
  std::vector<double> set = {};
  double at(int n) const {
    if (!set.empty())
      return set[static_cast<std::size_t>(n) % set.size()];
    return first + step * (cycle > 0 ? n % cycle : n);
  }
};

// What an element's engine field holds where the engine passes that element over, although it
// keeps the rest of its field.
inline constexpr double kPassedOver = std::numeric_limits<double>::quiet_NaN();

template <class F, class G> struct FieldRow {
  F id;
  RowValue val;
  std::function<double(const lay::Ix&)> num; // where the engine keeps element ix
  const char* text = nullptr;                // a text field: this text (UTF-8) followed by n
  std::function<const char*(const lay::Ix&)> txt;
  std::optional<G> copy; // the row of that copy of the field alone
};

template <class F> struct NotKept {
  F id;
  const char* why;
  std::optional<RowValue> val = {}; // what the file holds where it shapes the file's lines
};

// A field's row of numbers: number_row<G>(id, value, where the engine keeps element ix).
template <class G, class F>
FieldRow<F, G> number_row(F id, RowValue v, std::function<double(const lay::Ix&)> at) {
  return {id, v, std::move(at), nullptr, {}, {}};
}

// How the file writes a field's values.
enum class RowForm { whole, real, text };

// Codes and counts as whole numbers, the rest as numbers.
template <class F> RowForm form_by_kind(F id) {
  const lay::Kind k = lay::field(id).kind;
  return k == lay::Kind::code || k == lay::Kind::count ? RowForm::whole : RowForm::real;
}

// The file written by walking the statement, each element's text from its field's row (a number
// of its own where the field is not kept, 0 where it has neither), and every element's place.
template <class F, class G> class RowFile {
public:
  using Row = FieldRow<F, G>;
  using It = lay::Item<F>;
  struct Place {
    F id;
    lay::Ix ix;
    int line;
    std::string text;
    const Row* row; // none: not kept, or neither
  };

  template <class Walk>
  RowFile(const std::vector<Row>& rows, std::span<const NotKept<F>> not_kept,
          std::function<RowForm(F)> form, Walk walk)
      : rows_(rows), not_kept_(not_kept), form_(std::move(form)) {
    walk(*this);
  }

  // visitor
  template <class Group> bool since(int, Group group) {
    group_ = group;
    return true;
  }
  bool more() const { return false; }
  int value(F id, const lay::Ix& ix) const { return keys_.get(id, ix); }
  void line(std::span<const It> items) {
    std::vector<It> all;
    lay::each_element(items, [&](const It& one) { all.push_back(one); });
    Line(all);
  }
  void cut(std::span<const It> items, int per) {
    std::vector<It> all;
    lay::each_element(items, [&](const It& one) { all.push_back(one); });
    for (std::size_t from = 0; from < all.size(); from += static_cast<std::size_t>(per))
      Line(std::span<const It>(all).subspan(
          from, std::min(all.size() - from, static_cast<std::size_t>(per))));
  }
  void text(F id, const lay::Ix& ix) {
    lines_.emplace_back();
    lines_.back() = Item({id, ix});
  }
  std::string word(F id, const lay::Ix& ix) {
    text(id, ix);
    return lines_.back();
  }

  const std::vector<Place>& places() const { return places_; }
  std::string bytes() const {
    std::string out;
    for (const std::string& l : lines_)
      out += l + "\r\n";
    return out;
  }
  const NotKept<F>* not_kept(F id) const {
    for (const NotKept<F>& n : not_kept_)
      if (n.id == id)
        return &n;
    return nullptr;
  }
  bool has_row(F id) const {
    return std::any_of(rows_.begin(), rows_.end(), [id](const Row& r) { return r.id == id; });
  }
  // The statement's name of an element: "JbGammaA[2,1,0]", "GammaW", "KntDat(3).LyrDelta(5,1)".
  std::string name(F id, const lay::Ix& ix) const {
    const lay::Field f = lay::field(id);
    if (f.dims > 0)
      return element_name(f, ix);
    std::string s = f.name;
    if (arrays_.count(id))
      s += plat::fmt("[%d,%d,%d]", ix[0], ix[1], ix[2]);
    return s;
  }

private:
  void Line(std::span<const It> items) {
    lines_.emplace_back();
    std::string text;
    for (const It& one : items)
      text += (text.empty() ? "" : ",") + Item(one);
    lines_.back() = text;
  }
  const Row* RowOf(F id) const {
    const Row* any = nullptr;
    for (const Row& r : rows_) {
      if (r.id == id && r.copy == group_)
        return &r;
      if (r.id == id && !r.copy && !any)
        any = &r;
    }
    return any;
  }
  std::string Item(const It& one) {
    const int n = seen_[one.id]++;
    const Row* row = RowOf(one.id);
    const NotKept<F>* passed = row ? nullptr : not_kept(one.id);
    const double v = row                     ? row->val.at(n)
                     : passed && passed->val ? passed->val->at(n)
                     : passed                ? 7000.5 + n
                                             : 0;
    std::string text;
    switch (form_(one.id)) {
    case RowForm::text:
      text = row ? plat::sj(row->text) + std::to_string(n) : "carried " + std::to_string(n);
      break;
    case RowForm::whole:
      text = plat::fmt("%d", static_cast<int>(v));
      break;
    case RowForm::real:
      text = plat::shortest_double(v);
      break;
    }
    if (one.key)
      keys_.set(one.id, one.ix, static_cast<int>(v) - one.plus);
    if (one.ix != lay::Ix{})
      arrays_.insert(one.id);
    places_.push_back({one.id, one.ix, static_cast<int>(lines_.size()), text, row});
    return text;
  }

  const std::vector<Row>& rows_;
  std::span<const NotKept<F>> not_kept_;
  std::function<RowForm(F)> form_;
  std::optional<G> group_;
  std::vector<std::string> lines_;
  std::vector<Place> places_;
  std::map<F, int> seen_;
  std::set<F> arrays_;
  lay::KeyValues<F> keys_;
};

// Every field given (and every field the walk meets) lies on a line of the file and has its row
// or is named as not kept.
template <class F, class G>
void expect_every_field_has_its_row(const RowFile<F, G>& file, std::vector<F> fields = {}) {
  for (const auto& p : file.places())
    if (std::find(fields.begin(), fields.end(), p.id) == fields.end())
      fields.push_back(p.id);
  for (F id : fields) {
    const auto met = std::find_if(file.places().begin(), file.places().end(),
                                  [id](const auto& p) { return p.id == id; });
    const std::string where =
        met == file.places().end()
            ? std::string(lay::field(id).name) + " (no line of the file)"
            : file.name(id, met->ix) + " (line " + std::to_string(met->line) + ")";
    if (met == file.places().end())
      ADD_FAILURE() << where << ": the walk of the statement never reaches it";
    const bool row = file.has_row(id);
    if (!row && !file.not_kept(id))
      ADD_FAILURE() << where
                    << ": no row gives the engine field it reaches, and it is not named as a "
                       "field the engine does not keep";
    if (row && file.not_kept(id))
      ADD_FAILURE() << where << ": has a row and is named as not kept (" << file.not_kept(id)->why
                    << ")";
  }
}

// After the engine read the file: every element holds the value of its last copy in the engine
// field of its row, and every earlier copy a value of its own.
template <class F, class G> void expect_every_item_reaches_its_field(const RowFile<F, G>& file) {
  using Place = typename RowFile<F, G>::Place;
  std::map<std::pair<F, lay::Ix>, const Place*> last;
  for (const Place& p : file.places())
    last[{p.id, p.ix}] = &p;
  for (const Place& p : file.places()) {
    const Place& l = *last.at({p.id, p.ix});
    const std::string what = file.name(p.id, p.ix) + " (line " + std::to_string(l.line) + ")";
    if (&l != &p) {
      EXPECT_NE(p.text, l.text) << what << ": its copy on line " << p.line
                                << " holds the value of the last one";
      continue;
    }
    if (!p.row)
      continue;
    if (p.row->txt) {
      EXPECT_EQ(std::string(p.row->txt(p.ix)), p.text) << what;
      continue;
    }
    const double got = p.row->num(p.ix);
    if (!std::isnan(got)) {
      EXPECT_EQ(plat::shortest_double(got), plat::shortest_double(plat::to_double(p.text))) << what;
    }
  }
}

// The file of the frozen set this release saves ("P.TJ2", ...), placed in the engine's folder under
// the name the engine reads; its lines. The set holds values no wall has, so the reader that
// takes it judges no domain while the object lives.
class SavedFileOfThisRelease {
public:
  SavedFileOfThisRelease(const char* name, const std::filesystem::path& folder,
                         const char* cal_name, int version) {
    const std::filesystem::path file = SavedVersionDir(version) / name;
    lines_ = plat::read_lines(file).value_or(std::vector<std::string>{});
    EXPECT_FALSE(lines_.empty()) << file;
    write_text(folder / cal_name, read_text(file));
    eng::set_domain_judging(false);
  }
  ~SavedFileOfThisRelease() { eng::set_domain_judging(true); }
  SavedFileOfThisRelease(const SavedFileOfThisRelease&) = delete;
  SavedFileOfThisRelease& operator=(const SavedFileOfThisRelease&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }

private:
  std::vector<std::string> lines_;
};

// After the engine read a file it did not write itself (a frozen saved file): every element of
// the file, walked over the file's own lines, holds in the engine field of its row the value the
// file holds there; where a quantity is written more than once, the last copy.
template <class F, class G, class Walk>
void expect_saved_file_reaches_its_fields(const std::vector<FieldRow<F, G>>& rows,
                                          const std::vector<std::string>& lines, Walk walk) {
  LayoutPlaces<F> places(lines);
  walk(places);
  std::map<std::pair<F, lay::Ix>, const LayoutPlace<F>*> last;
  for (const LayoutPlace<F>& p : places.places())
    last[{p.id, p.ix}] = &p;
  for (const auto& [key, p] : last) {
    const FieldRow<F, G>* row = nullptr;
    for (const FieldRow<F, G>& r : rows)
      if (r.id == p->id && (!r.copy || static_cast<int>(*r.copy) == p->group) && (!row || r.copy))
        row = &r;
    if (!row)
      continue;
    const std::string& line = lines.at(static_cast<std::size_t>(p->line - 1));
    const lay::Field f = lay::field(p->id);
    const std::string what =
        (f.dims > 0 || p->ix == lay::Ix{}
             ? element_name(f, p->ix)
             : plat::fmt("%s[%d,%d,%d]", f.name, p->ix[0], p->ix[1], p->ix[2])) +
        " (line " + std::to_string(p->line) + ")";
    if (p->position == 0 || row->txt) {
      const std::string text =
          p->position == 0
              ? line
              : std::string(
                    plat::line_fields(line).at(static_cast<std::size_t>(p->position - 1)).text);
      // The engine keeps a name in a field of its own width; the blanks that fill it differ.
      const auto unpadded = [](std::string t) { return t.erase(t.find_last_not_of(' ') + 1); };
      if (row->txt) {
        EXPECT_EQ(unpadded(row->txt(p->ix)), unpadded(text)) << what;
      }
      continue;
    }
    const double got = row->num(p->ix);
    if (std::isnan(got))
      continue;
    const std::string text(
        plat::line_fields(line).at(static_cast<std::size_t>(p->position - 1)).text);
    // A field the engine keeps in single precision (the caisson's outline) holds the value so.
    const double v = plat::to_double(text);
    EXPECT_EQ(plat::shortest_double(got),
              plat::shortest_double(got == static_cast<float>(v) ? got : v))
        << what;
  }
}

} // namespace qlv_test
