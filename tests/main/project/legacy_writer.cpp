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
    const int since =
        version < 2000 ? (g == lay::JknGroup::Head ? 0 : lay::legacy_since(g)) : layout.since(n);
    if (since > 0 ? since <= version : version >= 2000 || g == lay::JknGroup::Head)
      kept.push_back(lines.at(n - 1));
  }
  return kept;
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
