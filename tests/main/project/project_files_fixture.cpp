#include "tests/main/project/project_files_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "main/project/block_file.h"
#include "main/project/block_outline.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/record_io.h"
#include "main/project/study_point_file.h"
#include "platform/numtext.h"

namespace qlv_test {

using namespace qlv;

std::vector<std::string> WriteLines(FileWriter write, Project& p) {
  plat::LineWriter out;
  qlv::FileIssue issue;
  EXPECT_TRUE(write(p, out, &issue)) << issue.Text();
  return LinesOf(out);
}

std::array<std::string, 4> WriteAll(Project& p) {
  std::array<plat::LineWriter, 4> out;
  EXPECT_TRUE(qlv::WriteJknFile(p, out[0]));
  EXPECT_TRUE(qlv::WriteBlkFile(p, out[1]));
  EXPECT_TRUE(qlv::WriteKntFile(p, out[2]));
  EXPECT_TRUE(qlv::WriteDapFile(p, out[3]));
  return {out[0].bytes(), out[1].bytes(), out[2].bytes(), out[3].bytes()};
}

namespace {

// The value of turn n: fractions, negatives and long decimals in turn. The thirds are cut to nine
// decimals: the files keep 15 significant digits, and a value of at most 15 digits (n below 10^6)
// reads back to the same double.
double ValueOfTurn(int n) {
  switch (n % 4) {
  case 0:
    return n * 0.25;
  case 1:
    return -n * 1.5;
  case 2:
    return std::round(n * 1e9 / 3.0) / 1e9;
  default:
    return n + 0.001;
  }
}

// Distinct values that are not defaults, drawn in turn by each fill. The values the frozen sets
// hold follow from the order of the draws, so the draws are closed: a field added later takes
// its value from its name (NamedValue), and each fill checks at its end that it drew as many
// values as the frozen sets hold, so that no value moved.
struct Gen {
  int n = 0;
  double Next() { return ValueOfTurn(++n); }
  void Closed(const char* fill, int frozen) const {
    EXPECT_EQ(n, frozen) << fill << " drew " << n << " values in turn where the frozen sets hold "
                         << frozen << ": a draw added or taken away moves the value of every "
                         << "field after it. A field added takes its value from its name "
                         << "(NamedValue, NamedCode in project_files_fixture.h).";
  }
  // Values that keep three decimals (the shape table holds three).
  double Fixed() { return ++n * 0.125; }
  int Int() { return ++n % 7 + 2; }
  template <class A> void Fill(A& a) {
    for (auto& e : a)
      e = Next();
  }
  template <class A> void FillInts(A& a) {
    for (auto& e : a)
      e = Int();
  }
};

// The turn of a field's first element: the turns beyond every fill's draws, 256 to a name.
int TurnOfName(std::string_view field) {
  std::uint32_t h = 2166136261u; // FNV-1a
  for (const char c : field)
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return 100000 + static_cast<int>(h % 3000u) * 256;
}

void FillJb(JbRec& jb, Gen& g, int fai_rows) {
  jb.Type = g.Int() % 6 + 1; // one of the six ground types
  g.Fill(jb.GammaA);
  g.Fill(jb.GammaB);
  g.Fill(jb.GammaC);
  g.Fill(jb.Ds);
  g.Fill(jb.Dn);
  for (double* d :
       {&jb.D3,        &jb.Beta,        &jb.Nr,      &jb.Nq,       &jb.Phi,       &jb.NAvg,
        &jb.ClayK,     &jb.ClayC,       &jb.ClayCLv, &jb.ScpAlpha, &jb.ScpPhi,    &jb.ScpGamma,
        &jb.ScpNr,     &jb.ScpNq,       &jb.ScpK,    &jb.ScpC,     &jb.ScpCLv,    &jb.MoundL1,
        &jb.MoundS1,   &jb.MoundL2,     &jb.MoundS2, &jb.ExcTl1,   &jb.ExcTs1,    &jb.ExcTl2,
        &jb.ExcTs2,    &jb.FaiGammaAll, &jb.FaiNSum, &jb.FaiNAvg,  &jb.FaiPhiSum, &jb.FaiPhiAvg,
        &jb.FaiPhiUse, &jb.RockQa})
    *d = g.Next();
  jb.NrNqSw = 1;
  jb.PhiFormula = 3;
  jb.FpBearingSw = 1;
  jb.NqGammaSw = 1;
  jb.FaiGammaSw = 1;
  jb.FaiCnt = fai_rows;
  for (int u = 0; u < fai_rows; ++u)
    for (auto* a : {&jb.FaiLv, &jb.FaiN, &jb.FaiThk, &jb.FaiGamma, &jb.FaiPvo, &jb.FaiPhi})
      (*a)[u] = g.Next();
}

void FillGai(GaiRec& r, Gen& g, const char* name) {
  r.Name = name;
  for (double* d : {&r.V, &r.H, &r.X, &r.Y, &r.MV, &r.MH})
    *d = g.Next();
  r.MSw = 1;
  g.Fill(r.Psf);
  r.Use.fill(1); // the study points' flags: 0 or 1, 0 in a new project
}

} // namespace

void FillConditions(Project& p) {
  Gen g;
  p.JknFileTitle = "岸壁 No.1";
  p.JknDate = {2024, 5, 17};
  p.JknTime = {13, 45, 9};
  p.GyomuNm = "○○港 岸壁設計";
  p.Kijun = 2;
  p.JknSeismicOn = 2;
  g.Fill(p.JknTideOld);
  p.JknSpare1 = 3;
  p.MikakeKhSw = 2;
  g.Fill(p.JknKh);
  p.HaimenSw = 2;
  p.Kl2SurSw = 0;
  p.GammaW = 10.3;
  g.Fill(p.SfSlide);
  g.Fill(p.SfTurn);
  // The engine refuses required sliding and overturning factors of 0 or less.
  for (double& v : p.SfSlide)
    v = std::fabs(v);
  for (double& v : p.SfTurn)
    v = std::fabs(v);
  g.Fill(p.SfSand);
  g.Fill(p.SfClay);
  g.Fill(p.SfScpSand);
  g.Fill(p.SfScpClay);
  g.Fill(p.SfToeQa);
  g.Fill(p.SfHensin);
  // So are the bearing and eccentric-load factors of the ground kinds in use.
  for (auto* sf : {&p.SfSand, &p.SfClay, &p.SfScpSand, &p.SfScpClay, &p.SfHensin})
    for (double& v : *sf)
      v = std::fabs(v);
  g.Fill(p.JskajyuX1);
  g.Fill(p.JskajyuX2);
  for (auto& row : p.JskajyuQ)
    g.Fill(row);
  p.HaimenBeta = 5.5;
  g.Fill(p.HaimenPhi);
  for (auto& row : p.HaimenDelta)
    g.Fill(row);
  for (auto& row : p.HaimenGamma)
    g.Fill(row);
  g.FillInts(p.HaimenLaySw);

  p.JbCnt = 2;
  FillJb(p.JbDat[0], g, 3);
  FillJb(p.JbDat[1], g, 1);
  FillJb(p.JbDat[3], g, 2); // not in use: its φ table is not written
  p.JbDat[3].FaiCnt = 0;

  p.BlkCnt = 7;
  p.KntCnt = 3;
  for (int r = 0; r <= 10; ++r)
    for (int j = 0; j < 10; ++j)
      if (r < 3 || j < 5)
        FillGai(p.GaiDat[r][j], g, r == 0 ? "クレーン, \"主\"" : "  係船力  ");
  p.GaiCnt = {2, 1, 3, 1, 1, 1, 1, 1, 2};

  p.MoritsuchiCnt = 4;
  g.Fill(p.MoritsuchiX);
  g.Fill(p.MoritsuchiY);
  for (auto& row : p.MoritsuchiSpare)
    g.Fill(row);
  p.MoritsuchiSw = 1;
  p.MoritsuchiAngleSw = 1;
  p.MoritsuchiLayCnt = 2;
  g.Fill(p.MoritsuchiLayTop);
  g.Fill(p.MoritsuchiLayGamma);
  g.Fill(p.MoritsuchiLayGammaW);
  p.MoritsuchiLayTop[3] = p.MoritsuchiLayGamma[3] = p.MoritsuchiLayGammaW[3] = 0; // not written

  p.SpCnt = {3, 2, 1, 4, 5};
  for (auto& row : p.SpX)
    g.Fill(row);
  for (auto& row : p.SpY)
    g.Fill(row);

  p.JknHikiOn = 1;
  p.WaveFormula = 1;
  g.FillInts(p.HikiOldTideSw);
  g.Fill(p.HikiOldTideLv);
  p.HikiOldTideNm = {"H", " L ", "中", "任意"};
  g.Fill(p.HikiOldVal);
  p.HikiOldCoef = 0.35;
  p.HikiOldSw = 1;
  p.HikiOldName = {"a", "b,c", "e", "d"};
  // switches: the engine takes 0 or 1 only, and 0 is a new project's; the fourth row is carried
  g.FillInts(p.WaveLenSw);
  for (int t = 0; t < 3; ++t)
    p.WaveLenSw[t] = 1;
  p.UpliftOff.fill(1);
  p.ZansuiOff.fill(1);
  for (auto* a : {&p.WaveHd, &p.WaveT, &p.WaveL, &p.WaveZa, &p.WaveZb})
    g.Fill(*a);
  for (KntToeRec& t : p.KntToe) {
    g.Fill(t.X);
    g.Fill(t.Y);
  }

  p.DosuiSw = 1;
  p.DosuiGroundSw = 1;
  p.DosuiGroundLv = -3.25;
  p.JknSpare2 = 4;
  p.JknTopLv = 3.5;

  p.DoatsuKeiSw = 0;
  p.RwlSeisCont = 1;
  p.DoatsuNegZero = 1;
  p.SurWRule = 1;
  p.ZansuiLowSw = 1;
  p.ENegRev = 1;
  p.ENegAngleSw = 0;
  p.BackAngleSw = 1;
  p.Jb2ReactionSw = 2;
  p.HikiRwlRule = 3;
  p.HikiRwlDigits = 2;
  p.PuRule = 1;
  p.JknPtnOld = {0, 0, 1, 1};
  p.JskajyuBearingSw = 1;
  p.JskajyuStabSw = 1;
  p.DoatsuInput = 1;
  p.JknTopSw = 1;
  p.TideTrialSw = 1;
  p.TideTrialPitch = 0.05;
  p.KntNameSw = 1;

  p.MarumeRuleSw = 0;
  p.PsfMethod = 1;
  for (auto* row : {&p.PsfMu, &p.PsfPh, &p.PsfPv, &p.PsfStruct, &p.PsfKh, &p.PsfKhB, &p.PsfKhC,
                    &p.PsfUnity, &p.PsfHikiWave, &p.PsfNegUplift})
    g.Fill(*row);
  for (auto& row : p.PsfRwl)
    g.Fill(row);
  for (auto& row : p.PsfGamma)
    g.Fill(row);
  for (auto& row : p.PsfSlip)
    g.Fill(row);
  g.Fill(p.PsfShallowSand);
  g.Fill(p.PsfShallowClay);
  for (double& v : p.PsfStruct) // the structural analysis factor γa, likewise
    v = std::fabs(v);
  for (double& v : p.PsfUnity) // the surcharge's row, which the reader holds above 0
    v = std::fabs(v);
  p.SfAlso = 1;

  p.BaseWidthSw = 1;
  p.BaseWidth = 12.75;
  p.CaseSw = {0, 0, 1, 1, 1, 1, 1, 1, 1};
  g.Fill(p.CaseTide);
  g.Fill(p.CaseRwl);
  p.CaseTideNm = {"干潮", "満潮", " 任意潮位 "};

  p.SnakaSw = 1;
  p.SnakaK = 0.55;
  p.SnakaF = 0.65;
  p.SnakaLayCnt = 1;
  g.Fill(p.SnakaTop);
  g.Fill(p.SnakaBot);
  g.Fill(p.SnakaGamma);
  g.Fill(p.SnakaGammaW);
  for (int k = 1; k < 4; ++k) // beyond the layers in use: not written, zero after reading
    p.SnakaTop[k] = p.SnakaBot[k] = p.SnakaGamma[k] = p.SnakaGammaW[k] = 0;
  p.SnakaQ = 12.5;
  p.JskajyuCaseSw = 1;

  p.HaatsuLowSw = 1;
  p.HaatsuLowLv = -1.75;
  p.AnkaOn = 1;
  p.AnkaAlpha = 30;
  p.AnkaX = 1.25;
  p.AnkaY = -2.5;
  p.AnkaPitch = 1.5;
  p.AnkaSpare = 2;
  g.Fill(p.AnkaT);
  p.AnkaTauA = 1.7;
  p.AnkaTau = 0.15;
  g.Fill(p.AnkaFs);
  p.AnkaRound = 0.25;
  p.AnkaLmin = 4.5;
  g.Fill(p.AnkaTasFs);
  p.KntAnkaSw.fill(1);
  p.BlkDivDir = 1;
  p.DoatsuRed = 0.9;
  p.JknKhDigits = 3;
  p.TentoDSw = 1;
  p.DosuiRwlSw = 1;
  p.DosuiRwlGamma = 20.5;
  // The sections not in use are written too.
  FillJb(p.JbDat[2], g, 0);
  FillJb(p.JbDat[4], g, 0);
  g.Closed("FillConditions", 2178);
}

void FillBlocks(Project& p) {
  Gen g;
  p.BlkFileHead = 7;

  BlkRec& poly = p.BlkDat[0];
  poly.Kind = kKindPolygon;
  poly.NinName = " A1 ";
  poly.NinPsf = 2;
  poly.NinX = 1.5;
  poly.NinY = -2.25;
  poly.NinSpare = 0.5;
  g.Fill(poly.NinGamma);
  poly.NinLabelX = 2;
  poly.NinLabelY = 3;
  poly.NinGX = 4;
  poly.NinGY = 5;
  poly.NinVtxCnt = 5;
  poly.NinSpare2 = 6;
  g.Fill(poly.NinVtxX);
  g.Fill(poly.NinVtxY);
  poly.NinWLen = 2.5;
  poly.NinMLen = 1.25;

  BlkRec& rect = p.BlkDat[1];
  rect.Kind = kKindRect;
  rect.NinName = "";
  rect.NinPsf = 0;
  rect.NinVtxX[0] = 3;
  rect.NinVtxY[0] = 2;
  rect.NinVtxCnt = 4;

  for (int slot : {2, 3}) {
    BlkRec& k = p.BlkDat[slot];
    k.Kind = slot == 2 ? kKindCaisson : kKindCellular;
    k.KsnFooting = slot == 2 ? qlv::Footing::both_trapezoidal : qlv::Footing::none;
    k.KsnPsf = 1;
    k.KsnName = slot == 2 ? "ケーソン" : "セルラー";
    k.KsnX = g.Next();
    k.KsnY = g.Next();
    k.KsnSpare = g.Next();
    g.Fill(k.KsnGamma);
    k.KsnLabelX = g.Next();
    k.KsnLabelY = g.Next();
    k.KsnGX = g.Next();
    k.KsnGY = g.Next();
    k.KsnCellCntX = 3;
    k.KsnCellCntY = 2;
    for (double* d : {&k.KsnH, &k.KsnBottom, &k.KsnFootH, &k.KsnInnerH, &k.KsnB, &k.KsnFootL,
                      &k.KsnSideX, &k.KsnPartX, &k.KsnL, &k.KsnSideY, &k.KsnPartY, &k.KsnMLen,
                      &k.KsnHaunch, &k.KsnHaunchB, &k.KsnFootHaunch, &k.KsnSpare2})
      *d = g.Next();
    for (int j = 0; j < 8; ++j) {
      k.KsnCellX[j] = g.Next();
      k.KsnCellY[j] = g.Next();
      k.KsnLyrGammaSat[j] = g.Next();
      k.KsnLyrGammaWet[j] = g.Next();
      k.KsnLyrGammaSub[j] = g.Next();
      k.KsnLyrPsf[j] = j % 4;
      k.KsnLyrOut[j] = slot == 3 ? j % 2 : 0; // written for cellular blocks only
      k.KsnPitch[j] = slot == 2 ? g.Next() : 0;
    }
    k.KsnLyrCnt = 3;
    k.KsnLyrName = {"中詰砂", "", " 蓋 "};
    for (int j = 0; j < 8; ++j)
      for (int c = 0; c < 8; ++c)
        k.KsnLyrT[j][c] = j < 3 || c == 0 ? g.Next() : 0; // other layers: chamber 0 only
    k.KsnVtxCnt = 12;
    k.KsnDrawCnt = 20;
    for (int v = 0; v < 148; ++v) {
      k.KsnVtxX[v] = g.Next();
      k.KsnVtxY[v] = g.Next();
    }
    k.KsnLyrPerCell = 1;
  }
  BlkRec& ksn = p.BlkDat[2];
  ksn.KsnHachiOn = 1;
  ksn.KsnHachiDrop = 1;
  g.Fill(ksn.KsnHachi);
  ksn.KsnPitchCnt = 3;
  BlkRec& cell = p.BlkDat[3];
  cell.KsnSideOpt = 2;
  for (KsnSlitRec& s : cell.KsnSlit) {
    s.Sw = -1;
    s.Dist = g.Next();
    s.Height = g.Next();
    for (int c = 0; c < 8; ++c)
      s.Width[c] = g.Next();
  }

  BlkRec& sho = p.BlkDat[4];
  sho.Kind = kKindSho;
  sho.ShoName = "消波";
  sho.ShoPsf = 3;
  for (double* d : {&sho.ShoX, &sho.ShoY, &sho.ShoV, &sho.ShoLabelX, &sho.ShoLabelY, &sho.ShoGX,
                    &sho.ShoGY, &sho.ShoW, &sho.ShoB, &sho.ShoH, &sho.ShoL, &sho.ShoSlope})
    *d = g.Next();
  g.Fill(sho.ShoGamma);
  sho.ShoGamma[6] = 0;
  for (int v = 0; v < 4; ++v) {
    sho.ShoVtxX[v] = g.Next();
    sho.ShoVtxY[v] = g.Next();
  }

  BlkRec& lbk = p.BlkDat[5];
  lbk.Kind = kKindLbk;
  lbk.LbkShape = 3;
  lbk.LbkPsf = 1;
  lbk.LbkName = "L型";
  for (double* d : {&lbk.LbkX, &lbk.LbkY, &lbk.LbkSpare, &lbk.LbkLabelX, &lbk.LbkLabelY, &lbk.LbkGX,
                    &lbk.LbkGY})
    *d = g.Next();
  g.Fill(lbk.LbkGamma);
  lbk.LbkGamma[6] = 0;
  lbk.LbkButtCnt = 2;
  lbk.LbkSpare2 = 1;
  for (int e = 0; e < 4; ++e) {
    lbk.LbkDimH[e] = g.Next();
    lbk.LbkDimL[e] = g.Next();
    lbk.LbkDimB[e] = g.Next();
    lbk.LbkDimS[e] = g.Next();
  }
  for (int j = 0; j < 8; ++j) {
    lbk.LbkSpare3[j] = g.Next();
    lbk.LbkButt[j] = g.Next();
    lbk.LbkLyrT[j] = g.Next();
    lbk.LbkLyrGammaSat[j] = g.Next();
    lbk.LbkLyrGammaWet[j] = g.Next();
    lbk.LbkLyrGammaSub[j] = g.Next();
    lbk.LbkLyrPsf[j] = (j + 1) % 4;
    lbk.LbkLyrName[j] = "層" + std::to_string(j);
  }
  lbk.LbkLyrCnt = 8;
  lbk.LbkVtxCnt = 17;
  lbk.LbkLineCnt = 2;
  for (int v = 0; v < 74; ++v) {
    lbk.LbkVtxX[v] = g.Next();
    lbk.LbkVtxY[v] = g.Next();
  }

  for (int k = 0; k < 2; ++k) {
    ShbRec& s = p.ShbDat[k];
    s.Name = k == 0 ? "テトラ2t" : "ブロック, 3t";
    s.Text = k == 0 ? "" : "消波ブロック";
    for (double* d : {&s.B, &s.L, &s.H, &s.Gx, &s.Gy, &s.V})
      *d = g.Fixed();
    s.Appendix = k; // shape 1, which the layered block uses, per layer
    s.PtCnt = 2 + k;
    for (int i = 0; i < s.PtCnt; ++i) {
      s.PtA[i] = g.Fixed();
      s.PtB[i] = -g.Fixed();
      s.PtC[i] = g.Fixed();
      s.PtD[i] = g.Fixed();
    }
    s.OlCnt = 4;
    for (int i = 1; i <= 4; ++i) {
      s.OlX[i] = g.Fixed();
      s.OlY[i] = g.Fixed();
    }
    s.SegCnt = 4;
    for (int i = 1; i <= 4; ++i) {
      s.SegFrom[i] = i;
      s.SegTo[i] = i % 4 + 1;
      s.SegLine[i] = i == 3 ? 1 : 0;
    }
  }
  p.ShbCnt = 2;

  BlkRec& shb = p.BlkDat[7];
  shb.Kind = kKindShb;
  shb.ShbName = "テトラ";
  shb.ShbPsf = 2;
  for (double* d : {&shb.ShbX, &shb.ShbY, &shb.ShbV, &shb.ShbLabelX, &shb.ShbLabelY, &shb.ShbGX,
                    &shb.ShbGY, &shb.ShbW, &shb.ShbB, &shb.ShbH, &shb.ShbL, &shb.ShbSlope})
    *d = g.Next();
  g.Fill(shb.ShbGamma);
  shb.ShbGamma[6] = 0;
  for (int v = 0; v < 4; ++v) {
    shb.ShbVtxX[v] = g.Next();
    shb.ShbVtxY[v] = g.Next();
  }
  shb.ShbIdx = 1;
  shb.ShbMirror = 1;

  g.Closed("FillBlocks", 1426);
  p.BlkNo = {0, 1, 2, 3, 4, 5, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  p.BlkCnt = 7;
  // The outlines their sizes give, as every store makes them and a load takes them: the points
  // past a caisson's drawn ones keep the generated values.
  qlv::RebuildDepartingOutlines(p, nullptr);
}

void FillStudyPoints(Project& p) {
  Gen g;
  p.KntCnt = 3;
  for (int k = 0; k < kKntMax; ++k) {
    KntRec& r = p.KntDat[k];
    r.No = k < 3 ? k : -1;
    r.X = g.Next();
    r.Y = g.Next();
    r.Mu = g.Next();
    r.RelBlkCnt = k % 5;
    for (int b = 0; b < kBlkMax; ++b)
      r.RelBlk[b] = (b + k) % 2;
    r.ApCnt = k + 1;
    g.Fill(r.ApX);
    g.Fill(r.ApY);
    r.Spare = g.Next();
    g.Fill(r.LyrPhi);
    for (auto& row : r.LyrDelta)
      g.Fill(row);
    for (auto& row : r.LyrGamma)
      g.Fill(row);
    for (int j = 0; j < 16; ++j)
      r.LyrLiq[j] = (j + k) % 3 == 0;
    r.Incl = g.Next();
  }
  for (int i = 0; i < kKntMax; ++i) {
    for (int c = 0; c < 9; ++c) {
      p.PpVal[i][c] = g.Next();
      p.PpValMr[i][c] = g.Next();
    }
    PpRec& pp = p.PpDat[i];
    pp.Sw = 2;
    for (double* d : {&pp.TopLv, &pp.BaseW, &pp.TopW, &pp.Gamma, &pp.GammaW, &pp.Phi, &pp.Delta,
                      &pp.Spare1, &pp.Spare2, &pp.Kd})
      *d = g.Next();
    pp.Spare3 = 5;
  }
  p.PpMode = 1;
  p.PpShijiSw = 1;
  p.PpFpConv = 0;
  g.Closed("FillStudyPoints", 2415);
}

void FillEarthPressure(Project& p) {
  Gen g;
  for (int t : {0, 3}) {
    DapRec& d = p.DapDat[t];
    d.Case = t;
    d.PointCnt = t == 0 ? 2 : 1;
    for (int i = 0; i < d.PointCnt; ++i) {
      d.LevelCnt[i] = t == 3 ? 3 : 2 - i;
      for (int j = 0; j < d.LevelCnt[i]; ++j)
        for (int e = 0; e < 2; ++e) {
          d.Lv[i][j][e] = g.Next();
          d.Pa[i][j][e] = g.Next();
        }
      d.V[i] = g.Next();
      d.H[i] = g.Next();
      d.MV[i] = g.Next();
      d.MH[i] = g.Next();
    }
  }
  g.Closed("FillEarthPressure", 36);
}

double NamedValue(std::string_view field, int k) {
  EXPECT_TRUE(k >= 0 && k < 256) << field << " element " << k;
  return ValueOfTurn(TurnOfName(field) + k);
}

int NamedCode(std::string_view field, int lo, int hi, int k) {
  EXPECT_LE(lo, hi) << field;
  return lo + (TurnOfName(field) / 256 + k) % (hi - lo + 1);
}

std::unique_ptr<Project> FilledProject(int DoatsuInput) {
  auto p = NewProject();
  FillConditions(*p);
  FillBlocks(*p);
  FillStudyPoints(*p);
  FillEarthPressure(*p);
  p->KntCnt = 3;
  p->BlkCnt = 7;
  p->DoatsuInput = DoatsuInput;
  return p;
}

namespace {

// A value as a project file holds it: its text read back.
double AsWritten(double v) {
  double back = v;
  plat::scan_double(qlv::NumberText(v), back);
  return back;
}

} // namespace

void AsTheFilesKeepIt(Project& p) {
  const auto fresh = NewProject();
  // Names are written without the blanks at either end.
  auto trim = [](std::string& s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
  };
  for (BlkRec& b : p.BlkDat) {
    for (std::string* s : {&b.NinName, &b.KsnName, &b.ShoName, &b.LbkName, &b.ShbName})
      trim(*s);
    for (std::string& s : b.KsnLyrName)
      trim(s);
    for (std::string& s : b.LbkLyrName)
      trim(s);
    // The unit weights are written up to element 5, the polygon's vertices up to 117.
    b.NinGamma[6] = b.KsnGamma[6] = b.ShoGamma[6] = b.LbkGamma[6] = b.ShbGamma[6] = 0;
    b.NinVtxX[118] = b.NinVtxY[118] = 0;
    // The outlines their sizes give are computed, and written to the 15 digits a value keeps.
    for (auto* a : {&b.KsnVtxX, &b.KsnVtxY})
      for (double& v : *a)
        v = AsWritten(v);
    for (auto* a : {&b.LbkVtxX, &b.LbkVtxY})
      for (double& v : *a)
        v = AsWritten(v);
    for (auto* a : {&b.ShoVtxX, &b.ShoVtxY, &b.ShbVtxX, &b.ShbVtxY})
      for (double& v : *a)
        v = AsWritten(v);
  }
  // The embankment layers and the ground sections' φ tables as far as they are counted; the
  // summary of a φ table only for a section in use.
  for (int k = p.MoritsuchiLayCnt; k < 4; ++k)
    p.MoritsuchiLayTop[k] = p.MoritsuchiLayGamma[k] = p.MoritsuchiLayGammaW[k] = 0;
  for (int s = 0; s < kJbMax; ++s) {
    JbRec& jb = p.JbDat[s];
    const JbRec& none = fresh->JbDat[s];
    const int rows = s < p.JbCnt ? jb.FaiCnt : 0;
    for (auto [a, d] : {std::pair{&jb.FaiLv, &none.FaiLv},
                        {&jb.FaiN, &none.FaiN},
                        {&jb.FaiThk, &none.FaiThk},
                        {&jb.FaiGamma, &none.FaiGamma},
                        {&jb.FaiPvo, &none.FaiPvo},
                        {&jb.FaiPhi, &none.FaiPhi}})
      std::copy(d->begin() + rows, d->end(), a->begin() + rows);
    if (s >= p.JbCnt) {
      jb.FaiGammaAll = none.FaiGammaAll;
      jb.FaiGammaSw = none.FaiGammaSw;
      jb.FaiNSum = none.FaiNSum;
      jb.FaiNAvg = none.FaiNAvg;
      jb.FaiPhiSum = none.FaiPhiSum;
      jb.FaiPhiAvg = none.FaiPhiAvg;
      jb.FaiPhiUse = none.FaiPhiUse;
    }
  }
  // Other forces: names trimmed; the rows in use of the nine cases whole, and of cases 0 to 4
  // the name, V, H, X and Y of rows 0 to 9 (the older fixed table the file still holds).
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 10; ++c) {
      GaiRec& f = p.GaiDat[r][c];
      trim(f.Name);
      if (c < kCaseCnt && r < p.GaiCnt[c])
        continue;
      GaiRec kept = fresh->GaiDat[r][c];
      if (r < kGaiMax && c < 5) {
        kept.Name = f.Name;
        kept.V = f.V;
        kept.H = f.H;
        kept.X = f.X;
        kept.Y = f.Y;
      }
      f = kept;
    }
  // The given earth pressures in the form of the conditions file: strengths or forces, which the
  // read of the tables sets.
  p.DapForm = p.DoatsuInput == 1 ? 0 : 1;
  for (DapRec& d : p.DapDat) {
    const DapRec none;
    if (p.DoatsuInput == 1) {
      d.V = none.V, d.H = none.H, d.MV = none.MV, d.MH = none.MH;
    } else {
      d.LevelCnt = none.LevelCnt, d.Pa = none.Pa, d.Lv = none.Lv;
    }
  }
}

} // namespace qlv_test
