// Every size of every block kind swept against the block's other members: the fields come from the
// block file's statement (each field of the block's record, and of its catalogue shape, of a kind
// that holds a size: no count, code, unit weight or weight), so that a field added later is swept
// too. Each value is typed into the project's block file, read back as the main program reads it
// and stored as the block's dialog stores it (its outline rebuilt from the sizes). Then the check
// before a run stops naming the block; or it asks, and QLVCAL (in this process) computes as for
// the user who goes on, or ends on what it asked about; or it says nothing, and QLVCAL, the
// relations judged, computes to the end. What it computes has no member of negative size and no
// block or fill of negative volume in the weight table, no more weighed of the block than its
// outline holds, no block heavier per metre than its section of the heaviest concrete, and a
// polygon or rectangle of the volume its outline and length give. The values: 0, a small
// negative, the least length 0.0001 and just below it, ten times the sample's value, and the
// check's own edges found by halving, at which the engine must compute.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layouts/blk_layout.h"
#include "main/check/input_check.h"
#include "main/project/block_file.h"
#include "main/project/block_outline.h"
#include "main/section/block_label.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "rules/block_members.h"
#include "rules/input_relations.h"
#include "tests/e2e/field_moves.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/layout_places.h"

namespace {

using lay::BlkField;
using qlv::Project;
using Places = qlv_test::LayoutPlaces<BlkField>;

struct Fixture {
  const char* kind;
  const char* project; // a sample or a walk project
  int slot;
  int part = 0, parts = 1; // the fields swept: every parts-th from part
  void (*change)(Project&) = nullptr;
  const char* only = nullptr; // the fields whose names begin so, where the change adds them
};

// The caisson sample's caisson A with a top band 1.0 high 0.5 below its top on a haunch of 0.3,
// widening its side walls and partitions by 0.1.
void TopBand(Project& p) {
  qlv::BlkRec& b = p.BlkDat[0];
  b.KsnHachiOn = 1;
  b.KsnHachi = {1.0, 0.5, 0.3, 0.1, 0.1};
}

// One project of each kind, the block at its slot; the richer records swept in parts.
const Fixture kFixtures[] = {
    {"rectangle", "block_wall", 2},
    {"polygon", "coverage", 2},
    {"caisson_0", "caisson", 0, 0, 2},
    {"caisson_1", "caisson", 0, 1, 2},
    {"caisson_top_band", "caisson", 0, 0, 1, TopBand, "KsnHachi"},
    {"cellular_block_0", "coverage", 0, 0, 2},
    {"cellular_block_1", "coverage", 0, 1, 2},
    {"l_shaped_block", "l_block", 0},
    {"l_shaped_block_inclined_front", "l_block_inclined", 0},
    {"vertical_wave_absorbing_block", "block_wall_upright", 2},
    {"layered_wave_absorbing_block_and_shape_0", "coverage", 1, 0, 2},
    {"layered_wave_absorbing_block_and_shape_1", "coverage", 1, 1, 2},
};

// The fields of a block's record of a size's kind that are no size of it.
struct NotASize {
  BlkField id;
  const char* why;
};
const NotASize kNotSizes[] = {
    {BlkField::x, "the placement point, where the block stands: the rest on its plane judges it"},
    {BlkField::y, "the placement point"},
    {BlkField::label_x, "where the block's letter is drawn, set by the dialog"},
    {BlkField::label_y, "where the block's letter is drawn"},
    {BlkField::centroid_x, "the centroid the dialog takes from the outline"},
    {BlkField::centroid_y, "the centroid the dialog takes from the outline"},
    {BlkField::ksn_inner_h, "the chambers' inner height: the weight takes it from the height and "
                            "the slab, and no calculation reads the stored one"},
    {BlkField::ksn_vtx_x, "the outline the sizes give, rebuilt as the dialog stores the block"},
    {BlkField::ksn_vtx_y, "the outline the sizes give"},
    {BlkField::lbk_vtx_x, "the outline the sizes give"},
    {BlkField::lbk_vtx_y, "the outline the sizes give"},
    {BlkField::sho_vtx_x, "the outline the sizes give"},
    {BlkField::sho_vtx_y, "the outline the sizes give"},
    {BlkField::shb_vtx_x, "the outline the sizes and the shape give"},
    {BlkField::shb_vtx_y, "the outline the sizes and the shape give"},
};

// A field of any kind but these holds a size or a shape of its block: one added later of a kind
// the layout gives no block yet (an angle) is swept too.
bool size_kind(lay::Kind k) {
  using K = lay::Kind;
  return k != K::count && k != K::code && k != K::other && k != K::unit_weight && k != K::force;
}

const char* not_a_size(BlkField id) {
  for (const NotASize& n : kNotSizes)
    if (n.id == id)
      return n.why;
  return nullptr;
}

bool shape_field(BlkField id) {
  return std::string(lay::field(id).name).rfind("shape ", 0) == 0;
}

std::string block_letter(const Project& p, int slot) {
  return "ブロック" + std::string(1, static_cast<char>('A' + p.BlkNo[slot]));
}

double item_value(const std::string& line, int position) {
  const std::vector<plat::LineField> fields = plat::line_fields(line);
  double v = 0;
  if (position >= 1 && position <= static_cast<int>(fields.size()))
    plat::scan_double(fields[static_cast<std::size_t>(position - 1)].text, v);
  return v;
}

std::string number(double v) {
  return plat::fmt("%.9g", v);
}

// The shoelace area of a block's section, the fill it holds on its slab with it.
double section_area(const qlv::BlkRec& b) {
  std::vector<std::pair<double, double>> v;
  qlv::ForEachFilledOutlineVertex(b, [&](double x, double y) { v.emplace_back(x, y); });
  double a = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto& [x0, y0] = v[i];
    const auto& [x1, y1] = v[(i + 1) % v.size()];
    a += x0 * y1 - x1 * y0;
  }
  return std::abs(a) / 2;
}

double perimeter(const qlv::BlkRec& b) {
  std::vector<std::pair<double, double>> v;
  qlv::ForEachOutlineVertex(b, [&](double x, double y) { v.emplace_back(x, y); });
  double s = 0;
  for (std::size_t i = 0; i < v.size(); ++i)
    s += std::hypot(v[(i + 1) % v.size()].first - v[i].first,
                    v[(i + 1) % v.size()].second - v[i].second);
  return s;
}

// The length the weight table takes a block's section over.
double weighed_length(const Project& p, const qlv::BlkRec& b) {
  switch (b.Kind) {
  case qlv::kKindCaisson:
  case qlv::kKindCellular:
    return b.KsnL;
  case qlv::kKindLbk:
    return b.LbkDimB[0];
  case qlv::kKindSho:
    return 1.0; // its box, weighed per metre at the unit weight its W and L give
  case qlv::kKindShb:
    return b.ShbIdx >= 0 ? p.ShbDat[b.ShbIdx].L : 0.0;
  default:
    return b.NinWLen;
  }
}

// A group of the weight table: its head, its member rows (B, H, L, V) and its sums.
struct Group {
  std::string head;
  std::vector<std::array<double, 4>> rows;
  double v = 0, per_metre = 0;
};
// The groups of the weight table's first case.
std::vector<Group> weight_groups(const std::string& cp932) {
  std::vector<Group> out;
  int cases = 0;
  for (const std::string& raw : plat::split_lines(cp932)) {
    const std::string line = plat::sj_to_utf8_lossy(raw);
    if (line.find("RWL=") != std::string::npos && ++cases > 1)
      break;
    std::vector<std::string> f;
    for (std::size_t at = 0;;) {
      const std::size_t comma = line.find(',', at);
      f.push_back(line.substr(at, comma == std::string::npos ? comma : comma - at));
      if (comma == std::string::npos)
        break;
      at = comma + 1;
    }
    const auto num = [&](std::size_t k) {
      double v = 0;
      return k < f.size() && plat::scan_double(f[k], v) ? v : NAN;
    };
    if (f.size() > 2 && f[2].find("〈") != std::string::npos) {
      out.push_back({f[2], {}, 0, 0});
    } else if (!out.empty() && f.size() > 11 && f[3] == "計") {
      out.back().v = num(9);
    } else if (!out.empty() && f.size() > 11 && f[3].find("m換算") != std::string::npos) {
      out.back().per_metre = num(11);
    } else if (!out.empty() && f.size() > 11 && f[3] != "名称") {
      out.back().rows.push_back({num(4), num(5), num(6), num(9)});
    }
  }
  return out;
}

// The names the weight table heads the groups of a block with: the block's own, its fill layers'
// and, for a layered block, its shape's.
bool group_of(const Project& p, int slot, const std::string& head) {
  const qlv::BlkRec& b = p.BlkDat[slot];
  std::vector<std::string> names;
  switch (b.Kind) {
  case qlv::kKindCaisson:
  case qlv::kKindCellular:
    names.push_back(b.KsnName);
    for (const std::string& n : b.KsnLyrName)
      if (!n.empty())
        names.push_back(n);
    names.push_back("蓋コンクリート");
    break;
  case qlv::kKindLbk:
    names.push_back(b.LbkName);
    for (const std::string& n : b.LbkLyrName)
      if (!n.empty())
        names.push_back(n);
    break;
  case qlv::kKindSho:
    names.push_back(b.ShoName);
    break;
  case qlv::kKindShb:
    names.push_back(b.ShbName);
    if (b.ShbIdx >= 0)
      names.push_back(p.ShbDat[b.ShbIdx].Name);
    break;
  default:
    names.push_back(b.NinName);
  }
  // The table pads the name to its width.
  const std::size_t open = head.find("〈"), close = head.find("〉");
  if (open != 0 || close == std::string::npos)
    return false;
  std::string name = head.substr(std::strlen("〈"), close - std::strlen("〈"));
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  return std::find(names.begin(), names.end(), name) != names.end();
}

class BlockMemberSweep : public ::testing::TestWithParam<Fixture> {
protected:
  void SetUp() override {
    const Fixture& f = GetParam();
    sample_ = qlv_test::build_walked(f.project, [&f](Project& p) {
      if (f.change)
        f.change(p);
    });
    ASSERT_NE(sample_.project, nullptr);
    sound_ = *sample_.project;
    ASSERT_TRUE(qlv_test::input_files_of(sample_).count("VNQBLK.CAL"));
    lines_ = plat::split_lines(qlv_test::input_files_of(sample_).at("VNQBLK.CAL"));
    qlv::MessageRecorder msg;
    Project p = sound_;
    ASSERT_EQ(qlv::CheckInputData(p, msg), 0);
    for (const auto& e : msg.entries)
      sound_entries_.push_back(e.text);
    runs_.emplace(sample_);
    ASSERT_TRUE(runs_->ok());
    Project stored = sound_;
    ASSERT_TRUE(qlv::ReadBlkFile(stored, lines_, 3044, "VNQBLK.CAL", msg));
    qlv::CalcBlkOutline(stored, f.slot);
    qlv::CalcBlkLabelPoint(stored, f.slot);
    sound_file_ = block_file(stored);
  }

  // The project with the item at `place` of its block file holding v, read back and stored as
  // the dialog stores the block; none when the main program's reader refused the file. `same`:
  // the store rebuilt the item (a rectangle's corners from its sizes).
  std::optional<Project> with(const qlv_test::LayoutPlace<BlkField>& at, double v,
                              bool* same = nullptr) {
    std::vector<std::string> lines = lines_;
    std::string& line = lines[static_cast<std::size_t>(at.line - 1)];
    line = field_moves::with_item(line, at.position, number(v));
    Project p = sound_;
    qlv::MessageRecorder msg;
    if (!qlv::ReadBlkFile(p, lines, 3044, "VNQBLK.CAL", msg))
      return std::nullopt;
    const int slot = GetParam().slot;
    qlv::CalcBlkOutline(p, slot);
    qlv::CalcBlkLabelPoint(p, slot);
    if (same)
      *same = block_file(p) == sound_file_;
    return p;
  }

  static std::string block_file(Project& p) {
    plat::LineWriter out;
    return qlv::WriteBlkFile(p, out) ? out.bytes() : std::string();
  }

  // What the check before a run says of p that it does not say of the sample: stop, asks, or
  // nothing; the new boxes in `said`.
  enum class Verdict { stop, ask, pass };
  Verdict judge(Project p, std::vector<std::string>* said = nullptr) {
    qlv::MessageRecorder msg;
    const int result = qlv::CheckInputData(p, msg);
    bool asked = false;
    for (const auto& e : msg.entries)
      if (std::find(sound_entries_.begin(), sound_entries_.end(), e.text) == sound_entries_.end()) {
        asked = asked || e.question;
        if (said)
          said->push_back(e.text);
      }
    return result != 0 ? Verdict::stop : asked ? Verdict::ask : Verdict::pass;
  }

  // The value nearest `far` from the sample's v0 that the check passes, by halving to 1e-5;
  // `far` itself when it passes. The check is taken as stopping on one side of one edge.
  double edge(const qlv_test::LayoutPlace<BlkField>& at, double v0, double far) {
    const auto passes = [&](double v) {
      bool same = false;
      const std::optional<Project> p = with(at, v, &same);
      return p && (same || judge(*p) == Verdict::pass);
    };
    if (passes(far))
      return far;
    double in = v0, out = far;
    while (std::abs(out - in) > 1e-5) {
      const double mid = (in + out) / 2;
      (passes(mid) ? in : out) = mid;
    }
    return in;
  }

  // The value v at `at` ends as a stop or question of the check naming the block, or a run that
  // computes a weight the block's members can have.
  void expect_sound_end(const qlv_test::LayoutPlace<BlkField>& at, double v) {
    const Fixture& f = GetParam();
    const std::string what = qlv_test::element_name(lay::field(at.id), at.ix) + " = " + number(v);
    SCOPED_TRACE(what);
    bool same = false;
    std::optional<Project> p = with(at, v, &same);
    if (!p) {
      ADD_FAILURE() << "the main program's reader refused the value";
      return;
    }
    if (same)
      return;
    std::vector<std::string> said;
    const Verdict verdict = judge(*p, &said);
    const std::string letter = block_letter(*p, f.slot);
    const std::string shape =
        p->BlkDat[f.slot].Kind == qlv::kKindShb && p->BlkDat[f.slot].ShbIdx >= 0
            ? p->ShbDat[p->BlkDat[f.slot].ShbIdx].Name
            : std::string("\x01");
    if (verdict == Verdict::stop) {
      bool named = false;
      for (const std::string& s : said)
        named = named || s.find(letter) != std::string::npos || s.find(shape) != std::string::npos;
      std::string all;
      for (const std::string& s : said)
        all += s + "\n";
      EXPECT_TRUE(named) << "the check's boxes do not name " << letter << ":\n" << all;
      return;
    }
    qlv_test::ChangedSample s{sample_.sample, std::make_unique<Project>(*p)};
    // Asked, the user may go on: the run then takes the values as they stand.
    const std::optional<qlv_test::OutputSet> out = runs_->run_of(s, verdict == Verdict::pass);
    if (!out) {
      // After a question the run may end on what was asked about (no anchor holds a block that
      // heavy); its own judgement ends it in words, which the in-process run keeps.
      if (verdict == Verdict::pass || runs_->stop().empty()) {
        ADD_FAILURE() << "the check " << (verdict == Verdict::pass ? "passed" : "asked")
                      << " and QLVCAL stopped: " << runs_->stop();
      }
      return;
    }
    const auto table = out->find("program/壁体重量.CSV");
    ASSERT_NE(table, out->end());
    const qlv::BlkRec& b = p->BlkDat[f.slot];
    const double area = section_area(b);
    double volume = 0;
    bool found = false;
    std::string groups;
    for (const Group& g : weight_groups(table->second)) {
      for (const auto& r : g.rows)
        for (int k = 0; k < 3; ++k) {
          EXPECT_GE(r[k], -eng::kMemberSizeNoise) << g.head << " a member of negative size";
        }
      EXPECT_GE(g.v, -eng::kMemberSizeNoise) << g.head << " weighs a negative volume";
      if (!group_of(*p, f.slot, g.head))
        continue;
      found = true;
      volume += g.v;
      groups += g.head.substr(0, g.head.find(' ')) + " " + number(g.v) + "; ";
      if (verdict == Verdict::pass) {
        EXPECT_LE(g.per_metre, eng::kBlockGammaMax * area + 0.001)
            << g.head << " weighs more per metre than its section of " << area
            << " m² filled with the heaviest concrete";
      }
    }
    EXPECT_TRUE(found) << "no group of the block in the weight table";
    // Its concrete and fills lie within its outline, to the millimetre the weight takes.
    const double length = weighed_length(*p, b);
    EXPECT_LE(volume, (area + 0.0005 * perimeter(b)) * length + 1e-6)
        << "more weighed than the outline of " << area << " m² over " << length
        << " m holds: " << groups;
    if (b.Kind == qlv::kKindPolygon || b.Kind == qlv::kKindRect) {
      // The weight takes the sizes to the millimetre.
      EXPECT_NEAR(volume, area * b.NinWLen, (0.0005 * perimeter(b) + 1e-6) * b.NinWLen);
    }
  }

  qlv_test::ChangedSample sample_;
  Project sound_;
  std::vector<std::string> lines_;
  std::string sound_file_;
  std::vector<std::string> sound_entries_;
  std::optional<qlv_test::InProcessRuns> runs_;
};

TEST_P(BlockMemberSweep, EverySizeEndsInAStopOrASoundWeight) {
  const Fixture& f = GetParam();
  Places places(lines_);
  lay::walk_blk(places);
  const qlv::BlkRec& b = sound_.BlkDat[f.slot];
  const int shape = b.Kind == qlv::kKindShb ? b.ShbIdx : -1;
  // The elements in use of each size, by field in file order.
  std::vector<std::vector<qlv_test::LayoutPlace<BlkField>>> fields;
  for (const auto& at : places.places()) {
    const lay::Field field = lay::field(at.id);
    const bool mine =
        shape_field(at.id) ? at.ix[0] == shape : at.ix[0] == f.slot && at.id != BlkField::blk_no;
    if (!mine || at.position == 0 || !size_kind(field.kind) || not_a_size(at.id) ||
        (f.only && std::string(field.name).rfind(f.only, 0) != 0))
      continue;
    if (item_value(lines_[static_cast<std::size_t>(at.line - 1)], at.position) == qlv::kUnset)
      continue; // an unset vertex: no calculation reads it
    auto same = std::find_if(fields.begin(), fields.end(),
                             [&](const auto& e) { return e.front().id == at.id; });
    if (same == fields.end())
      fields.push_back({at});
    else
      same->push_back(at);
  }
  // A field of a few elements holds a member in each (the L-shaped block's rows of sizes, the
  // top band's); a longer one holds like members (chambers, openings, vertices, layers), of which
  // the first and the last are swept.
  std::vector<qlv_test::LayoutPlace<BlkField>> swept;
  for (const auto& elements : fields)
    if (elements.size() <= 5) {
      swept.insert(swept.end(), elements.begin(), elements.end());
    } else {
      swept.push_back(elements.front());
      swept.push_back(elements.back());
    }
  ASSERT_FALSE(swept.empty());

  for (std::size_t k = static_cast<std::size_t>(f.part); k < swept.size();
       k += static_cast<std::size_t>(f.parts)) {
    const auto& at = swept[k];
    const double v0 = item_value(lines_[static_cast<std::size_t>(at.line - 1)], at.position);
    std::vector<double> values = {0.0, -0.01, eng::kBlockLengthMin, 0.00009};
    if (v0 != 0)
      values.push_back(10 * v0);
    values.push_back(edge(at, v0, v0 + 1000));
    values.push_back(edge(at, v0, v0 - 1000));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    for (double v : values)
      expect_sound_end(at, v);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BlockMemberSweep, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace
