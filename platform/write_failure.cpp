/*
 * Turns system error numbers into Japanese sentences for the user. For writing, the caller passes
 * in the errno it kept and may have the sentence joined to its own message; for reading, the file
 * is opened here as a trial to obtain the error.
 */
#include "platform/write_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/numtext.h"
#include "platform/text_file.h"

namespace plat {

std::string write_failure_reason(int error, const std::filesystem::path& path) {
  switch (error) {
  case 0:
    return {};
  case ENOSPC:
    return "ディスクの空き容量が足りません。";
  case EDQUOT:
    return "ディスクの使用量の上限に達しています。";
  case EFBIG:
    return "ファイルの大きさの上限を超えます。";
  case EROFS:
    return "ドライブが読み取り専用です。";
  case EACCES:
  case EPERM:
    // The system says only "permission denied": the file's own protection or its folder's.
    if (is_write_protected(path))
      return "ファイルが読み取り専用です。";
    // Also the answer when the target does not exist yet, because is_write_protected is true only
    // for an existing regular file.
    return "フォルダに書き込む権限がありません。";
  case ENOENT:
  case ENOTDIR:
    return "フォルダがありません。";
  case EISDIR:
    return "同じ名前のフォルダがあります。";
  case ENAMETOOLONG:
    return "ファイル名が長すぎます。";
  case EMFILE:
  case ENFILE:
    return "開いているファイルが多すぎます。";
  case EBUSY:
  case ETXTBSY:
    return "ファイルが使用中です。";
  case EIO:
    return "ディスクの読み書きでエラーが起きました。";
  default:
    return fmt("システムのエラー %d (%s) です。", error, std::strerror(error));
  }
}

// With line_end "\n", "A" becomes "A\nreason" and "A\n" becomes "A\nreason\n".
std::string with_write_failure_reason(std::string_view message, int error,
                                      const std::filesystem::path& path,
                                      std::string_view line_end) {
  std::string text(message);
  const std::string reason = write_failure_reason(error, path);
  if (reason.empty())
    return text;
  // A message that ends its last line keeps doing so, after the reason.
  if (text.ends_with(line_end))
    return text.append(reason).append(line_end);
  return text.append(line_end).append(reason);
}

std::string read_failure_reason(const std::filesystem::path& path) {
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st {};
    // Opening a folder read-only succeeds, so a folder is told apart by its type and not by an
    // error of open.
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    return folder ? "ファイルではなくフォルダです。" : "";
  }
  // Reached only when open failed, with no call in between that could change errno.
  switch (errno) {
  case EACCES:
  case EPERM:
    return "ファイルを読む権限がありません。";
  case ENOENT:
  case ENOTDIR:
    return "ファイルがありません。";
  case EIO:
    return "ディスクの読み書きでエラーが起きました。";
  default:
    return fmt("システムのエラー %d (%s) です。", errno, std::strerror(errno));
  }
}

} // namespace plat
