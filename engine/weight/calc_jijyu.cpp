// Self-weight stage: pieces of every related block, their weights and centroids, the weight of
// the wall above each study point per tide row and partial-factor case, and the flags that tell
// the reports whether design values differ from characteristic ones.
#include "engine/weight/calc_jijyu.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/blk_vertex.h"
#include "engine/core/block_sizes.h"
#include "engine/core/chain_memo.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/marume.h"
#include "engine/core/pass_files.h"
#include "engine/core/tables.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/calc_furyoku.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/knt_jf_sum.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "rules/block_members.h"

namespace eng {
namespace {

constexpr double kSame = 0.0001;

int knt_in_use() {
  return std::clamp(g.knt_cnt, 0, kKntMax);
}

bool is_used_related(int b) {
  return g.blk_tbl[b].kind >= 0 && is_related_block(b);
}

bool equal_factor(double a, double b) {
  return std::fabs(a - b) < kSame;
}

// Whether a set weighs any piece of the class "other" (the factor row the flags would otherwise
// not look at).
bool has_other_class(const blk_pc_set& set) {
  int n = std::clamp(set.pc_cnt, 0, kPcMax);
  for (int p = 0; p < n; ++p)
    if (set.pc[p].psf_cls == kPsfClassOther)
      return true;
  return false;
}

// Weight classes whose factors decide whether case c gives characteristic values.
int flag_classes(const blk_pc_set& set) {
  return has_other_class(set) ? kPsfClassMax : 3;
}

bool weight_factors_one(int c, int classes) {
  for (int m = 0; m < classes; ++m)
    if (!equal_factor(g.psf_tbl[kPsfRowGamma + m][c], 1.0))
      return false;
  return true;
}

bool weight_factors_equal(int c1, int c2, int classes) {
  for (int m = 0; m < classes; ++m)
    if (!equal_factor(g.psf_tbl[kPsfRowGamma + m][c1], g.psf_tbl[kPsfRowGamma + m][c2]))
      return false;
  return true;
}

} // namespace

int decide_jijyu_tide_free() {
  for (int b = 0; b < kBlkMax; ++b) {
    if (!is_used_related(b))
      continue;
    const blk_rec& r = g.blk_tbl[b];
    switch (r.kind) {
    case 0:
    case 1:
      // A block the self weight cuts at the water level needs each row's level.
      if (self_weight_cut(nin_gamma_wet(r), nin_gamma_sat(r)))
        return 0;
      break;
    case 3:
    case 5:
      return 0;
    default:
      break;
    }
  }
  return 1;
}

int check_kanren_blk() {
  for (int k = 0; k < kKntMax; ++k)
    for (int b = 0; b < kBlkMax; ++b)
      kanren_blk_tbl[k][b] = g.knt_tbl[k].blk_sw[b] == 1 ? k : -1;
  int n = knt_in_use();
  int ok = 1;
  for (int k = 1; k < n; ++k) {
    for (int b = 0; b < kBlkMax; ++b) {
      if (g.knt_tbl[k - 1].blk_sw[b] != 1)
        continue;
      kanren_blk_tbl[k][b] = g.knt_tbl[k].blk_sw[b] == 1 ? k - 1 : -99;
      if (kanren_blk_tbl[k][b] == -99)
        ok = 0;
    }
  }

  plat::LineWriter out;
  std::string head;
  for (int b = 0; b < kBlkMax; ++b)
    head += plat::fmt(",%c", 'A' + b);
  out.raw(head);
  for (int k = 0; k < n; ++k) {
    // Always lettered here, whatever naming the design conditions choose.
    std::string line = plat::fmt("%c", 'a' + k) + plat::sj("点,");
    for (int b = 0; b < kBlkMax; ++b)
      line +=
          kanren_blk_tbl[k][b] == -1 ? std::string(",") : plat::fmt("%d,", kanren_blk_tbl[k][b]);
    out.raw(line);
  }
  out.utf8(ok == 1 ? "ブロックチェック  ＯＫ" : "ブロックチェック  ＯＵＴ");
  write_pass_file(kKanrenCheckFile, out.bytes(),
                  "関連ブロックチェック チェックファイル %s OPEN不可");
  return ok;
}

namespace {

// The kind of a block as the messages name it.
const char* blk_kind_name(int kind) {
  switch (kind) {
  case 0:
    return "多角形ブロック";
  case 1:
    return "矩形ブロック";
  case 2:
    return "ケーソン";
  case 3:
    return "セルラーブロック";
  case 5:
    return "L型ブロック";
  default:
    return "消波ブロック";
  }
}

// A name field as a message shows it: names are padded for the report columns ("扶  壁  （三角）"),
// the message drops the blanks (full-width ones too).
std::string message_name(const std::string& cp932) {
  std::string name = plat::sj_to_utf8_lossy(cp932);
  std::erase(name, ' ');
  for (std::size_t at; (at = name.find("　")) != std::string::npos;)
    name.erase(at, std::string_view("　").size());
  return name;
}

// What a message calls member i of a piece: its own name; else the name of the family it
// continues (a family names only its first member) with its own second line ("(隔壁部)"); else
// its place in the piece. A member of a fill or backfill layer comes with the layer's name.
std::string member_label(const blk_pc_rec& pc, int i) {
  const std::string piece = message_name(field_text(pc.name));
  std::string name = message_name(field_text(pc.mem[i].name));
  if (name.empty()) {
    const std::string note = message_name(field_text(pc.mem[i].note));
    for (int k = i - 1; k >= 0 && name.empty(); --k)
      name = message_name(field_text(pc.mem[k].name));
    if (!name.empty())
      name += note;
  }
  std::string label = name.empty() ? plat::fmt("%d番目の部材", i + 1) : "部材「" + name + "」";
  if (!piece.empty() && (pc.cont != 0 || name.empty()) && name != piece)
    label = "「" + piece + "」の" + label;
  return label;
}

// Every block kind forms its members from the input dimensions; dimensions that contradict each
// other (a counterfort taller than the wall above the slab, a negative wall thickness) leave a
// member of negative size, whose negative volume would pass for a weight. Float noise of the
// subtractions stays far below the tolerance.
void check_member_sizes(const blk_pc_rec& pc) {
  constexpr double kNoise = kMemberSizeNoise;
  const int n = std::clamp(pc.mem_cnt, 0, kPcMemMax);
  for (int i = 0; i < n; ++i) {
    const pc_member& m = pc.mem[i];
    const struct {
      double v;
      const char* what;
    } sizes[] = {{m.b, "幅 B"}, {m.h, "高さ H"}, {m.l, "長さ L"}};
    for (const auto& s : sizes) {
      if (!(s.v < -kNoise))
        continue;
      const bool slot_ok = pc.blk >= 0 && pc.blk < kBlkMax;
      const int label = slot_ok ? g.blk_no[pc.blk] : 0;
      const int kind = slot_ok ? g.blk_tbl[pc.blk].kind : -1;
      fatal(plat::fmt(
          "ブロック%cの%sの%sの%s が %s と負になり、断面が成り立ちません。"
          "\n寸法を確認してください。",
          'A' + std::clamp(label, 0, 25), blk_kind_name(kind), member_label(pc, i).c_str(), s.what,
          (s.v <= -0.0005 ? plat::fmt("%.3f", s.v) : plat::shortest_double(s.v)).c_str()));
    }
  }
}

} // namespace

void calc_pc_weight(blk_pc_rec& pc) {
  check_member_sizes(pc);
  const bool given_v = pc.calc_mode == kPcModeGivenV;
  // Every mode divides by the per-metre length, member by member or at the end.
  if (std::fabs(pc.len) < kSame) {
    int label = pc.blk >= 0 && pc.blk < kBlkMax ? g.blk_no[pc.blk] : 0;
    fatal(plat::fmt("ブロック%cのm換算用延長が0です。", 'A' + std::clamp(label, 0, 25)));
  }
  pc.sum_v = pc.sum_w = pc.sum_mx = pc.sum_my = 0.0;
  int n = std::clamp(pc.mem_cnt, 0, kPcMemMax);
  for (int i = 0; i < n; ++i) {
    double v = 0.0, w = 0.0;
    // B x H x L x n / d; a member without a divisor (never set by a routine) counts as a prism.
    auto box = [&] {
      int d = pc.mem[i].div != 0 ? pc.mem[i].div : 1;
      return pc.mem[i].b * pc.mem[i].h * pc.mem[i].l * pc.mem[i].n / d;
    };
    switch (pc.calc_mode) {
    case kPcModeDimsRound:
      v = marume(box(), 0.001, Round::ordinary);
      w = marume(v * pc.mem[i].gamma, 0.001, Round::ordinary);
      break;
    case kPcModeGivenV:
      v = pc.mem[i].v;
      w = marume(v / pc.len * pc.mem[i].gamma, 0.001, Round::ordinary);
      break;
    default:
      v = box();
      w = marume(v * pc.mem[i].gamma, 0.001, Round::ordinary);
      break;
    }
    pc.mem[i].v = v;
    pc.mem[i].w = w;
    pc.mem[i].mx = marume(w * pc.mem[i].x, 0.001, Round::ordinary);
    pc.mem[i].my = marume(w * pc.mem[i].y, 0.001, Round::ordinary);
    pc.sum_v += v;
    pc.sum_w += w;
    pc.sum_mx += pc.mem[i].mx;
    pc.sum_my += pc.mem[i].my;
  }
  if (std::fabs(pc.sum_w) < kSame) {
    pc.xg = pc.yg = 0.0;
  } else if (n < 2) {
    pc.xg = pc.mem[0].x;
    pc.yg = pc.mem[0].y;
  } else {
    pc.xg = marume(pc.sum_mx / pc.sum_w, 0.001, Round::ordinary);
    pc.yg = marume(pc.sum_my / pc.sum_w, 0.001, Round::ordinary);
  }
  pc.w = given_v ? pc.sum_w : marume(pc.sum_w / pc.len, 0.001, Round::ordinary);
  require_finite(pc.sum_v, "ブロックの体積");
  require_finite(pc.w, "ブロックの重量");
  require_finite(pc.xg, "ブロックの重心 x");
  require_finite(pc.yg, "ブロックの重心 y");
}

void set_blk_pc(blk_pc_set& set, double level, int mode, int t) {
  for (int i = 0; i < kBlkMax; ++i) {
    for (int b = 0; b < kBlkMax; ++b) {
      if (g.blk_no[b] != i || !is_used_related(b))
        continue;
      // A member the sizes cannot build would weigh negative, too much or nothing.
      ChainMemo::Values* memo = chain_memo();
      if (memo == nullptr || !memo->members_sound[static_cast<std::size_t>(b)]) {
        if (const std::optional<std::string> fault = member_fault_text(b))
          fatal(*fault);
        if (memo != nullptr)
          memo->members_sound[static_cast<std::size_t>(b)] = true;
      }
      const blk_rec& r = g.blk_tbl[b];
      switch (r.kind) {
      case 0:
      case 1:
        div_nin_blk(b, set, -kWaterCutHalfWidth, level, kWaterCutHalfWidth, level, mode);
        break;
      case 2:
        if (mode == kPcBuoyancy)
          div_ksn_furyoku(b, r, set, level, t);
        else
          div_ksn_blk(b, r, set, level, mode, t);
        break;
      case 3:
        div_cel_blk(b, r, set, level, mode, t);
        break;
      case 4:
        div_shb_blk(b, set, level, mode);
        break;
      case 5:
        calc_lbk_jijyu(b, set, level, mode);
        break;
      case 8:
        div_shs_blk(b, set, level, mode);
        break;
      default:
        break;
      }
    }
  }
}

void set_jijyu_pc(int t) {
  set_blk_pc(jijyu_pc[t], g.case_rwl[t], kPcSelfWeight, t);
}

void calc_pc_weights(blk_pc_set& set) {
  int n = std::clamp(set.pc_cnt, 0, kPcMax);
  for (int p = 0; p < n; ++p)
    calc_pc_weight(set.pc[p]);
}

void set_jijyu_flags() {
  for (int t = 0; t < kTideMax; ++t) {
    knt_jf_set& s = knt_jf_tbl[t];
    int classes = flag_classes(jijyu_pc[jijyu_tide_free == 1 ? 0 : t]);
    for (int c = 0; c < kPsfCaseMax; ++c) {
      s.jijyu_same[c] = weight_factors_one(c, classes) ? 1 : 0;
      s.kh_same[c] = equal_factor(g.psf_tbl[kPsfRowKh][c], 1.0) ? 1 : 0;
    }
    if (case_on(t, 0))
      for (int c = 9; c < kPsfCaseMax; ++c)
        if (weight_factors_equal(c, c - 8, classes))
          s.jijyu_same[c] = 2;
  }
}

int calc_jijyu() {
  clear_jijyu_results();
  jijyu_tide_free = decide_jijyu_tide_free();
  kanren_blk_ok = check_kanren_blk();
  if (jijyu_tide_free == 1) {
    jijyu_pc[0].pc_cnt = 0;
    set_jijyu_pc(0);
    calc_pc_weights(jijyu_pc[0]);
  } else {
    for (int t = 0; t < kTideMax; ++t) {
      jijyu_pc[t].pc_cnt = 0;
      if (!tide_row_on(t))
        continue;
      set_jijyu_pc(t);
      calc_pc_weights(jijyu_pc[t]);
    }
  }
  sum_knt_jijyu();
  set_jijyu_flags();
  return 0;
}

} // namespace eng
