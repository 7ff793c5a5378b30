#include "tests/main/project/legacy_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "layouts/knt_layout.h"
#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"
#include "platform/numtext.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/layout_places.h"

namespace qlv_test {

using namespace qlv;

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

// The versions of the layout's groups of lines after 2000, each once, from a file whose counts
// give every group a line.
std::vector<int> JknGroupVersions() {
  JknCounts n;
  n.moritsuchi_lay = n.snaka_lay = 1;
  n.fai = {1};
  n.gai.fill(1);
  const JknFixture layout(n);
  std::vector<int> since;
  for (int line = 1; line <= layout.line_count(); ++line)
    if (const int v = layout.since(line); v > 2000 && (since.empty() || since.back() != v))
      since.push_back(v);
  return since;
}

std::vector<std::string> JknLinesOfVersion(Project& p, int version) {
  auto lines = WriteLines(WriteJknFile, p);
  lines.at(0) = plat::fmt("%d", version);
  // The lines of the groups the version has; the legacy layout (below 2000) has no version line
  // and the groups its two forms held.
  const JknFixture layout = JknFixtureOf(p);
  std::vector<std::string> kept;
  for (int n = 1; n <= static_cast<int>(lines.size()) && n <= layout.line_count(); ++n) {
    const lay::JknGroup g = layout.group(n);
    const int since = version < 2000 ? (g == lay::JknGroup::Head ? 0 : lay::legacy_since(g))
                                     : layout.since(n);
    if (since > 0 ? since <= version : version >= 2000 || g == lay::JknGroup::Head)
      kept.push_back(lines.at(n - 1));
  }
  return kept;
}

namespace {

// The versions from which the wall-block file's trailer parts are in a file.
struct TrailerSince {
  int t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14;
};
constexpr TrailerSince kProjectSince{2200, 2200, 2200, 3000, 3007, 3010, 3012,
                                     3014, 3020, 3025, 3027, 3027, 3037, 3042};
// The breakwater product: its own numbering up to the slits; the parts after them are written
// (with the project's versions) but never taken.
constexpr TrailerSince kBreakwaterSince{2200, 2200, 2200, 3000, 3007, 3009, 3011,
                                        3013, 3015, 3025, 3027, 3027, 3037, 3042};

int RecordLines(int kind) {
  switch (kind) {
  case kKindCaisson:
  case kKindCellular:
    return 63;
  case kKindSho:
    return 41;
  case kKindLbk:
    return 49;
  case kKindShb:
    return 43;
  default:
    return 37;
  }
}

// A vertex array of 148 values on 15 lines cut to its first 74 values, ten per line.
void ShortVertexArray(const std::vector<std::string>& in, size_t& at,
                      std::vector<std::string>& out) {
  std::string joined;
  for (int k = 0; k < 15; ++k)
    joined += (k ? "," : "") + in.at(at++);
  size_t pos = 0;
  std::string line;
  for (int n = 0; n < 74; ++n) {
    size_t end = joined.find(',', pos);
    line += (n % 10 ? "," : "") + joined.substr(pos, end - pos);
    pos = end + 1;
    if (n % 10 == 9 || n == 73) {
      out.push_back(line);
      line.clear();
    }
  }
}

// One line run of the trailer: its part (1..14), its slot (-1 for parts per shape or once).
struct TrailerRun {
  int part;
  int since;
  int slot;
  int lines;
};

std::vector<TrailerRun> TrailerRuns(const Project& p, const TrailerSince& v) {
  std::vector<TrailerRun> runs;
  int part = 0;
  auto per_slot = [&](int since, auto lines_of) {
    ++part;
    for (int s = 0; s < kBlkMax; ++s)
      if (int n = lines_of(p.BlkDat[s]); n > 0)
        runs.push_back({part, since, s, n});
  };
  auto per_shape = [&](int since, auto lines_of) {
    ++part;
    for (int k = 0; k < p.ShbCnt; ++k)
      runs.push_back({part, since, -1, lines_of(p.ShbDat[k])});
  };
  auto ksn = [](const BlkRec& b) { return b.Kind == kKindCaisson || b.Kind == kKindCellular; };
  runs.push_back({++part, v.t1, -1, 1});
  runs.push_back({++part, v.t2, -1, 1});
  per_shape(v.t3, [](const ShbRec& s) { return 6 + s.PtCnt + s.OlCnt + s.SegCnt; });
  per_slot(v.t4, [](const BlkRec&) { return 1; });
  per_slot(v.t5, [](const BlkRec&) { return 1; });
  per_slot(v.t6, [&](const BlkRec& b) { return ksn(b) ? b.KsnLyrCnt + 1 : 0; });
  per_slot(v.t7, [](const BlkRec& b) { return b.Kind == kKindPolygon || b.Kind == kKindRect; });
  per_shape(v.t8, [](const ShbRec& s) { return 1 + s.PtCnt; });
  per_slot(v.t9, [](const BlkRec& b) { return b.Kind == kKindCellular ? 5 : 0; });
  per_slot(v.t10, [](const BlkRec& b) { return b.Kind == kKindCaisson ? 2 : 0; });
  per_slot(v.t11, [](const BlkRec& b) { return b.Kind == kKindCaisson ? 1 : 0; });
  per_slot(v.t12, [](const BlkRec& b) { return b.Kind == kKindCaisson ? 1 : 0; });
  per_slot(v.t13, [](const BlkRec& b) { return b.Kind == kKindCellular ? 1 : 0; });
  per_shape(v.t14, [](const ShbRec& s) { return s.SegCnt; });
  return runs;
}

// The block file of `version` from the current one; skip(part, slot) names runs of the trailer
// left out whatever the version.
template <class Skip>
std::vector<std::string> BlkOfVersion(Project& p, int version, const TrailerSince& since,
                                      Skip skip) {
  const auto lines = WriteLines(WriteBlkFile, p);
  std::vector<std::string> out;
  size_t at = 0;
  auto copy = [&](int n) {
    for (int k = 0; k < n; ++k)
      out.push_back(lines.at(at++));
  };
  copy(2);
  for (const BlkRec& b : p.BlkDat) {
    if (version >= 2130 || (b.Kind != kKindCaisson && b.Kind != kKindCellular)) {
      copy(RecordLines(b.Kind));
      continue;
    }
    copy(32);
    ShortVertexArray(lines, at, out);
    ShortVertexArray(lines, at, out);
    copy(1);
  }
  for (const TrailerRun& r : TrailerRuns(p, since)) {
    const bool keep = version >= r.since && !skip(r.part, r.slot);
    for (int k = 0; k < r.lines; ++k, ++at)
      if (keep)
        out.push_back(lines.at(at));
  }
  EXPECT_EQ(at, lines.size());
  return out;
}

} // namespace

std::vector<std::string> BlkLinesOfVersion(Project& p, int version) {
  return BlkOfVersion(p, version, kProjectSince, [](int, int) { return false; });
}

std::vector<std::string> BreakwaterBlkLines(Project& p, int V) {
  // Written as polygons, then given back their kind.
  auto copy = std::make_unique<Project>(p);
  Arr<bool, kBlkMax> lbk{};
  for (int s = 0; s < kBlkMax; ++s)
    if (copy->BlkDat[s].Kind == kKindLbk) {
      lbk[s] = true;
      copy->BlkDat[s].Kind = kKindPolygon;
    }
  // Their polygon lengths (part 7) are not in the file.
  auto out = BlkOfVersion(*copy, V, kBreakwaterSince,
                          [&](int part, int s) { return part == 7 && s >= 0 && lbk[s]; });
  size_t at = 2;
  for (int s = 0; s < kBlkMax; ++s) {
    if (lbk[s])
      out.at(at) = "5";
    at +=
        V < 2130 && (copy->BlkDat[s].Kind == kKindCaisson || copy->BlkDat[s].Kind == kKindCellular)
            ? 63 - 14
            : RecordLines(copy->BlkDat[s].Kind);
  }
  return out;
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
