#include "tests/main/project/legacy_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>

#include "layouts/blk_layout.h"
#include "layouts/knt_layout.h"
#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/layout_places.h"

namespace qlv_test {

using namespace qlv;

namespace {

// A run of lines [first, last] (1-based) that a version has from `since` on.
struct Span {
  int since;
  int first, last;
};

// Keeps the lines of the spans the version has, in file order.
std::vector<std::string> Keep(const std::vector<std::string>& lines, const std::vector<Span>& spans,
                              int version) {
  std::vector<std::string> out;
  for (const Span& s : spans)
    if (version >= s.since)
      for (int n = s.first; n <= s.last; ++n)
        out.push_back(lines.at(n - 1));
  return out;
}

} // namespace

JknFixture JknFixtureOf(const Project& p) {
  JknCounts n;
  n.moritsuchi_lay = p.MoritsuchiLayCnt;
  n.snaka_lay = p.SnakaLayCnt;
  for (int s = 0; s < p.JbCnt; ++s)
    n.fai.push_back(p.JbDat[s].FaiCnt);
  for (int j = 0; j < kCaseCnt; ++j)
    n.gai[j] = p.GaiCnt[j];
  return JknFixture(n);
}

JknAnchors JknAnchorsOf(const Project& p) {
  const JknFixture f = JknFixtureOf(p);
  return {f.at(JknMark::A), f.at(JknMark::B), f.at(JknMark::C), f.at(JknMark::D),
          f.at(JknMark::E), f.at(JknMark::F), f.at(JknMark::H), f.line_count()};
}

std::string JknFirstDifference(const std::vector<std::string>& lines,
                               const std::vector<std::string>& expected, const JknFixture& layout) {
  for (size_t n = 0; n < std::max(lines.size(), expected.size()); ++n) {
    const std::string w = n < lines.size() ? "\"" + lines[n] + "\"" : "no line";
    const std::string e = n < expected.size() ? "\"" + expected[n] + "\"" : "no line";
    if (w == e)
      continue;
    const int line = static_cast<int>(n) + 1;
    const std::string field = line <= layout.line_count()
                                  ? layout.field(line)
                                  : "after the last line, " + layout.field(layout.line_count());
    return "line " + std::to_string(line) + " (" + field + "): expected " + e + ", got " + w;
  }
  return "";
}

namespace {

// The line table of the current layout for the anchors of a project's counts.
std::vector<Span> JknSpans(const JknAnchors& a) {
  return {
      {2000, 1, 166},
      {2000, 167, 178},
      {2133, 179, 179},
      {2200, 180, a.A + 6},
      {2203, a.A + 7, a.A + 7},
      {2204, a.A + 8, a.A + 109},
      {2300, a.A + 110, a.A + 114},
      {2301, a.A + 115, a.A + 119},
      {3002, a.A + 120, a.A + 136},
      {3003, a.A + 137, a.A + 138},
      {3004, a.A + 139, a.A + 140},
      {3005, a.A + 141, a.A + 151},
      {3006, a.A + 152, a.A + 157},
      {3008, a.A + 158, a.B},
      {3009, a.B + 1, a.B + 1},
      {3011, a.B + 2, a.C - 1},
      {3013, a.C, a.C + 23},
      {3016, a.C + 24, a.D - 1},
      {3017, a.D, a.D},
      {3018, a.D + 1, a.D + 1},
      {3019, a.D + 2, a.D + 2},
      {3021, a.D + 3, a.D + 3},
      {3022, a.D + 4, a.E - 1},
      {3023, a.E, a.E},
      {3024, a.E + 1, a.E + 2},
      {3026, a.E + 3, a.E + 4},
      {3028, a.E + 5, a.E + 5},
      {3030, a.E + 6, a.E + 7},
      {3031, a.E + 8, a.E + 8},
      {3034, a.E + 9, a.E + 9},
      {3035, a.E + 10, a.F - 1},
      {3036, a.F, a.F},
      {3038, a.F + 1, a.F + 1},
      {3039, a.F + 2, a.H - 1},
      {3040, a.H, a.H},
      {3041, a.H + 1, a.H + 1},
      {3043, a.H + 2, a.H + 3},
      {3044, a.H + 4, a.H + 4},
  };
}

} // namespace

std::vector<int> JknGroupVersions() {
  std::vector<int> since;
  for (const Span& s : JknSpans(JknAnchors{}))
    if (s.since > 2000 && (since.empty() || since.back() != s.since))
      since.push_back(s.since);
  return since;
}

std::vector<std::string> JknLinesOfVersion(Project& p, int version) {
  auto lines = WriteLines(WriteJknFile, p);
  const JknAnchors a = JknAnchorsOf(p);
  if (version < 2000) // the legacy layout: no version line, line 123 or 166 last
    return Keep(lines, {{0, 2, version >= 1130 ? 166 : 123}}, version);
  lines.at(0) = plat::fmt("%d", version);
  return Keep(lines, JknSpans(a), version);
}

namespace {

using lay::BlkField;
using lay::BlkGroup;

// The breakwater product's numbering of the groups it shares with the project file; the groups
// after the slits are its own parts this program never takes, written with the project's
// versions to stand for them.
int BreakwaterSince(BlkGroup g, int since) {
  switch (g) {
  case BlkGroup::chamber_t:
    return 3009;
  case BlkGroup::nin_len:
    return 3011;
  case BlkGroup::shape_appendix:
    return 3013;
  case BlkGroup::slits:
    return 3015;
  case BlkGroup::lbk_record:
    return 1 << 30;
  case BlkGroup::ksn_vtx_148:
  case BlkGroup::letters:
  case BlkGroup::fill_psf:
  case BlkGroup::lyr_out:
  case BlkGroup::hachi:
  case BlkGroup::hachi_drop:
  case BlkGroup::slit4:
  case BlkGroup::seg_line:
    return since;
  }
  return since;
}

// The wall-block file of an older version (or of the breakwater product) from the current one:
// the statement walked with that version's groups, each element taking the text the current
// file holds for it.
class BlkOfVersion {
public:
  BlkOfVersion(const std::vector<std::string>& current, int version, bool breakwater)
      : current_(current), from_(current), version_(version), breakwater_(breakwater) {
    lay::walk_blk(from_);
    EXPECT_EQ(from_.lines(), static_cast<int>(current.size()));
  }

  // Slot s keeps the kind given in place of the one the current file holds.
  void SetKind(int s, int kind) { kinds_[s] = kind; }
  std::vector<std::string> Lines() {
    lay::walk_blk(*this);
    return std::move(out_);
  }

  void line(std::span<const lay::Item<BlkField>> items) {
    std::string l;
    bool first = true;
    lay::each_element(items, [&](const lay::Item<BlkField>& one) {
      l += (first ? "" : ",") + Value(one);
      first = false;
    });
    out_.push_back(l);
  }
  void cut(std::span<const lay::Item<BlkField>> items, int per) {
    int on_line = 0;
    lay::each_element(items, [&](const lay::Item<BlkField>& one) {
      if (on_line == 0)
        out_.emplace_back();
      out_.back() += (on_line ? "," : "") + Value(one);
      on_line = (on_line + 1) % per;
    });
  }
  void text(BlkField id, const lay::Ix& ix) { out_.push_back(Text(id, ix)); }
  bool since(int since, BlkGroup g) const {
    return version_ >= (breakwater_ ? BreakwaterSince(g, since) : since);
  }
  int value(BlkField id, const lay::Ix& ix) const { return keys_.get(id, ix); }

private:
  std::string Text(BlkField id, const lay::Ix& ix) const {
    const auto place = from_.find(id, ix);
    if (!place) {
      ADD_FAILURE() << lay::field(id).name << " [" << ix[0] << "][" << ix[1] << "][" << ix[2]
                    << "] is not in the current file";
      return "0";
    }
    const std::string& line = current_.at(static_cast<size_t>(place->line - 1));
    if (place->position == 0)
      return line;
    return std::string(plat::line_fields(line).at(static_cast<size_t>(place->position - 1)).text);
  }
  std::string Value(const lay::Item<BlkField>& one) {
    std::string v = Text(one.id, one.ix);
    if (one.id == BlkField::kind && kinds_.count(one.ix[0]))
      v = std::to_string(kinds_.at(one.ix[0]));
    if (one.key)
      keys_.set(one.id, one.ix, static_cast<int>(plat::to_int(v)));
    return v;
  }

  std::vector<std::string> current_;
  LayoutPlaces<BlkField> from_;
  int version_;
  bool breakwater_;
  std::map<int, int> kinds_;
  std::vector<std::string> out_;
  lay::KeyValues<BlkField> keys_;
};

} // namespace

std::vector<std::string> BlkLinesOfVersion(Project& p, int version) {
  return BlkOfVersion(WriteLines(WriteBlkFile, p), version, false).Lines();
}

std::vector<std::string> BreakwaterBlkLines(Project& p, int V) {
  // Written as polygons, then given back their kind.
  auto copy = std::make_unique<Project>(p);
  std::vector<int> lbk;
  for (int s = 0; s < kBlkMax; ++s)
    if (copy->BlkDat[s].Kind == kKindLbk) {
      lbk.push_back(s);
      copy->BlkDat[s].Kind = kKindPolygon;
    }
  BlkOfVersion of(WriteLines(WriteBlkFile, *copy), V, true);
  for (int s : lbk)
    of.SetKind(s, kKindLbk);
  return of.Lines();
}

std::vector<std::string> KntLinesOfVersion(Project& p, int version) {
  const auto lines = WriteLines(WriteKntFile, p);
  // The lines of the statement's groups that the version has.
  LayoutPlaces<lay::KntField> places(lines);
  lay::walk_knt(places);
  const std::vector<int> since = places.versions();
  std::vector<std::string> out;
  for (size_t n = 0; n < lines.size(); ++n)
    if (since.at(n) <= version)
      out.push_back(lines[n]);
  return out;
}

std::vector<std::string> DapLinesOfVersion(Project& p, int version) {
  if (version < 2200)
    return {};
  auto lines = WriteLines(WriteDapFile, p);
  if (version >= 3015)
    return lines;
  // The keyword names the form; the tables follow without their count.
  const bool strengths = p.DoatsuInput == 1 || (p.DoatsuInput == 0 && p.DapForm == 0);
  std::vector<std::string> out{strengths ? "\"D_KYODO\"" : "\"DOATSU\""};
  if (p.DoatsuInput == 0)
    return out;
  // Load case -> number of the old scheme; the cases it lacked are written as 0.
  static constexpr int kOldNumber[kCaseCnt] = {0, 1, 4, 2, 3, 5, 0, 0, 6};
  size_t at = 1;
  while (at < lines.size()) {
    int t = static_cast<int>(plat::to_int(lines.at(at)));
    out.push_back(version < 3005 ? plat::fmt("%d", kOldNumber[t]) : lines.at(at));
    ++at;
    const int points = static_cast<int>(plat::to_int(lines.at(at)));
    out.push_back(lines.at(at++));
    for (int i = 0; i < points; ++i) {
      const int n = strengths ? static_cast<int>(plat::to_int(lines.at(at))) : 1;
      for (int k = 0; k < n; ++k)
        out.push_back(lines.at(at++));
    }
  }
  return out;
}

void WriteLinesTo(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  ASSERT_TRUE(plat::write_file_bytes(file, Join(lines))) << file;
}

std::filesystem::path WriteProjectOfVersion(Project& p, int version,
                                            const std::filesystem::path& base) {
  const bool legacy = version < 2000;
  auto name = [&](const char* current, const char* old) {
    return std::filesystem::path(base.string() + (legacy ? old : current));
  };
  const auto jkn = name(".TJ2", ".TJK");
  WriteLinesTo(jkn, JknLinesOfVersion(p, version));
  WriteLinesTo(name(".TB2", ".TBK"), BlkLinesOfVersion(p, version));
  WriteLinesTo(name(".TK2", ".TKT"), KntLinesOfVersion(p, version));
  if (version >= 2200)
    WriteLinesTo(name(".TD2", ""), DapLinesOfVersion(p, version));
  return jkn;
}

void WriteBreakwaterFiles(Project& p, int V, int companion_version,
                          const std::filesystem::path& block_file) {
  const std::string s = block_file.string();
  const bool current = s.back() == '2';
  const std::string companion = s.substr(0, s.size() - 4) + (current ? ".CJ2" : ".CJK");
  // Only the version item of the companion matters; the rest stands for its other lines.
  std::vector<std::string> cj{"untitled", "0"};
  if (current)
    cj.insert(cj.begin(), plat::fmt("%d", companion_version));
  WriteLinesTo(companion, cj);
  WriteLinesTo(block_file, BreakwaterBlkLines(p, V));
}

} // namespace qlv_test
