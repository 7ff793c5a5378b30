#include "engine/core/engine_file.h"

#include <cerrno>

#include "engine/core/engine_run.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace eng {

std::string file_failure_text(std::string_view failure, const std::filesystem::path& path) {
  std::string text(failure);
  // A file of the current folder goes by its name; one beside the data by its whole path.
  const std::filesystem::path folder = path.parent_path();
  const std::string name =
      folder.empty() || folder == "." ? path.filename().string() : path.string();
  const std::size_t at = text.find("%s");
  return at == std::string::npos ? text : text.replace(at, 2, name);
}

std::string file_write_failure_text(std::string_view failure, const std::filesystem::path& path,
                                    int error) {
  return plat::with_write_failure_reason(file_failure_text(failure, path), error, path, "\n");
}

void write_engine_file(const std::filesystem::path& path, std::string_view bytes,
                       std::string_view failure) {
  // plat::write_file_bytes removes a file it could not write whole.
  if (!plat::write_file_bytes(path, bytes))
    fatal(file_write_failure_text(failure, path, errno));
}

} // namespace eng
