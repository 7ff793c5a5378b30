// The domains of the numeric items of the four calculation-input files as the file layouts give
// them, written here beside the sweep and apart from the readers: an item that a reader stops
// judging, or judges more weakly or more strictly than its layout says, differs from this list.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/input_domains.h"

namespace input_layout {

// Item `position` (from 1) of line n (from 1) of a file's lines as an integer; 0 beyond the file.
int int_item(const std::vector<std::string>& lines, int n, int position = 1);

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
};

struct FileItem {
  int line = 0, position = 0; // from 1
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
};

std::vector<UnitWeightGroup> unit_weight_groups(const std::map<std::string, std::string>& files);

} // namespace input_layout
