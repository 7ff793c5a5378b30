#include "engine/input/read_dap.h"

#include <algorithm>

#include "engine/core/tables.h"
#include "engine/input/cal_labels.h"
#include "engine/input/cal_layout.h"
#include "engine/input/cal_lines.h"
#include "engine/input/check_relations.h"
#include "layouts/dap_layout.h"
#include "rules/input_domains.h"

namespace eng {
namespace {

using lay::DapField;

static_assert(lay::kDapTables == kCaseMax && lay::kDapPoints == kDapKntMax &&
              lay::kDapLevels == kLayMax);

// The given tables into dap_in_tbl: the file's V, H, MV, MH go to res as H, V, MH, MV, the
// intervals levels first; the counts of points and intervals are noted for the relations.
class DapBinding {
public:
  void bind(DapField f, const lay::Ix& x, CalSlot& s);

private:
  int tables_ = 0, case_ = 0;
};

// The cases of the rows of the field list that name where the engine keeps the field.
#define QLV_ENG_DAP_CASE(id, name, value, kind, dims, reset, main, engine)                         \
  QLV_LAY_COLUMN(QLV_ENG_, (id, value), engine)

void DapBinding::bind(DapField f, const lay::Ix& x, CalSlot& s) {
  using F = DapField;
  relation_notes& notes = noted_relations();
  const int i = x[0], j = x[1], k = x[2];
  dap_in_rec& t = g.dap_in_tbl[std::clamp(i, 0, kCaseMax - 1)][std::clamp(j, 0, kDapKntMax - 1)];
  switch (f) {
    QLV_DAP_FIELDS(QLV_ENG_DAP_CASE)
  // Noted for the relations and named.
  case F::intervals:
    notes.dap_count_line[i][j] = s.line();
    s.keep(notes.dap_intervals[i][j]).named("土圧強度の区間数+1");
    return;
  }
}

} // namespace

void read_dap() {
  for (auto& row : g.dap_in_tbl)
    for (dap_in_rec& r : row)
      r = dap_in_rec{};
  relation_notes& notes = noted_relations();
  for (int c = 0; c < kCaseMax; ++c)
    notes.dap_points[c] = -1;
  CalLines in("VNQDAP.CAL", kDapLabel);
  in.hold_sizes();
  // Without given tables nothing of the file is read.
  if (g.doatsu_input != 1 && g.doatsu_input != 2)
    return;
  DapBinding b;
  CalWalk<DapField, DapBinding> walk(in, b);
  lay::walk_dap(walk, g.doatsu_input);
  in.end_of_file();
}

} // namespace eng
