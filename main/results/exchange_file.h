// What a reader of an engine exchange file hands back: the data, or why there are none.
#pragma once

#include <string>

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

} // namespace qlv
