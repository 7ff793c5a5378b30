// The calculation commands of the main window: the ordinary run and the seismic-coefficient
// trial, with the two small files that tell the engine what the calculation-input files do not
// hold ("DT_PATH", "KH_TRIAL.CAL") and the conversions of the trial dialog's boxes.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "main/project/project.h"
#include "main/shell/main_window_view.h"
#include "platform/messages.h"

namespace qlv {

class MainShell;

inline constexpr const char* kDtPathFile = "DT_PATH";
inline constexpr const char* kKhTrialCalFile = "KH_TRIAL.CAL";

inline constexpr const char* kDtPathLineBreakText =
    "データファイルのパスに改行を含めることはできません。";
inline constexpr const char* kDtPathNoNameText = "データファイル名がありません。";

// "DT_PATH" in work_dir: the data path (as the file system spells it) and CR LF. The old file
// goes first, so a failed write never leaves another data set's path for the engine. False,
// after a message naming the file, when it could not be written; false after its own message,
// with nothing written, when the path holds CR or LF or its file name is empty.
bool WriteDtPath(const std::filesystem::path& work_dir, const std::string& data_path,
                 UserMessages& msg);

// "KH_TRIAL.CAL" in work_dir: 1, from, to and step, one record line each. False, after a message
// naming the file, when it could not be written.
bool WriteKhTrialCal(const std::filesystem::path& work_dir, double from, double to, double step,
                     UserMessages& msg);

// What a calculation command leaves for the engine once the save prompt has passed: the input
// check, "DT_PATH" and the four calculation-input files of the data in memory (with the
// automatic crest level), and the last run's results removed from work_dir. False, after the
// check's or the writer's message, when the engine may not start.
bool WriteRunInputs(Project& prj, const std::filesystem::path& work_dir, UserMessages& msg);

// mnuCalCal Click: save prompt, check, input files, old results removed, the engine; its exit
// code 0 opens the results.
void MnuCalCal(MainShell& sh, MainWindowView& view);
// mnuCalCalKh Click: as the ordinary run up to the old results, then the range dialog and the
// engine; no result window follows.
void MnuCalCalKh(MainShell& sh, MainWindowView& view);

// Trial dialog FrmTrialKh: a value as its box shows it, and a box's text rewritten as it is
// left (the leading number, 0 when none).
std::string KhBoxText(double v);
std::string KhBoxLeft(std::string_view text);
// "実    行": false, after the message, while the engine could not run the trial of these
// values or the file could not be written (the dialog stays open); else sets the range,
// KhTrialSw 1 and KhTrialCancel 0 and writes "KH_TRIAL.CAL".
bool KhTrialExecute(Project& prj, const std::filesystem::path& work_dir,
                    const std::array<std::string, 3>& texts, UserMessages& msg);

} // namespace qlv
