/*
 * Turns one evaluated floating state into report lines: a form template goes out first and
 * numbered field lines follow to fill it, so a form and its fields must be changed together.
 * WriteBody serves both checks and runs from the component tables through draft and freeboard to
 * the GM judgement and the figure. Component lists and fill data come from the module in the
 * context, results and displaced water from the state. Both must describe the same stage, with the
 * lists already summed, when a report is written.
 */
#include "main/floating/fu_report.h"

#include <cmath>
#include <cstdlib>

#include "main/floating/fu_body.h"
#include "main/project/strtool.h"
#include "platform/input_numbers.h"
#include "report_files/report_text.h"

namespace qlv {

namespace {

constexpr const char* kGammaUnit = " (kN/m$U3$Z)";

// A number right-aligned to width bytes with the given decimals.
std::string F(double v, int width, int decimals) {
  return FormatFixed(v, width, decimals, 0, 0);
}

// A field line: two-digit field number, two blanks, the text.
void Field(plat::LineWriter& out, const char* no, const std::string& text) {
  out.utf8(std::string(no) + "  " + text);
}

// "$R" with its count as the main program prints a number item: a blank either side.
void BlockHeight(plat::LineWriter& out, int n) {
  out.utf8("$R   " + std::to_string(n) + " ");
}

// Fields 03 to 10 of a component row.
void RowFields(plat::LineWriter& out, const FuRow& r) {
  // Haunch rows carry a negative divisor, and the size text needs only its magnitude: -3 prints as
  // ×1/3. A divisor of 1 gives five blanks, the width of ×1/2 with a double-width ×, so the field
  // keeps its length.
  const int div = std::abs(r.Div);
  Field(out, "03",
        F(r.B, 6, 3) + "×" + F(r.L, 6, 3) + "×" + F(r.H, 6, 3) +
            (div == 1 ? "     " : "×1/" + std::to_string(div)));
  Field(out, "04", F(r.Num, 4, 0));
  Field(out, "05", F(r.V, 10, 3));
  Field(out, "06", F(r.W, 10, 3));
  Field(out, "07", F(r.X, 8, 3));
  Field(out, "08", F(r.Wx, 12, 3));
  Field(out, "09", F(r.Y, 8, 3));
  Field(out, "10", F(r.Wy, 12, 3));
}

// Fields 04 and 05 of a check against an allowance, when one is given; false on OUT, which
// ends the section.
bool AllowanceMet(plat::LineWriter& out, double value, double allow) {
  // An allowance of 0 means none was given: nothing is written and the section goes on. As a
  // negated comparison, the test treats a NaN allowance the same way.
  if (!(allow > 0.0001))
    return true;
  Field(out, "04", "≧ " + F(allow, 6, 3));
  const bool ok = value >= allow;
  Field(out, "05",
        (ok ? "≧ " : "＜ ") + F(allow, 6, 3) + (ok ? " (m) ･････ OK" : " (m) ･････ OUT"));
  return ok;
}

std::string FillTitle(const char* what, const std::string& name, double t, double gamma) {
  return std::string(what) + name + " を " + plat::format_number(t, "0.000") +
         "m 投入する  γ=" + plat::format_number(gamma, "0.00") + kGammaUnit;
}

// W×G of a list or group, its factors without blanks.
std::string Product(double w, double x) {
  return F(w, 1, 3) + "×" + F(x, 1, 3);
}

// The sections of both checks; asymmetric sections write stage 1.
void WriteBody(const FuCalcCtx& c, const FuState& st, const FuInputs& in, bool asym, int stage) {
  plat::LineWriter& out = c.report;
  const FuModule& m = c.mod;
  const BlkRec& b = c.blk();
  const FuFillRec& fill = m.FuFill;
  const FuResRec& R = st.R;
  // A later symmetric stage continues the report that stage 0 began, so it gets the line about
  // adding stabiliser instead of the main heading. The asymmetric report is a single section and
  // carries the heading itself.
  if (asym || stage == 0) {
    out.utf8("$M0 ケーソン浮遊時の安定計算");
    eng::pdt_template(out, 0, eng::forms::lines(1));
  } else {
    eng::pdt_template(out, 1, eng::forms::lines(2));
    Field(out, "00", "不安定であるため、安定材を投入する。");
  }
  // Caisson and mat do not change between the symmetric stages, so only stage 0 prints their
  // tables.
  if (asym || stage == 0)
    WriteFuListTable(out, m.FuBody, kFuTblBody, fill, in, m.FuMat);
  if (!asym && stage == 0)
    WriteFuMatTable(out, m.FuMat);
  // The fills need no stage test: the symmetric check leaves the ballast list empty, and at stage
  // 0 the stabiliser lists too, so these calls then write nothing.
  WriteFuListTable(out, m.FuBallast, kFuTblBallast, fill, in, m.FuMat);
  if (fill.BallastNotPlacedT != 0 && (asym || stage == 0)) {
    // In place of the ballast table: why there is none.
    eng::pdt_template(out, 0, eng::forms::lines(2));
    Field(out, "01", " ※ " + FuBallastNotPlacedText(fill));
  }
  WriteFuListTable(out, m.FuStab1, kFuTblStab1, fill, in, m.FuMat);
  WriteFuListTable(out, m.FuStab2, kFuTblStab2, fill, in, m.FuMat);
  if (asym)
    WriteFuMatTable(out, m.FuMat);
  WriteFuSumTable(out, st.S);

  // Draft.
  const int f = FuFootingRow(b);
  const FuRow& foot = m.FuBody.Get(f);
  const double footV = foot.V + m.FuBody.Get(f + 1).V;
  const double tm = m.FuMat.Get(0).H;
  const bool matUnder = m.FuMat.SumW > 0 && in.MatOpt == 1;
  // The form must match the fields below: 04 is written only with a footing, 09 only with a
  // footing and a mat under it.
  if (b.KsnFooting == Footing::none)
    eng::pdt_template(out, 0, eng::forms::VNQ_FU13);
  else
    eng::pdt_template(out, 0, matUnder ? eng::forms::VNQ_FU12 : eng::forms::VNQ_FU05);
  Field(out, "01", F(st.S.TotW, 10, 3));
  if (b.KsnFooting != Footing::none)
    Field(out, "04", F(footV, 8, 3));
  Field(out, "05", F(c.prj.GammaW, 4, 1));
  Field(out, "06", F(b.KsnB, 6, 3));
  Field(out, "07", F(b.KsnL, 6, 3));
  Field(out, "08", F(R.D, 6, 3));
  // Volume of the mat under the footing, base area times count times thickness: 1.5 × 20 × 2 ×
  // 0.05 gives 3.000.
  if (b.KsnFooting != Footing::none && matUnder)
    Field(out, "09", F(foot.B * foot.L * foot.Num * tm, 8, 3));

  // Freeboard; an OUT ends the section.
  eng::pdt_template(out, 0, m.FuMat.SumW > 0.0001 ? eng::forms::VNQ_FU19 : eng::forms::VNQ_FU14);
  Field(out, "01", F(b.KsnH, 7, 3));
  Field(out, "02", F(R.D, 6, 3));
  Field(out, "03", F(R.Freeboard, 6, 3));
  // Returning here also skips the moment balance, the inertia, the GM judgement and the figure.
  if (!AllowanceMet(out, R.Freeboard, R.FreeboardAllow))
    return;
  Field(out, "06", F(tm, 6, 3));

  // A mound depth of 0 counts as not given and drops the installation check. Otherwise the margin
  // is depth less draft: 10.000 - 8.500 leaves 1.500.
  if (R.MoundDepth > 0.0001) {
    eng::pdt_template(out, 0, eng::forms::VNQ_FU16);
    Field(out, "01", F(R.MoundDepth, 6, 3));
    Field(out, "02", F(R.D, 6, 3));
    Field(out, "03", F(R.InstMargin, 6, 3));
    if (!AllowanceMet(out, R.InstMargin, R.InstMarginAllow))
      return;
  }

  WriteFuListTable(out, st.Disp, kFuTblDisp, fill, in, m.FuMat);

  // The moment balance appears only when a chamber is recorded for the ballast. Each product is a
  // weight times its X arm, and their sum is set beside the displaced water's product.
  if (fill.Chamber != 0) {
    const std::string body = Product(m.FuBody.SumW, m.FuBody.Gx);
    const std::string ballast = Product(m.FuBallast.SumW, m.FuBallast.Gx);
    const std::string stab1 = Product(m.FuStab1.SumW, m.FuStab1.Gx);
    const std::string disp = Product(st.Disp.SumW, st.Disp.Gx);
    const std::string total = Product(st.S.TotW, st.S.TotGx) + " ≒ " + disp;
    // A second stabiliser makes four products: the sum then runs over fields 01 and 02, and the
    // total moves from 02 to 03.
    if (!asym || fill.Stab2T < 0.0001) {
      eng::pdt_template(out, 0, eng::forms::VNQ_FU06);
      Field(out, "01", body + " + " + ballast + " + " + stab1 + " = " + disp);
      Field(out, "02", total);
    } else {
      eng::pdt_template(out, 0, eng::forms::VNQ_FU15);
      Field(out, "01", body + " + " + ballast);
      Field(out, "02",
            "   + " + stab1 + " + " + Product(m.FuStab2.SumW, m.FuStab2.Gx) + " = " + disp);
      Field(out, "03", total);
    }
  }

  eng::pdt_template(out, 0, eng::forms::VNQ_FU07);
  // The longer side goes to field 02 and the shorter to 03, with the letters swapped to match: B =
  // 12 and L = 15 give L・B, 15.000, 12.000. Equal sides keep B first.
  const bool wide = b.KsnB >= b.KsnL;
  Field(out, "01", wide ? "B・L" : "L・B");
  Field(out, "02", F(wide ? b.KsnB : b.KsnL, 6, 3));
  Field(out, "03", F(wide ? b.KsnL : b.KsnB, 6, 3));
  Field(out, "04", F(R.I, 10, 3));

  eng::pdt_template(out, 0, eng::forms::VNQ_FU08);
  Field(out, "00", F(R.I, 10, 3));
  Field(out, "01", F(R.V, 10, 3));
  Field(out, "02", F(R.Gy, 6, 3));
  Field(out, "03", F(R.Cy, 6, 3));
  if (FuSinks(R.D, R.Freeboard)) {
    // A caisson that sinks has no metacentric height to judge.
    Field(out, "04", "  ----");
    Field(out, "06", F(R.GMLim, 6, 3));
    out.utf8("08  ----");
  } else {
    Field(out, "04", F(R.GM, 6, 3));
    Field(out, "06", F(R.GMLim, 6, 3));
    out.utf8(R.GM >= 0 ? "05  ＞" : "05  ＜");
    // The limit is 0.05·d, so a draft of 8.000 needs 0.400: a GM of 0.400 is OK and 0.399 is OUT.
    const bool ok = R.GM >= R.GMLim;
    out.utf8(ok ? "07  ≧" : "07  ＜");
    out.utf8(ok ? "08  OK" : "08  OUT");
  }

  WriteFuFigure(c, st, asym ? 1 : stage);
}

} // namespace

void WriteFuListTable(plat::LineWriter& out, const FuListRec& list, int kind, const FuFillRec& fill,
                      const FuInputs& in, const FuListRec& mat) {
  if (list.Cnt == 0)
    return;
  // The height counts the list's rows, even those the loop below skips. 21 rows give 48 and get
  // the height line; 22 give 50 and the table goes without one.
  const int n = 2 * list.Cnt + 6;
  if (n < 50)
    BlockHeight(out, n);
  eng::pdt_template(out, 0, eng::forms::lines(2));
  std::string title;
  switch (kind) {
  case kFuTblBody:
    title =
        "ケーソン 重量・重心   γ=" + plat::format_number(list.Get(0).Gamma, "0.000") + kGammaUnit;
    break;
  case kFuTblBallast: {
    std::string side = fill.Half == 1 ? "港外側" : (fill.Half == 2 ? "港内側" : "");
    // Chamber counts from 1, so 1 gives A and 3 gives C. A ballast list with rows must come with
    // its chamber set, since 0 would print @.
    std::string letter(1, static_cast<char>('A' + fill.Chamber - 1));
    title = FillTitle(("バラスト材 重量・重心    " + letter + "室" + side + "に ").c_str(),
                      in.FuInputName[0], fill.BallastT, fill.BallastGamma);
    break;
  }
  case kFuTblStab1:
    title =
        FillTitle("安定材 重量・重心    全室に ", in.FuInputName[1], fill.Stab1T, fill.Stab1Gamma);
    break;
  case kFuTblStab2:
    title =
        FillTitle("安定材2 重量・重心    全室に ", in.FuInputName[2], fill.Stab2T, fill.Stab2Gamma);
    break;
  default:
    title = "浮力・浮心";
    break;
  }
  Field(out, "01", " " + title);
  // The displaced water's table is headed and totalled as buoyancy and its centre.
  const bool buoyancy = kind == kFuTblDisp;
  eng::pdt_template(out, 0, buoyancy ? eng::forms::VNQ_FU17 : eng::forms::VNQ_FU00);
  eng::pdt_table_head(out, buoyancy ? eng::forms::VNQ_FU17 : eng::forms::VNQ_FU00);
  for (int i = 0; i < list.Cnt; ++i) {
    const FuRow& r = list.Get(i);
    // Rows without volume are dropped; testing the magnitude keeps rows with a negative volume.
    if (!(std::abs(r.V) > 0.0001))
      continue;
    // A group is compared with the row just above, printed or not.
    const bool start =
        i == 0 || r.Name != list.Get(i - 1).Name || r.SubName != list.Get(i - 1).SubName;
    if (start) {
      eng::pdt_template(out, 0, eng::forms::VNQ_FU01);
      Field(out, "01", r.Name);
      Field(out, "02", r.SubName);
    } else {
      eng::pdt_template(out, 0, eng::forms::VNQ_FU03);
    }
    RowFields(out, r);
  }
  eng::pdt_template(out, 0, buoyancy ? eng::forms::VNQ_FU18 : eng::forms::VNQ_FU02);
  // The totals are the list's own sums, not added up from the printed rows, so the caller must run
  // SumFuList first.
  Field(out, "01", F(list.SumV, 10, 3));
  Field(out, "02", F(list.SumW, 10, 3));
  Field(out, "03", F(list.Gx, 8, 3));
  Field(out, "04", F(list.SumWx, 12, 3));
  Field(out, "05", F(list.Gy, 8, 3));
  Field(out, "06", F(list.SumWy, 12, 3));
  out.utf8("$H  ");
  if (kind == kFuTblDisp && mat.SumW > 0.00001) {
    eng::pdt_template(out, 0, eng::forms::lines(2));
    Field(out, "00", "  ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む");
  }
}

void WriteFuMatTable(plat::LineWriter& out, const FuListRec& mat) {
  if (mat.Cnt == 0)
    return;
  BlockHeight(out, 2 * mat.Cnt + 4);
  eng::pdt_template(out, 0, eng::forms::lines(2));
  Field(out, "01",
        " 摩擦増大マット 重量・重心  γ=" + plat::format_number(mat.Get(0).Gamma, "0.00") +
            kGammaUnit);
  eng::pdt_template(out, 0, eng::forms::VNQ_FU00);
  for (int i = 0; i < mat.Cnt; ++i) {
    const FuRow& r = mat.Get(i);
    eng::pdt_template(out, 0, eng::forms::VNQ_FU01);
    Field(out, "01", r.Name);
    Field(out, "02", r.SubName);
    RowFields(out, r);
  }
}

void WriteFuSumTable(plat::LineWriter& out, const FuSumRec& s) {
  // The 5 already includes group 0, so the loop starts at 1 and adds one for each further group
  // with weight: two of them make 7.
  int n = 5;
  for (int g = 1; g < kFuGrpCnt; ++g)
    if (s.GrpW[g] > 0)
      ++n;
  BlockHeight(out, n);
  eng::pdt_template(out, 0, eng::forms::lines(2));
  Field(out, "01",
        s.GrpW[kFuGrpMat] > 0 ? " 全体の重量・重心(摩擦増大マット厚分補正)" : " 全体の重量・重心");
  eng::pdt_template(out, 0, eng::forms::VNQ_FU09);
  for (int g = 0; g < kFuGrpCnt; ++g) {
    if (!(std::abs(s.GrpW[g]) > 0.00001))
      continue;
    eng::pdt_template(out, 2, eng::forms::VNQ_FU10);
    Field(out, "01", s.GrpName[g]);
    Field(out, "02", F(s.GrpW[g], 10, 3));
    Field(out, "03", F(s.GrpGx[g], 8, 3));
    Field(out, "04", F(s.GrpGy[g], 8, 3));
    Field(out, "05", F(s.GrpWx[g], 12, 3));
    Field(out, "06", F(s.GrpWy[g], 12, 3));
  }
  eng::pdt_template(out, 2, eng::forms::VNQ_FU11);
  Field(out, "01", F(s.TotW, 10, 3));
  Field(out, "02", F(s.TotGx, 8, 3));
  Field(out, "03", F(s.TotGy, 8, 3));
  Field(out, "04", F(s.TotWx, 12, 3));
  Field(out, "05", F(s.TotWy, 12, 3));
}

void WriteFloatingReportSym(const FuCalcCtx& c, const FuState& st, const FuInputs& in, int stage) {
  WriteBody(c, st, in, false, stage);
}

void WriteFloatingReportAsym(const FuCalcCtx& c, const FuState& st, const FuInputs& in) {
  // The stage passed here selects nothing, because the asymmetric flag decides each stage test in
  // WriteBody.
  WriteBody(c, st, in, true, 1);
}

} // namespace qlv
