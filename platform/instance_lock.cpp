#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_lookup.h"

namespace plat {

namespace {

// True when path names the file open as fd.
bool same_file(int fd, const std::filesystem::path& path) {
  struct stat open_file {};
  struct stat named {};
  return ::fstat(fd, &open_file) == 0 && ::stat(path.c_str(), &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

} // namespace

bool FileInstanceLock::TryLock() {
  if (fd_ >= 0)
    return true;
  // A holder removes the file as it ends; a lock taken on the removed file guards nothing, so
  // the file is opened again. Only a file replaced on every try ends the loop.
  for (int attempt = 0; attempt < 8; ++attempt) {
    int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
      fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
      return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(fd);
      return !held;
    }
    if (same_file(fd, file_)) {
      // Removed again by Release as the run ends (in a signal handler too, where nothing is
      // noted).
      note_file_made(file_);
      fd_ = fd;
      return true;
    }
    ::close(fd);
  }
  return false;
}

void FileInstanceLock::Release() {
  if (fd_ < 0)
    return;
  // Removed while still held, so that no other copy takes a lock on a file about to go.
  if (same_file(fd_, file_))
    ::unlink(file_.c_str());
  ::close(fd_);
  fd_ = -1;
}

} // namespace plat
