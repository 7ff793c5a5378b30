// What the fuzz targets share: the packed form of an input made of several files, a scratch
// folder for the readers that open files by name, and the engine's stop turned into a return.
//
// Packed form: the files one after another, each ended by a form feed (0x0C). A CP932 file never
// holds that byte (not even as the second byte of a double-byte character), so the parts split
// without ambiguity; a file whose part is absent (fewer form feeds) is missing.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qlv_fuzz {

inline constexpr char kPartEnd = '\f';

// The parts of a packed input in order; text after the last form feed is one more part.
std::vector<std::string_view> SplitParts(std::string_view packed);
// The parts joined in the packed form.
std::string PackParts(const std::vector<std::string>& parts);

// A folder of the process's own under the temporary folder, made on first use.
const std::filesystem::path& ScratchFolder();

// Writes part k as the file names[k] of folder; a name without its part is removed.
void WriteParts(const std::filesystem::path& folder, const std::vector<const char*>& names,
                const std::vector<std::string_view>& parts);

// Runs engine reading steps in the scratch folder, the current folder of the engine's readers.
// Messages go nowhere; a stop of the engine comes back here as its exit code (-1 when the steps
// returned). A stop must end with exit code 1 and "mode.flg" -1: anything else aborts, so the
// fuzzer reports it. So does a number that is not finite reaching the formatter of the files: the
// steps must stop naming the value before any writer meets it.
int RunEngineSteps(const std::function<void()>& steps);

// A reader that succeeded hands on finite numbers only: anything else aborts.
inline void RequireFinite(double v) {
  if (!std::isfinite(v))
    std::abort();
}
template <class Range> void RequireAllFinite(const Range& values) {
  for (const auto& v : values) {
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>)
      RequireFinite(v);
    else
      RequireAllFinite(v);
  }
}

// The bytes of a fuzz input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

} // namespace qlv_fuzz
