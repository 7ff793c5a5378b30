/*
 * Measures a text by converting it to CP932, and assigns the field only once that check passes.
 */
#include "main/project/text_fields.h"

#include "platform/cp932.h"

namespace qlv {

bool TextFits(std::string_view utf8, int max_bytes) {
  if (utf8.find_first_of("\r\n") != std::string_view::npos)
    return false;
  // Two kanji count 4 here, not their 6 UTF-8 bytes.
  auto cp932 = plat::utf8_to_cp932(utf8);
  return cp932 && static_cast<int>(cp932->size()) <= max_bytes;
}

bool SetText(std::string& field, std::string_view utf8, int max_bytes) {
  if (!TextFits(utf8, max_bytes))
    return false;
  field.assign(utf8);
  return true;
}

} // namespace qlv
