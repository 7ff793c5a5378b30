// Check dumps of the weight and buoyancy pieces and of the study-point sums, for checking the
// calculation by hand; nothing reads them back.
#include "engine/weight/write_jijyu_csv.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/engine_file.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/tables.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/built_format.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"

namespace eng {
namespace {

const char* const kCaseLabels[kPsfCaseMax] = {
    "特性値",       "滑動(常時)",     "転倒(常時)",     "平均値(常時)",   "支持力(常時)",
    "滑動(地震時)", "転倒(地震時)",   "平均値(地震時)", "支持力(地震時)", "滑動(引波時)",
    "転倒(引波時)", "平均値(引波時)", "支持力(引波時)",
};
const char* const kTideLabels[kTideMax] = {
    "L.W.L時  RWL=",
    "H.W.L時  RWL=",
    "任意潮位時  RWL=",
    "その他潮位時  RWL=",
};
// The cases of the fill-deducted dumps: characteristic, normal overturning, seismic sliding.
constexpr int kFillCases[] = {0, 2, 5};

// A dump collected as CP932 text with "\n" line ends, written with CR LF.
class Dump {
public:
  Dump& raw(std::string_view cp932) {
    text_ += cp932;
    return *this;
  }
  // Every text given here is a constant of this file: converted once, then reused.
  Dump& u(const char* utf8) { return raw(plat::sj_const(utf8)); }
  // A formatted ASCII part, formatted straight into the dump (a format known when built).
  template <plat::Format F, class... A> Dump& f(const A&... a) {
    plat::fmt_to<F>(text_, a...);
    return *this;
  }

  void write(const char* name) const {
    std::string out;
    out.reserve(text_.size() + text_.size() / 16);
    for (size_t from = 0; from < text_.size();) {
      const size_t nl = text_.find('\n', from);
      if (nl == std::string::npos) {
        out.append(text_, from);
        break;
      }
      out.append(text_, from, nl - from).append("\r\n");
      from = nl + 1;
    }
    write_engine_file(plat::here(name), out, "チェックファイル %s OPEN不可");
  }

private:
  std::string text_;
};

// ",<label> < +1.234m 面 >" of study point i: its letter and "点", or its section's name.
void point_line(Dump& d, int i) {
  d.raw(",");
  if (g.knt_name_sw == 0) {
    const char letter = static_cast<char>('a' + i);
    d.raw({&letter, 1}).u("点");
  } else {
    d.raw(knt_sec_name(i));
  }
  d.f<" < %+7.3fm ">(g.knt_tbl[i].y).u("面 >");
}

// "<tide label> <R.W.L.>m " of the weight dumps; the buoyancy dumps leave out the first blank.
void tide_heading(Dump& d, int t, bool blank = true) {
  d.u(kTideLabels[t]);
  if (blank)
    d.f<" %+7.3fm ">(g.case_rwl[t]);
  else
    d.f<"%+7.3fm ">(g.case_rwl[t]);
}

void write_blk_pc_csv(const blk_pc_set& set, Dump& d, int mode) {
  d.u(mode == 0 ? ",【壁体重量】\n" : ",【壁体浮力】\n");
  int n = std::clamp(set.pc_cnt, 0, kPcMax);
  for (int p = 0; p < n; ++p) {
    const blk_pc_rec& pc = set.pc[p];
    d.u(",,〈").raw(field_view(pc.name)).u("〉").f<" caltype=%d  ">(pc.calc_mode);
    d.u("部分係数No").f<"=%d \n">(pc.psf_cls);
    d.u(",,,名称,B,H,L,係数,個数,V,γ,W,x,y,Wx,Wy\n");
    int m = std::clamp(pc.mem_cnt, 0, kPcMemMax);
    for (int i = 0; i < m; ++i) {
      d.raw(",,,").raw(field_view(pc.mem[i].name));
      d.f<",%f,%f,%f,%d,%d,%f,%f,%f,%f,%f,%f,%f\n">(
          pc.mem[i].b, pc.mem[i].h, pc.mem[i].l, pc.mem[i].div, pc.mem[i].n, pc.mem[i].v,
          pc.mem[i].gamma, pc.mem[i].w, pc.mem[i].x, pc.mem[i].y, pc.mem[i].mx, pc.mem[i].my);
    }
    d.u(",,,計").f<",,,,,,%f,,%f,%f,%f,%f,%f\n">(pc.sum_v, pc.sum_w, pc.xg, pc.yg, pc.sum_mx,
                                                 pc.sum_my);
    d.u(",,,m換算").f<"(L=%1.3f),,,,,,,,%1.3f,,,,\n">(pc.len, pc.w);
    d.raw("\n");
  }
  d.u(",【分割線】\n");
  for (int p = 0; p < n; ++p) {
    const blk_pc_rec& pc = set.pc[p];
    d.raw(",,").raw(field_view(pc.name)).raw(",,xs,ys,xe,ye\n");
    int m = std::clamp(pc.div_line_cnt, 0, kPcDivLineMax);
    for (int i = 0; i < m; ++i) {
      const pc_div_line& ln = pc.div_line[i];
      d.f<",,,,%f,%f,%f,%f\n">(ln.x1, ln.y1, ln.x2, ln.y2);
    }
  }
}

// The third part of a piece line: Wm, factor, Wd, the horizontal and the vertical moments.
void row_values(Dump& d, const knt_jf_row& w) {
  d.f<"%1.3f,%1.3f,">(w.wk, w.len);
  d.f<"%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n">(
      w.wm, w.psf, w.wd, w.ax, w.mw_a, w.bx, w.mw_b, w.hk, w.ay, w.mh_a, w.by, w.mh_b);
}

void row_names(Dump& d, const knt_jf_row& w) {
  d.f<"%d,">(w.blk).raw(field_view(w.blk_chr)).raw(",").raw(field_view(w.name)).raw(",");
}

constexpr const char* kColumnHeads =
    "要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y\n";

int points_in_use() {
  return std::clamp(g.knt_cnt, 0, kKntMax);
}
int rows_of(const knt_jf_rec& r) {
  return std::clamp(r.pc_cnt, 0, kJfRowMax);
}

void write_knt_jf_csv(const knt_jf_recs& recs, Dump& d) {
  for (int i = 0; i < points_in_use(); ++i) {
    const knt_jf_rec& r = recs[i];
    point_line(d, i);
    d.raw("\n");
    d.u(",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,\n");
    d.raw(",,").u(kColumnHeads);
    for (int j = 0; j < rows_of(r); ++j) {
      d.raw(",,");
      row_names(d, r.row(j));
      row_values(d, r.row(j));
    }
    d.f<",,,,,,,,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f\n">(r.sum_wd, r.sum_mw_a, r.sum_mw_b,
                                                               r.sum_hk, r.sum_mh_a, r.sum_mh_b);
  }
}

void write_knt_jf_incr_csv(const knt_jf_recs& recs, Dump& d) {
  d.u(",,,,,,,,,山と港外,,谷と港内,,,").f<"Kh=%1.3f,">(recs[0].kh_d);
  d.u("山と港外,,谷と港内,\n");
  d.raw(",").u(kColumnHeads);
  for (int i = 0; i < points_in_use(); ++i) {
    const knt_jf_rec& r = recs[i];
    for (int j = 0; j < rows_of(r); ++j) {
      d.raw(",");
      row_names(d, r.row(j));
      row_values(d, r.row(j));
    }
    point_line(d, i);
    d.f<",,,,,,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f\n">(r.sum_wd, r.sum_mw_a, r.sum_mw_b,
                                                             r.sum_hk, r.sum_mh_a, r.sum_mh_b);
    d.f<",,,,,,,,,%1.3f,%1.3f,%1.3f,%1.3f,,,%1.3f,%1.3f,%1.3f,%1.3f\n">(
        r.dx_a, r.tr_mw_a, r.dx_b, r.tr_mw_b, r.dy_a, r.tr_mh_a, r.dy_b, r.tr_mh_b);
  }
}

void write_recs(const knt_jf_recs& recs, Dump& d) {
  if (kanren_blk_ok == 1)
    write_knt_jf_incr_csv(recs, d);
  else
    write_knt_jf_csv(recs, d);
}

// The weight records of one case: the tide-free table once, else every active row up to 2.
void write_jijyu_case(Dump& d, int c, knt_jf_recs (knt_jf_set::*part)[kPsfCaseMax]) {
  d.u("【").u(kCaseLabels[c]).u("】\n");
  if (jijyu_tide_free == 1) {
    d.u("潮位に関係なく自重は一定\n");
    write_recs((knt_jf_tbl[0].*part)[c], d);
    d.raw("\n");
  } else {
    for (int t = 0; t < kTideUsed; ++t) {
      if (!tide_row_on(t))
        continue;
      tide_heading(d, t);
      d.raw("\n");
      write_recs((knt_jf_tbl[t].*part)[c], d);
      d.raw("\n");
    }
  }
  d.raw("\n");
}

void write_furyoku_case(Dump& d, int c, knt_jf_recs (knt_jf_set::*part)[kPsfCaseMax]) {
  for (int t = 0; t < kTideMax; ++t) {
    if (!tide_row_on(t))
      continue;
    d.u("【").u(kCaseLabels[c]).u("】 ");
    tide_heading(d, t, false);
    d.raw("\n");
    write_recs((knt_jf_tbl[t].*part)[c], d);
    d.raw("\n");
  }
}

} // namespace

void write_blk_jijyu_csv() {
  Dump w;
  w.raw("\n");
  for (int t = 0; t < kTideMax; ++t) {
    // Tide-free weights sit in row 0 and hold for every row, so they are written once.
    if (jijyu_tide_free == 1 ? t != 0 : !tide_row_on(t))
      continue;
    tide_heading(w, t);
    w.raw("\n");
    write_blk_pc_csv(jijyu_pc[t], w, 0);
    w.raw("\n\n");
  }
  w.write(kBlkJijyuCsv);

  Dump f;
  f.raw("\n");
  for (int c = 0; c < kPsfCaseMax; ++c) {
    for (int t = 0; t < kTideMax; ++t) {
      if (!tide_row_on(t))
        continue;
      const blk_pc_set& set = furyoku_pc[c][t];
      f.u("【").u(kCaseLabels[c]).u("】 ").u(kTideLabels[t]);
      f.f<"%+7.3fm  kntwtl=%1.2f">(g.case_rwl[t], set.fur_psf).u("×");
      f.f<"%1.3f=%+7.3fm\n">(set.fur_rwl, set.fur_rwl_d);
      write_blk_pc_csv(set, f, 1);
      f.raw("\n\n");
    }
  }
  f.write(kBlkFuryokuCsv);
}

void write_knt_jijyu_csv() {
  Dump jijyu, furyoku, jijyu_fill, furyoku_fill;
  for (int c = 0; c < kPsfCaseMax; ++c) {
    write_jijyu_case(jijyu, c, &knt_jf_set::jijyu);
    write_furyoku_case(furyoku, c, &knt_jf_set::furyoku);
  }
  for (int c : kFillCases) {
    write_jijyu_case(jijyu_fill, c, &knt_jf_set::jijyu_fill);
    write_furyoku_case(furyoku_fill, c, &knt_jf_set::furyoku_fill);
  }
  jijyu.write(kKntJijyuCsv);
  furyoku.write(kKntFuryokuCsv);
  jijyu_fill.write(kKntJijyuFillCsv);
  furyoku_fill.write(kKntFuryokuFillCsv);
}

} // namespace eng
