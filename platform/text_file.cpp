#include "platform/text_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <system_error>

#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/file_set.h"

namespace plat {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
  // open and read alone: a stream would ask the system for the file's size and block first.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return std::nullopt;
  std::string out;
  char buf[65536];
  bool bad = false;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      bad = n < 0;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  const int failure = errno;
  ::close(fd);
  if (bad) {
    errno = failure;
    return std::nullopt;
  }
  return out;
}

namespace {

// Each line of bytes in turn, as split_lines cuts them.
template <class Each> void each_line(std::string_view bytes, Each&& each) {
  size_t start = 0;
  while (start < bytes.size()) {
    size_t nl = bytes.find('\n', start);
    size_t end = nl == std::string_view::npos ? bytes.size() : nl;
    size_t len = end - start;
    if (nl != std::string_view::npos && len > 0 && bytes[end - 1] == '\r')
      --len;
    each(bytes.substr(start, len));
    if (nl == std::string_view::npos)
      break;
    start = nl + 1;
  }
}

} // namespace

std::vector<std::string> split_lines(std::string_view bytes) {
  std::vector<std::string> lines;
  each_line(bytes, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::vector<std::string_view> split_line_views(std::string_view bytes) {
  std::vector<std::string_view> lines;
  each_line(bytes, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& path) {
  auto bytes = read_file_bytes(path);
  if (!bytes)
    return std::nullopt;
  return split_lines(*bytes);
}

namespace {

bool is_regular(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool is_regular_at(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes the whole file; with sync its bytes are on the disk before it is closed, so that a file
// renamed into place afterwards is never empty after a power failure.
bool write_whole_file(const std::filesystem::path& path, std::string_view bytes, bool sync) {
  // The whole file is in memory: one write, without a stream buffer in between.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    return false;
  note_file_made(path);
  int failure = 0; // errno of the first failure, kept for the caller
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      failure = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // A full disk may show only here, when the blocks are given out. Only a regular file is
  // flushed, or removed after a failure (never a device or a pipe): asked where it matters, not
  // of every file written.
  if (sync && failure == 0 && is_regular(fd) && ::fsync(fd) != 0)
    failure = errno;
  if (::close(fd) != 0 && failure == 0)
    failure = errno;
  // The file was created or emptied here: a half file must not pass for a whole one.
  if (failure != 0 && is_regular_at(path)) {
    ::unlink(path.c_str());
    note_file_gone(path);
  }
  errno = failure;
  return failure == 0;
}

} // namespace

bool write_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
  return write_whole_file(path, bytes, false);
}

std::filesystem::path atomic_temp_path(const std::filesystem::path& path) {
  std::filesystem::path tmp = path;
  tmp += ".tmp~";
  return tmp;
}

bool is_write_protected(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  if (::access(path.c_str(), W_OK) != 0)
    return true;
  // access() lets root write whatever the bits say; a file nobody may write is read-only for
  // root as well, as a read-only file is for every user.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// Only our own temporary file is cleaned up, never something else of that name. The failure
// that led here stays in errno.
void drop_temp(const std::filesystem::path& tmp) {
  const int failure = errno;
  std::error_code ec;
  if (std::filesystem::is_regular_file(tmp, ec))
    remove_file(tmp);
  errno = failure;
}

// Writes the temporary file of path, with the permissions of the file it is to replace.
bool write_temp_for(const std::filesystem::path& path, std::string_view bytes, bool sync) {
  // The rename needs only a writable folder, so the file's own protection is checked first.
  if (is_write_protected(path)) {
    errno = EACCES;
    return false;
  }
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const std::filesystem::path tmp = atomic_temp_path(path);
  if (!write_whole_file(tmp, bytes, sync)) {
    drop_temp(tmp);
    return false;
  }
  if (replacing && ::chmod(tmp.c_str(), old.st_mode & 0777) != 0) {
    drop_temp(tmp);
    return false;
  }
  return true;
}

// The signals that ask a program to stop; held while a set of files is renamed.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kStopCount = sizeof kStopSignals / sizeof kStopSignals[0];
volatile std::sig_atomic_t stop_noted[kStopCount];

extern "C" void note_stop_signal(int sig) {
  for (int i = 0; i < kStopCount; ++i)
    if (kStopSignals[i] == sig)
      stop_noted[i] = 1;
}

// Blocks the stop signals in this thread and notes them in every other (blocking alone binds one
// thread, and a signal to the process goes to any thread that does not block it). On leaving, the
// program's own dispositions come back and every signal noted meanwhile is raised again.
class HeldStopSignals {
public:
  HeldStopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kStopSignals)
      sigaddset(&set, sig);
    pthread_sigmask(SIG_BLOCK, &set, &old_mask_);
    struct sigaction note {};
    note.sa_handler = note_stop_signal;
    sigfillset(&note.sa_mask);
    note.sa_flags = SA_RESTART;
    for (int i = 0; i < kStopCount; ++i) {
      stop_noted[i] = 0;
      held_[i] = sigaction(kStopSignals[i], &note, &old_[i]) == 0;
    }
  }
  ~HeldStopSignals() {
    // A signal pending for this thread reaches the noting handler when the mask is restored.
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
    for (int i = 0; i < kStopCount; ++i)
      if (held_[i])
        sigaction(kStopSignals[i], &old_[i], nullptr);
    for (int i = 0; i < kStopCount; ++i)
      if (held_[i] && stop_noted[i])
        std::raise(kStopSignals[i]); // an ignored signal stays ignored
  }
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;

private:
  sigset_t old_mask_;
  struct sigaction old_[kStopCount];
  bool held_[kStopCount];
};

} // namespace

bool stop_signal_noted_in_set() {
  for (int i = 0; i < kStopCount; ++i)
    if (stop_noted[i])
      return true;
  return false;
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes) {
  return write_files_atomic({{path, bytes}}) < 0;
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       std::error_code& error) {
  errno = 0;
  if (write_file_atomic(path, bytes)) {
    error.clear();
    return true;
  }
  error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  return false;
}

namespace {

// The renames of a set reach the disk: a folder's entries are flushed like a file's bytes. A
// file system that cannot flush a folder has nothing to lose by it.
void sync_folders(const std::vector<FileContent>& files) {
  std::vector<std::filesystem::path> done;
  for (const FileContent& f : files) {
    std::filesystem::path folder = f.path.parent_path();
    if (folder.empty())
      folder = ".";
    if (std::find(done.begin(), done.end(), folder) != done.end())
      continue;
    done.push_back(folder);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
}

} // namespace

int write_files_atomic(const std::vector<FileContent>& files, AfterRename after_rename,
                       SetDurability durability) {
  const int n = static_cast<int>(files.size());
  const bool sync = durability == SetDurability::flushed;
  for (int i = 0; i < n; ++i) {
    if (!write_temp_for(files[i].path, files[i].bytes, sync)) {
      for (int j = 0; j < i; ++j)
        drop_temp(atomic_temp_path(files[j].path));
      return i;
    }
  }
  if (after_rename)
    after_rename(-1);
  // One rename replaces one file at once; only between the renames of a set can a stop mix it.
  std::optional<HeldStopSignals> held;
  if (n > 1)
    held.emplace();
  for (int i = 0; i < n; ++i) {
    const std::filesystem::path tmp = atomic_temp_path(files[i].path);
    std::error_code ec;
    std::filesystem::rename(tmp, files[i].path, ec);
    if (ec) {
      errno = ec.value();
      for (int j = i; j < n; ++j)
        drop_temp(atomic_temp_path(files[j].path));
      return i;
    }
    note_file_gone(tmp);
    note_file_made(files[i].path);
    if (after_rename)
      after_rename(i);
  }
  if (sync)
    sync_folders(files);
  return -1;
}

void LineWriter::settle_stage() const {
  buf_.append(stage_, staged_);
  staged_ = 0;
}

void LineWriter::fmt(const char* format, ...) {
  settle();
  va_list ap;
  va_start(ap, format);
  vfmt_to(buf_, format, ap);
  va_end(ap);
  buf_.append("\r\n");
}

void LineWriter::fmt_no_eol(const char* format, ...) {
  settle();
  va_list ap;
  va_start(ap, format);
  vfmt_to(buf_, format, ap);
  va_end(ap);
}

void LineWriter::sjfmt(const char* utf8_format, ...) {
  settle();
  va_list ap;
  va_start(ap, utf8_format);
  vsjfmt_to(buf_, utf8_format, ap);
  va_end(ap);
  buf_.append("\r\n");
}

void LineWriter::rewrite_from(std::size_t offset, std::string_view cp932) {
  settle();
  if (offset > buf_.size())
    return;
  buf_.resize(offset);
  buf_.append(cp932);
}

void LineWriter::utf8(std::string_view line) {
  raw(sj(line));
}

bool LineWriter::utf8_checked(std::string_view line) {
  auto s = utf8_to_cp932(line);
  if (!s)
    return false;
  raw(*s);
  return true;
}

} // namespace plat
