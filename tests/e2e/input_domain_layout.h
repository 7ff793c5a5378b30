// The domains of the numeric items of the four calculation-input files as the file layouts give
// them, written here beside the sweep and apart from the readers: an item that a reader stops
// judging, or judges more weakly or more strictly than its layout says, differs from this list.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "layouts/jkn_layout.h"
#include "layouts/layout.h"
#include "rules/input_domains.h"
#include "tests/support/layout_places.h"

namespace input_layout {

// Item `position` (from 1) of line n (from 1) of a file's lines as an integer; 0 beyond the file.
int int_item(const std::vector<std::string>& lines, int n, int position = 1);
// The same item as a number.
double real_item(const std::vector<std::string>& lines, int n, int position = 1);

// The conditions file's items by the statement's field ids (layouts/jkn_layout.h), walked over
// the file's lines.
class JknItems {
public:
  using Place = qlv_test::LayoutPlace<lay::JknField>;
  explicit JknItems(const std::string& bytes);
  // Every element of every line, in file order.
  const std::vector<Place>& places() const { return places_.places(); }
  // The place of an element: the first one the walk meets, or its copy in a version group where
  // the file writes the element again; line 0 where the walk did not meet it.
  Place at(lay::JknField id, const lay::Ix& ix = {}) const;
  Place at(lay::JknField id, const lay::Ix& ix, lay::JknGroup group) const;
  // The item as a whole number or a number; 0 at line 0.
  int whole(const Place& p) const { return int_item(lines_, p.line, p.position); }
  double real(const Place& p) const { return real_item(lines_, p.line, p.position); }
  int whole(lay::JknField id, const lay::Ix& ix = {}) const { return whole(at(id, ix)); }
  double real(lay::JknField id, const lay::Ix& ix = {}) const { return real(at(id, ix)); }
  int whole(lay::JknField id, const lay::Ix& ix, lay::JknGroup group) const {
    return whole(at(id, ix, group));
  }

private:
  std::vector<std::string> lines_;
  qlv_test::LayoutPlaces<lay::JknField> places_;
};

struct Expected {
  eng::Domain kind = eng::Domain::finite; // finite: held to its size only
  double lo = 0, hi = 0;
  const char* name = nullptr; // a word the stop of the item names it by, where the layout says
};

// Built from the four files' texts (CP932, CR LF) as one run reads them: the counts and switches
// of the files decide which items are in use.
class LayoutDomains {
public:
  explicit LayoutDomains(const std::map<std::string, std::string>& files);
  // Item `position` (from 1) of line `line` (from 1) of the file.
  Expected at(const std::string& file, int line, int position) const;
  // Every item that the layouts hold to more than its size, as (file, line, position).
  std::map<std::tuple<std::string, int, int>, Expected> judged() const;

private:
  std::map<std::tuple<std::string, int, int>, Expected> items_;
};

// unit weights of every material

// The materials of the layouts that carry two or three unit weights.
enum class Material {
  backfill,       // the single layer of the conditions file
  backfill_layer, // layer `sub` of study point `index`
  ground,         // section `index`: sub 0 the mound (γa), 1 the layer below (γb), 2 γc
  embankment,     // layer `index`
  pull_out_row,   // load row `index`
  block,          // the block of slot `index`
  fill_layer,     // fill layer `sub` of the block of slot `index`
  passive_fill,   // the fill of the passive resistance computed at study point `index`
};

struct FileItem {
  int line = 0, position = 0; // from 1
};

// The levels a piece of a material reaches between.
struct Extent {
  double top = 0, bottom = 0;
};

// One material's unit weights where the run uses them: the submerged one and each one in air
// (wet or saturated) that it must stay below.
struct UnitWeightGroup {
  std::string file;
  Material material;
  int index = 0, sub = 0;
  const eng::ItemDomain* domain; // the row of the items: where the main program has them typed
  FileItem submerged;
  std::vector<FileItem> in_air;
  // The one of in_air that is saturated, weighed below the water as well; -1 none.
  int saturated = -1;
  // Where a material whose weight in air its layout lets be 0 lies (the pull-out load rows, the
  // fill layers of a block, a piece per chamber across): the weight in air weighs the part above
  // the residual water level.
  std::vector<Extent> extent;
  // The level the weight in air splits at, where it is not the lowest residual water level.
  std::optional<double> water;
  // False where the run reads the submerged weight alone, or neither: nothing weighs the two
  // against each other, and no relation orders them.
  bool ordered = true;
};

std::vector<UnitWeightGroup> unit_weight_groups(const std::map<std::string, std::string>& files);

// Whether the bearing check of a ground section of `type` reads unit weight `pair` (0 γa, 1 γb,
// 2 γc) in `state` (0 in air, 1 submerged), its clay's forced overburden being d3.
bool ground_gamma_read(int type, int pair, int state, double d3);

// what every numeric field of the layouts is

// The kind of a field: each layout statement gives its fields theirs. Each kind has a walk
// that breaks its relations (layout_kinds_test.cpp, walk_of).
using Kind = lay::Kind;
using lay::kind_name;

// The roles of the factors, each with the side of 1 it lies unsafe on; a role that starts with
// kNotJudged says why no side of 1 is unsafe.
namespace factor_role {
inline constexpr const char* kRequired = "required safety factor of a computed state";
inline constexpr const char* kAnchorLength = "required safety factor of the anchorage length";
inline constexpr const char* kAnchorLoad = "required safety factor of the allowable load Tas";
inline constexpr const char* kEarthPressure = "action: the horizontal earth pressure PH";
inline constexpr const char* kStructural = "action: the structural analysis factor";
inline constexpr const char* kSeismic = "action: the seismic coefficient of the seismic state";
inline constexpr const char* kWave = "action: the receding wave of the wave state";
inline constexpr const char* kFriction = "resistance: the friction coefficient f";
inline constexpr const char* kShallow = "resistance: γR of a shallow foundation";
inline constexpr const char* kWeight =
    "the weight where it resists: sliding and overturning of the permanent and wave states";
inline constexpr const char* kBeta = "the shape factor β of the chosen calculation method";
inline constexpr const char* kNotJudged = "not judged: ";
} // namespace factor_role

using FieldKey = std::tuple<std::string, int, int>; // file, line and position, from 1

struct FieldKind {
  Kind kind = Kind::other;
  bool used = false;  // its record is in use and the switches its layout names put it to work
  std::string name;   // the layout's name of the field
  bool alone = false; // a unit weight that is its material's only one: nothing to order it by
  std::string role;   // a factor's role, a seismic coefficient's group
  int since = 0;      // the data version of the group its line stands in (the conditions file)
  // Why no calculation reads the field in any project (the main program's alone, a copy that a
  // later line replaces, a placeholder); not in use then.
  std::string unread;
};

struct FieldKinds {
  std::map<FieldKey, FieldKind> fields;
  std::set<std::pair<std::string, int>> text_lines; // a whole line of text, no items
};

FieldKinds field_kinds(const std::map<std::string, std::string>& files);
// The field the file's layout statement puts at the place, with the indices of its element
// ("JbGammaA[2,1,0]", "KntDat(3).LyrDelta(5,1)"); empty where no statement of the file says.
std::string layout_field(const std::map<std::string, std::string>& files, const FieldKey& key);
// The statement's field at every item of the four files, by its name without indices
// ("JbGammaA", "KntDat.LyrDelta"): one field wherever it stands.
std::map<FieldKey, std::string> layout_fields(const std::map<std::string, std::string>& files);
// Whether the two hold the same fields at the same places: a moved count left the lines after it
// where they were.
bool same_places(const FieldKinds& a, const FieldKinds& b);

// The stacks of levels and lengths and the points that the walks break, each with the items of
// the layouts it holds.
enum class Stack {
  caisson_heights,   // the heights of the caisson or cellular block of slot `index`
  chamber_fill,      // the fill of the chambers of slot `index`
  chamber_widths,    // the chambers, partitions and side walls across slot `index`
  action_points,     // the earth-pressure action points of study point `index`, top down
  pull_out_rows,     // the load rows of the pull-out check
  tide_row,          // tide row `index` with its residual water level
  tide_trial,        // the tide-level trial's pitch over L.W.L. to H.W.L.
  wave,              // the receding wave of tide row `index`
  force_point,       // row `sub` of the other forces of load case `index`, every copy
  anchor_head,       // the anchor's point
  surcharge_row,     // surcharge row `index`
  water_level,       // `index` 0: the ground in front for the hydrodynamic pressure; 1: the lower
                     // end of the wave pressure
  study_plane,       // study point `index` with related block `sub`
  crown,             // the given crown level over every study plane in use
  passive_fill,      // the crown of the passive fill over study point `index`
  embankment_layers, // the embankment layers' tops, top down, over each first action point
  cohesion_level,    // the cohesion's reference level of ground section `index` over the sea bed
                     // its depths give
  ground_depth,      // depth `sub` (DS1, DS2, DN1, DN2) of ground section `index`, not below 0
  embankment_points, // the embankment's shape points, seaward to landward
  fp_width,          // width `sub` (l1, s1, l2, s2, Tl1, Ts1, Tl2, Ts2) of the mound and the
                     // excavation of ground section `index` under the fishing-port bearing check,
                     // not below 0
  study_point_x,     // the x of study point `index` against the blocks on its study plane
  uplift_toes,       // the toe points' x of study point `index`, where a receding-wave case
                     // computes the negative uplift
  embankment_levels, // the embankment's shape points' levels, against the first action point of
                     // each study point and the top embankment layer
  fai_layer,         // layer `sub` (from 1) of the φ table of ground section `index`: the levels
                     // of the row before and its own, and its thickness
  forced_overburden, // D3 of ground section `index`, not below 0
  lbk_fill,          // the fill layers of the L-shaped block of slot `index`, down from its crest
  study_points,      // the levels of the study points in use, where there are two or more: none
                     // below the last one counted, which the later stages take as the wall base
};

struct LevelStack {
  Stack stack;
  int index = 0, sub = 0;
  std::vector<FieldKey> items;
};

std::vector<LevelStack> level_stacks(const std::map<std::string, std::string>& files);
// The lowest residual water level of the tide rows with a case computed; none without one.
std::optional<double> lowest_rwl(const std::map<std::string, std::string>& files);
std::optional<double> lowest_tide(const std::map<std::string, std::string>& files);

} // namespace input_layout
