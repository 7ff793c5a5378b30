/*
 * Fills the summary table from the result files. LoadMtmResults must run first: it sets the point
 * and section counts and resets the used records. LoadMtmHsk follows, and LoadMtmSbl comes after
 * it because it looks at the HskSkip reasons set there. MarkMtmSurColumns goes last, since it
 * judges column 1 by what the loaders left. Values that do not depend on the section are repeated
 * in every section's record. MtmLoadOk is the shared state: -1 after a successful load, 0 after a
 * failed result or eccentric-load file.
 */
#include "main/summary/mtm_load.h"

#include "main/results/hsk_dat.h"
#include "main/results/res_dat.h"
#include "main/results/skip_dat.h"
#include "main/slip/slip_files.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr const char* kErrorCaption = "Error";
constexpr const char* kWallBase = "壁 体 底 面";

std::string LevelText(double level) {
  return " (" + plat::format_number(level, "0.000") + "m)";
}

// One bearing entry from a group of five numbers: level, qa, P1', P2', b'. A column whose check
// the engine did not make holds zeros, no level of the layer.
void SetShiji(MtmRec& r, int j, int k, const Arr<double, 5>& g, const char* name) {
  // ShijiCancel[k] must be set before this call. A cancelled column still gets its name, but the
  // level text stays as it was, and LendLayerLevels recognises a layer without a level by that
  // empty text.
  r.ShijiQa[j][k] = g[1];
  r.ShijiP1[j][k] = g[2];
  r.ShijiP2[j][k] = g[3];
  r.ShijiB[j][k] = g[4];
  r.ShijiNm[j] = name;
  if (r.ShijiCancel[k] != eng::BearingCancel::made)
    return;
  r.ShijiLv[j] = g[0];
  r.ShijiLvTxt[j] = LevelText(g[0]);
}

// Bearing line of one ground section and column into entries 1 and 2.
void ApplyBearing(MtmRec& r, int k, const ResShijiRec& sh) {
  // The code picks the group and name of entry 1, and codes 1 and 3 add a lower layer as entry 2.
  // Code 3, for example, puts the sand group in entry 1 and the improved ground in entry 2, so
  // ShijiCnt is 3. Code 5 uses the sand group's numbers under the rock name. A code outside 0 to 5
  // leaves entry 1 untouched.
  const int code = sh.GroundCode;
  struct Upper {
    int group;
    const char* name;
  };
  static const Upper upper[] = {{kResGroupSand, "砂 質 土 面"},     {kResGroupSand, "砂 質 土 面"},
                                {kResGroupClay, "粘 性 土 面"},     {kResGroupSand, "砂 質 土 面"},
                                {kResGroupImproved, "改良地盤面 "}, {kResGroupSand, "岩盤面 "}};
  if (code >= 0 && code <= 5)
    SetShiji(r, 1, k, sh.Group[upper[code].group], upper[code].name);
  if (code == 1) {
    SetShiji(r, 2, k, sh.Group[kResGroupClay], "粘 性 土 面");
  } else if (code == 3) {
    SetShiji(r, 2, k, sh.Group[kResGroupImproved], "改良地盤面 ");
  } else {
    r.ShijiP1[2][k] = r.ShijiP2[2][k] = r.ShijiQa[2][k] = r.ShijiB[2][k] = 0;
    r.ShijiNm[2].clear();
  }
  r.ShijiCnt = code == 1 || code == 3 ? 3 : 2;
  // A cancelled column must not replace the pressure form that the other column has set.
  if (r.ShijiCancel[k] == eng::BearingCancel::made)
    r.QgSw = sh.FormSw;
}

// A bearing layer of a case whose every column was cancelled has no level in the file (its groups
// are zeros); the layer lies where the other cases of the section find it, the level being the
// ground's, not the load's.
void LendLayerLevels(MtmData& m) {
  // Entry 0 is left out: LoadCase gives the wall base its level whether or not the check was made.
  for (int s = 0; s < m.MtmSecCnt; ++s)
    for (int j = 1; j < kMtmShijiMax; ++j) {
      // The lender is the lowest case number that has a level text for this layer.
      const MtmRec* lender = nullptr;
      for (int c = 0; c < m.MtmCaseCnt && !lender; ++c)
        if (!m.Rec(c, s).ShijiLvTxt[j].empty())
          lender = &m.Rec(c, s);
      if (!lender)
        continue;
      for (int c = 0; c < m.MtmCaseCnt; ++c) {
        MtmRec& r = m.Rec(c, s);
        // The names must match too, so that a level is not lent to a layer of another soil.
        if (r.ShijiLvTxt[j].empty() && !r.ShijiNm[j].empty() &&
            r.ShijiNm[j] == lender->ShijiNm[j]) {
          r.ShijiLv[j] = lender->ShijiLv[j];
          r.ShijiLvTxt[j] = lender->ShijiLvTxt[j];
        }
      }
    }
}

// Fills the record of section 0, copies the shared part to the other sections, then adds the
// bearing layers per section. It writes only what the case has, so it relies on records that were
// reset beforehand.
void LoadCase(MtmData& m, const ResCaseRec& cb, const SkipDat& skip) {
  const int c = cb.CaseNo;
  m.MtmCurCase = c;
  MtmRec& R = m.Rec(c, 0);
  // Both columns start as present; MarkMtmSurColumns later sets the second to -1 where it has
  // nothing to show.
  R.CaseNo = {c, c};
  const bool pf = m.MtmPf != 0;
  for (int i = 0; i < m.MtmKntCnt; ++i) {
    const ResKntRec& p = cb.Knt[i];
    R.KntX[i] = p.X;
    R.KntY[i] = p.Y;
    // Column 0 is on for every point; column 1 is off when the point has a single row.
    R.StabOn[i] = {1, p.RowCnt == 1 ? 0 : 1};
    for (int k = 0; k < 2; ++k) {
      const ResStabLine& sf = p.Stab[ResSlot(k, 0)];
      const ResStabLine& pl = p.Stab[ResSlot(k, 1)];
      R.SfKatsudoF[i][k] = sf.Slide, R.SfKatsudoFa[i][k] = sf.SlideAllow;
      R.SfTentoF[i][k] = sf.Tento, R.SfTentoFa[i][k] = sf.TentoAllow;
      R.PfKatsudoF[i][k] = pl.Slide, R.PfKatsudoFa[i][k] = pl.SlideAllow;
      R.PfTentoF[i][k] = pl.Tento, R.PfTentoFa[i][k] = pl.TentoAllow;
      // Both methods' values are kept, but the shown fields follow the project's method, and so do
      // the skip reasons looked up below.
      const ResStabLine& shown = pf ? pl : sf;
      R.KatsudoF[i][k] = shown.Slide, R.KatsudoFa[i][k] = shown.SlideAllow;
      R.TentoF[i][k] = shown.Tento, R.TentoFa[i][k] = shown.TentoAllow;
      const auto reason = [&](int check) {
        const std::string* r =
            skip.Find({kSkipTableRes, c, 0, i, k, pf ? kSkipPartial : kSkipSafety, check});
        return r ? *r : std::string();
      };
      R.KatsudoSkip[i][k] = reason(kSkipSlide);
      R.TentoSkip[i][k] = reason(kSkipOver);
      // Without this switch the pull-out fields keep the zeros and empty texts of a fresh record.
      if (cb.SnkOn == 1) {
        R.NukeOn[i][k] = p.SnkSw[k];
        R.NukeF[i][k] = pf ? p.SnkRatio[k] : p.SnkSf[k];
        R.NukeFa[i][k] = pf ? p.SnkRatioAllow[k] : p.SnkSfAllow[k];
        R.NukeSkip[i][k] = reason(kSkipPullOut);
      }
    }
  }
  R.ShijiOn = {1, cb.HanryokuRowCnt == 1 ? 0 : 1};
  R.ShijiLv[0] = cb.Hanryoku[0].Level;
  for (int k = 0; k < 2; ++k) {
    const ResHanryokuRec& h = cb.Hanryoku[k];
    R.ShijiP1[0][k] = h.P1, R.ShijiP2[0][k] = h.P2, R.ShijiQa[0][k] = h.Allow, R.ShijiB[0][k] = h.B;
    // Worked out here because ApplyBearing and SetShiji below depend on it for both columns.
    R.ShijiCancel[k] = eng::bearing_cancel(h.P1, h.P2, h.B);
  }
  R.ShijiNm[0] = kWallBase;
  R.ShijiLvTxt[0] = LevelText(R.ShijiLv[0]);
  // The stability and the wall-base entry are the same in every section.
  for (int s = 1; s < m.MtmSecCnt; ++s) {
    MtmRec& S = m.Rec(c, s);
    S.CaseNo = R.CaseNo;
    S.KntY = R.KntY, S.KntX = R.KntX;
    S.KatsudoF = R.KatsudoF, S.KatsudoFa = R.KatsudoFa, S.TentoF = R.TentoF, S.TentoFa = R.TentoFa;
    S.KatsudoSkip = R.KatsudoSkip, S.TentoSkip = R.TentoSkip;
    S.StabOn = R.StabOn, S.NukeOn = R.NukeOn, S.NukeF = R.NukeF, S.NukeFa = R.NukeFa;
    S.NukeSkip = R.NukeSkip;
    for (int k = 0; k < 2; ++k) {
      S.ShijiP1[0][k] = R.ShijiP1[0][k], S.ShijiP2[0][k] = R.ShijiP2[0][k];
      S.ShijiQa[0][k] = R.ShijiQa[0][k], S.ShijiB[0][k] = R.ShijiB[0][k];
    }
    S.ShijiLv[0] = R.ShijiLv[0], S.ShijiNm[0] = R.ShijiNm[0], S.ShijiLvTxt[0] = R.ShijiLvTxt[0];
    S.ShijiOn = R.ShijiOn;
    S.ShijiCancel = R.ShijiCancel;
  }
  // The wall base alone counts as one entry; ApplyBearing raises this to 2 or 3.
  for (int s = 0; s < m.MtmSecCnt; ++s)
    m.Rec(c, s).ShijiCnt = 1;
  // Runs over MtmJbCnt, not MtmSecCnt: without ground sections MtmSecCnt is still 1, but there is
  // no layer data to apply.
  for (int s = 0; s < m.MtmJbCnt; ++s)
    for (int k = 0; k < 2; ++k)
      if (k == 0 || R.ShijiOn[1] == 1)
        ApplyBearing(m.Rec(c, s), k, cb.Shiji[s][k]);
}

} // namespace

void LoadMtmResults(MtmData& m, const std::filesystem::path& folder, UserMessages& msg) {
  const ExchangeRead<ResDat> res = ReadResDat(folder);
  if (!res.Ok()) {
    msg.Show(res.Status == ExchangeStatus::Missing ? kResDatOpenError : kResDatDamaged,
             kErrorCaption, MsgIcon::Error);
    m.MtmLoadOk = 0;
    return;
  }
  // Both files are read before the table is touched, so a failure here changes nothing but
  // MtmLoadOk.
  const ExchangeRead<SkipDat> skip = ReadSkipDat(folder);
  if (!skip.Ok()) {
    msg.Show(SkipDatDamagedText(skip), kErrorCaption, MsgIcon::Error);
    m.MtmLoadOk = 0;
    return;
  }
  const ResDat& d = res.Data;
  m.MtmKntCnt = d.KntCnt;
  m.MtmJbCnt = d.JbCnt;
  // At least one section, so that the loops over sections still reach the wall-base and stability
  // results.
  m.MtmSecCnt = d.JbCnt == 0 ? 1 : d.JbCnt;
  m.MtmKijun = d.Kijun;
  m.MtmSurSw = {d.JskajyuBearingSw, d.JskajyuStabSw};
  m.MtmPf = d.PsfMethod;
  m.MtmTentoD = d.TentoDSw;
  m.MtmTitle = d.Title;
  // Cases that the file does not list keep CaseNo -1, by which the dialog disables their tabs and
  // the CSV leaves them out.
  for (int c = 0; c < m.MtmCaseCnt; ++c)
    for (int s = 0; s < m.MtmSecCnt; ++s)
      m.Rec(c, s) = MtmRec{};
  for (const ResCaseRec& cb : d.Cases)
    LoadCase(m, cb, skip.Data);
  // Must wait until all cases are loaded, as any of them may be the lender.
  LendLayerLevels(m);
  m.MtmLoadOk = -1;
}

void LoadMtmHsk(MtmData& m, const std::filesystem::path& folder, UserMessages& msg) {
  const ExchangeRead<HskDat> hsk = ReadHskDat(folder);
  if (!hsk.Ok()) {
    msg.Show(hsk.Status == ExchangeStatus::Missing ? kHskDatOpenError : kHskDatDamaged,
             kErrorCaption, MsgIcon::Error);
    m.MtmLoadOk = 0;
    return;
  }
  m.MtmRunDate = hsk.Data.RunDate;
  m.MtmRunTime = hsk.Data.RunTime;
  for (const HskDatRow& row : hsk.Data.Rows) {
    const int c = row.PtNo, k = row.TpJ;
    MtmRec& R = m.Rec(c, 0);
    R.HskFa[k] = row.FAllow;
    R.HskSkip[k].clear();
    // The slip-circle result wins over the chart result; 0.0001 or less is not computed. A row
    // whose bearing check the engine cancelled takes no F, whatever was typed for it.
    if (HskRowCancelled(row)) {
      // The required value is cleared as well, so no stale pair is left to compare.
      R.HskFa[k] = R.HskF[k] = 0;
      R.HskOn[k] = 0;
      R.HskSkip[k] = HskRowCancelReason(row);
    } else if (row.FBishop > 0.0001) {
      // FBishop 1.25 is taken whatever FFishing holds; with FBishop 0 and FFishing 1.30 the result
      // is 1.30; with both 0 the column is off.
      R.HskF[k] = row.FBishop;
      R.HskOn[k] = 1;
    } else if (row.FFishing > 0.0001) {
      R.HskF[k] = row.FFishing;
      R.HskOn[k] = 1;
    } else {
      R.HskFa[k] = R.HskF[k] = 0;
      R.HskOn[k] = 0;
    }
    R.HskNm = "偏心傾斜荷重";
    // Copies only column k; the other column comes with its own row.
    for (int s = 1; s < m.MtmSecCnt; ++s) {
      MtmRec& S = m.Rec(c, s);
      S.HskFa[k] = R.HskFa[k], S.HskF[k] = R.HskF[k], S.HskOn[k] = R.HskOn[k];
      S.HskSkip[k] = R.HskSkip[k];
      S.HskNm = R.HskNm;
    }
  }
  m.MtmLoadOk = -1;
}

void LoadMtmSbl(MtmData& m, const std::filesystem::path& folder) {
  // Reset first, so that after a failed read ReadMtmCaptions takes slip row 0 from the captions
  // file.
  m.MtmSblRead = 0;
  const auto sbl = ReadSblDat(folder);
  if (!sbl.Ok())
    return;
  // Remembers which case and column had a line, since a value of 0 in the table could not tell.
  Arr2<bool, kMtmCaseSlots, 2> listed{};
  for (const SblDatLine& l : sbl.Data) {
    listed[l.Case][l.Variant] = true;
    for (int s = 0; s < m.MtmSecCnt; ++s) {
      m.Rec(l.Case, s).SbrF[0][l.Variant] = l.Value;
      m.Rec(l.Case, s).SbrFa[0][l.Variant] = l.Allow;
    }
  }
  // A row of a cancelled bearing check that the slip wrote no line for: it had no loading width
  // to take. With the wall's base width it is computed and listed like any other.
  for (int c = 0; c < m.MtmCaseCnt; ++c)
    for (int k = 0; k < 2; ++k)
      if (!listed[c][k] && !m.Rec(c, 0).HskSkip[k].empty())
        for (int s = 0; s < m.MtmSecCnt; ++s)
          m.Rec(c, s).SbrSkip[0][k] = kSlipNoWidthReason;
  m.MtmLoadOk = -1;
  m.MtmSblRead = 1;
}

void MarkMtmSurColumns(MtmData& m) {
  for (int c = 0; c < m.MtmCaseCnt; ++c)
    for (int s = 0; s < m.MtmSecCnt; ++s) {
      MtmRec& r = m.Rec(c, s);
      // Slip values are not asked: a column that has nothing else is dropped.
      bool any = r.ShijiOn[1] == 1 || r.HskOn[1] == 1 || !r.HskSkip[1].empty();
      for (int i = 0; i < m.MtmKntCnt && !any; ++i)
        any = r.StabOn[i][1] == 1;
      if (!any)
        r.CaseNo[1] = -1;
    }
}

} // namespace qlv
