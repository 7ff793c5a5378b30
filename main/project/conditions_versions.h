// Conditions files of older data versions lack some groups of lines. The reader of the
// conditions file names each group it does not read here, in file order, so that what an older
// file lacks can be set at that point.
#pragma once

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// The groups of the conditions file that an older data version may lack, in file order, each
// named after its first field. The data version that first has the group is given.
enum class JknGroup {
  HikiOld,         // 2000 (1130 in the legacy layout): receding-wave items, toes, GammaC
  DosuiSw,         // 2000: DosuiSw .. the other forces of case 2
  DosuiGround,     // 2133
  Surcharge2200,   // 2200: the surcharge short form of cases 2..4 .. TideTrialSw
  KntNameSw,       // 2203
  Gai2204,         // 2204: counts and rows of cases 0..4
  MoritsuchiAngle, // 2204
  Mound,           // 2300
  Excavation,      // 2301
  PsfShort,        // 3002: MarumeRuleSw, PsfMethod and the short partial-factor rows
  PsfHikiShort,    // 3003
  BaseWidth,       // 3004
  Cases,           // 3005: CaseSw .. the full surcharge rows 0..2
  PsfSlipShort,    // 3006
  Snaka,           // 3008
  JskajyuCaseSw,   // 3009
  FaiTables,       // 3011
  PsfFull,         // 3013
  Gai3016,         // 3016
  HaatsuLow,       // 3017
  SfScpClay,       // 3018
  PsfShallow,      // 3019
  SfAlso,          // 3021
  GaiUse,          // 3022
  SnakaSw,         // 3023
  Anka,            // 3024
  Surcharge34,     // 3026
  BlkDivDir,       // 3028
  AnkaTau,         // 3030
  JbD3,            // 3031
  DoatsuRed,       // 3034
  Gai3035,         // 3035
  KntAnkaSw,       // 3036
  AnkaTasFs,       // 3038
  GaiMoment,       // 3039
  JknKhDigits,     // 3040
  TentoDSw,        // 3041
  RockQa,          // 3043
  HaimenLaySw,     // 3044
};

// Called by the conditions reader, in file order, for every group it does not read (the file's
// version is older than the group, or the file has ended before a group that may be missing).
// DatVersion is the file's data version as far as it is known at that point.
void JknGroupNotRead(Project& prj, JknGroup group, int DatVersion, UserMessages& msg);

} // namespace qlv
