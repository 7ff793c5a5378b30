#include "engine/input/read_dap.h"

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
  void bind(DapField f, const lay::Ix& x, CalSlot& s) {
    relation_notes& notes = noted_relations();
    switch (f) {
    case DapField::none:
    case DapField::keyword:
    case DapField::old_case_no:
      return s.pass_real(); // no line of the current version
    case DapField::tables:
      s.keep(tables_).named("土圧の表の数");
      return;
    case DapField::case_no:
      s.keep(case_).named("ケース番号");
      return;
    case DapField::points:
      s.keep(notes.dap_points[x[0]]).named("検討点数");
      return;
    case DapField::v:
      s.keep(rec(x).res[1], dom::given_force);
      return;
    case DapField::h:
      s.keep(rec(x).res[0], dom::given_force);
      return;
    case DapField::mv:
      s.keep(rec(x).res[3], dom::given_force);
      return;
    case DapField::mh:
      s.keep(rec(x).res[2], dom::given_force);
      return;
    case DapField::intervals:
      notes.dap_count_line[x[0]][x[1]] = s.line();
      s.keep(notes.dap_intervals[x[0]][x[1]]).named("土圧強度の区間数+1");
      return;
    case DapField::lv_upper:
      s.keep(rec(x).lv[x[2]][0], dom::given_level);
      return;
    case DapField::lv_lower:
      s.keep(rec(x).lv[x[2]][1], dom::given_level);
      return;
    case DapField::pa_upper:
      s.keep(rec(x).p[x[2]][0], dom::given_intensity);
      return;
    case DapField::pa_lower:
      s.keep(rec(x).p[x[2]][1], dom::given_intensity);
      return;
    }
  }

private:
  static dap_in_rec& rec(const lay::Ix& x) { return g.dap_in_tbl[x[0]][x[1]]; }

  int tables_ = 0, case_ = 0;
};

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
