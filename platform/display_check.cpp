/*
 * Finds out whether a window could be shown, before the display libraries are asked to open one,
 * and words the reason when it could not. The platform list and the display names come from the
 * environment; an X display is tried by a separate program under a time limit, a Wayland display
 * by one small request over its socket. The first usable display ends the search, and otherwise
 * the collected answers become one Japanese message. Nothing is remembered between calls, so
 * asking for the state and then for the problem runs the checks twice.
 */
#include "platform/display_check.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

// run_timed hands this on unchanged, so the check program sees the same XAUTHORITY as this
// process.
extern char** environ;

namespace plat {

namespace {

// How long a local Wayland socket gets to take the connection.
constexpr int kConnectTimeoutMs = 2000;
// How long a display that took the connection gets to answer: a listener that never replies
// would leave the display libraries waiting for ever.
constexpr int kReplyTimeoutMs = 3000;
// How long the X check program gets for all of it, a server over the network included.
constexpr int kX11CheckTimeoutMs = kConnectTimeoutMs + kReplyTimeoutMs;

// The exit codes of the X check program.
constexpr int kX11Usable = 0;
// x11_display_answer maps these codes to replies, so both programs must agree on them; a code not
// listed here counts as not checked.
constexpr int kX11NoConnection = 1;
constexpr int kX11Refused = 2;

using Clock = std::chrono::steady_clock;

// Sole owner of a descriptor, closed on destruction; -1 means it holds none.
class Fd {
public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  // After the swap the descriptor held before belongs to o and is closed when o is destroyed.
  Fd& operator=(Fd&& o) noexcept {
    std::swap(fd_, o.fd_);
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

private:
  int fd_;
};

// Never negative, because poll takes a negative timeout as waiting without end. A passed deadline
// gives 0, which makes poll look once and return.
int ms_left(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// A non-blocking socket connected to the address within the timeout, or none.
Fd connect_to(const sockaddr* addr, socklen_t len, int family) {
  Fd fd(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!fd)
    return fd;
  bool ok = ::connect(fd.get(), addr, len) == 0;
  if (!ok && errno == EINPROGRESS) {
    pollfd p{fd.get(), POLLOUT, 0};
    int err = 0;
    socklen_t err_len = sizeof err;
    // Becoming writable only means that the attempt has finished; SO_ERROR tells whether it
    // succeeded.
    ok = ::poll(&p, 1, kConnectTimeoutMs) == 1 &&
         ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &err, &err_len) == 0 && err == 0;
  }
  // On failure the empty Fd is returned and the local one closes the socket.
  return ok ? std::move(fd) : Fd();
}

// A local socket by path; abstract names start with '@'.
Fd unix_connect(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // A path as long as sun_path is refused too, since its closing NUL would not fit. The zeroed
  // structure supplies that NUL for shorter ones.
  if (path.empty() || path.size() >= sizeof addr.sun_path)
    return Fd();
  std::memcpy(addr.sun_path, path.data(), path.size());
  if (path[0] == '@')
    addr.sun_path[0] = '\0';
  // A file path counts its closing NUL, but in an abstract name every counted byte is part of the
  // name, so an extra one would address another socket. After the offset, "/tmp/x" counts 7 bytes
  // and "@abc" counts 4.
  const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                          (path[0] == '@' ? 0 : 1));
  return connect_to(reinterpret_cast<const sockaddr*>(&addr), len, AF_UNIX);
}

// Sends everything or returns false. A partial send moves done forward, and as the deadline is a
// fixed point in time, all the waits together share one limit.
bool send_all(int fd, std::string_view bytes, Clock::time_point deadline) {
  for (std::size_t done = 0; done < bytes.size();) {
    // A peer that has closed must not end this process with SIGPIPE.
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, ms_left(deadline)) <= 0)
        return false;
    } else {
      return false;
    }
  }
  return true;
}

// Up to n bytes; fewer when the peer closes (closed is set) or the deadline passes.
std::string recv_upto(int fd, std::size_t n, Clock::time_point deadline, bool& closed) {
  std::string out;
  closed = false;
  while (out.size() < n) {
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, ms_left(deadline));
    if (r < 0 && errno == EINTR)
      continue;
    // Leaving here at the deadline keeps closed false, which is how the caller tells a silent peer
    // from one that hung up.
    if (r <= 0)
      break;
    char buf[512];
    const ssize_t got = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
    // The socket can have nothing to read even after poll reported it, so this waits again.
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
      continue;
    // Zero is the peer's orderly end, a negative result a real error such as a reset; both count
    // as closed.
    if (got <= 0) {
      closed = true;
      break;
    }
    out.append(buf, static_cast<std::size_t>(got));
  }
  return out;
}

// When timed_out is set, exit_code stays -1, so callers must look at timed_out first.
struct TimedRun {
  bool timed_out = false;
  int exit_code = -1; // -1: not started, or ended by a signal
  std::string out;    // standard output
};

// Starts program (no shell) with its standard output read here, and ends it when it is still
// running at the limit.
TimedRun run_timed(const std::filesystem::path& program, const std::vector<std::string>& argv,
                   std::chrono::milliseconds limit) {
  TimedRun run;
  int out[2];
  // Close-on-exec keeps the child from inheriting the pipe's two original ends; the copy that
  // adddup2 makes as its standard output stays open.
  if (::pipe2(out, O_CLOEXEC) != 0)
    return run;
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  pid_t pid = -1;
  bool started = false;
  if (::posix_spawn_file_actions_init(&actions) == 0) {
    // The spawn is reached only when both redirections were recorded, so the program never runs
    // with this process's own input or output.
    started =
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
        ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO) == 0 &&
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
  }
  ::close(out[1]);
  if (!started) {
    ::close(out[0]);
    return run;
  }
  const Clock::time_point deadline = Clock::now() + limit;
  // Reads until the child's end of the pipe closes. This depends on the write end having been
  // closed above: while this process held it, the end of output would never arrive.
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const int r = ::poll(&p, 1, ms_left(deadline));
    if (r < 0 && errno == EINTR)
      continue;
    if (r == 0) {
      run.timed_out = true;
      break;
    }
    char buf[512];
    // A failed poll is treated as the end of output, and the wait below then decides how the run
    // ended.
    const ssize_t got = r < 0 ? 0 : ::read(out[0], buf, sizeof buf);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    run.out.append(buf, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  // Its output closed: it is ending. Still running at the limit: it is ended here.
  int status = 0;
  pid_t done = 0;
  // A child can close its output and go on running, so its end is polled every millisecond up to
  // the same deadline. waitpid is asked before the clock, so a child that has already ended keeps
  // its exit code even when the limit has just passed.
  while (!run.timed_out && (done = ::waitpid(pid, &status, WNOHANG)) == 0) {
    if (ms_left(deadline) == 0)
      run.timed_out = true;
    else
      ::usleep(1000);
  }
  // Zero means the child has not been collected. SIGKILL cannot be ignored, so the blocking wait
  // ends, and it leaves no zombie behind.
  if (done == 0) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (!run.timed_out && done == pid && WIFEXITED(status))
    run.exit_code = WEXITSTATUS(status);
  return run;
}

// An unset variable and an empty one read the same.
std::string env_text(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The server's words as printable ASCII on one line.
std::string plain_reason(std::string_view text) {
  std::string out;
  // Line breaks become blanks, and so does each byte outside ASCII, so a three-byte UTF-8
  // character leaves three. Those at the end are removed below.
  for (char c : text)
    out += (c >= 0x20 && c <= 0x7E) ? c : ' ';
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

// The displays Qt would try, from its platform list ("xcb", "wayland;xcb", "offscreen", ...).
struct Candidates {
  bool off_screen = false;
  bool other = false; // a platform of its own kind only
  bool x11 = false;
  bool wayland = false;
};

// Reads "wayland;xcb" as both kinds and "xcb;offscreen" as X only, because offscreen counts only
// as the first entry. A list with none of the known names, such as "vnc", sets other.
Candidates candidates() {
  const std::string platform = env_text("QT_QPA_PLATFORM");
  Candidates c;
  if (platform.empty()) {
    c.x11 = c.wayland = true;
    return c;
  }
  // Entries are separated by ';', each name may carry options after ':'.
  for (size_t start = 0; start <= platform.size();) {
    size_t end = platform.find(';', start);
    if (end == std::string::npos)
      end = platform.size();
    const std::string entry = platform.substr(start, end - start);
    // Without a ':' find returns npos, and substr then takes the whole entry.
    const std::string name = entry.substr(0, entry.find(':'));
    if (start == 0 && name == "offscreen")
      c.off_screen = true;
    if (name == "xcb")
      c.x11 = true;
    else if (name.rfind("wayland", 0) == 0)
      c.wayland = true;
    start = end + 1;
  }
  c.other = !c.off_screen && !c.x11 && !c.wayland;
  return c;
}

using Tried = std::vector<std::pair<std::string, DisplayAnswer>>;

// Displays with the same reply share one sentence: ":0" and "wayland-0" both without a connection
// are named together. Refusals get a sentence each, since each may carry its own reason.
std::string problem_text(const Tried& tried) {
  auto names = [&](DisplayReply r) {
    std::string n;
    for (const auto& [name, answer] : tried)
      if (answer.reply == r)
        n += "「" + name + "」";
    return n;
  };
  std::string out;
  if (const std::string n = names(DisplayReply::NoConnection); !n.empty())
    out += "ディスプレイ" + n + "に接続できません。";
  for (const auto& [name, answer] : tried)
    if (answer.reply == DisplayReply::Refused)
      out += "ディスプレイ「" + name + "」が接続を拒否しました" +
             (answer.reason.empty() ? "" : "(サーバーの応答: " + answer.reason + ")") +
             "。認証情報 (XAUTHORITY) を確認してください。";
  if (const std::string n = names(DisplayReply::NoReply); !n.empty())
    out += "ディスプレイ" + n + "が応答しません。";
  if (const std::string n = names(DisplayReply::NotChecked); !n.empty())
    out += "ディスプレイ" + n + "を確認できません(確認プログラム " + std::string(kX11CheckProgram) +
           " を実行できません)。";
  if (const std::string n = names(DisplayReply::NoQtPlugin); !n.empty())
    out += "ディスプレイ" + n + "は Wayland ですが、Qt の Wayland プラグインがないため使えません。";
  return out;
}

} // namespace

std::filesystem::path x11_check_program() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the program's name stands alone without a directory. posix_spawn
  // does not search PATH for it.
  return (ec ? std::filesystem::path() : exe.parent_path()) / kX11CheckProgram;
}

DisplayAnswer x11_display_answer(const std::string& display,
                                 const std::filesystem::path& check_program) {
  // The check runs in its own process, so a library call that hangs there can be ended, here after
  // 2000 + 3000 = 5000 ms.
  const TimedRun run = run_timed(check_program, {check_program.string(), display},
                                 std::chrono::milliseconds(kX11CheckTimeoutMs));
  if (run.timed_out)
    return {DisplayReply::NoReply, ""};
  switch (run.exit_code) {
  case kX11Usable:
    return {DisplayReply::Usable, ""};
  case kX11NoConnection:
    return {DisplayReply::NoConnection, ""};
  case kX11Refused:
    return {DisplayReply::Refused, plain_reason(run.out)};
  // Covers the -1 of a program that could not be started or was ended by a signal, as well as
  // codes not known here.
  default:
    return {DisplayReply::NotChecked, ""};
  }
}

DisplayAnswer wayland_display_answer(const std::string& name) {
  std::string path = name.empty() ? "wayland-0" : name;
  if (path[0] != '/') {
    const std::string runtime = env_text("XDG_RUNTIME_DIR");
    if (runtime.empty())
      return {};
    // A relative name lies in the runtime directory: "wayland-1" with "/run/user/1000" gives
    // "/run/user/1000/wayland-1". An absolute name is used as it is.
    path = runtime + "/" + path;
  }
  Fd fd = unix_connect(path);
  if (!fd)
    return {};
  // wl_display.sync (object 1, request 0, 12 bytes) with the new callback id 2: a compositor
  // answers with the callback's "done" event.
  const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
  // One deadline covers both sending the request and waiting for the reply.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kReplyTimeoutMs);
  bool closed = false;
  if (!send_all(fd.get(), std::string_view(reinterpret_cast<const char*>(sync), sizeof sync),
                deadline))
    return {DisplayReply::Refused, ""};
  // Eight bytes are the header of one event. Its arrival is taken as the answer; the contents are
  // not examined.
  if (recv_upto(fd.get(), 8, deadline, closed).size() == 8)
    return {DisplayReply::Usable, ""};
  return {closed ? DisplayReply::Refused : DisplayReply::NoReply, ""};
}

std::vector<std::string> qt_platform_plugin_dirs() {
  std::vector<std::string> dirs;
  // This variable names the directory of the platform plugins itself, so nothing is appended; the
  // entries of QT_PLUGIN_PATH are one level higher and get "/platforms".
  if (std::string d = env_text("QT_QPA_PLATFORM_PLUGIN_PATH"); !d.empty())
    dirs.push_back(d);
  const std::string path = env_text("QT_PLUGIN_PATH");
  for (size_t start = 0; start < path.size();) {
    size_t end = path.find(':', start);
    if (end == std::string::npos)
      end = path.size();
    // Empty entries are skipped, or they would turn into "/platforms" at the root: "/a::/b" gives
    // "/a/platforms" and "/b/platforms".
    if (end > start)
      dirs.push_back(path.substr(start, end - start) + "/platforms");
    start = end + 1;
  }
  // Qt also looks beside the program.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    dirs.push_back((exe.parent_path() / "platforms").string());
#ifdef QLV_QT_PLUGIN_DIR
  dirs.push_back(QLV_QT_PLUGIN_DIR "/platforms");
#endif
  return dirs;
}

bool qt_wayland_plugin_present(const std::vector<std::string>& platform_dirs) {
  for (const std::string& dir : platform_dirs) {
    std::error_code ec;
    // A directory that is missing or unreadable sets ec, which ends the loop before its first
    // step, and the search goes on with the next one. The forms taking ec report failures without
    // throwing.
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
      if (it->path().filename().string().rfind("libqwayland", 0) == 0)
        return true;
  }
  return false;
}

DisplayReport display_report(const std::vector<std::string>& platform_dirs,
                             const std::filesystem::path& x11_check) {
  const Candidates c = candidates();
  if (c.off_screen)
    return {DisplayState::OffScreen, ""};
  if (c.other)
    return {DisplayState::OtherPlatform, ""};
  const std::string x11 = env_text("DISPLAY");
  const std::string wayland = env_text("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty())
    return {DisplayState::NotNamed,
            "表示に使うディスプレイがありません(DISPLAY、WAYLAND_DISPLAY とも未設定)。"};
  // Qt tries the platforms of its list in turn; any one that accepts the program gives a window.
  Tried tried;
  // X is asked before Wayland whatever the order in the list. As one usable display is enough, the
  // order changes only the waiting time and the wording of the message.
  if (c.x11 && !x11.empty()) {
    DisplayAnswer a = x11_display_answer(x11, x11_check);
    if (a.reply == DisplayReply::Usable)
      return {DisplayState::Answers, ""};
    tried.emplace_back(x11, std::move(a));
  }
  if (c.wayland && !wayland.empty()) {
    // Without the plugin Qt cannot use the display however well it answers.
    DisplayAnswer a = qt_wayland_plugin_present(platform_dirs)
                          ? wayland_display_answer(wayland)
                          : DisplayAnswer{DisplayReply::NoQtPlugin, ""};
    if (a.reply == DisplayReply::Usable)
      return {DisplayState::Answers, ""};
    tried.emplace_back(wayland, std::move(a));
  }
  return {DisplayState::NotAnswering, problem_text(tried)};
}

bool display_available() {
  const DisplayState s = display_report().state;
  // A platform of another kind is not tested but taken as available; offscreen is not, as it shows
  // no window.
  return s == DisplayState::Answers || s == DisplayState::OtherPlatform;
}

std::string display_problem() {
  return display_report().problem;
}

bool check_window_display(std::string_view program, std::string_view without_display) {
  const std::string why = display_problem();
  // Offscreen and other platforms carry no problem text, so they pass here, although
  // display_available answers false for offscreen.
  if (why.empty())
    return true;
  // The views need not end in NUL, so their lengths are passed along.
  std::fprintf(stderr, "%.*s: %s\n%.*s\n", static_cast<int>(program.size()), program.data(),
               why.c_str(), static_cast<int>(without_display.size()), without_display.data());
  return false;
}

} // namespace plat
