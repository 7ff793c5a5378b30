/*
 * Fills an MtmForm, the plain data behind the window, with the texts, signs and visibility of the
 * record chosen by the two tabs, and carries edited boxes back into that record. RefreshMtm
 * rebuilds the form for a record, while ShowMtmStabRows redoes just the stability rows from a
 * given point. The form is reused from record to record, so a row or column without data has to be
 * cleared or hidden, not merely skipped. StoreSummaryInput writes to the record of the current
 * tabs and so must run before they change.
 */
#include "main/summary/summary_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "main/results/skip_dat.h"
#include "main/summary/mtm_captions.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

std::string Fmt(double v, const char* pattern) {
  return plat::format_number(v, pattern);
}

const MtmRec& Shown(const MtmData& m) {
  return m.Rec(m.MtmCaseTab, m.MtmSecTab);
}

// Box k of the captions and its field.
std::string* CaptionField(MtmRec& r, int k) {
  // Boxes 0 to 5 alternate name and level of the three bearing rows, 6 is the eccentric row and 7
  // to 9 are the slip rows. Showing and storing both go through this table, which keeps them in
  // step. The pointer leads into r and is valid as long as r is; k is not checked.
  std::string* fields[kMtmCaptionBoxes] = {
      &r.ShijiNm[0],    &r.ShijiLvTxt[0], &r.ShijiNm[1], &r.ShijiLvTxt[1], &r.ShijiNm[2],
      &r.ShijiLvTxt[2], &r.HskNm,         &r.SbrNm[0],   &r.SbrNm[1],      &r.SbrNm[2]};
  return fields[k];
}

// Overturning of one column: left text, sign, right text by the design standard.
void ShowTento(MtmStabColumn& c, int r, const MtmData& m, const MtmRec& rec, int k, int col) {
  const double f = rec.TentoF[k][col], fa = rec.TentoFa[k][col];
  const bool seismic = rec.CaseNo[col] == 1 || rec.CaseNo[col] == 4 || rec.CaseNo[col] == 7;
  if (m.MtmKijun < 2) {
    c.TL[r] = Fmt(f, "###0.000");
    c.TR[r] = Fmt(fa, "0.000");
    c.TSign[r] = SummarySign(f, fa);
  } else if (m.MtmTentoD != 0) {
    c.TL[r] = "d=" + Fmt(f, "#0.000");
    c.TR[r] = std::string(seismic ? "B/3=" : "B/2=") + Fmt(fa, "#0.000");
    c.TSign[r] = SummarySign(f, std::fabs(fa));
  } else {
    // TentoFa is the |e| here and TentoF the limit, the reverse of the branches above, so the
    // texts and the sign take them the other way round.
    c.TL[r] = "|e|=" + Fmt(fa, "#0.000");
    c.TR[r] = std::string(seismic ? "B/3=" : "B/6=") + Fmt(f, "#0.000");
    c.TSign[r] = SummarySign(fa, std::fabs(f));
  }
}

void ClearStab(MtmStabColumn& c, int r) {
  c.KL[r].clear(), c.KSign[r].clear(), c.KR[r].clear();
  c.TL[r].clear(), c.TSign[r].clear(), c.TR[r].clear();
}

void ClearBearing(MtmShijiColumn& c, int j) {
  // Row j owns slots j, j + 4 and j + 7: row 1 has 1, 5 and 8. Slot 3 belongs to the eccentric row
  // and is left untouched.
  c.SL[j].clear(), c.SL[j + 4].clear(), c.SL[j + 7].clear();
  c.SR[j].clear(), c.SSign[j].clear();
  c.NoCheck[j].clear(), c.NoCheckWhy[j].clear();
}

void BearingColumn(MtmShijiColumn& c, const MtmRec& rec, int j, int col) {
  if (rec.ShijiCancel[col] != eng::BearingCancel::made) {
    // No check was made: the row says so and why, with no value or sign beside it.
    ClearBearing(c, j);
    for (int l = 6 * j; l <= 6 * j + 5; ++l)
      c.LblVisible[l] = false;
    c.SLVisible[j] = c.SLVisible[j + 4] = c.SLVisible[j + 7] = false;
    if (j == 0)
      c.QaVisible = false;
    c.NoCheck[j] = eng::kBearingCancelHead;
    c.NoCheckWhy[j] = eng::bearing_cancel_cause(rec.ShijiCancel[col]);
    return;
  }
  // A record shown earlier may have left its no-check texts here.
  c.NoCheck[j].clear(), c.NoCheckWhy[j].clear();
  c.SLVisible[j] = true;
  if (rec.QgSw == 1 && j > 0) {
    c.SL[j] = Fmt(rec.ShijiP1[j][col], "##0.000");
    // A qg row has one value, set 60 twips lower than a P1 that shares its row with P2: for row 1,
    // 3525 instead of 3465.
    c.SLTop[j] = 2895 + 630 * j;
    c.SLVisible[j + 4] = c.SLVisible[j + 7] = false;
  } else {
    c.SL[j] = Fmt(rec.ShijiP1[j][col], "##0.000");
    c.SLTop[j] = 2835 + 630 * j;
    c.SL[j + 4] = Fmt(rec.ShijiP2[j][col], "##0.000");
    c.SLTop[j + 4] = 3000 + 630 * j;
    c.SLVisible[j + 4] = true;
    c.SL[j + 7] = "b=" + Fmt(rec.ShijiB[j][col], "##0.000");
    c.SLVisible[j + 7] = true;
  }
  // The qa group of row 0 hides only for a single bearing row without qa.
  const bool qa = rec.ShijiQa[j][col] >= 0.0001 || j > 0;
  // These labels belong to row 0, yet each row sets them. With two rows the second writes true
  // after the first may have written false, so the group stays visible.
  for (int l : {3, 4, 5})
    c.LblVisible[l] = qa;
  c.QaVisible = qa;
  c.SR[j] = Fmt(rec.ShijiQa[j][col], "##0.000");
  c.SSign[j] = SummarySign(rec.ShijiP1[j][col], rec.ShijiQa[j][col]);
}

} // namespace

// Compares exactly, so 1.20004 against 1.2 gives > although both show as 1.200 with three
// decimals.
std::string SummarySign(double a, double b) {
  return a > b ? ">" : a == b ? "=" : "<";
}

std::string SummaryPlus(double v) {
  return v >= 0 ? "+" : "";
}

void ResetSummaryLabels(MtmForm& f, int psf_method) {
  // The window's room takes the ratio's symbol, as the straight-slip report writes it.
  const bool ratios = psf_method != 0;
  for (MtmShijiColumn& c : f.Col) {
    for (int j = 0; j < kMtmShijiMax; ++j) {
      c.Lbl[6 * j] = "P =";
      c.Lbl[6 * j + 1] = "kN/m";
      c.Lbl[6 * j + 2] = "2";
      c.Lbl[6 * j + 3] = "qa = ";
      c.Lbl[6 * j + 4] = "kN/m";
      c.Lbl[6 * j + 5] = "2";
    }
    // Labels 0 to 17 serve the bearing rows, 18 and 19 the eccentric row, and 20 to 25 the slip
    // rows, two per row.
    c.Lbl[18] = ratios ? "R/S =" : "F =";
    c.Lbl[19] = ratios ? "所要" : "Fa =";
    for (int u = 0; u < kMtmSbrRows; ++u) {
      c.Lbl[20 + 2 * u] = ratios ? "R/S = " : "Fmin = ";
      c.Lbl[21 + 2 * u] = ratios ? "所要" : "Fa = ";
    }
    c.LblVisible.fill(true);
    c.SLVisible.fill(true);
    // P1 values stand at 2835, 3465 and 4095, P2 values at 3000, 3630 and 4260; the eccentric and
    // b slots get 0.
    for (int j = 0; j < kMtmValueLabels; ++j)
      c.SLTop[j] = j < 3 ? 2835 + 630 * j : j >= 4 && j < 7 ? 3000 + 630 * (j - 4) : 0;
    c.SSign.fill(">");
  }
  f.TxtCVisible.fill(true);
}

void ShowSummaryRow(MtmForm& f, const MtmData& m, int k, int first) {
  // k is the index of the study point and r its slot in the window: with first = 3, point 5 goes
  // to slot 2. A point outside the four slots is ignored.
  const int r = k - first;
  if (r < 0 || r >= kMtmRowSlots)
    return;
  // Slots past the last point are emptied, or they would keep the texts from before a scroll or a
  // tab change.
  if (k >= m.MtmKntCnt || k >= kMtmKntMax) {
    f.LblKK[r].clear();
    f.LblKT[r].clear();
    ClearStab(f.Stab[0], r);
    ClearStab(f.Stab[1], r);
    return;
  }
  const MtmRec& rec = Shown(m);
  const double lv = rec.KntY[k];
  const std::string name = m.MtmNameSw != 0 ? m.MtmPrefix + std::to_string(k + 1) + "("
                                            : std::string(1, char('a' + k)) + "点(";
  f.LblKK[r] = name + SummaryPlus(lv) + Fmt(lv, "##0.000") + "m)";
  f.LblKT[r] = f.LblKK[r];
  for (int col = 0; col < 2; ++col) {
    MtmStabColumn& c = f.Stab[col];
    if (col == 1 && rec.StabOn[k][1] != 1) {
      ClearStab(c, r);
      continue;
    }
    // A check the engine did not make: that word in place of the value, no sign or limit.
    if (!rec.KatsudoSkip[k][col].empty()) {
      c.KL[r] = kNotMadeWord, c.KSign[r].clear(), c.KR[r].clear();
    } else {
      c.KL[r] = Fmt(rec.KatsudoF[k][col], "###0.000");
      c.KR[r] = Fmt(rec.KatsudoFa[k][col], "0.000");
      c.KSign[r] = SummarySign(rec.KatsudoF[k][col], rec.KatsudoFa[k][col]);
    }
    if (!rec.TentoSkip[k][col].empty())
      c.TL[r] = kNotMadeWord, c.TSign[r].clear(), c.TR[r].clear();
    else
      ShowTento(c, r, m, rec, k, col);
  }
}

void ShowMtmStabRows(MtmForm& f, const MtmData& m, int first) {
  for (int i = 0; i < kMtmRowSlots; ++i)
    ShowSummaryRow(f, m, first + i, first);
}

void ShowSummaryBearing(MtmForm& f, const MtmData& m) {
  const MtmRec& rec = Shown(m);
  // Label 6 is the first caption of bearing row 1. Under QgSw 1 a right column that is off keeps
  // the text it had.
  if (rec.QgSw == 1) {
    f.Col[0].Lbl[6] = "qg=";
    f.Col[1].Lbl[6] = rec.ShijiOn[1] == 1 ? "qg=" : f.Col[1].Lbl[6];
  } else {
    f.Col[0].Lbl[6] = f.Col[1].Lbl[6] = "p =";
  }
  const int cnt = std::min(rec.ShijiCnt, kMtmShijiMax);
  for (int j = 0; j < cnt; ++j) {
    BearingColumn(f.Col[0], rec, j, 0);
    if (rec.ShijiOn[1] == 1) {
      BearingColumn(f.Col[1], rec, j, 1);
    } else {
      ClearBearing(f.Col[1], j);
      for (int l = 6 * j; l <= 6 * j + 5; ++l)
        f.Col[1].LblVisible[l] = false;
    }
  }
  // Rows beyond the count lose their texts here; SetSummaryVisible hides their unit labels.
  for (int j = cnt; j < kMtmShijiMax; ++j) {
    ClearBearing(f.Col[0], j);
    ClearBearing(f.Col[1], j);
  }
}

void ShowSummaryEccentric(MtmForm& f, const MtmData& m) {
  const MtmRec& rec = Shown(m);
  for (int col = 0; col < 2; ++col) {
    MtmShijiColumn& c = f.Col[col];
    const bool on = rec.HskOn[col] >= 1;
    c.LblVisible[18] = c.LblVisible[19] = on;
    if (!on) {
      c.SL[3].clear(), c.SR[3].clear(), c.SSign[3].clear();
      // A check the engine did not make: that word in place of F, no sign or Fa.
      if (!rec.HskSkip[col].empty() && (col == 0 || rec.CaseNo[1] != -1))
        c.SL[3] = kNotMadeWord;
      continue;
    }
    c.SL[3] = Fmt(rec.HskF[col], "##0.000");
    c.SR[3] = Fmt(rec.HskFa[col], "##0.000");
    c.SSign[3] = SummarySign(rec.HskF[col], rec.HskFa[col]);
  }
}

void ShowSummarySlip(MtmForm& f, const MtmData& m) {
  // A copy, because CaptionField hands out writable pointers and m is const.
  MtmRec rec = Shown(m);
  for (int col = 0; col < 2; ++col)
    for (int u = 0; u < kMtmSbrRows; ++u) {
      MtmShijiColumn& c = f.Col[col];
      c.SlipLeftOut[u] = !rec.SbrSkip[u][col].empty();
      // Reads RightSlipVisible, so SetSummaryVisible must have run for the same record.
      c.LblVisible[21 + 2 * u] = (col == 0 || f.RightSlipVisible) && !c.SlipLeftOut[u];
      if (c.SlipLeftOut[u]) {
        // As the slip window shows it: that word in place of Fmin, no sign or Fa.
        c.SlipF[u] = kNotMadeWord, c.SlipFa[u].clear(), c.SlipSign[u].clear();
        continue;
      }
      c.SlipF[u] = Fmt(rec.SbrF[u][col], "#0.000");
      c.SlipFa[u] = Fmt(rec.SbrFa[u][col], "#0.000");
      c.SlipSign[u] = SummarySign(rec.SbrF[u][col], rec.SbrFa[u][col]);
    }
  for (int k = 0; k < kMtmCaptionBoxes; ++k)
    f.TxtC[k] = *CaptionField(rec, k);
}

void SetSummaryVisible(MtmForm& f, const MtmData& m) {
  const MtmRec& rec = Shown(m);
  f.TxtCVisible[6] = HskShown(rec, 0) || HskShown(rec, 1);
  for (int col = 0; col < 2; ++col)
    f.Col[col].LblVisible[18] = f.Col[col].LblVisible[19] = rec.HskOn[col] > 0;
  // Turns the six labels of each used row on in both columns; ShowSummaryBearing then hides those
  // that do not apply.
  for (int j = 0; j < kMtmShijiMax; ++j) {
    const bool on = j < rec.ShijiCnt;
    f.TxtCVisible[2 * j] = f.TxtCVisible[2 * j + 1] = on;
    for (int l = 6 * j; l <= 6 * j + 5; ++l)
      f.Col[0].LblVisible[l] = f.Col[1].LblVisible[l] = on;
  }
  f.RightSlipVisible = rec.CaseNo[1] != -1;
  for (int l = 20; l <= 25; ++l)
    f.Col[1].LblVisible[l] = f.RightSlipVisible;
}

void ShowSummarySkipNote(MtmForm& f, const MtmData& m) {
  const MtmRec& rec = Shown(m);
  std::vector<std::string> reasons;
  for (int k = 0; k < m.MtmKntCnt && k < kMtmKntMax; ++k)
    for (int col = 0; col < 2; ++col) {
      if (col == 1 && rec.StabOn[k][1] != 1)
        continue;
      // A reason shared by several points or columns is listed once, in the order first met.
      for (const std::string* r : {&rec.KatsudoSkip[k][col], &rec.TentoSkip[k][col]})
        if (!r->empty() && std::find(reasons.begin(), reasons.end(), *r) == reasons.end())
          reasons.push_back(*r);
    }
  for (int col = 0; col < 2; ++col) {
    if (col == 1 && rec.CaseNo[1] == -1)
      continue;
    for (const std::string* r : {&rec.HskSkip[col], &rec.SbrSkip[0][col]})
      if (!r->empty() && std::find(reasons.begin(), reasons.end(), *r) == reasons.end())
        reasons.push_back(*r);
  }
  f.SkipNote = SkipNote(reasons);
}

void RefreshMtm(MtmForm& f, const MtmData& m) {
  // Must come first: the bearing and slip steps narrow the visibility set here, and if they ran
  // earlier their hiding would be undone.
  SetSummaryVisible(f, m);
  ShowSummarySkipNote(f, m);
  ShowMtmStabRows(f, m, 0);
  ShowSummaryBearing(f, m);
  ShowSummarySlip(f, m);
  ShowSummaryEccentric(f, m);
}

std::string NormaliseSlipEntry(std::string_view text) {
  // 1.25 becomes 1.250, while -1 and 100 become 0.000.
  double v = plat::leading_number(text);
  if (v < 0 || v > 99.999)
    v = 0;
  return Fmt(v, "#0.000");
}

void LeaveSlipBox(MtmForm& f, int col, int u, bool fa_box) {
  MtmShijiColumn& c = f.Col[col];
  std::string& text = fa_box ? c.SlipFa[u] : c.SlipF[u];
  // The box is rewritten before the comparison, so the sign agrees with the digits shown: 1.2004
  // turns into 1.200 and gives = against 1.200.
  text = NormaliseSlipEntry(text);
  c.SlipSign[u] = SummarySign(plat::leading_number(c.SlipF[u]), plat::leading_number(c.SlipFa[u]));
}

void StoreSummaryInput(const MtmForm& f, MtmData& m) {
  MtmRec& rec = m.Rec(m.MtmCaseTab, m.MtmSecTab);
  for (int col = 0; col < 2; ++col)
    for (int u = 0; u < kMtmSbrRows; ++u) {
      // The box holds a word instead of a number here; reading it would overwrite the values of
      // the record.
      if (!rec.SbrSkip[u][col].empty())
        continue;
      // The record takes the number as the box shows it, with its three decimals.
      rec.SbrF[u][col] = plat::leading_number(f.Col[col].SlipF[u]);
      rec.SbrFa[u][col] = plat::leading_number(f.Col[col].SlipFa[u]);
    }
  for (int k = 0; k < kMtmCaptionBoxes; ++k)
    *CaptionField(rec, k) = SummaryCaptionText(f.TxtC[k]);
}

} // namespace qlv
