// The floating-stability dialog as a plain record: the caisson list, the input boxes, the mat
// option and the result table; Load, stepping, leaving a box and Calculate work on it. The
// widget (ui/frm_fu.h) only shows it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/floating/fu_records.h"
#include "main/floating/fu_settings.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/text_file.h"

namespace qlv {

inline constexpr const char* kFuCaption = "ケーソン浮遊時安定計算";
inline constexpr const char* kFuNoResult = "----";

// Palette colours of the labels.
inline constexpr int kFuBlack = 0;
inline constexpr int kFuBlue = 9;
inline constexpr int kFuRed = 12;

// What a calculation hands back.
enum FuStatus {
  kFuNoState = -1,   // nothing could be evaluated: both rows show "----"
  kFuStable = 0,     // symmetric, the state before only: stable without stabiliser, or sunk bare
  kFuStabilised = 1, // symmetric with stabiliser: both states
  kFuAsymmetric = 2, // the asymmetric result
};

// The two calculations, filled in by the drivers. Each appends its report body to the report
// (which already holds the two header lines) and returns a FuStatus.
class FuDrivers {
public:
  virtual ~FuDrivers() = default;
  virtual int CalcFloatingSym(int slot, plat::LineWriter& report, const FuInputs& in,
                              FuResult& after, FuResult& before) = 0;
  virtual int CalcFloatingAsym(int slot, plat::LineWriter& report, const FuInputs& in,
                               FuResult& result) = 0;
};

// Date and time of the report's second line.
struct FuStamp {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
using FuClock = std::function<FuStamp()>;
// The local date and time now.
FuStamp FuNow();

struct FuLabel {
  std::string Text;
  int Color = kFuBlack;
};
inline constexpr int kFuJudgeCnt = 3; // GM, freeboard, installation margin

struct FuForm {
  std::vector<int> FuCaisson; // slots of the caissons, in slot order
  std::vector<int> FuAsym;    // 1: calculated as asymmetric
  int FuCur = 0;
  std::array<std::string, kFuBoxCnt> Txt_Inp;
  std::array<bool, 2> Opt_Mat{true, false};
  FuLabel Label1, Label2, Label3; // letter, name, position
  bool StepButtonsShown = false;
  // Result table: upper row the state before the stabiliser, lower row the state after.
  std::array<FuLabel, kFuResultCnt> Lbl_KekOrg, Lbl_Kek;
  std::array<FuLabel, kFuJudgeCnt> Lbl_HanOrg, Lbl_Han;
  int FocusBox = -1; // the box the check of the last Calculate stopped at, -1 none
};

// Caisson list, asymmetric marks, empty results, inputs from the settings file or the defaults,
// the first caisson shown.
void LoadFuForm(FuForm& f, const Project& prj);
void MarkFuAsym(FuForm& f, const Project& prj);
void ShowFuCaisson(FuForm& f, const Project& prj);
// step -1 "<", +1 ">", wrapping round the list.
void StepFuCaisson(FuForm& f, const Project& prj, int step);
// The text a box shows when it is left: the number the text begins with, in the box's form (a
// text that begins with no number stays).
std::string FuLeaveText(int box, const std::string& text);
// The inputs as the boxes and the mat option give them.
FuInputs ReadFuInputs(const FuForm& f);
// The report file of the current caisson: <PdtNo(22)>FYJ<FuCur>.PDT in the program folder.
std::string FuReportName(const Project& prj, int cur);
// One row of the result table with its judgements. Where the caisson sinks (FuSinks) GM is neither
// shown nor judged, and the freeboard is OUT whatever the allowance.
void ShowFuResults(const FuResult& r, std::array<FuLabel, kFuResultCnt>& values,
                   std::array<FuLabel, kFuJudgeCnt>& judges, double gmLimit, double freeboardAllow,
                   double marginAllow, double moundDepth);

// Calculate: marks an eccentric load, creates the report, runs the calculation of the current
// caisson, shows the results, sets FuPdtOn and writes the result and settings files. False when
// the inputs are refused or the question about them is answered No, or the report file cannot be
// created (nothing is calculated or written then); a side file that cannot be written is named in
// a message.
bool CalculateFu(FuForm& f, Project& prj, FuDrivers& drivers, UserMessages& msg,
                 const FuClock& clock = FuNow);

} // namespace qlv
