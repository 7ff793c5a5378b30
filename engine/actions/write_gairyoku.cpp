// Other external forces report: per case with entries one table per direction and factor
// variant; and the check dump of every entry with all five variants.
#include "engine/actions/write_gairyoku.h"

#include <algorithm>
#include <string>

#include "engine/actions/calc_gairyoku.h"
#include "engine/actions/knt_force.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr const char* kTitle = "その他外力の算定";
// Indexed by c % 3. The report picks this table or kStateSf by g.psf_method, while the check dump
// uses kStateSf for both methods.
constexpr const char* kStatePsf[kJotaiMax] = {"永続状態", "変動状態(レベル1地震動)",
                                              "変動状態(引波時)"};
constexpr const char* kStateSf[kJotaiMax] = {"常  時", "地震時", "引波時"};
constexpr int kMeanVariant = 3;
constexpr int kBearingVariant = 4;

double fv(double v) {
  return require_finite(v, "その他外力の算定");
}

// One direction of the entries of a point, with the texts of its tables.
struct Direction {
  // Pointers to members of gairyoku_pt_rec let the same code handle horizontal and vertical
  // entries. In (p.*dir.f)[e][v], e is the entry and v the variant; the parentheses are needed
  // because [] binds tighter than .*.
  int gairyoku_pt_rec::*n;
  char (gairyoku_pt_rec::*name)[kGaiEntryMax][kGaiEntryNameLen];
  double (gairyoku_pt_rec::*k)[kGaiEntryMax];
  double (gairyoku_pt_rec::*arm)[kGaiEntryMax];
  double (gairyoku_pt_rec::*m)[kGaiEntryMax];
  // 1 marks an entry whose moment was given directly; the outputs then show dashes in place of the
  // lever arm.
  int (gairyoku_pt_rec::*m_given)[kGaiEntryMax];
  // Per entry and variant: the factor, the force after applying it and the resulting moment; the
  // two sums further down hold the totals per variant.
  double (gairyoku_pt_rec::*f)[kGaiEntryMax][kPsfVarMax];
  double (gairyoku_pt_rec::*d)[kGaiEntryMax][kPsfVarMax];
  double (gairyoku_pt_rec::*md)[kGaiEntryMax][kPsfVarMax];
  double (gairyoku_pt_rec::*d_sum)[kPsfVarMax];
  double (gairyoku_pt_rec::*md_sum)[kPsfVarMax];
  const char* word;       // 水平力, 鉛直力
  const char* sym;        // H, V
  const char* arm_sym;    // y, x
  const char* mean_ratio; // report: μ$SH$Z/Hk
  const char* csv_mean;   // dump: μH/Hk
  bool table_for_bearing; // the vertical part has no bearing table
};

// Initialised by position. Several members share a type, so two swapped pointers would still
// compile and print wrong columns; a new field must go to the same place here, in kVertical and in
// the struct.
const Direction kHorizontal{&gairyoku_pt_rec::nh,
                            &gairyoku_pt_rec::h_name,
                            &gairyoku_pt_rec::h_k,
                            &gairyoku_pt_rec::h_y,
                            &gairyoku_pt_rec::h_m,
                            &gairyoku_pt_rec::h_m_given,
                            &gairyoku_pt_rec::h_f,
                            &gairyoku_pt_rec::h_d,
                            &gairyoku_pt_rec::h_md,
                            &gairyoku_pt_rec::h_d_sum,
                            &gairyoku_pt_rec::h_md_sum,
                            "水平力",
                            "H",
                            "y",
                            "μ$SH$Z/Hk",
                            "μH/Hk",
                            true};
const Direction kVertical{&gairyoku_pt_rec::nv,
                          &gairyoku_pt_rec::v_name,
                          &gairyoku_pt_rec::v_k,
                          &gairyoku_pt_rec::v_x,
                          &gairyoku_pt_rec::v_m,
                          &gairyoku_pt_rec::v_m_given,
                          &gairyoku_pt_rec::v_f,
                          &gairyoku_pt_rec::v_d,
                          &gairyoku_pt_rec::v_md,
                          &gairyoku_pt_rec::v_d_sum,
                          &gairyoku_pt_rec::v_md_sum,
                          "鉛直力",
                          "V",
                          "x",
                          "μ$SV$Z/Vk",
                          "μv/Vk",
                          false};

// The clamp keeps a count outside the valid range from indexing past the fixed entry arrays.
int entries(const gairyoku_pt_rec& p, const Direction& dir) {
  return std::clamp(p.*dir.n, 0, kGaiEntryMax);
}

std::string name_of(const gairyoku_pt_rec& p, const Direction& dir, int e) {
  return field_text((p.*dir.name)[e]);
}

// The table of one direction and variant for the study points from `start`.
void write_table(TextLines& t, const gairyoku_pt_rec* pts, const Direction& dir, int v, int start) {
  const int cnt = knt_in_use();
  const bool partial = g.psf_method == 1;
  // Has to agree with the rows written below: 4 for the head, one for a point with a single entry,
  // n + 1 for several because a sum row follows. Points with 0, 1 and 3 entries give 4 + 0 + 1 + 4
  // = 9.
  int rows = 4;
  for (int i = start; i < cnt; ++i) {
    const int n = entries(pts[i], dir);
    rows += n == 1 ? 1 : n > 1 ? n + 1 : 0;
  }
  t.line<"$R  %d">(rows);
  pdt_template(t.out(), 0, forms::lines(1));
  if (v == 0) {
    // The bracketed name and the suffix k appear only with partial factors, where characteristic
    // and design values have to be told apart.
    t.line(partial ? "00   %s[特性値]" : "00   %s", sjf(dir.word).c_str());
    pdt_template(t.out(), 0, forms::VXT_GA21);
    t.line(partial ? "03  %sk" : "03  %s", dir.sym);
    t.line<"04  %s">(dir.arm_sym);
    t.line(partial ? "05  %sk・%s" : "05  %s・%s", dir.sym, dir.arm_sym);
  } else {
    // Indexed by the variant; slot 0 stays empty because this branch is reached only for v >= 1.
    constexpr const char* kTitles[kPsfVarMax] = {"", "滑動用", "転倒用", "支持力用:平均値",
                                                 "支持力用"};
    t.line<"00   %s[%s]">(sjf(dir.word).c_str(), sjf(kTitles[v]).c_str());
    pdt_template(t.out(), 0, forms::VXT_GA24);
    t.line<"04  %s">(dir.arm_sym);
    // The mean variant shows a ratio instead of a partial factor, so its symbols carry no d.
    if (v == kMeanVariant) {
      t.line<"03  %s">(dir.sym);
      t.line<"05  %s・%s">(dir.sym, dir.arm_sym);
      t.line<"07  %s">(sjf(dir.mean_ratio).c_str());
    } else {
      t.line<"03  %sd">(dir.sym);
      t.line<"05  %sd・%s">(dir.sym, dir.arm_sym);
      t.line<"07  γ$S%s$Z">(dir.sym);
    }
  }
  for (int i = start; i < cnt; ++i) {
    const gairyoku_pt_rec& p = pts[i];
    const int n = entries(p, dir);
    // The report labels a point with y_in, the check dump with y.
    const std::string label =
        knt_label(i) + plat::fmt<"(%+7.3fm)">(fv(g.knt_tbl[i].y_in)); // the input level
    // A single entry carries the point label in its own row; with several entries the label moves
    // to the closing sum row. Points without entries write no row.
    const FormName form = v == 0 ? (n == 1 ? forms::VXT_GA22 : forms::VXT_GA23)
                                 : (n == 1 ? forms::VXT_GA25 : forms::VXT_GA26);
    for (int e = 0; e < n; ++e) {
      pdt_template(t.out(), 0, form);
      if (n == 1)
        t.line<"01  %s">(label.c_str());
      t.line<"02  %s">(name_of(p, dir, e).c_str());
      t.line<"03  %8.3f">(fv((p.*dir.d)[e][v]));
      if ((p.*dir.m_given)[e] == 1)
        t.line("04  -----");
      else
        t.line<"04  %7.3f">(fv((p.*dir.arm)[e]));
      t.line<"05  %10.3f">(fv((p.*dir.md)[e][v]));
      // The mean ratio is shown with three decimals, factors with two.
      t.line(v == kMeanVariant ? "07  %6.3f" : "07  %6.2f", fv((p.*dir.f)[e][v]));
    }
    if (n > 1) {
      // Closes the group of entries with the sums already stored for this variant.
      pdt_template_closing(t.out(), 0, form);
      t.line<"01  %s">(label.c_str());
      t.line<"03  %8.3f">(fv((p.*dir.d_sum)[v]));
      t.line<"05  %10.3f">(fv((p.*dir.md_sum)[v]));
    }
  }
  pdt_template(t.out(), 0, forms::lines(1));
}

// Decides which variants of one direction get a table. Variants 0 to 2 need an entry at any study
// point. The mean variant needs one at the last point, and so does the bearing variant, which
// exists for the horizontal direction only.
void write_direction(TextLines& t, const gairyoku_pt_rec* pts, const Direction& dir) {
  const int cnt = knt_in_use();
  // Also protects the access to pts[cnt - 1] below.
  if (cnt == 0)
    return;
  int all = 0;
  for (int i = 0; i < cnt; ++i)
    all += entries(pts[i], dir);
  const int last = entries(pts[cnt - 1], dir);
  const int variants = g.psf_method == 1 ? kPsfVarMax : 1;
  bool any = false;
  for (int v = 0; v < variants; ++v) {
    // The mean and bearing variants cover the last study point only.
    const int count = v < kMeanVariant                             ? all
                      : v == kMeanVariant || dir.table_for_bearing ? last
                                                                   : 0;
    // Skips tables that would have a head but no rows. With entries only at the first of three
    // points, variants 0 to 2 are written and the last two are not.
    if (count <= 0)
      continue;
    write_table(t, pts, dir, v, v < kMeanVariant ? 0 : cnt - 1);
    any = true;
  }
  // The closing block follows once per direction, and only if a table was written.
  if (any)
    pdt_template(t.out(), 2, forms::lines(1));
}

// The case number holds tide row and state: c = 4 is row 1, state 1, the seismic one. Horizontal
// tables come before vertical ones.
void write_gairyoku_case(TextLines& t, int c, bool first) {
  const int r = c / 3;
  const char* const* states = g.psf_method == 1 ? kStatePsf : kStateSf;
  t.line<"$M1  %s時 %+1.3fm %s">(field_text(g.case_tide_nm[r]).c_str(), fv(g.case_tide[r]),
                                 sjf(states[c % 3]).c_str());
  pdt_template(t.out(), first ? 0 : 1, forms::lines(1));
  write_direction(t, gairyoku_tbl[c].pt, kHorizontal);
  write_direction(t, gairyoku_tbl[c].pt, kVertical);
}

// Writes one line per entry and one sum line per study point, with all variants side by side
// regardless of g.psf_method.
void write_csv_direction(TextLines& t, const gairyoku_pt_rec* pts, const Direction& dir) {
  t.line<",%s,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,">(sjf(dir.word).c_str());
  const std::string s = dir.sym, a = dir.arm_sym;
  std::string head = ",," + s + "k," + a + "," + s + "k・" + a;
  // Adds four columns per variant: a blank one, the factor, the force and the moment. For H this
  // is ",,γH,Hd,Hd・y", and for the mean variant ",,μH/Hk,H,H・y".
  for (int v = 0; v < kPsfVarMax; ++v)
    head += v == kMeanVariant ? ",," + std::string(dir.csv_mean) + "," + s + "," + s + "・" + a
                              : ",,γ" + s + "," + s + "d," + s + "d・" + a;
  t.line(head.c_str());
  for (int i = 0; i < knt_in_use(); ++i) {
    const gairyoku_pt_rec& p = pts[i];
    for (int e = 0; e < entries(p, dir); ++e) {
      t.put<",%s,%lf">(name_of(p, dir, e).c_str(), fv((p.*dir.k)[e]));
      // The placeholder fills the arm column so that the moment and the variant columns keep their
      // places.
      if ((p.*dir.m_given)[e] == 1)
        t.put(",――");
      else
        t.put<",%lf">(fv((p.*dir.arm)[e]));
      t.put<",%lf">(fv((p.*dir.m)[e]));
      for (int v = 0; v < kPsfVarMax; ++v)
        t.put<",,%lf,%lf,%lf">(fv((p.*dir.f)[e][v]), fv((p.*dir.d)[e][v]), fv((p.*dir.md)[e][v]));
      t.end();
    }
    t.put<",%s %+7.3fm">(knt_label(i).c_str(), fv(g.knt_tbl[i].y));
    // Skips force, arm and moment, and the longer comma run below also skips the factor, so the
    // sums stand under the force and moment columns of their variant. A point without entries
    // still gets this line.
    t.put(",,,");
    for (int v = 0; v < kPsfVarMax; ++v)
      t.put<",,,%lf,%lf">(fv((p.*dir.d_sum)[v]), fv((p.*dir.md_sum)[v]));
    t.end();
  }
}

// Writes both directions even if one has no entries; that block then shows just the heads and the
// sums.
void write_gairyoku_csv_case(TextLines& t, int c) {
  const int r = c / 3;
  t.line<" %s %+7.3fm %s">(field_text(g.case_tide_nm[r]).c_str(), fv(g.case_tide[r]),
                           sjf(kStateSf[c % 3]).c_str());
  write_csv_direction(t, gairyoku_tbl[c].pt, kHorizontal);
  t.blank();
  write_csv_direction(t, gairyoku_tbl[c].pt, kVertical);
  t.blank();
}

} // namespace

// Returns 1 without creating a file when no case has entries, and 0 once the report is written.
int write_gairyoku_pdt() {
  bool any = false;
  for (const gairyoku_rec& r : gairyoku_tbl)
    any = any || r.any == 1;
  if (!any)
    return 1;
  PdtReport rep(kPdtGairyoku, "GAIRYOKU", sjf(kTitle));
  TextLines t(rep.out());
  t.line<"$M0 %s">(sjf(kTitle).c_str());
  pdt_template(t.out(), 1, forms::lines(1));
  bool first = true;
  for (int c = 0; c < kCaseMax; ++c) {
    if (gairyoku_tbl[c].any != 1)
      continue;
    write_gairyoku_case(t, c, first);
    first = false;
  }
  rep.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
  return 0;
}

// Writes the file even if no case has entries.
int write_gairyoku_csv() {
  plat::LineWriter w;
  TextLines t(w);
  for (int c = 0; c < kCaseMax; ++c) {
    if (gairyoku_tbl[c].any == 1)
      write_gairyoku_csv_case(t, c);
    // Outside the condition, so a case without entries still leaves its blank line.
    t.blank();
  }
  write_engine_file(plat::here(kGairyokuCsv), w.bytes(),
                    "検討点毎の他外力 チェックファイル %s OPEN不可");
  return 0;
}

} // namespace eng
