/*
 * Turns report records into table layouts in two passes. The first walks the records up to the end
 * mark, gathers field widths per upper-case template name and joins neighbouring templates with
 * equal field numbers. The second merges the widths of each joined group, then sets character
 * size, line and indent once for the whole group.
 */
#include "viewdyl2/field_table.h"

#include <algorithm>

#include "viewdyl2/text_measure.h"

namespace viewdyl2 {
namespace {

using Kind = PdtRecord::Kind;

constexpr int kFieldGap = 2;
constexpr int kHangingIndent = 4;

// Half-width columns of a text line at character height size.
int columns_at(int size) {
  return static_cast<int>(2 * kTextWidth / size);
}

void place_columns(FieldTable& t) {
  // Starting one gap below zero counts gaps only between fields: widths 10, 20 and 30 give 64.
  int total = -kFieldGap;
  bool over_wide = false; // a field longer than a line: the row cannot stay on one line
  for (auto& [no, w] : t.width) {
    over_wide = over_wide || w > kColumns;
    w = std::min(w, kColumns);
    total += w + kFieldGap;
  }
  t.size = kTextSize;
  // Rounding the size down can only add columns, so the row still fits unless the lower limit
  // takes over.
  if (total > kColumns && !over_wide)
    t.size = std::max(kSmallestTableSize, static_cast<int>(2 * kTextWidth / total));
  t.columns = columns_at(t.size);
  int line = 0, x = 0;
  for (const auto& [no, w] : t.width) {
    // A field at the start of a line stays there even when too wide, as moving it would only leave
    // an empty line.
    if (x > kHangingIndent && x + w > t.columns) {
      ++line;
      x = kHangingIndent;
    }
    t.place[no] = {line, x};
    x += w + kFieldGap;
  }
}

void widen(FieldTable& t, const std::map<int, std::string>& fields) {
  for (const auto& [no, text] : fields) {
    int& w = t.width[no];
    w = std::max(w, runs_columns(report_runs(trim_blanks(text, Trim::End))));
  }
}

} // namespace

FieldTables plan_field_tables(const std::vector<PdtRecord>& recs,
                              const std::function<bool(const std::string&)>& drawn) {
  std::vector<std::string> names; // by group member
  std::vector<size_t> parent;     // union-find over names
  std::map<std::string, size_t> index;
  std::map<std::string, FieldTable> own; // widths of each template's own lines
  auto find = [&](size_t a) {
    while (parent[a] != a)
      a = parent[a] = parent[parent[a]];
    return a;
  };
  constexpr size_t kNoPrev = static_cast<size_t>(-1);
  size_t prev = kNoPrev; // the table form just before, when nothing else stands between
  std::vector<int> prev_nos;
  for (size_t i = 0; i < recs.size(); ++i) {
    const PdtRecord& r = recs[i];
    if (r.kind == Kind::End)
      break;
    if (r.kind != Kind::Template || drawn(r.templ)) {
      prev = kNoPrev;
      continue;
    }
    const std::string key = ascii_upper(r.templ);
    auto fields = take_fields(recs, i);
    auto [it, added] = index.emplace(key, names.size());
    if (added) {
      names.push_back(key);
      parent.push_back(parent.size());
    }
    widen(own[key], fields);
    std::vector<int> nos;
    for (const auto& f : fields)
      nos.push_back(f.first);
    // Joining carries along the run: A, B and C with fields 1 and 2 share one group, while a
    // following D with 1 and 3 starts its own.
    if (prev != kNoPrev && !nos.empty() && nos == prev_nos)
      parent[find(it->second)] = find(prev);
    // A record with a figure may join the table before it, but the next one cannot join on to it.
    prev = r.figure.empty() ? it->second : kNoPrev;
    prev_nos = std::move(nos);
  }
  std::map<size_t, std::shared_ptr<FieldTable>> groups;
  for (size_t k = 0; k < names.size(); ++k) {
    // Group roots are final only after the scan. If field 1 is 8 wide in one member and 12 in
    // another, both get 12.
    auto& g = groups[find(k)];
    if (!g)
      g = std::make_shared<FieldTable>();
    for (const auto& [no, w] : own[names[k]].width)
      g->width[no] = std::max(g->width[no], w);
  }
  FieldTables out;
  for (auto& [root, g] : groups)
    if (g->place.empty())
      place_columns(*g);
  for (size_t k = 0; k < names.size(); ++k)
    out[names[k]] = groups[find(k)];
  return out;
}

} // namespace viewdyl2
