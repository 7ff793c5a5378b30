/*
 * Builds the converter's five parameter lines in order in one buffer and returns its bytes.
 */
#include "platform/plt_header.h"

#include "platform/cp932.h"
#include "platform/text_file.h"

namespace plat {

std::string dxf_conv_params(std::string_view plt, std::string_view dxf, bool end_last_line) {
  LineWriter w;
  w.raw("0.000000");
  w.raw("0.000000");
  w.raw(sj("ＭＳ ゴシック"));
  w.raw(plt);
  // Only the fifth line's ending varies with the caller.
  if (end_last_line)
    w.raw(dxf);
  else
    w.raw_no_eol(dxf);
  return w.bytes();
}

} // namespace plat
