/*
 * Holds the process-wide result tables of the weight stages, with the routines that empty them and
 * append to them. Work starts from a clear; add_blk_pc then opens a piece, add_pc_member and
 * add_pc_div_line extend it, and add_knt_jf_row extends a study-point record. Each of these four
 * compares the stored count with the table's capacity and calls fatal before it touches the
 * storage, so a count and its storage must be changed together.
 */
#include "engine/weight/jijyu_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/engine_run.h"
#include "platform/cp932.h"

namespace eng {
namespace {

void clear_knt_jf_set(knt_jf_set& s) {
  for (int c = 0; c < kPsfCaseMax; ++c) {
    s.jijyu[c].clear();
    s.furyoku[c].clear();
    s.jijyu_fill[c].clear();
    s.furyoku_fill[c].clear();
    s.jijyu_same[c] = 0;
    s.kh_same[c] = 0;
    s.furyoku_diff[c] = 0;
  }
}

} // namespace

blk_pc_set jijyu_pc[kTideMax];
blk_pc_set furyoku_pc[kPsfCaseMax][kTideMax];
knt_jf_set knt_jf_tbl[kTideMax];
int kanren_blk_tbl[kKntMax][kBlkMax];
int kanren_blk_ok;
int jijyu_tide_free;

void reset_jijyu_tables() {
  // The process-start state differs from a stage clear: fur_psf becomes 0.0 here, while
  // clear_blk_pc_set gives it the neutral factor 1.0.
  auto zero_set = [](blk_pc_set& s) {
    s.pc_cnt = 0;
    s.pc.clear();
    s.fur_psf = s.fur_rwl = s.fur_rwl_d = 0.0;
    s.source_case = -1;
  };
  for (blk_pc_set& s : jijyu_pc)
    zero_set(s);
  for (auto& row : furyoku_pc)
    for (blk_pc_set& s : row)
      zero_set(s);
  for (knt_jf_set& s : knt_jf_tbl) {
    clear_knt_jf_set(s);
    s.furyoku_on = 0;
  }
  std::memset(kanren_blk_tbl, 0, sizeof kanren_blk_tbl);
  // With 0 here sum_knt_jijyu takes the independent sums, and with jijyu_tide_free 0 it works
  // through every tide row.
  kanren_blk_ok = 0;
  jijyu_tide_free = 0;
}

void clear_blk_pc(blk_pc_rec& pc) {
  // Field by field: the member and division-line rows grow with the rows a piece uses, and their
  // clear keeps the storage, so a cleared piece touches only its head.
  pc.blk = -1;
  pc.psf_cls = -1;
  pc.fill = 0;
  std::memset(pc.name, 0, sizeof pc.name);
  pc.cont = 0;
  pc.mem_cnt = 0;
  pc.mem.clear();
  pc.sum_v = pc.sum_w = pc.sum_mx = pc.sum_my = 0.0;
  pc.xg = pc.yg = 0.0;
  pc.calc_mode = 0;
  pc.len_sw = 0;
  pc.len = 1.0;
  pc.w = 0.0;
  pc.div_line_cnt = 0;
  pc.div_line.clear();
}

void clear_pc_member(blk_pc_rec& pc, int i) {
  pc.mem[i] = pc_member{};
}

void clear_blk_pc_set(blk_pc_set& set) {
  set.pc_cnt = 0;
  set.pc.clear();
  set.fur_psf = 1.0;
  set.fur_rwl = 0.0;
  set.fur_rwl_d = 0.0;
  set.source_case = -1;
}

void clear_knt_jf_rec(knt_jf_rec& r) {
  // Only the head and the count: rows are made cleared as they are added, so their storage is
  // kept for the next pass untouched.
  r.pc_cnt = 0;
  // The vector drops to size 0 but keeps its capacity, so add_knt_jf_row then takes its resize
  // branch and gets default rows.
  r.rows.clear();
  r.kh = r.kh_d = 0.0;
  r.kh_psf = 1.0;
  r.sum_wd = r.sum_hk = r.sum_mw_a = r.sum_mw_b = r.sum_mh_a = r.sum_mh_b = 0.0;
  r.dx_a = r.dx_b = r.tr_mw_a = r.tr_mw_b = 0.0;
  r.dy_a = r.dy_b = r.tr_mh_a = r.tr_mh_b = 0.0;
}

void clear_knt_jf_recs(knt_jf_recs& recs) {
  recs.clear();
}

void clear_knt_jf_tbl() {
  for (knt_jf_set& s : knt_jf_tbl) {
    clear_knt_jf_set(s);
    s.furyoku_on = 0;
  }
}

void clear_jijyu_results() {
  for (blk_pc_set& s : jijyu_pc)
    clear_blk_pc_set(s);
  for (auto& row : furyoku_pc)
    for (blk_pc_set& s : row)
      clear_blk_pc_set(s);
  // The block relation table and the flags kanren_blk_ok and jijyu_tide_free keep their values.
  clear_knt_jf_tbl();
}

blk_pc_rec& add_blk_pc(blk_pc_set& set) {
  if (set.pc_cnt < 0 || set.pc_cnt >= kPcMax)
    fatal(kPcOverText);
  blk_pc_rec& pc = set.pc[set.pc_cnt++];
  clear_blk_pc(pc);
  return pc;
}

int add_pc_member(blk_pc_rec& pc) {
  if (pc.mem_cnt < 0 || pc.mem_cnt >= kPcMemMax)
    fatal(kPcMemOverText);
  clear_pc_member(pc, pc.mem_cnt);
  return pc.mem_cnt++;
}

void add_pc_div_line(blk_pc_rec& pc, double x1, double y1, double x2, double y2) {
  if (pc.div_line_cnt < 0 || pc.div_line_cnt >= kPcDivLineMax)
    fatal(kPcDivLineOverText);
  pc.div_line[pc.div_line_cnt++] = pc_div_line{x1, y1, x2, y2};
}

int add_knt_jf_row(knt_jf_rec& rec) {
  if (rec.pc_cnt < 0 || rec.pc_cnt >= kJfRowMax)
    fatal(kJfRowOverText);
  // sum_points resets pc_cnt but not rows: with three rows left over, rows 0 to 2 are overwritten
  // and the next add grows the vector to four.
  const auto j = static_cast<std::size_t>(rec.pc_cnt);
  // A point summed over again without a clear finds its earlier rows in the storage.
  if (j < rec.rows.size())
    rec.rows[j] = knt_jf_row{};
  else
    rec.rows.resize(j + 1);
  return rec.pc_cnt++;
}

void copy_cp932_field(char* dst, int dst_size, const char* src, int src_size) {
  if (dst_size <= 0)
    return;
  // A field filled to its last byte has no NUL, so the search stops at src_size.
  const std::string_view text(src, strnlen(src, static_cast<size_t>(src_size)));
  const std::size_t n = plat::sjis_cut_size(text, dst_size - 1);
  std::memmove(dst, text.data(), n);
  dst[n] = '\0';
}

} // namespace eng
