// The tests' enumeration of a layout statement (layouts/): walked over a file's lines, it gives
// every item its line and position (from 1), its field id and indices, and the version of the
// group it stands in, so that the tests take their line tables, kinds and anchors from the one
// statement. Counts and keys are read from the file's own lines.
#pragma once

#include <climits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "layouts/layout.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"

namespace qlv_test {

template <class F> struct LayoutPlace {
  int line = 0, position = 0; // position 0: a text line
  F id{};
  lay::Ix ix{};
  int since = 0;  // the data version of the group it stands in; 0 in every version
  int group = -1; // the version group it stands in (the statement's group enum); -1 none
};

// A field's name with the indices of its element: "KntDat(3).LyrDelta(5,1)" for element
// (3, 5, 1) of "KntDat.LyrDelta", "Lv upper(3,0,2)".
inline std::string element_name(const lay::Field& f, const lay::Ix& ix) {
  std::string name = f.name;
  int from = 0;
  if (const std::size_t dot = name.find('.'); dot != std::string::npos && f.dims > 0) {
    name.insert(dot, "(" + std::to_string(ix[0]) + ")");
    from = 1;
  }
  if (from < f.dims) {
    name += "(";
    for (int k = from; k < f.dims; ++k)
      name += (k > from ? "," : "") + std::to_string(ix[static_cast<std::size_t>(k)]);
    name += ")";
  }
  return name;
}

template <class F> class LayoutPlaces {
public:
  // The lines of the file (CP932, without line ends); the groups of data versions up to
  // `version` are walked.
  explicit LayoutPlaces(std::vector<std::string> lines, int version = INT_MAX)
      : lines_(std::move(lines)), version_(version) {}

  // visitor
  void line(std::span<const lay::Item<F>> items) {
    ++line_;
    int position = 0;
    lay::each_element(items, [&](const lay::Item<F>& one) { Add(one, ++position); });
  }
  void cut(std::span<const lay::Item<F>> items, int per) {
    int position = per;
    lay::each_element(items, [&](const lay::Item<F>& one) {
      if (position == per) {
        ++line_;
        position = 0;
      }
      Add(one, ++position);
    });
  }
  void text(F id, const lay::Ix& ix) {
    ++line_;
    Note({line_, 0, id, ix, since_, group_});
  }
  std::string word(F id, const lay::Ix& ix) {
    text(id, ix);
    const std::string text = Line(line_);
    const std::vector<plat::LineField> fields = plat::line_fields(text);
    return fields.empty() ? std::string() : std::string(fields.front().text);
  }
  template <class G> bool since(int version, G group) {
    if (version > version_)
      return false;
    since_ = version;
    group_ = static_cast<int>(group);
    return true;
  }
  bool more() const { return line_ < static_cast<int>(lines_.size()); }
  int value(F id, const lay::Ix& ix) const { return keys_.get(id, ix); }

  // results
  const std::vector<LayoutPlace<F>>& places() const { return places_; }
  int lines() const { return line_; }
  // The place of an element; none where the walk did not meet it.
  std::optional<LayoutPlace<F>> find(F id, const lay::Ix& ix = {}) const {
    const auto at = index_.find({static_cast<int>(id), ix});
    if (at == index_.end())
      return std::nullopt;
    return places_[at->second];
  }
  // The place of an element in a version group, where a statement writes the element more than
  // once (a table written again in a later form); none where the walk did not meet it there.
  template <class G> std::optional<LayoutPlace<F>> find(F id, const lay::Ix& ix, G group) const {
    for (const LayoutPlace<F>& p : places_)
      if (p.id == id && p.ix == ix && p.group == static_cast<int>(group))
        return p;
    return std::nullopt;
  }
  // The line of an element; 0 where the walk did not meet it.
  int line_of(F id, const lay::Ix& ix = {}) const {
    const auto p = find(id, ix);
    return p ? p->line : 0;
  }
  // The data version of every line, from line 1.
  std::vector<int> versions() const {
    std::vector<int> v(static_cast<std::size_t>(line_), 0);
    for (const LayoutPlace<F>& p : places_)
      v[static_cast<std::size_t>(p.line - 1)] = p.since;
    return v;
  }

private:
  std::string Line(int n) const {
    return n >= 1 && n <= static_cast<int>(lines_.size()) ? lines_[static_cast<std::size_t>(n - 1)]
                                                          : std::string();
  }
  // The first place of each element is the one find() gives.
  void Note(const LayoutPlace<F>& p) {
    index_.emplace(std::pair{static_cast<int>(p.id), p.ix}, places_.size());
    places_.push_back(p);
  }
  void Add(const lay::Item<F>& one, int position) {
    Note({line_, position, one.id, one.ix, since_, group_});
    if (!one.key)
      return;
    // the item's text on its line, as a whole number
    const std::string text = Line(line_);
    const std::vector<plat::LineField> fields = plat::line_fields(text);
    int v = 0;
    if (position <= static_cast<int>(fields.size()))
      v = static_cast<int>(plat::to_int(fields[static_cast<std::size_t>(position - 1)].text));
    keys_.set(one.id, one.ix, v - one.plus);
  }

  std::vector<std::string> lines_;
  int version_;
  int line_ = 0;
  int since_ = 0;
  int group_ = -1;
  std::vector<LayoutPlace<F>> places_;
  std::map<std::pair<int, lay::Ix>, std::size_t> index_;
  lay::KeyValues<F> keys_;
};

// The places of a statement whose lines depend on no value of its file (the study-point file),
// in the files of data version `version`:
// fixed_places<lay::KntField>([](auto& v) { lay::walk_knt(v); }).
template <class F, class Walk> LayoutPlaces<F> fixed_places(Walk walk, int version = INT_MAX) {
  LayoutPlaces<F> places({}, version);
  walk(places);
  return places;
}

// The number of lines the statement gives a file of data version `version`, walked over `lines`
// for its counts and keys: a test takes a file's length from here, never as a number, so that a
// line added in a later version moves no test of an earlier one.
template <class F, class Walk>
int layout_line_count(Walk walk, std::vector<std::string> lines, int version = INT_MAX) {
  LayoutPlaces<F> places(std::move(lines), version);
  walk(places);
  return places.lines();
}

} // namespace qlv_test
