// Text files of the system: CP932 contents with CR LF line ends, read and written in binary.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/built_format.h"
#include "platform/numtext.h"

namespace plat {

// Whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

// Splits bytes into lines at LF (a CR before the LF is dropped); a last line without a line
// end counts; lines are never split by length.
std::vector<std::string> split_lines(std::string_view bytes);

// The same lines as views into bytes, which must outlive them.
std::vector<std::string_view> split_line_views(std::string_view bytes);

// Lines of a file as raw CP932 bytes.
std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& path);

// Writes a file in one go; true when every byte reached the file. A file that was opened but not
// written whole (a full disk, a file-size limit) is removed, so it is whole or absent.
bool write_file_bytes(const std::filesystem::path& path, std::string_view bytes);

// True when path is an existing file the user may not write: refused by the system, or with no
// write permission for anyone (which also holds root back).
bool is_write_protected(const std::filesystem::path& path);

// Writes to a temporary file beside the target and renames it over the target, so a failed
// write never leaves a half-written file. A write-protected target is a failure and stays as it
// is; a replaced file keeps its permissions.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);
// The same, with the system's reason for a failure in error (EACCES for a write-protected file).
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       std::error_code& error);

// The temporary file that write_file_atomic writes before the rename.
std::filesystem::path atomic_temp_path(const std::filesystem::path& path);

// Collects CP932 lines with CR LF ends in memory and writes them on close().
// A value that was not finite, formatted while the writer lived (NonFiniteWatch), makes close()
// refuse: the file would hold no valid number there.
class LineWriter {
public:
  // One line of CP932 bytes. (Inline, as the next: a figure's records make tens of thousands.)
  void raw(std::string_view cp932_line) {
    settle();
    buf_.append(cp932_line);
    // Two characters put in place cost less than a second append.
    buf_.push_back('\r');
    buf_.push_back('\n');
  }
  void utf8(std::string_view line);         // one line given as UTF-8 (must have a CP932 form)
  bool utf8_checked(std::string_view line); // false (nothing added) without CP932 form
  void raw_no_eol(std::string_view cp932) {
    settle();
    buf_.append(cp932);
  }
  // The first n of the M bytes of a short record put together on the stack (a figure's line or
  // text record): copied whole, a copy of a size known when the program is built, into a stage
  // that joins the file's bytes in one piece before anything else is written or read.
  template <std::size_t M> void record(const char (&bytes)[M], std::size_t n) {
    static_assert(M <= kStage, "a record longer than the stage");
    if (staged_ + M > kStage)
      settle_stage();
    std::memcpy(stage_ + staged_, bytes, M);
    staged_ += n;
  }
  // The count of bytes written so far.
  std::size_t size() const { return buf_.size() + staged_; }
  // One line as fmt formats it, written straight into the file's buffer; sjfmt of a UTF-8
  // format made CP932 once (see sjfmt_to). The _no_eol forms begin a line that goes on.
  void fmt(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void fmt_no_eol(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void sjfmt(const char* utf8_format, ...) __attribute__((format(printf, 2, 3)));
  // The same with a format known when the program is built (see plat::fmt_to<F>):
  // w.fmt<"%8.3f,%6d">(x, n).
  template <Format F, class... A> void fmt(const A&... a) {
    settle();
    built::put<F, false, true>(buf_, a...);
  }
  template <Format F, class... A> void fmt_no_eol(const A&... a) {
    settle();
    built::put<F, false, false>(buf_, a...);
  }
  template <Format F, class... A> void sjfmt(const A&... a) {
    settle();
    built::put<F, true, true>(buf_, a...);
  }
  const std::string& bytes() const {
    settle();
    return buf_;
  }
  // Replaces what was written from byte offset on (a figure's records settled after the writer
  // placed them); an offset past the end changes nothing.
  void rewrite_from(std::size_t offset, std::string_view cp932);
  // A refusal for a value that is no number leaves errno 0: no system reason goes with it.
  bool close(const std::filesystem::path& path) const {
    return refused() ? false : write_file_bytes(path, bytes());
  }
  bool close_atomic(const std::filesystem::path& path) const {
    return refused() ? false : write_file_atomic(path, bytes());
  }
  // The non-finite value met since the writer began, if any (see NonFiniteWatch).
  const NonFiniteWatch& nonfinite() const { return watch_; }

private:
  bool refused() const {
    if (!watch_.met())
      return false;
    errno = 0;
    return true;
  }

  void settle() const {
    if (staged_ != 0)
      settle_stage();
  }
  void settle_stage() const;

  static constexpr std::size_t kStage = 2048;
  // The stage joins buf_ on reading too: both are the bytes written, not the writer's state.
  mutable std::string buf_;
  mutable std::size_t staged_ = 0;
  mutable char stage_[kStage] = {};
  NonFiniteWatch watch_;
};

} // namespace plat
