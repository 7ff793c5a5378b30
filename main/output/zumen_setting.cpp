/*
 * Keeps the title side as a number at the start of a one-line CP932 text file. Reading falls back
 * to 0 without a message, while a failed write shows one and returns false.
 */
#include "main/output/zumen_setting.h"

#include <cmath>
#include <system_error>

#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace qlv {

int ReadZumenSetting(const std::filesystem::path& work_dir) {
  const auto lines = plat::read_lines(plat::find_nocase(work_dir, kZumenFile));
  if (!lines || lines->empty())
    return 0;
  // An empty first line gives an empty text here, not an exception, because substr starts at 0.
  const std::string head = (*lines)[0].substr(0, 4);
  // A half goes to the even neighbour, as the number was always read.
  return std::nearbyint(plat::leading_number(head)) == 1 ? 1 : 0;
}

bool WriteZumenSetting(const std::filesystem::path& work_dir, int title_side, UserMessages& msg) {
  // The number comes first with blanks after it, because the reader looks at four characters only;
  // the legend behind them is not parsed.
  const std::string line = std::to_string(title_side) + "       0：タイトル左   1：タイトル右";
  const std::filesystem::path path = plat::find_nocase(work_dir, kZumenFile);
  std::error_code error;
  if (!plat::write_file_atomic(path, plat::sj(line) + "\r\n", error)) {
    msg.Show(plat::with_write_failure_reason("図形式帳票設定ﾌｧｲﾙ［ZUMEN.DAT］を開けません。",
                                             error.value(), path, "\r\n"),
             kAppTitle, MsgIcon::None);
    return false;
  }
  return true;
}

} // namespace qlv
