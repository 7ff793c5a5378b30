#include "main/project/upgrades.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "main/project/marume.h"

namespace qlv {

namespace {

// Levels closer than this are one level.
constexpr double kTol = 0.0001;

const char* const kManyArbitraryTides =
    "旧データでは、引波時の検討において、複数の任意潮位で検討されています。\r\n"
    "今回のバージョンより任意潮位の検討は1潮位となりますので、お手数ですがデータを分けて処理を行"
    "って下さい。";

double Round(const Project& prj, double v, double unit) {
  return RoundValue(v, unit, 0, prj.MarumeRuleSw, prj.MarumeSw);
}

int Layers(int n) {
  return std::clamp(n, 0, kLyrMax);
}

// The legacy receding-wave items (with WaveFormula, which the rebuild keeps) and the per-tide
// wave arrays: the two records the tide upgrade replaces whole.
struct HikiOldItems {
  int HikiOldSw = 0;
  Arr<double, 4> HikiOldVal{};
  Arr<std::string, 4> HikiOldName{};
  double HikiOldCoef = 0;
  Arr<int, 4> HikiOldTideSw{};
  Arr<double, 4> HikiOldTideLv{};
  Arr<std::string, 4> HikiOldTideNm{};

  void StoreInto(Project& prj) const {
    prj.HikiOldSw = HikiOldSw;
    prj.HikiOldVal = HikiOldVal;
    prj.HikiOldName = HikiOldName;
    prj.HikiOldCoef = HikiOldCoef;
    prj.HikiOldTideSw = HikiOldTideSw;
    prj.HikiOldTideLv = HikiOldTideLv;
    prj.HikiOldTideNm = HikiOldTideNm;
  }
};

struct WaveArrays {
  Arr<int, 4> WaveLenSw{}, UpliftOff{}, ZansuiOff{};
  Arr<double, 4> WaveHd{}, WaveT{}, WaveL{}, WaveZa{}, WaveZb{};

  // Row `row` takes element k of the project's arrays.
  void TakeRow(int row, const Project& prj, int k) {
    WaveLenSw[row] = prj.WaveLenSw[k];
    UpliftOff[row] = prj.UpliftOff[k];
    ZansuiOff[row] = prj.ZansuiOff[k];
    WaveHd[row] = prj.WaveHd[k];
    WaveT[row] = prj.WaveT[k];
    WaveL[row] = prj.WaveL[k];
    WaveZa[row] = prj.WaveZa[k];
    WaveZb[row] = prj.WaveZb[k];
  }
  void StoreInto(Project& prj) const {
    prj.WaveLenSw = WaveLenSw;
    prj.UpliftOff = UpliftOff;
    prj.ZansuiOff = ZansuiOff;
    prj.WaveHd = WaveHd;
    prj.WaveT = WaveT;
    prj.WaveL = WaveL;
    prj.WaveZa = WaveZa;
    prj.WaveZb = WaveZb;
  }
};

// Residual water level of the arbitrary tide t by the project's rule, at HikiRwlDigits decimals.
double ArbitraryRwl(const Project& prj, double t) {
  const double lwl = prj.CaseTide[0];
  const double hwl = prj.CaseTide[1];
  double rwl;
  switch (prj.HikiRwlRule) {
  case 0:
    rwl = t + (hwl - t) * 1.0 / 3.0;
    break;
  case 1:
    rwl = t + (hwl - t) * 2.0 / 3.0;
    break;
  case 2:
    rwl = lwl + (t - lwl) * 1.0 / 3.0;
    break;
  case 3:
    rwl = lwl + (t - lwl) * 2.0 / 3.0;
    break;
  default:
    rwl = prj.JknTideOld[2];
    break;
  }
  return Round(prj, rwl, 1.0 / std::pow(10.0, prj.HikiRwlDigits));
}

// The receding-wave tides of the old list become the receding-wave cases of the tide rows.
void RecedingWaveTidesToCases(Project& prj, UserMessages& msg) {
  HikiOldItems items;
  WaveArrays wave;
  bool arbitrary_taken = false;
  for (int k = 0; k < 3; ++k) {
    if (prj.HikiOldTideSw[k] != 1)
      continue;
    const double t = prj.HikiOldTideLv[k];
    int row;
    if (std::fabs(t - prj.CaseTide[0]) < kTol) {
      row = 0;
    } else if (std::fabs(t - prj.CaseTide[1]) < kTol) {
      row = 1;
    } else if (!arbitrary_taken) {
      row = 2;
      arbitrary_taken = true;
      prj.CaseTide[2] = t;
      prj.CaseTideNm[2] = prj.HikiOldTideNm[k];
      prj.CaseRwl[2] = ArbitraryRwl(prj, t);
    } else {
      // The answer does not matter: the tide is left out either way.
      msg.Warning(kManyArbitraryTides, "");
      continue;
    }
    prj.CaseSw[3 * row + 2] = 1;
    wave.TakeRow(row, prj, k);
    items.HikiOldTideSw[row] = 1;
    items.HikiOldTideLv[row] = prj.CaseTide[row];
    items.HikiOldTideNm[row] = prj.CaseTideNm[row];
  }
  items.StoreInto(prj);
  wave.StoreInto(prj);
}

} // namespace

void UpgradeTideCases(Project& prj, UserMessages& msg) {
  prj.CaseSw.fill(0);
  prj.CaseTide.fill(0.0);
  prj.CaseRwl.fill(0.0);
  prj.CaseTideNm.fill("");
  // Old flags: L.W.L. normal, L.W.L. seismic, H.W.L. normal, H.W.L. seismic.
  static constexpr int kPtnCase[4] = {0, 1, 3, 4};
  for (int i = 0; i < 4; ++i)
    if (prj.JknPtnOld[i] == 1)
      prj.CaseSw[kPtnCase[i]] = 1;
  prj.CaseTideNm[0] = "L.W.L.";
  prj.CaseTideNm[1] = "H.W.L.";
  prj.CaseTide[0] = prj.JknTideOld[1];
  prj.CaseTide[1] = prj.JknTideOld[0];
  prj.CaseRwl[0] = prj.JknTideOld[2];
  prj.CaseRwl[1] = prj.JknTideOld[0];

  if (prj.JknHikiOn == 1)
    RecedingWaveTidesToCases(prj, msg);

  // The old five columns (L.W.L. normal, seismic, H.W.L. normal, seismic, receding wave) spread
  // over the nine load cases; the arbitrary tide starts from the L.W.L.
  static constexpr int kOldColumn[kCaseCnt] = {0, 1, 4, 2, 3, 4, 0, 1, 4};
  const auto old = prj.JskajyuQ;
  for (size_t r = 0; r < old.size(); ++r)
    for (int c = 0; c < kCaseCnt; ++c)
      prj.JskajyuQ[r][c] = old[r][kOldColumn[c]];
}

int ClassifyUnitWeights(double sat, double wet, double sub) {
  struct Triple {
    double sat, wet, sub;
  };
  static constexpr Triple kClass[3] = {{24.0, 24.0, 13.9}, {22.6, 22.6, 12.5}, {20.0, 18.0, 10.0}};
  for (int c = 0; c < 3; ++c)
    if (std::fabs(sat - kClass[c].sat) < kTol && std::fabs(wet - kClass[c].wet) < kTol &&
        std::fabs(sub - kClass[c].sub) < kTol)
      return c;
  return 3;
}

namespace {

// The classes of the fill layers in use.
void ClassifyFillLayers(int count, const Arr<double, 9>& sat, const Arr<double, 9>& wet,
                        const Arr<double, 9>& sub, Arr<int, 9>& psf) {
  for (int j = 0; j < Layers(count); ++j)
    psf[j] = ClassifyUnitWeights(sat[j], wet[j], sub[j]);
}

// A breakwater block file holds every kind but 2, 3, 4 and 8 (kind 5 included) in the polygon
// record.
int ImportedRecord(int kind) {
  const bool own_record = kind < 0 || kind == kKindCaisson || kind == kKindCellular ||
                          kind == kKindSho || kind == kKindShb;
  return own_record ? kind : kKindPolygon;
}

// The classes of the block and its fill layers, from the unit weights of the record of that kind.
void DeriveClasses(BlkRec& b, int record) {
  switch (record) {
  case kKindPolygon:
  case kKindRect:
    b.NinPsf = ClassifyUnitWeights(b.NinGamma[2], b.NinGamma[0], b.NinGamma[1]);
    break;
  case kKindCaisson:
  case kKindCellular:
    b.KsnPsf = ClassifyUnitWeights(b.KsnGamma[0], b.KsnGamma[0], b.KsnGamma[1]);
    ClassifyFillLayers(b.KsnLyrCnt, b.KsnLyrGammaSat, b.KsnLyrGammaWet, b.KsnLyrGammaSub,
                       b.KsnLyrPsf);
    break;
  case kKindSho:
    b.ShoPsf = 1;
    break;
  case kKindLbk:
    b.LbkPsf = ClassifyUnitWeights(b.LbkGamma[0], b.LbkGamma[0], b.LbkGamma[1]);
    ClassifyFillLayers(b.LbkLyrCnt, b.LbkLyrGammaSat, b.LbkLyrGammaWet, b.LbkLyrGammaSub,
                       b.LbkLyrPsf);
    break;
  case kKindShb:
    b.ShbPsf = 1;
    break;
  default:
    break;
  }
}

} // namespace

void DeriveBlockWeightClasses(Project& prj) {
  for (BlkRec& b : prj.BlkDat)
    DeriveClasses(b, b.Kind);
}

void DeriveImportedBlockWeightClasses(Project& prj) {
  for (BlkRec& b : prj.BlkDat)
    DeriveClasses(b, ImportedRecord(b.Kind));
}

namespace {

// Version 1120 kept the fill layers bottom up, with a level where the saturated weight goes and
// the wet weight in both weight places.
void ReverseEarlyFillLayers(BlkRec& b) {
  const int n = Layers(b.KsnLyrCnt);
  const BlkRec old = b;
  for (int j = 0; j < n; ++j) {
    const int o = n - 1 - j;
    b.KsnLyrT[j][0] = old.KsnLyrGammaSat[o] - old.KsnLyrT[o][0];
    b.KsnLyrGammaSat[j] = old.KsnLyrGammaWet[o];
    b.KsnLyrGammaWet[j] = old.KsnLyrGammaWet[o];
    b.KsnLyrGammaSub[j] = old.KsnLyrGammaSub[o];
    b.KsnLyrName[j] = old.KsnLyrName[o];
  }
  // The reader copied the raw chamber-0 values to the other chambers; one thickness for all
  // chambers must be the repaired one.
  if (b.KsnLyrPerCell == 0)
    for (int j = 0; j < n; ++j)
      for (int k = 1; k < std::clamp(b.KsnCellCntX, 0, kCellMax); ++k)
        b.KsnLyrT[j][k] = b.KsnLyrT[j][0];
}

void UpgradeVersion1120(Project& prj) {
  prj.JknHikiOn = 2;
  prj.HikiOldSw = 0;
  prj.WaveFormula = 0;
  prj.HikiOldVal[0] = prj.HikiOldVal[1] = 0.0;
  prj.HikiOldName[0] = "H.W.L";
  prj.HikiOldName[1] = "L.W.L";
  prj.HikiOldCoef = 0.5;
  prj.HikiOldTideSw[0] = 1;
  prj.HikiOldTideSw[1] = 2;
  prj.HikiOldTideSw[2] = 2;
  prj.HikiOldTideLv[0] = prj.JknTideOld[0];
  prj.HikiOldTideLv[1] = prj.JknTideOld[1];
  prj.HikiOldTideLv[2] = 0.0;
  prj.HikiOldTideNm[0] = "H.W.L";
  prj.HikiOldTideNm[1] = "L.W.L";
  prj.HikiOldTideNm[2] = "";
  for (int k = 0; k < 3; ++k) {
    prj.WaveLenSw[k] = prj.UpliftOff[k] = prj.ZansuiOff[k] = 0;
    prj.WaveHd[k] = prj.WaveT[k] = prj.WaveL[k] = prj.WaveZa[k] = prj.WaveZb[k] = 0.0;
  }
  prj.KntToe.fill(KntToeRec{}); // both toes unset
  for (JbRec& jb : prj.JbDat)
    jb.GammaC = jb.GammaB;
  for (BlkRec& b : prj.BlkDat) {
    if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
      ReverseEarlyFillLayers(b);
    else if (b.Kind == kKindPolygon || b.Kind == kKindRect)
      b.NinGamma[2] = b.NinGamma[0];
  }
  prj.SfToeQa[1] = prj.SfToeQa[0];
}

// Up to 1130 the files had no drainage, clay factors or saturated weights (gravitational units).
void UpgradeUpTo1130(Project& prj) {
  prj.DosuiSw = 2;
  prj.SfClay = {1.5, 1.5};
  prj.SfScpSand = {2.5, 2.5};
  for (auto& g : prj.HaimenGamma)
    g[2] = 2.0;
  prj.GaiCnt[2] = 0;
  for (int r = 0; r < 3; ++r) {
    GaiRec& g = prj.GaiDat[r][2];
    g.Name.clear();
    g.V = g.H = g.X = g.Y = 0.0;
  }
  for (KntRec& k : prj.KntDat)
    for (auto& g : k.LyrGamma)
      g[2] = 2.0;
}

} // namespace

void UpgradeEarlyVersions(Project& prj) {
  const int v = prj.DatVersion;
  if (v == 1120)
    UpgradeVersion1120(prj);
  if (v <= 1130)
    UpgradeUpTo1130(prj);
  if (v <= 2100)
    prj.JknKh[2] = prj.JknKh[0];
}

namespace {

class SiConversion {
public:
  explicit SiConversion(Project& prj) : prj_(prj) {}

  void Run() {
    Project& p = prj_;
    p.GammaW = 10.1;
    for (double& v : p.SfToeQa)
      Conv(v, 9.81, 1);
    // All nine columns: the load cases were spread from the old columns before this runs, and
    // a column left in the old unit would carry a surcharge ten times too small.
    for (int r = 0; r < 4; ++r)
      for (double& v : p.JskajyuQ[r])
        Conv(v, 9.80665, 0.1);
    for (auto& row : p.HaimenGamma)
      for (double& v : row)
        Conv(v, 9.8, 1);
    for (KntRec& k : p.KntDat)
      for (auto& row : k.LyrGamma)
        for (double& v : row)
          Conv(v, 9.8, 1);
    for (JbRec& jb : p.JbDat) {
      for (auto* g : {&jb.GammaA, &jb.GammaB, &jb.GammaC})
        for (double& v : *g)
          Conv(v, 9.8, 1);
      for (double* v : {&jb.ClayK, &jb.ClayC, &jb.ScpK, &jb.ScpC})
        Conv(*v, 9.80665, 0.001);
      Conv(jb.ScpGamma, 9.8, 1);
    }
    for (int j = 0; j < 3; ++j)
      for (int r = 0; r < 3; ++r) {
        Conv(p.GaiDat[r][j].V, 9.80665, 0.001);
        Conv(p.GaiDat[r][j].H, 9.80665, 0.001);
      }
    Blocks();
  }

  void Blocks() {
    for (BlkRec& b : prj_.BlkDat)
      Block(b, b.Kind);
  }

  void ImportedBlocks() {
    for (BlkRec& b : prj_.BlkDat)
      Block(b, ImportedRecord(b.Kind));
  }

private:
  void Conv(double& v, double factor, double unit) { v = Round(prj_, v * factor, unit); }

  // A unit weight above 2 t/m³ is concrete, converted to 0.1 kN/m³; lighter ones are soils.
  void Group(std::initializer_list<double*> values, double test) {
    const bool heavy = test > 2.0;
    for (double* v : values)
      Conv(*v, heavy ? 9.81 : 9.8, heavy ? 0.1 : 1);
  }
  void Gammas(Arr<double, 7>& g) { Group({&g[0], &g[1], &g[2]}, g[0]); }
  void FillLayers(Arr<double, 9>& wet, Arr<double, 9>& sub, Arr<double, 9>& sat) {
    for (int j = 0; j < kLyrMax; ++j)
      Group({&wet[j], &sub[j], &sat[j]}, wet[j]);
  }

  // The unit weights of the record of that kind.
  void Block(BlkRec& b, int record) {
    switch (record) {
    case kKindPolygon:
    case kKindRect:
      Gammas(b.NinGamma);
      break;
    case kKindCaisson:
    case kKindCellular:
      Gammas(b.KsnGamma);
      FillLayers(b.KsnLyrGammaWet, b.KsnLyrGammaSub, b.KsnLyrGammaSat);
      break;
    case kKindSho:
      Gammas(b.ShoGamma);
      Group({&b.ShoW}, b.ShoW);
      break;
    case kKindLbk:
      Gammas(b.LbkGamma);
      FillLayers(b.LbkLyrGammaWet, b.LbkLyrGammaSub, b.LbkLyrGammaSat);
      break;
    case kKindShb:
      // Left in t/m³ among values in kN/m³, the block would weigh a tenth of itself.
      Group({&b.ShbGamma[0], &b.ShbGamma[1]}, b.ShbGamma[0]);
      Group({&b.ShbW}, b.ShbW);
      break;
    default:
      break;
    }
  }

  Project& prj_;
};

} // namespace

void ConvertToSiUnits(Project& prj) {
  SiConversion(prj).Run();
}

void ConvertImportedBlocksToSiUnits(Project& prj) {
  SiConversion(prj).ImportedBlocks();
}

} // namespace qlv
