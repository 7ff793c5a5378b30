// Result tables of the self-weight and buoyancy stages: the division pieces of every related
// block per water level, and the pieces counted at every study point per tide row and
// partial-factor case with their design values, inertia forces and moments. Process-wide; the
// self-weight stage clears them all at its start (the buoyancy stage runs right after it and
// fills its own parts). The piece sets and study-point records are grow_tables: a clear forgets
// only what the last pass used, and an entry not written since reads as cleared.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/grow_rows.h"
#include "engine/core/grow_table.h"
#include "engine/core/tables.h"

namespace eng {

inline constexpr int kPcMax = 40;         // pieces of one piece set
inline constexpr int kPcMemMax = 100;     // members of one piece
inline constexpr int kPcDivLineMax = 300; // division lines kept with one piece
inline constexpr int kJfRowMax = 40;      // rows of one study-point record
inline constexpr int kPcNameLen = 24;     // piece and member names
inline constexpr int kJfBlkChrLen = 16;   // block letter of a study-point row
inline constexpr int kJfNameLen = 64;     // piece name of a study-point row

// Weight classes of the materials; class m takes the factor of psf_tbl row kPsfRowGamma + m.
inline constexpr int kPsfClassMax = 4; // 0 RC, 1 plain concrete, 2 fill sand, 3 other
inline constexpr int kPsfClassOther = 3;
inline constexpr int kPsfRowGamma = 7;
inline constexpr int kPsfRowKh = 12;

// calc_mode of a piece: how the member volumes and the piece weight are formed.
inline constexpr int kPcModeDims = 0;      // V from the dimensions, unrounded
inline constexpr int kPcModeDimsRound = 1; // V from the dimensions, rounded
inline constexpr int kPcModeGivenV = 2;    // V given; weight per metre member by member
inline constexpr int kPcModeDims3 = 3;     // as kPcModeDims

// One member of a piece: a box of B x H x L x n / d with its unit weight and centroid.
struct pc_member {
  char name[kPcNameLen];
  char note[kPcNameLen];
  int div; // 1 prism, 2 wedge, 3 pyramid; negative = deducted member
  double b, h, l;
  int n;
  double v;
  double gamma;
  double w;
  double x, y;
  double mx, my; // W x and W y
};

// The tables' names in an index error.
inline constexpr char kPcMemTable[] = "members of a piece (blk_pc_rec::mem)";
inline constexpr char kPcDivLineTable[] = "division lines of a piece (blk_pc_rec::div_line)";
inline constexpr char kPcTable[] = "pieces of a set (blk_pc_set::pc)";
inline constexpr char kKntJfTable[] = "study-point records (knt_jf_recs)";

// A division line drawn with a piece.
struct pc_div_line {
  double x1, y1, x2, y2;
};

// One division piece of one block: a list of members with their unit weight and centroid. For a
// buoyancy piece gamma and w are the buoyancy ones.
struct blk_pc_rec {
  int blk;     // block slot (-1 when cleared)
  int psf_cls; // weight class of the material (-1 when cleared)
  int fill;    // pull-out mark of a cellular fill layer; 1 or more leaves the fill-deducted sums
  char name[kPcNameLen];
  int cont; // 0 the block's body, 1 a further piece of the same block
  int mem_cnt;
  grow_rows<pc_member, kPcMemMax, kPcMemTable> mem;
  double sum_v, sum_w, sum_mx, sum_my;
  double xg, yg; // piece centroid
  int calc_mode;
  int len_sw; // 1 when the piece is converted to one metre by a length other than 1
  double len; // per-metre conversion length (1.0 when cleared)
  double w;   // weight per metre of wall
  int div_line_cnt;
  grow_rows<pc_div_line, kPcDivLineMax, kPcDivLineTable> div_line;
};

// A piece as cleared: no block, no weight class, per-metre length 1.0, no members and no division
// lines (every member and line reads as zero), everything else zero.
void clear_blk_pc(blk_pc_rec& pc);
// Member i back to zero in every field.
void clear_pc_member(blk_pc_rec& pc, int i);

// The pieces of all blocks for one water level.
struct blk_pc_set {
  int pc_cnt;
  grow_table<blk_pc_rec, kPcMax, kPcTable, clear_blk_pc, true> pc;
  double fur_psf;   // residual-water-level factor of a buoyancy set (1.0 otherwise)
  double fur_rwl;   // characteristic R.W.L. of a buoyancy set
  double fur_rwl_d; // design R.W.L. at which a buoyancy set was cut
  // The factor case whose buoyancy set (same row, same design level) this set's pieces were
  // copied from, so that its study-point sums are that case's too; -1 when cut for this set
  int source_case;
};

// One counted piece of a study-point record: its weight, design weight, inertia force and
// moments. A row as made reads as cleared.
struct knt_jf_row {
  int blk = -1;     // block slot
  int psf_cls = -1; // weight class
  int fill = 0;
  char blk_chr[kJfBlkChrLen] = {};
  char name[kJfNameLen] = {};
  double wk = 0.0;               // characteristic weight of the piece
  double len = 0.0;              // 1.0 in every written row
  double wm = 0.0;               // weight per metre
  double psf = 1.0;              // factor of the row
  double wd = 0.0;               // design weight
  double hk = 0.0;               // inertia force
  double ax = 0.0, bx = 0.0;     // horizontal arms (unrounded)
  double mw_a = 0.0, mw_b = 0.0; // moments of the weight
  double ay = 0.0, by = 0.0;     // vertical arms (rounded)
  double mh_a = 0.0, mh_b = 0.0;
};

// The pieces counted at one study point for one case, with design values, inertia forces and
// moments. Family a takes the working position of the point, family b its input position.
// The rows live in storage that grows with the rows added (most records have none or few), so
// an empty record is only its head; rows from pc_cnt on are no part of the record.
struct knt_jf_rec {
  int pc_cnt;    // rows 0 to pc_cnt - 1
  double kh;     // design seismic coefficient for inertia of the run
  double kh_psf; // its partial factor in this case (1.0 when cleared)
  double kh_d;
  double sum_wd, sum_hk;
  double sum_mw_a, sum_mw_b;
  double dx_a, dx_b, tr_mw_a, tr_mw_b; // carried down to the next point (incremental sums)
  double sum_mh_a, sum_mh_b;
  double dy_a, dy_b, tr_mh_a, tr_mh_b;
  std::vector<knt_jf_row> rows; // storage of the rows, kept from pass to pass

  // Row j (0 to pc_cnt - 1); a row that was never added ends the run through the error path.
  knt_jf_row& row(int j) { return rows.at(static_cast<std::size_t>(j)); }
  const knt_jf_row& row(int j) const { return rows.at(static_cast<std::size_t>(j)); }
};

// A study-point record as cleared: no rows, the seismic-coefficient factor 1.0, every other head
// field zero. Sets every head field, so any storage of a record can be cleared.
void clear_knt_jf_rec(knt_jf_rec& rec);

// The records of the study points 0 to kKntMax - 1 of one case.
using knt_jf_recs = grow_table<knt_jf_rec, kKntMax, kKntJfTable, clear_knt_jf_rec, true>;

// All study-point records of one tide row.
struct knt_jf_set {
  knt_jf_recs jijyu[kPsfCaseMax];
  int jijyu_same[kPsfCaseMax]; // 1 weight factors all 1.0; 2 equal to the normal state's
  int kh_same[kPsfCaseMax];    // 1 seismic-coefficient factor 1.0
  knt_jf_recs furyoku[kPsfCaseMax];
  int furyoku_diff[kPsfCaseMax];
  knt_jf_recs jijyu_fill[kPsfCaseMax]; // without the fill pieces marked for pull-out
  knt_jf_recs furyoku_fill[kPsfCaseMax];
  int furyoku_on; // 1 when the row's R.W.L. lies above the wall base
};

// Self-weight pieces per tide row; with jijyu_tide_free 1 only entry 0, serving every row.
extern blk_pc_set jijyu_pc[kTideMax];
// Buoyancy pieces per [partial-factor case][tide row].
extern blk_pc_set furyoku_pc[kPsfCaseMax][kTideMax];
// Study-point records per tide row; with jijyu_tide_free 1 the weight parts of entry 0 only.
extern knt_jf_set knt_jf_tbl[kTideMax];
// [study point][block slot]: the point at whose record the block's pieces are counted for the
// point (k, k - 1), -99 when the block is related to k - 1 but not to k, -1 when to neither.
extern int kanren_blk_tbl[kKntMax][kBlkMax];
// 1 when the related blocks of every study point include those of the point above it.
extern int kanren_blk_ok;
// 1 when no related block's weight depends on the water level.
extern int jijyu_tide_free;

// Back to the state at process start (counts and flags zero, every table entry cleared), for
// tests.
void reset_jijyu_tables();

// Clears the piece sets, the buoyancy piece sets and every study-point record; each clear
// touches only the entries used since the last one.
void clear_jijyu_results();
void clear_blk_pc_set(blk_pc_set& set);
void clear_knt_jf_tbl();
void clear_knt_jf_recs(knt_jf_recs& recs);

// Capacity-checked growth of the tables for the per-kind piece routines: beyond a table's
// capacity the run ends with the engine's fatal stop instead of writing past it.
blk_pc_rec& add_blk_pc(blk_pc_set& set); // a cleared piece appended at pc_cnt
int add_pc_member(blk_pc_rec& pc);       // index of a new member (fields zero)
void add_pc_div_line(blk_pc_rec& pc, double x1, double y1, double x2, double y2);
int add_knt_jf_row(knt_jf_rec& rec); // index of a new row (cleared)

// Copies a CP932 text of a fixed field (zero-ended or filling the field) into dst, cut at a
// character boundary so that it keeps its terminating NUL.
void copy_cp932_field(char* dst, int dst_size, const char* src, int src_size);

// Messages of the capacity stops (UTF-8, caption "error").
inline constexpr const char* kPcOverText = "重量計算の分割ピース数オーバー";
inline constexpr const char* kPcMemOverText = "重量計算の部材数オーバー";
inline constexpr const char* kPcDivLineOverText = "重量計算の分割線数オーバー";
inline constexpr const char* kJfRowOverText = "検討点の重量集計行数オーバー";

} // namespace eng
