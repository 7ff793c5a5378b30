/*
 * Wraps reading and writing of the result file with checks and user messages, so that a caller
 * only has to test for nullopt or false.
 */
#include "main/eccload/hsk_window_file.h"
#include "platform/write_failure.h"

#include <cerrno>
#include <string>
#include <utility>

namespace qlv {

std::optional<HskDat> OpenHskDat(const std::filesystem::path& folder, UserMessages& msg) {
  ExchangeRead<HskDat> read = ReadHskDat(folder);
  if (!read.Ok()) {
    msg.Error(read.Status == ExchangeStatus::Missing
                  ? "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]が開けません!\n"
                  : "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]の内容が正しくありません。\n");
    return std::nullopt;
  }
  if (const std::string bad = HskFactorProblem(read.Data); !bad.empty()) {
    msg.Error(bad);
    return std::nullopt;
  }
  // A member of a local is not moved implicitly, so without std::move the rows would be copied.
  return std::move(read.Data);
}

bool SaveHskDat(const std::filesystem::path& folder, const HskDat& d, HskWriter who,
                UserMessages& msg) {
  // Tested before the file is touched, so a bad value leaves the previous file in place.
  if (const std::string bad = HskNonFiniteItem(d); !bad.empty()) {
    msg.Error(bad);
    return false;
  }
  errno = 0;
  if (!WriteHskDat(folder, d, who)) {
    msg.Error(plat::with_write_failure_reason(
                  "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]に書き込めません!", errno,
                  folder / "VNQHSK.DAT", "\n") +
              "\n");
    return false;
  }
  return true;
}

} // namespace qlv
