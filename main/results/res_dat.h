// The engine's result exchange file "VNQRES.DAT" as the main program reads it: the header, then
// one block per computed load case. The result viewer and the summary of results build their
// tables from this record; nothing is recomputed. Texts are UTF-8.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "main/project/project.h"
#include "main/results/exchange_file.h"
#include "rules/bearing_cancel.h"

namespace qlv {

inline constexpr const char* kResDatName = "VNQRES.DAT";
// Messages of the viewer and the summary about the file.
inline constexpr const char* kResDatOpenError = "計算結果ファイル [VNQRES.DAT] が開けません!";
inline constexpr const char* kResDatDamaged =
    "計算結果ファイル [VNQRES.DAT] の内容が正しくありません。";

// One line of sliding and overturning values: each value with its required or allowed value.
// Under the road and river standard the safety-factor lines carry the allowed eccentricity and
// |e| (overturning by eccentricity) or the distance x and its limit in Tento and TentoAllow.
struct ResStabLine {
  double Slide = 0, SlideAllow = 0;
  double Tento = 0, TentoAllow = 0;
};

// Slot of ResKntRec::Stab: variant (0 without, 1 with the surcharge on the wall) + 2 x method
// block (0 safety-factor method, 1 partial-factor method).
inline constexpr int ResSlot(int variant, int method_block) {
  return variant + 2 * method_block;
}

// Results of one study point in one load case.
struct ResKntRec {
  double X = 0, Y = 0;
  int RowCnt = 1;             // 2 when the variant with the surcharge on the wall exists
  Arr<ResStabLine, 4> Stab{}; // by ResSlot
  // Fill pull-out check per variant (present when the case's SnkOn is 1).
  Arr<int, 2> SnkSw{};
  Arr<double, 2> SnkSf{}, SnkSfAllow{};       // safety-factor method
  Arr<double, 2> SnkRatio{}, SnkRatioAllow{}; // partial-factor method
  // Safety-factor values before the anchor tension, per variant, and the anchor flag.
  Arr<ResStabLine, 2> NoAnka{};
  Arr<int, 2> AnkaSw{};
};

// Base reaction at the wall base, per variant.
struct ResHanryokuRec {
  double Level = 0; // level of the lowest study point
  double P1 = 0, P2 = 0;
  double Allow = 0; // allowable toe pressure of the design conditions
  double B = 0;     // width over which the reaction acts
};

// Why the engine made no bearing check of the variant, by the rule every reader takes on its P1,
// P2 and b (rules/bearing_cancel.h): the reason in the engine's words (its reports, trial tables
// and "VNQSKIP.DAT"), empty where the check was made.
const char* BearingCancelReason(const ResHanryokuRec& h);
inline bool BearingCancelled(const ResHanryokuRec& h) {
  return *BearingCancelReason(h) != '\0';
}

// Bearing capacity of one ground section in one variant.
inline constexpr int kResGroupSand = 0;     // sandy layer, or the rock for ground code 5
inline constexpr int kResGroupClay = 1;     // clay layer
inline constexpr int kResGroupImproved = 2; // ground improved by sand compaction piles
struct ResShijiRec {
  int GroundCode = 0; // ground type - 1: 0 sandy, 1 sandy over clay, 2 clay, 3 sandy over
                      // improved, 4 improved, 5 rock
  // Per group: level of the bearing surface, qa, P1', P2', b' (or L1, qG and 0 in the sandy
  // group when FormSw is not 0). A group that does not apply holds zeros.
  Arr2<double, 3, 5> Group{};
  int FormSw = 0;
};

struct ResCaseRec {
  int CaseNo = 0; // 3 x tide row + state
  double Tide = 0, Rwl = 0;
  std::string TideNm;
  Arr<ResKntRec, kKntMax> Knt{}; // study points 0 .. KntCnt - 1
  int SnkOn = 0;                 // 1 the fill pull-out check was carried out
  int HanryokuRowCnt = 1;        // 2 when the variant with the surcharge on the wall exists
  Arr<ResHanryokuRec, 2> Hanryoku{};
  Arr2<ResShijiRec, kJbMax, 2> Shiji{}; // (section, variant), sections 0 .. JbCnt - 1
};

struct ResDat {
  int KntCnt = 0;
  int JbCnt = 0;
  int Kijun = 0; // 0 port, 1 fishing port, 2 road and river
  int JskajyuBearingSw = 0;
  int JskajyuStabSw = 0;
  int PsfMethod = 0; // 1 partial-factor method, 0 safety-factor method
  int TentoDSw = 0;
  std::string Title;
  std::vector<ResCaseRec> Cases; // in file order

  // The block of load case c, or nullptr when the file has none.
  const ResCaseRec* FindCase(int c) const;
};

// Reads the file's bytes. Damaged when an item is missing or not of its form, when a count
// lies beyond the tables (more than 15 study points, 5 ground sections, a case number outside
// 0 to 8 or twice, a row count other than 1 or 2, a ground code outside 0 to 5).
ExchangeRead<ResDat> ParseResDat(std::string_view cp932_bytes);

// Reads "VNQRES.DAT" of the folder, its name matched without case.
ExchangeRead<ResDat> ReadResDat(const std::filesystem::path& folder);

} // namespace qlv
