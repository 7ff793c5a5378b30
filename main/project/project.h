// The project of the main program: process state, design conditions, wall blocks, study points,
// ground sections, other external forces, given earth pressures, block shapes and partial
// factors. One Project object lives for the whole run; the application owns it (on the heap, it
// is about half a megabyte) and passes it by reference to every page, dialog and file routine.
//
// Reading guide:
// - Names are the system's own. Integer items are kept in int (the files hold 16-bit values;
//   readers check the range), Double in double, String in UTF-8 std::string.
// - Array bounds are inclusive in the system's vocabulary: "0..8" is std::array of 9 elements.
//   Two- and three-dimensional arrays keep the index order of their description: an item
//   "(k, r)" is X[k][r].
// - Default member initializers are the defaults of a new project and of an empty block slot;
//   ResetProjectData and ResetBlk (project_defaults.h) go back to them.
// - Tide row r: 0 L.W.L., 1 H.W.L., 2 arbitrary tide. Design state s: 0 normal, 1 seismic,
//   2 receding wave. Load case c = 3·r + s.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "layouts/blk_layout.h"
#include "rules/capacities.h"
#include "rules/footing_type.h"

namespace qlv {

using eng::Footing;

template <class T, std::size_t N> using Arr = std::array<T, N>;
template <class T, std::size_t N1, std::size_t N2> using Arr2 = std::array<std::array<T, N2>, N1>;
template <class T, std::size_t N1, std::size_t N2, std::size_t N3>
using Arr3 = std::array<Arr2<T, N2, N3>, N1>;

// An array with every element v.
template <class T, std::size_t N> constexpr std::array<T, N> Filled(const T& v) {
  std::array<T, N> a{};
  for (auto& e : a)
    e = v;
  return a;
}

// A count read from the data, held within 0..the size of the array it counts.
template <class A> int CountIn(int n, const A& arr) {
  return std::clamp(n, 0, static_cast<int>(arr.size()));
}

// Capacities of the project, checked wherever data enter it: those of the calculation-input files
// under the project's names.
inline constexpr int kBlkMax = eng::kBlkMax;        // wall-block slots
inline constexpr int kKntMax = eng::kKntMax;        // study points
inline constexpr int kApMax = eng::kLayMax;         // earth-pressure action points per point
inline constexpr int kJbMax = eng::kJibMax;         // ground sections A..E
inline constexpr int kFaiMax = eng::kFaiMax;        // rows of the table of φ from N values
inline constexpr int kGaiMax = eng::kGaiMax;        // other external forces per load case
inline constexpr int kCaseCnt = 9;                  // load cases
inline constexpr int kTideCnt = 3;                  // tide rows
inline constexpr int kLyrMax = eng::kFillLyrMax;    // fill layers of a caisson, cellular or L block
inline constexpr int kCellMax = eng::kKsnCellMax;   // chambers per direction
inline constexpr int kPitchMax = eng::kKsnPitchMax; // construction pitches of a caisson
inline constexpr int kSpMax = eng::kSunpoPtMax;     // construction points per dimension-line kind
inline constexpr int kMoritsuchiMax = eng::kMoriPtMax;      // embankment shape points
inline constexpr int kMoritsuchiLayMax = eng::kMoriLayUsed; // embankment soil layers
inline constexpr int kSnakaLayMax = eng::kSnakaLayMax;      // load rows of the fill pull-out check
inline constexpr int kPsfCases = eng::kPsfCaseMax;          // factor cases p = 0..12
inline constexpr int kPdtNoCnt = eng::kPdtNoMax;            // report-number table

// Block shapes: the record has room for 21 shapes of 51 point lines and 100 outline points and
// segments (what the catalogue reader accepts) ...
inline constexpr int kShbMax = 21;
inline constexpr int kShbPtMax = 51;
inline constexpr int kShbOlMax = 100;
inline constexpr int kShbSegMax = 100;
// ... but the engine's shape table is smaller, so a shape enters the project only within these.
inline constexpr int kShbUseMax = 20;
inline constexpr int kShbUsePtMax = 50;
inline constexpr int kShbUseOlMax = 99;
inline constexpr int kShbUseSegMax = 99;

// Marks an unset coordinate.
inline constexpr double kUnset = 9999.0;

// Block kinds (BlkRec::Kind).
inline constexpr int kKindEmpty = lay::blk_kind::empty;
inline constexpr int kKindPolygon = lay::blk_kind::polygon;
inline constexpr int kKindRect = lay::blk_kind::rect;
inline constexpr int kKindCaisson = lay::blk_kind::caisson;
inline constexpr int kKindCellular = lay::blk_kind::cellular;
inline constexpr int kKindSho = lay::blk_kind::sho; // vertical wave-absorbing block
inline constexpr int kKindLbk = lay::blk_kind::lbk; // L-shaped block
inline constexpr int kKindShb =
    lay::blk_kind::shb; // layered wave-absorbing block (shape from ShbDat)

// ---------------------------------------------------------------------------------------------
// Wall block

// One slit group of a cellular block.
struct KsnSlitRec {
  int Sw = 0; // -1 when an opening height or width of the group exceeds 0.0001, else 0
  double Dist = 0;
  double Height = 0;
  Arr<double, 9> Width{}; // per chamber; 0..7 written
  bool operator==(const KsnSlitRec&) const = default;
};

// One record for every block kind; only the area of the block's own Kind is meaningful. Weight
// classes (…Psf): 0 "ＷRC", 1 "ＷNC", 2 "Ｗsand", 3 "Ｗ".
struct BlkRec {
  int Kind = kKindEmpty;

  // Caisson and cellular block (kinds 2, 3).
  Footing KsnFooting = Footing::both_horizontal;
  int KsnPsf = 0;
  std::string KsnName;
  double KsnX = 0, KsnY = 0;
  double KsnSpare = 0;
  Arr<double, 7> KsnGamma{24.0, 13.9}; // (0) in air, (1) in water; 0..5 written
  double KsnLabelX = 0, KsnLabelY = 0;
  double KsnGX = 0, KsnGY = 0;
  int KsnCellCntX = 0, KsnCellCntY = 0;
  double KsnH = 0, KsnBottom = 0, KsnFootH = 0, KsnInnerH = 0;
  double KsnB = 0, KsnFootL = 0, KsnSideX = 0, KsnPartX = 0;
  double KsnL = 0, KsnSideY = 0, KsnPartY = 0, KsnMLen = 0;
  double KsnHaunch = 0, KsnHaunchB = 0, KsnFootHaunch = 0, KsnSpare2 = 0;
  Arr<double, 9> KsnCellX{};
  Arr<double, 9> KsnCellY{};
  int KsnLyrCnt = 0;
  Arr<std::string, 9> KsnLyrName{};
  // KsnLyrT[j][k]: thickness of fill layer j in chamber k (the file's element j + 9·k).
  Arr2<double, 9, 9> KsnLyrT{};
  Arr<double, 9> KsnLyrGammaSat{};
  Arr<double, 9> KsnLyrGammaWet{};
  Arr<double, 9> KsnLyrGammaSub{};
  Arr<int, 9> KsnLyrPsf{};
  int KsnVtxCnt = 0;
  Arr<double, 149> KsnVtxX{}; // outline, then chamber lines; 0..147 written
  Arr<double, 149> KsnVtxY{};
  int KsnDrawCnt = 0;
  Arr<int, 9> KsnLyrOut{};
  int KsnLyrPerCell = 0;
  int KsnSideOpt = 0;
  Arr<KsnSlitRec, 5> KsnSlit{};
  int KsnHachiOn = 0;
  int KsnHachiDrop = 0;
  Arr<double, 5> KsnHachi{};
  int KsnPitchCnt = 0;
  Arr<double, 9> KsnPitch{};

  // Polygon and rectangle (kinds 0, 1).
  std::string NinName;
  int NinPsf = -1; // -1 until the dialog has set it
  double NinX = 0, NinY = 0;
  double NinSpare = 0;
  Arr<double, 7> NinGamma{}; // (0) wet, (1) submerged, (2) saturated
  double NinLabelX = 0, NinLabelY = 0;
  double NinGX = 0, NinGY = 0;
  int NinVtxCnt = 0;
  int NinSpare2 = 0;
  Arr<double, 119> NinVtxX{}; // relative to (NinX, NinY); 9999 unset; 0..117 written
  Arr<double, 119> NinVtxY{};
  double NinWLen = 1.0;
  double NinMLen = 1.0;

  // Vertical wave-absorbing block (kind 4).
  std::string ShoName;
  int ShoPsf = 1;
  double ShoX = 0, ShoY = 0;
  double ShoV = 0;
  Arr<double, 7> ShoGamma{};
  double ShoLabelX = 0, ShoLabelY = 0;
  double ShoGX = 0, ShoGY = 0;
  double ShoW = 0;
  double ShoB = 0, ShoH = 0, ShoL = 0;
  Arr<double, 5> ShoVtxX{};
  Arr<double, 5> ShoVtxY{};
  double ShoSlope = 0;

  // L-shaped block (kind 5).
  int LbkShape = 1; // 1..4
  int LbkPsf = 0;
  std::string LbkName;
  double LbkX = 0, LbkY = 0;
  double LbkSpare = 0;
  Arr<double, 7> LbkGamma{24.0, 13.9};
  double LbkLabelX = 0, LbkLabelY = 0;
  double LbkGX = 0, LbkGY = 0;
  int LbkButtCnt = 1;
  int LbkSpare2 = 0;
  Arr<double, 5> LbkDimH{}; // H, Tt, Hf, Ha
  Arr<double, 5> LbkDimL{}; // L, Tz, Lf, La
  Arr<double, 5> LbkDimB{}; // B, Tf
  Arr<double, 5> LbkDimS{}; // Sh, Sa
  Arr<double, 9> LbkSpare3{};
  Arr<double, 9> LbkButt{};
  int LbkLyrCnt = 0;
  Arr<std::string, 9> LbkLyrName{};
  Arr<double, 9> LbkLyrT{};
  Arr<double, 9> LbkLyrGammaSat{};
  Arr<double, 9> LbkLyrGammaWet{};
  Arr<double, 9> LbkLyrGammaSub{};
  Arr<int, 9> LbkLyrPsf{};
  int LbkVtxCnt = 0;
  Arr<double, 75> LbkVtxX{}; // 0..73 written
  Arr<double, 75> LbkVtxY{};
  int LbkLineCnt = 0;

  // Layered wave-absorbing block (kind 8). Other parts of the system call ShbGamma(1)
  // "ShbGammaW"; it is ShbGamma[1] here.
  std::string ShbName;
  int ShbPsf = 1;
  double ShbX = 0, ShbY = 0;
  double ShbV = 0;
  Arr<double, 7> ShbGamma{22.6, 12.5};
  double ShbLabelX = 0, ShbLabelY = 0;
  double ShbGX = 0, ShbGY = 0;
  double ShbW = 0;
  double ShbB = 0, ShbH = 0, ShbL = 0;
  Arr<double, 5> ShbVtxX{};
  Arr<double, 5> ShbVtxY{};
  double ShbSlope = 0;
  int ShbIdx = -1; // entry of ShbDat, -1 none
  int ShbMirror = 0;
  bool operator==(const BlkRec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Study points

struct KntRec {
  int No = -1; // own index while in use
  double X = kUnset, Y = kUnset;
  double Mu = 0.6;
  int RelBlkCnt = 0;
  Arr<int, 20> RelBlk{};
  int ApCnt = 0;
  Arr<double, 16> ApX = Filled<double, 16>(kUnset);
  Arr<double, 16> ApY = Filled<double, 16>(kUnset);
  double Spare = 0; // carried; a project reset leaves it as it is
  Arr<double, 16> LyrPhi = Filled<double, 16>(40.0);
  Arr2<double, 16, 2> LyrDelta = Filled<Arr<double, 2>, 16>({15.0, 15.0});
  Arr2<double, 16, 3> LyrGamma = Filled<Arr<double, 3>, 16>({18.0, 10.0, 20.0});
  Arr<int, 16> LyrLiq{};
  double Incl = 0;
  bool operator==(const KntRec&) const = default;
};

// Element 0 the front toe, 1 the back toe.
struct KntToeRec {
  Arr<double, 2> X{kUnset, kUnset};
  Arr<double, 2> Y{kUnset, kUnset};
  bool operator==(const KntToeRec&) const = default;
};

struct PpRec {
  int Sw = 1; // 1 off, 2 on
  double TopLv = 0;
  double BaseW = 0;
  double TopW = 0;
  double Gamma = 18.0;
  double GammaW = 10.0;
  double Phi = 40.0;
  double Delta = 15.0;
  double Spare1 = 0, Spare2 = 0;
  int Spare3 = 0;
  double Kd = 0;
  bool operator==(const PpRec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Ground sections

struct JbRec {
  int Type = 0; // 0 unset, 1 sand, 2 sand over clay, 3 clay, 4 sand over SCP, 5 SCP, 6 rock
  Arr<double, 2> GammaA{18.0, 10.0};
  Arr<double, 2> GammaB{18.0, 10.0};
  Arr<double, 2> GammaC{18.0, 10.0};
  Arr<double, 2> Ds{};
  Arr<double, 2> Dn{};
  double D3 = 0;
  double Beta = 0.5;
  double Nr = 0, Nq = 0;
  int NrNqSw = 0;
  double Phi = 0;
  double NAvg = 0;
  int PhiFormula = 1;
  double ClayK = 0, ClayC = 0, ClayCLv = 0;
  double ScpAlpha = 0;
  double ScpPhi = 0;
  double ScpGamma = 10.0;
  double ScpNr = 0, ScpNq = 0;
  double ScpK = 0, ScpC = 0, ScpCLv = 0;
  double MoundL1 = 0, MoundS1 = 0;
  double MoundL2 = 0, MoundS2 = 0;
  int FpBearingSw = 0;
  double ExcTl1 = 0, ExcTs1 = 0;
  double ExcTl2 = 0, ExcTs2 = 0;
  int NqGammaSw = 0;
  int FaiCnt = 0;
  Arr<double, kFaiMax> FaiLv{};
  Arr<double, kFaiMax> FaiN{};
  Arr<double, kFaiMax> FaiThk{};
  Arr<double, kFaiMax> FaiGamma = Filled<double, kFaiMax>(10.0);
  Arr<double, kFaiMax> FaiPvo{};
  Arr<double, kFaiMax> FaiPhi{};
  double FaiGammaAll = 10.0;
  int FaiGammaSw = 0;
  double FaiNSum = 0, FaiNAvg = 0, FaiPhiSum = 0, FaiPhiAvg = 0, FaiPhiUse = 0;
  double RockQa = 0;
  bool operator==(const JbRec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Other external forces, given earth pressures

struct GaiRec {
  std::string Name;
  double V = 0;
  double H = 0;
  double X = 0, Y = 0;
  int MSw = 0;
  double MV = 0, MH = 0;
  Arr<double, 5> Psf = Filled<double, 5>(1.0); // (0) characteristic value, always 1.0
  Arr<int, 15> Use{};                          // per study point
  bool operator==(const GaiRec&) const = default;
};

struct DapRec {
  int Case = -1; // -1 an inactive table
  int PointCnt = 0;
  Arr<int, 17> LevelCnt{};
  Arr3<double, 17, 17, 2> Pa{}; // [point][interval][0 upper, 1 lower]
  Arr3<double, 17, 17, 2> Lv{};
  Arr<double, 17> V{};
  Arr<double, 17> H{};
  Arr<double, 17> MV{};
  Arr<double, 17> MH{};
  bool operator==(const DapRec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Block shape (one shape file of the wave-absorbing block catalogue)
//
// The catalogue's own vocabulary names the same fields differently:
//   layer table LyrCnt / LyrH, LyrDV, LyrV / LyrGx  ->  PtCnt / PtA, PtB, PtC / PtD
//   centroid switch GxSw                            ->  Appendix
//   component points PntCnt / PntX, PntY            ->  OlCnt / OlX, OlY
//   segments SegPs, SegPe / dotted mark SegDash     ->  SegFrom, SegTo / SegLine
// So PtCnt counts the lines of the volume-by-layer table, never the outline points.
struct ShbRec {
  std::string Name;
  std::string Text;
  double B = 0, L = 0, H = 0;
  double Gx = 0, Gy = 0;
  double V = 0;
  int Appendix = 0;
  int PtCnt = 0;
  Arr<double, kShbPtMax> PtA{}; // from element 0
  Arr<double, kShbPtMax> PtB{};
  Arr<double, kShbPtMax> PtC{};
  Arr<double, kShbPtMax> PtD{};
  int OlCnt = 0;
  Arr<double, kShbOlMax + 1> OlX{}; // from element 1; element 0 stays 0
  Arr<double, kShbOlMax + 1> OlY{};
  int SegCnt = 0;
  Arr<int, kShbSegMax + 1> SegFrom{}; // from element 1
  Arr<int, kShbSegMax + 1> SegTo{};
  Arr<int, kShbSegMax + 1> SegLine{}; // 0 solid, else dotted
  bool operator==(const ShbRec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// The project

// Process state: set at start-up and by the file commands; never saved, never reset with the
// project.
struct ProcessState {
  std::string WorkDir; // program folder, also the working folder of every calculation
  std::string PrjPath; // current project without extension
  std::string PrjTitle;
  std::string SidePath;
  std::string SideTitle;
  std::string LastDlgPath;
  std::string PrjDlgDir;
  std::string ImportDlgDir;
  std::string AppCaption;
  int DatVersion = 0;
  int LoadedPre2200 = 0;
  Arr<int, kPdtNoCnt> PdtNo = [] {
    Arr<int, kPdtNoCnt> a{};
    for (int k = 0; k < kPdtNoCnt; ++k)
      a[k] = k;
    return a;
  }();
  int MarumeSw = 0;
  // "SETZANSU.DAT" line 2: how a partial factor moves the residual water level, as the engine
  // reads it (design_rwl).
  int ZansuiRwlMethod = 0;
  int KhTrialCancel = 0;
  // Switches of the marker files of the program folder.
  int KsnSlitOn = 0;
  int KsnHachiOn = 0;
  int KntLvRotOn = 0;
  int KhTrialAvail = 0;
  int KsnZrOn = 0;
  // Folder of the block-shape catalogue, with its trailing separator (shb_catalog.h).
  std::string ShbFolder;
  // Slit work area shared by the cellular-block dialog and its slit sub-dialog.
  Arr<KsnSlitRec, 5> KsnSlitBuf{};
  bool operator==(const ProcessState&) const = default;
};

namespace psf_defaults {
// A row of 1.0 with the given exceptions.
struct At {
  int p;
  double v;
};
template <std::size_t N = kPsfCases>
constexpr Arr<double, N> Row(std::initializer_list<At> set = {}) {
  Arr<double, N> a = Filled<double, N>(1.0);
  for (const At& e : set)
    a[e.p] = e.v;
  return a;
}
} // namespace psf_defaults

// The partial-factor group: the partial-factor dialog saves it whole when it opens and puts it
// back whole when it is cancelled. 13-value rows are indexed by the factor case
// p = 1 + 4·s + k (k: 0 sliding, 1 overturning, 2 bias of the mean value, 3 bearing), p = 0 the
// characteristic value.
struct PsfGroup {
  int PsfMethod = 0; // 0 safety-factor method, 1 partial-factor method
  Arr<double, kPsfCases> PsfMu = psf_defaults::Row({{1, 0.6}});
  Arr<double, kPsfCases> PsfPh = psf_defaults::Row({{1, 1.15}, {2, 1.3}, {4, 1.15}});
  Arr<double, kPsfCases> PsfPv = psf_defaults::Row({{1, 1.15}, {2, 1.3}});
  Arr<Arr<double, kPsfCases>, 4> PsfRwl = Filled<Arr<double, kPsfCases>, 4>(
      psf_defaults::Row({{2, 1.05}})); // [tide row][p]; row 3 spare
  Arr<Arr<double, kPsfCases>, 4> PsfGamma{
      psf_defaults::Row({{1, 0.95}, {2, 0.95}, {3, 0.98}}), // reinforced concrete
      psf_defaults::Row({{3, 1.02}}),                       // plain concrete
      psf_defaults::Row({{2, 0.95}, {3, 1.02}}),            // fill sand
      psf_defaults::Row()};                                 // other
  Arr<double, kPsfCases> PsfStruct = psf_defaults::Row({{6, 1.1}, {9, 1.2}, {10, 1.2}});
  Arr<double, kPsfCases> PsfKh = psf_defaults::Row();
  Arr<double, kPsfCases> PsfKhB = psf_defaults::Row(); // equals PsfKh in stored data
  Arr<double, kPsfCases> PsfKhC = psf_defaults::Row(); // equals PsfKh in stored data
  Arr<double, kPsfCases> PsfUnity = psf_defaults::Row();
  Arr<double, kPsfCases> PsfHikiWave = psf_defaults::Row();
  Arr<double, kPsfCases> PsfNegUplift = psf_defaults::Row();
  // [row][state]: rows q, w', tan φ', c', structural analysis factor.
  Arr2<double, 5, 3> PsfSlip{psf_defaults::Row<3>(), psf_defaults::Row<3>(),
                             psf_defaults::Row<3>({{0, 0.7}}), psf_defaults::Row<3>({{0, 0.9}}),
                             psf_defaults::Row<3>({{2, 1.2}})};
  Arr<double, 3> PsfShallowSand = Filled<double, 3>(0.4);
  Arr<double, 3> PsfShallowClay = Filled<double, 3>(0.66);
  int SfAlso = 0; // with partial factors: also write the safety-factor reports
  bool operator==(const PsfGroup&) const = default;
};

// Every design condition held as a single variable or plain array.
struct DesignConditions {
  // Project-bound rows of the process state: reset with the project.
  int FuPdtOn = 0;
  int KhTrialSw = 0;
  double KhTrialFrom = 0.01, KhTrialTo = 0.25, KhTrialStep = 0.01;

  // Conditions file heading.
  std::string JknFileTitle;
  Arr<int, 3> JknDate{};
  Arr<int, 3> JknTime{};
  std::string GyomuNm;

  // Design standard, load cases and tide levels.
  int Kijun = 1;
  Arr<int, kCaseCnt> CaseSw{1, 1};
  Arr<double, kTideCnt> CaseTide{};
  Arr<double, kTideCnt> CaseRwl{};
  Arr<std::string, kTideCnt> CaseTideNm{"L.W.L.", "H.W.L.", ""};
  int JknSeismicOn = 1;
  int JknHikiOn = 2;
  Arr<int, 4> JknPtnOld{1, 1, 0, 0};
  Arr<double, 8> JknTideOld{};
  int JknSpare1 = 2;
  int JknSpare2 = 2;
  int TideTrialSw = 0;
  double TideTrialPitch = 0.1;
  int HikiRwlRule = 0;
  int HikiRwlDigits = 3;

  // Seismic coefficients and water.
  Arr<double, 8> JknKh{0.1, 0, 0.1};
  int MikakeKhSw = 1;
  int JknKhDigits = 2;
  double GammaW = 10.1;
  int DosuiSw = 2;
  int DosuiGroundSw = 0;
  double DosuiGroundLv = 0;
  int DosuiRwlSw = 0;
  double DosuiRwlGamma = 20.0;

  // Backfill of the single-layer mode; element 0 is the value, the rest is carried.
  int HaimenSw = 1;
  double HaimenBeta = 0;
  Arr<double, 16> HaimenPhi = Filled<double, 16>(40.0);
  Arr2<double, 16, 2> HaimenDelta = Filled<Arr<double, 2>, 16>({15.0, 15.0});
  Arr2<double, 16, 3> HaimenGamma = Filled<Arr<double, 3>, 16>({18.0, 10.0, 20.0});
  Arr<int, 16> HaimenLaySw{};

  // Counts.
  int JbCnt = 0;
  int BlkCnt = 0;
  int KntCnt = 0;
  Arr<int, kCaseCnt> GaiCnt{};

  // Earth pressure.
  int DoatsuInput = 0; // 0 computed, 1 entered strengths, 2 entered forces
  double DoatsuRed = 1.0;
  int DoatsuKeiSw = 1;
  int RwlSeisCont = 0;
  int DoatsuNegZero = 0;
  int SurWRule = 2;
  int ZansuiLowSw = 0;

  // Surcharge; JskajyuX2 of 998 or more means to infinity.
  int JskajyuCaseSw = 0;
  Arr<double, 5> JskajyuX1{};
  Arr<double, 5> JskajyuX2{};
  Arr2<double, 5, kCaseCnt> JskajyuQ{}; // [row][case]
  int JskajyuBearingSw = 0;
  int JskajyuStabSw = 0;
  int Kl2SurSw = 1;

  // Ground surface and embankment.
  int MoritsuchiSw = 0;
  int MoritsuchiCnt = 0;
  Arr<double, kMoritsuchiMax> MoritsuchiX{};
  Arr<double, kMoritsuchiMax> MoritsuchiY{};
  Arr2<double, kMoritsuchiMax, 2> MoritsuchiSpare{};
  int MoritsuchiAngleSw = 0;
  int MoritsuchiLayCnt = 0;
  Arr<double, 4> MoritsuchiLayTop{};
  Arr<double, 4> MoritsuchiLayGamma{};
  Arr<double, 4> MoritsuchiLayGammaW{};

  // Wall geometry options.
  int JknTopSw = 0;
  double JknTopLv = 0;
  int BaseWidthSw = 0;
  double BaseWidth = 0;
  int BlkDivDir = 0;
  Arr<int, 5> SpCnt{};
  Arr2<double, kSpMax, 5> SpX{}; // [point][kind]
  Arr2<double, kSpMax, 5> SpY{};
  int KntNameSw = 0;

  // Waves and receding-wave conditions; per-tide arrays, element 3 carried.
  int WaveFormula = 0;
  Arr<int, 4> WaveLenSw{};
  Arr<int, 4> UpliftOff{};
  Arr<int, 4> ZansuiOff{};
  Arr<double, 4> WaveHd{};
  Arr<double, 4> WaveT{};
  Arr<double, 4> WaveL{};
  Arr<double, 4> WaveZa{};
  Arr<double, 4> WaveZb{};
  int HaatsuLowSw = 0;
  double HaatsuLowLv = 0;
  int PuRule = 0;

  // Legacy receding-wave items, carried through the conditions file.
  int HikiOldSw = 0;
  Arr<double, 4> HikiOldVal{};
  Arr<std::string, 4> HikiOldName{"H.W.L", "L.W.L"};
  double HikiOldCoef = 0.1;
  Arr<int, 4> HikiOldTideSw{1, 0, 0};
  Arr<double, 4> HikiOldTideLv{};
  Arr<std::string, 4> HikiOldTideNm{"H.W.L", "L.W.L", ""};

  // Ground reaction and stability options.
  int ENegRev = 0;
  int ENegAngleSw = 1;
  int BackAngleSw = 0;
  int Jb2ReactionSw = 1;
  int TentoDSw = 0;

  // Safety factors of the safety-factor method: (0) normal, (1) seismic.
  Arr<double, 2> SfSlide{1.2, 1.0};
  Arr<double, 2> SfTurn{1.2, 1.1};
  Arr<double, 2> SfSand{2.5, 2.5};
  Arr<double, 2> SfClay{1.5, 1.5};
  Arr<double, 2> SfScpSand{2.5, 2.5};
  Arr<double, 2> SfScpClay{2.5, 2.5};
  Arr<double, 2> SfToeQa{400.0, 400.0};
  Arr<double, 2> SfHensin{1.0, 1.0};

  int MarumeRuleSw = 1; // 1 rule B (half up), 0 rule A (half to even)

  // Pull-out of the cellular fill.
  int SnakaSw = 0;
  double SnakaK = 0.6;
  double SnakaF = 0.7;
  int SnakaLayCnt = 0;
  Arr<double, 4> SnakaTop{};
  Arr<double, 4> SnakaBot{};
  Arr<double, 4> SnakaGamma{};
  Arr<double, 4> SnakaGammaW{};
  double SnakaQ = 0;

  // Anchors.
  int AnkaOn = 0;
  double AnkaAlpha = 45.0;
  double AnkaX = 0, AnkaY = 0;
  double AnkaPitch = 0;
  int AnkaSpare = 0;
  Arr<double, 3> AnkaT{};
  double AnkaTauA = 1.6;
  double AnkaTau = 0.1;
  Arr<double, 3> AnkaFs{2.5, 2.0, 2.5};
  double AnkaRound = 0.5;
  double AnkaLmin = 3.0;
  Arr<double, 3> AnkaTasFs{3.8, 2.5, 3.8};
  Arr<int, kKntMax> KntAnkaSw{};

  // Passive resistance.
  int PpMode = 0;
  int PpShijiSw = 0;
  int PpFpConv = 1;
  bool operator==(const DesignConditions&) const = default;
};

struct Project : ProcessState, DesignConditions, PsfGroup {
  // Wall blocks: fixed slots, never compacted; a slot is empty when its Kind is -1.
  Arr<BlkRec, kBlkMax> BlkDat{};
  Arr<int, kBlkMax> BlkNo{}; // letter index 0..19 (A..T) of each slot
  int BlkFileHead = 0;

  // Study points; records 0..KntCnt-1 in use.
  Arr<KntRec, kKntMax> KntDat{};
  Arr<KntToeRec, kKntMax> KntToe{};
  Arr2<double, kKntMax, 10> PpVal{}; // [point][case]
  Arr2<double, kKntMax, 10> PpValMr{};
  Arr<PpRec, kKntMax> PpDat{};

  // Ground sections; JbEdit is the ground page's working copy (not saved).
  Arr<JbRec, kJbMax> JbDat{};
  Arr<JbRec, kJbMax> JbEdit{};

  // Other external forces: GaiDat[r][j] is row r of load case j.
  Arr2<GaiRec, 11, 10> GaiDat{};

  // Given earth pressures: DapDat[c] is the table of load case c.
  Arr<DapRec, 10> DapDat{};
  int DapForm = 0; // 0 strengths at levels, 1 forces per study point; not saved

  // Block shapes used by kind-8 blocks; entries 0..ShbCnt-1 in use.
  Arr<ShbRec, kShbMax> ShbDat{};
  int ShbCnt = 0;
  ShbRec ShbTmp; // the shape last read from the catalogue; not saved
  bool operator==(const Project&) const = default;
};

} // namespace qlv
