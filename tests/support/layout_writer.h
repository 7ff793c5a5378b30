// A file written by walking a layout statement (layouts/) for a test's fixture: the statement
// gives the lines, their order and their breaks; the test's binding gives only each element's
// text, `std::string item(F id, const lay::Ix& ix)` and `std::string text(F id, const lay::Ix&
// ix)`. Counts and keys the walk reads back are the values the binding wrote (less a count's
// `plus`). Every version group is written: the file of the data version the writers write.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "layouts/layout.h"
#include "platform/numtext.h"

namespace qlv_test {

template <class F, class Binding> class LayoutWriter {
public:
  explicit LayoutWriter(Binding& binding) : binding_(binding) {}

  // visitor
  void line(std::span<const lay::Item<F>> items) {
    std::string out;
    int position = 0;
    lay::each_element(items, [&](const lay::Item<F>& one) { Put(out, one, position++ == 0); });
    lines_.push_back(std::move(out));
  }
  void cut(std::span<const lay::Item<F>> items, int per) {
    std::string out;
    int position = 0;
    lay::each_element(items, [&](const lay::Item<F>& one) {
      if (position == per) {
        lines_.push_back(std::move(out));
        out.clear();
        position = 0;
      }
      Put(out, one, position++ == 0);
    });
    if (position > 0)
      lines_.push_back(std::move(out));
  }
  void text(F id, const lay::Ix& ix) { lines_.push_back(binding_.text(id, ix)); }
  std::string word(F id, const lay::Ix& ix) {
    text(id, ix);
    return lines_.back();
  }
  template <class G> bool since(int, G) { return true; }
  bool more() const { return false; }
  int value(F id, const lay::Ix& ix) const { return keys_.get(id, ix); }

  std::vector<std::string> lines() && { return std::move(lines_); }

private:
  void Put(std::string& out, const lay::Item<F>& one, bool first) {
    const std::string v = binding_.item(one.id, one.ix);
    if (!first)
      out += ',';
    out += v;
    if (one.key)
      keys_.set(one.id, one.ix, static_cast<int>(plat::to_int(v)) - one.plus);
  }

  Binding& binding_;
  std::vector<std::string> lines_;
  lay::KeyValues<F> keys_;
};

// The lines of the file the binding fills: write_by_layout<lay::KntField>(binding,
// [](auto& v) { lay::walk_knt(v); }).
template <class F, class Binding, class Walk>
std::vector<std::string> write_by_layout(Binding& binding, Walk walk) {
  LayoutWriter<F, Binding> w(binding);
  walk(w);
  return std::move(w).lines();
}

} // namespace qlv_test
