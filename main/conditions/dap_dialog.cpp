/*
 * Fills, shows and reads back one grid per load case, in a strength form (pressures per level
 * interval) or a force form (forces and moments per study point), as DapStrengthForm decides. The
 * init functions mark which tables of prj.DapDat are active, the load functions turn a record into
 * grid rows, and StoreDapTables parses the rows back into the record. Row labels tie the two
 * directions together: loading writes a letter for the study point index, and storing derives the
 * index from that letter. The project data must therefore be initialised before grids are loaded,
 * and grids loaded before they are stored.
 */
#include "main/conditions/dap_dialog.h"

#include <algorithm>
#include <vector>

#include "platform/input_numbers.h"
#include "rules/load_cases.h"

namespace qlv {
namespace {

constexpr int kLabelsMax = 17; // slots of a table: study points "a" to "q"

// Inverse of SlotOf within the table: 0 gives "a", 16 gives "q".
std::string Letter(int k) {
  return std::string(1, static_cast<char>('a' + k));
}

// The study-point slot a label addresses: "a" to "q", else none (-1).
int SlotOf(const std::string& label) {
  if (label.size() != 1 || label[0] < 'a' || label[0] >= 'a' + kLabelsMax)
    return -1;
  return label[0] - 'a';
}

void LayOut(plat::GridCells& g, int rows, const std::array<const char*, 5>& headings) {
  g.ClearAll();
  g.SetRowCount(rows);
  g.SetColCount(5);
  g.SetHeaderRows(1);
  // The label column is read-only: a label names the study point the row is stored under.
  g.SetHeaderCols(1);
  for (int c = 0; c < 5; ++c)
    g.SetCellText(0, c, headings[c]);
  g.SetLayoutCode(4);
  g.SetRowHeight(0, 800);
  g.SetColWidth(0, 900);
  for (int c = 1; c < 5; ++c) {
    g.SetColWidth(c, 1200);
    g.SetColNumbers(c, "0.000");
  }
}

bool Active(const DapRec& d) {
  // Case doubles as the on/off flag: the init functions write the table's own index when its case
  // is on and -1 when it is off.
  return d.Case >= 0;
}

DapTabs TabsOf(const Project& prj) {
  DapTabs tabs;
  for (int t = 0; t < kDapTables; ++t) {
    tabs.enabled[t] = Active(prj.DapDat[t]);
    // The first active table becomes the current tab; later ones find current already set.
    if (tabs.enabled[t] && tabs.current < 0)
      tabs.current = t;
  }
  return tabs;
}

void LoadGrid(plat::GridCells& g, const DapRec& d, bool strength) {
  if (strength)
    LoadDapStrengthGrid(g, d);
  else
    LoadDapForceGrid(g, d);
}

} // namespace

// Three consecutive tables share one water level: t = 0 to 2 read CaseRwl[0], t = 3 to 5 read
// CaseRwl[1]. An index outside the tables gives 0.
double GetDapRwl(const Project& prj, int t) {
  if (t < 0 || t >= kDapTables)
    return 0;
  return prj.CaseRwl[t / 3];
}

// Rebuilds the intervals of every active table from the action points. Only Lv, the counts and
// Case are written, so pressures already in Pa stay at their interval index even when the levels
// there change.
void InitDapStrengthTables(Project& prj, UserMessages& msg) {
  std::vector<int> cut; // study points told once, whichever cases cut them
  for (int t = 0; t < kDapTables; ++t) {
    DapRec& d = prj.DapDat[t];
    if (!eng::case_on(prj.CaseSw.data(), t)) {
      d.Case = -1;
      continue;
    }
    d.Case = t;
    d.PointCnt = prj.KntCnt;
    const double w = GetDapRwl(prj, t);
    for (int k = 0; k < prj.KntCnt; ++k) {
      const KntRec& kp = prj.KntDat[k];
      // Intervals between the action points, the one that straddles the water level split there.
      std::vector<std::array<double, 2>> segs;
      for (int m = 0; m + 1 < kp.ApCnt; ++m) {
        double top = kp.ApY[m], bottom = kp.ApY[m + 1];
        // With action points 5, 2, -1 and w = 1, the intervals become 5 to 2, 2 to 1 and 1 to -1.
        // The strict comparisons leave a level that coincides with an action point unsplit, which
        // avoids an interval of zero height.
        if (top > w && w > bottom) {
          segs.push_back({top, w});
          top = w;
        }
        segs.push_back({top, bottom});
      }
      int n = static_cast<int>(segs.size());
      // The limit applies after the split, so a water level inside an interval can push a point
      // over it in one table and not in another.
      if (n > kDapMaxSegs) {
        n = kDapMaxSegs;
        if (std::find(cut.begin(), cut.end(), k) == cut.end())
          cut.push_back(k);
      }
      for (int j = 0; j < n; ++j) {
        d.Lv[k][j][0] = segs[j][0];
        d.Lv[k][j][1] = segs[j][1];
      }
      d.LevelCnt[k] = n;
    }
  }
  for (int k : cut)
    msg.Show("検討点" + Letter(k) + "の土圧作用区間が16を超えるため、17番目以降は設定しません。",
             kDapCaption, MsgIcon::Warning);
}

// The force form has no levels to derive, so only the active flag and the point count are set; the
// stored forces and moments are kept.
void InitDapForceTables(Project& prj) {
  for (int t = 0; t < kDapTables; ++t) {
    DapRec& d = prj.DapDat[t];
    if (eng::case_on(prj.CaseSw.data(), t)) {
      d.Case = t;
      d.PointCnt = prj.KntCnt;
    } else {
      d.Case = -1;
    }
  }
}

void LoadDapStrengthGrid(plat::GridCells& g, const DapRec& d) {
  const int points = std::clamp(d.PointCnt, 0, kLabelsMax);
  // Rows are counted first because the grid must be sized before it is filled; the extra 1 below
  // is the heading row, and kDapStrengthRows is the minimum size.
  int rows = 0;
  for (int k = 0; k < points; ++k)
    rows += std::clamp(d.LevelCnt[k], 0, kLabelsMax);
  LayOut(g, std::max(kDapStrengthRows, rows + 1),
         {"検討点No.", "  土圧作用         レベル    上限", "  土圧作用         レベル    下限",
          "土圧強度上限", "土圧強度下限"});
  int r = 1;
  for (int k = 0; k < points; ++k)
    for (int j = 0; j < std::clamp(d.LevelCnt[k], 0, kLabelsMax); ++j, ++r) {
      g.RowText(r, Letter(k) + "\t" + g.NumberText(1, d.Lv[k][j][0]) + "\t" +
                       g.NumberText(2, d.Lv[k][j][1]) + "\t" + g.NumberText(3, d.Pa[k][j][0]) +
                       "\t" + g.NumberText(4, d.Pa[k][j][1]));
      // Shading alternates by study point, not by row, so all intervals of one point form a single
      // band.
      g.SetRowBackColor(r, k % 2 == 0 ? kDapEvenRowColor : 0);
    }
}

void LoadDapForceGrid(plat::GridCells& g, const DapRec& d) {
  LayOut(g, kDapForceRows,
         {"検討点No.", "土圧水平力", "土圧鉛直力", "土圧水平力モーメント", "土圧鉛直力モーメント"});
  // Row 0 holds the headings, which leaves kDapForceRows - 1 rows for study points.
  const int points = std::clamp(d.PointCnt, 0, kDapForceRows - 1);
  for (int k = 0; k < points; ++k) {
    // The horizontal values come first.
    g.RowText(k + 1, Letter(k) + "\t" + g.NumberText(1, d.H[k]) + "\t" + g.NumberText(2, d.V[k]) +
                         "\t" + g.NumberText(3, d.MH[k]) + "\t" + g.NumberText(4, d.MV[k]));
    g.SetRowBackColor(k + 1, k % 2 == 0 ? kDapEvenRowColor : 0);
  }
}

// Sum of the column widths plus a fixed allowance per form. With the widths set by LayOut this is
// 900 + 4 * 1200 = 5700, giving 6080 for strength and 6050 for force.
int DapGridWidth(const plat::GridCells& g, bool strength) {
  int w = 0;
  for (int c = 0; c < g.ColCount(); ++c)
    w += g.ColWidth(c);
  return w + (strength ? 380 : 350);
}

// Restores the banding of the load functions from the label text alone, without the record; rows
// with an empty label keep their colour.
void RecolourDapRows(plat::GridCells& g) {
  for (int r = 1; r <= g.DataRowCount(); ++r) {
    std::string label = g.CellText(r, 0);
    if (!label.empty())
      g.SetRowBackColor(r, (static_cast<unsigned char>(label[0]) - 'a') % 2 == 0 ? kDapEvenRowColor
                                                                                 : 0);
  }
}

std::array<std::string, 3> DapTexts(bool strength) {
  if (strength)
    return {"現在登録済みの土圧作用レベルにおける土圧強度を入力して下さい。",
            "※はじめに[土圧変化点初期化]を必ず行い、表示されたレベルの",
            "土圧強度を入力して下さい。"};
  return {"各検討点の土圧水平力／鉛直力、およびモーメントを入力して下さい。",
          "※はじめに[土圧変化点初期化]を必ず行い、表示された検討点の", "荷重を入力して下さい。"};
}

DapTabs OpenDapTables(Project& prj, UserMessages& msg, DapGrids& grids) {
  const bool strength = DapStrengthForm(prj);
  bool any = false;
  for (int t = 0; t < kDapTables; ++t)
    any = any || Active(prj.DapDat[t]);
  // Initialising only when no table is active keeps levels and counts stored earlier from being
  // rebuilt each time the tables are opened.
  if (!any) {
    if (strength)
      InitDapStrengthTables(prj, msg);
    else
      InitDapForceTables(prj);
  }
  for (int t = 0; t < kDapTables; ++t)
    LoadGrid(grids[t], prj.DapDat[t], strength);
  return TabsOf(prj);
}

DapTabs InitDapTables(Project& prj, UserMessages& msg, DapGrids& grids) {
  const bool strength = DapStrengthForm(prj);
  if (strength)
    InitDapStrengthTables(prj, msg);
  else
    InitDapForceTables(prj);
  // Unlike OpenDapTables, this reloads active tables only; the grid of an inactive one keeps its
  // previous contents.
  for (int t = 0; t < kDapTables; ++t)
    if (Active(prj.DapDat[t]))
      LoadGrid(grids[t], prj.DapDat[t], strength);
  return TabsOf(prj);
}

// Column order must match the load functions, since values are taken by position. Inactive tables
// are skipped and their records left as they are.
void StoreDapTables(Project& prj, const DapGrids& grids) {
  const bool strength = DapStrengthForm(prj);
  for (int t = 0; t < kDapTables; ++t) {
    DapRec& d = prj.DapDat[t];
    if (!Active(d))
      continue;
    const plat::GridCells& g = grids[t];
    auto num = [&](int r, int c) { return plat::leading_number(g.CellText(r, c)); };
    int prev = 0, cnt = 0;
    for (int r = 1; r <= g.DataRowCount(); ++r) {
      // A row whose label names no slot of the table is skipped.
      const int k = SlotOf(g.CellText(r, 0));
      if (k < 0)
        continue;
      if (!strength) {
        d.H[k] = num(r, 1);
        d.V[k] = num(r, 2);
        d.MH[k] = num(r, 3);
        d.MV[k] = num(r, 4);
        continue;
      }
      // A label change closes the previous point. For rows a, a, b, LevelCnt[0] = 2 is written on
      // reaching b, and LevelCnt[1] = 1 after the loop. This relies on the rows of a point being
      // adjacent: a label that returns later starts again at interval 0.
      if (k != prev) {
        d.LevelCnt[prev] = cnt;
        cnt = 0;
        prev = k;
      }
      // Rows of a study point beyond what the files hold are not taken.
      if (cnt >= kDapMaxSegs)
        continue;
      d.Lv[k][cnt][0] = num(r, 1);
      d.Lv[k][cnt][1] = num(r, 2);
      d.Pa[k][cnt][0] = num(r, 3);
      d.Pa[k][cnt][1] = num(r, 4);
      ++cnt;
    }
    // The last point has no label change after it, so its count is written here.
    if (strength)
      d.LevelCnt[prev] = cnt;
  }
}

} // namespace qlv
