// What a reader of an engine exchange file hands back: the data, or why there are none.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_lookup.h"
#include "platform/text_file.h"

namespace qlv {

enum class ExchangeStatus {
  Ok,
  Missing, // no such file in the folder, or it cannot be read
  Damaged, // the contents do not follow the layout (truncated, a count beyond capacity, ...)
};

template <class T> struct ExchangeRead {
  ExchangeStatus Status = ExchangeStatus::Missing;
  T Data{};            // what was read; complete only with Ok
  std::string Problem; // Damaged: where and what (for logs and tests)
  bool Ok() const { return Status == ExchangeStatus::Ok; }
};

// Reads the file `name` of the folder (matched without case) and hands its bytes to parse;
// Missing when the file is not there or cannot be read.
template <class T>
ExchangeRead<T> ReadExchangeFile(const std::filesystem::path& folder, std::string_view name,
                                 ExchangeRead<T> (*parse)(std::string_view)) {
  auto bytes = plat::read_file_bytes(plat::find_nocase(folder, name));
  if (!bytes)
    return {};
  return parse(*bytes);
}

} // namespace qlv
