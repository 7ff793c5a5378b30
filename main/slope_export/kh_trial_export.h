// The seismic-trial slope-stability export: one data file whose search ranges cover every trial
// step with a load width, and the step file with the values of those steps.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "main/project/project.h"
#include "main/results/khbsp_dat.h"
#include "main/slope_export/bishop_export.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kKhbspMissing = "震度トライアル結果ファイル[VNQKHBSP.DAT]が開けません";
inline constexpr const char* kKhbspDamaged =
    "震度トライアル結果ファイル[VNQKHBSP.DAT]の内容が正しくありません。";
inline constexpr const char* kKhbspNoStep =
    "震度トライアル結果に荷重幅のあるステップがありません。データを作成しません。";
inline constexpr const char* kKhTrialDone = "震度トライアルデータ作成終了";
// Steps without a circle centre named in the message (kNoSlipCentre), then "…".
inline constexpr size_t kKhTrialSkippedShown = 10;

// A trial step as the messages name it: the seismic case of its tide row, the surcharge
// variant and its kh ("L.W.L. 地震時-上載なし kh=0.150").
std::string KhTrialStepName(const HarbourExportInput& in, const KhbspBlock& b, const KhbspStep& s);

// Writes "<base>.SDW" (Ver1.0) and "<base>.SDD" from "VNQKHBSP.DAT" of the program folder.
// Steps without a circle centre are left out of the data file and named in one message.
// A missing or damaged file, no usable step, a name of 255 bytes or more or a file that cannot
// be written: a message and no file (the length is checked before either file is written).
// True when both files were written.
bool WriteKhTrialSdw(const HarbourExportInput& in, const Project& prj, UserMessages& msg);

// The step file's lines (UTF-8): a heading per block, a line per step with a load width.
std::vector<std::string> KhTrialSddLines(const std::vector<KhbspBlock>& blocks, const Project& prj,
                                         double zb, double X0);

// One call per export button of the harbour-standard window: nothing when the section boxes model
// no section (SdwInputsSound), else the per-case export, then with index 0 and the seismic trial
// run the seismic-trial export and its message. Returns the box a stop named, else -1.
int RunSlopeExport(int index, const HarbourExportInput& in, const Project& prj, UserMessages& msg);

// The port for the window, over the project and its messages.
class SlopeDataExporter : public SlopeDataExport {
public:
  SlopeDataExporter(const Project& prj, UserMessages& msg) : prj_(prj), msg_(msg) {}
  int Export(int index, const HarbourExportInput& input) override {
    return RunSlopeExport(index, input, prj_, msg_);
  }

private:
  const Project& prj_;
  UserMessages& msg_;
};

} // namespace qlv
