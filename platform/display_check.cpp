#include "platform/display_check.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/text_file.h"

namespace plat {

namespace {

// How long a display over the network gets to take the connection.
constexpr int kConnectTimeoutMs = 2000;
// How long a display that took the connection gets to answer the set-up: a listener that never
// replies would leave the display libraries waiting for ever.
constexpr int kReplyTimeoutMs = 3000;

// Address families of an X authority file.
constexpr std::uint16_t kFamilyInternet = 0;
constexpr std::uint16_t kFamilyInternet6 = 6;
constexpr std::uint16_t kFamilyLocal = 256;
constexpr std::uint16_t kFamilyWild = 65535;
constexpr const char* kMitCookie = "MIT-MAGIC-COOKIE-1";
constexpr const char* kXdmAuth = "XDM-AUTHORIZATION-1";
// An authority file is a few entries; anything larger is no authority file.
constexpr std::uintmax_t kAuthorityMaxBytes = 1 << 20;

using Clock = std::chrono::steady_clock;

class Fd {
public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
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
    ok = ::poll(&p, 1, kConnectTimeoutMs) == 1 &&
         ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &err, &err_len) == 0 && err == 0;
  }
  return ok ? std::move(fd) : Fd();
}

// A local socket by path; abstract names start with '@'.
Fd unix_connect(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path)
    return Fd();
  std::memcpy(addr.sun_path, path.data(), path.size());
  if (path[0] == '@')
    addr.sun_path[0] = '\0';
  const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                          (path[0] == '@' ? 0 : 1));
  return connect_to(reinterpret_cast<const sockaddr*>(&addr), len, AF_UNIX);
}

Fd tcp_connect(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0)
    return Fd();
  Fd fd;
  for (addrinfo* a = list; a != nullptr && !fd; a = a->ai_next)
    fd = connect_to(a->ai_addr, a->ai_addrlen, a->ai_family);
  ::freeaddrinfo(list);
  return fd;
}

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
    if (r <= 0)
      break;
    char buf[512];
    const ssize_t got = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
      continue;
    if (got <= 0) {
      closed = true;
      break;
    }
    out.append(buf, static_cast<std::size_t>(got));
  }
  return out;
}

std::string env_text(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The server's words as printable ASCII on one line.
std::string plain_reason(std::string_view text) {
  std::string out;
  for (char c : text)
    out += (c >= 0x20 && c <= 0x7E) ? c : ' ';
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

// ---- X authority

struct AuthEntry {
  std::uint16_t family = 0;
  std::string address, number, name, data;
};

std::string authority_file() {
  if (std::string file = env_text("XAUTHORITY"); !file.empty())
    return file;
  const std::string home = env_text("HOME");
  return home.empty() ? "" : home + "/.Xauthority";
}

// The entries of the authority file (big-endian counts before every field); a cut entry ends it.
std::vector<AuthEntry> read_authority() {
  std::vector<AuthEntry> entries;
  const std::string file = authority_file();
  if (file.empty())
    return entries;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kAuthorityMaxBytes)
    return entries;
  const std::optional<std::string> read = read_file_bytes(file);
  if (!read || read->size() > kAuthorityMaxBytes)
    return entries;
  const std::string& bytes = *read;
  std::size_t at = 0;
  auto u16 = [&](std::uint16_t& v) {
    if (at + 2 > bytes.size())
      return false;
    v = static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[at]) << 8) |
                                   static_cast<unsigned char>(bytes[at + 1]));
    at += 2;
    return true;
  };
  auto field = [&](std::string& s) {
    std::uint16_t len = 0;
    if (!u16(len) || at + len > bytes.size())
      return false;
    s = bytes.substr(at, len);
    at += len;
    return true;
  };
  for (AuthEntry e;
       u16(e.family) && field(e.address) && field(e.number) && field(e.name) && field(e.data);)
    entries.push_back(e);
  return entries;
}

struct Peer {
  std::uint16_t family = kFamilyLocal;
  std::string address;
};

std::string host_name() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0)
    return "";
  return buf;
}

// How the X libraries name the server's end in the authority file: a local or loopback
// connection by this machine's host name, any other by its address.
Peer peer_of(int fd) {
  const Peer local{kFamilyLocal, host_name()};
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0)
    return local;
  const unsigned char* v4 = nullptr;
  if (ss.ss_family == AF_INET6) {
    const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(&ss)->sin6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&a))
      return local;
    if (!IN6_IS_ADDR_V4MAPPED(&a))
      return {kFamilyInternet6, std::string(reinterpret_cast<const char*>(a.s6_addr), 16)};
    v4 = a.s6_addr + 12;
  } else if (ss.ss_family == AF_INET) {
    v4 = reinterpret_cast<const unsigned char*>(
        &reinterpret_cast<const sockaddr_in*>(&ss)->sin_addr.s_addr);
  } else {
    return local;
  }
  if (v4[0] == 127 && v4[1] == 0 && v4[2] == 0 && v4[3] == 1)
    return local;
  return {kFamilyInternet, std::string(reinterpret_cast<const char*>(v4), 4)};
}

struct AuthChoice {
  bool checkable = true; // false: the authorisation is of a kind this check does not compute
  std::string name, data;
};

AuthChoice choose_auth(int fd, int number) {
  const Peer peer = peer_of(fd);
  const std::string num = std::to_string(number);
  AuthChoice choice;
  bool found = false;
  for (const AuthEntry& e : read_authority()) {
    const bool address =
        e.family == kFamilyWild || (e.family == peer.family && e.address == peer.address);
    if (!address || (!e.number.empty() && e.number != num))
      continue;
    // The X libraries prefer this kind when they have it; it needs a computation this check
    // leaves to them.
    if (e.name == kXdmAuth)
      return {false, "", ""};
    if (e.name == kMitCookie && !found) {
      choice.name = e.name;
      choice.data = e.data;
      found = true;
    }
  }
  return choice;
}

// ---- the protocols

void put16(std::string& s, std::size_t at, std::uint16_t v) {
  std::memcpy(&s[at], &v, 2); // in this machine's order, which the first byte names
}

std::string pad4(std::string s) {
  s.resize((s.size() + 3) / 4 * 4, '\0');
  return s;
}

std::string x11_setup_request(const AuthChoice& auth) {
  const std::uint16_t one = 1;
  char first;
  std::memcpy(&first, &one, 1);
  std::string r(12, '\0');
  r[0] = first == 1 ? 'l' : 'B';
  put16(r, 2, 11); // protocol 11.0
  put16(r, 4, 0);
  put16(r, 6, static_cast<std::uint16_t>(auth.name.size()));
  put16(r, 8, static_cast<std::uint16_t>(auth.data.size()));
  return r + pad4(auth.name) + pad4(auth.data);
}

// The connection set-up: the first byte of the reply is 1 for success, 0 for failed and 2 for
// "authenticate", either of the last two with the server's reason.
DisplayAnswer x11_setup(Fd fd, int number) {
  if (!fd)
    return {DisplayReply::NoConnection, ""};
  const AuthChoice auth = choose_auth(fd.get(), number);
  if (!auth.checkable)
    return {DisplayReply::Usable, ""};
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kReplyTimeoutMs);
  bool closed = false;
  if (!send_all(fd.get(), x11_setup_request(auth), deadline))
    return {DisplayReply::Refused, ""};
  const std::string head = recv_upto(fd.get(), 8, deadline, closed);
  if (head.size() < 8)
    return {closed ? DisplayReply::Refused : DisplayReply::NoReply, ""};
  switch (head[0]) {
  case 1:
    return {DisplayReply::Usable, ""};
  case 0: {
    const auto len = static_cast<unsigned char>(head[1]);
    return {DisplayReply::Refused, plain_reason(recv_upto(fd.get(), len, deadline, closed))};
  }
  case 2: {
    std::uint16_t units = 0;
    std::memcpy(&units, head.data() + 6, 2);
    return {DisplayReply::Refused,
            plain_reason(recv_upto(fd.get(), std::size_t{units} * 4, deadline, closed))};
  }
  default:
    return {DisplayReply::Refused, ""};
  }
}

// A display number with an optional screen ("0", "0.1"); -1 when it is none.
int display_number(const std::string& text) {
  const size_t digits = text.find_first_not_of("0123456789");
  if (digits == 0 || text.empty() || (digits != std::string::npos && text[digits] != '.'))
    return -1;
  const long n = std::strtol(text.c_str(), nullptr, 10);
  return n >= 0 && n <= 59535 ? static_cast<int>(n) : -1;
}

// The displays Qt would try, from its platform list ("xcb", "wayland;xcb", "offscreen", ...).
struct Candidates {
  bool off_screen = false;
  bool other = false; // a platform of its own kind only
  bool x11 = false;
  bool wayland = false;
};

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
  if (const std::string n = names(DisplayReply::NoQtPlugin); !n.empty())
    out += "ディスプレイ" + n + "は Wayland ですが、Qt の Wayland プラグインがないため使えません。";
  return out;
}

} // namespace

DisplayAnswer x11_display_answer(const std::string& display, const std::string& socket_dir) {
  const size_t colon = display.rfind(':');
  std::string host = display.substr(0, colon == std::string::npos ? display.size() : colon);
  if (!host.empty() && host[0] == '/') {
    const int number = colon == std::string::npos ? 0 : display_number(display.substr(colon + 1));
    return x11_setup(unix_connect(host), std::max(number, 0));
  }
  if (colon == std::string::npos)
    return {};
  const int number = display_number(display.substr(colon + 1));
  if (number < 0)
    return {};
  if (host.rfind("tcp/", 0) == 0) {
    host = host.substr(4);
  } else if (host.empty() || host == "unix") {
    const std::string sock = socket_dir + "/X" + std::to_string(number);
    Fd fd = unix_connect("@" + sock);
    if (!fd)
      fd = unix_connect(sock);
    if (fd || host == "unix")
      return x11_setup(std::move(fd), number);
    host = "localhost";
  }
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  return x11_setup(tcp_connect(host, 6000 + number), number);
}

DisplayAnswer wayland_display_answer(const std::string& name) {
  std::string path = name.empty() ? "wayland-0" : name;
  if (path[0] != '/') {
    const std::string runtime = env_text("XDG_RUNTIME_DIR");
    if (runtime.empty())
      return {};
    path = runtime + "/" + path;
  }
  Fd fd = unix_connect(path);
  if (!fd)
    return {};
  // wl_display.sync (object 1, request 0, 12 bytes) with the new callback id 2: a compositor
  // answers with the callback's "done" event.
  const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kReplyTimeoutMs);
  bool closed = false;
  if (!send_all(fd.get(), std::string_view(reinterpret_cast<const char*>(sync), sizeof sync),
                deadline))
    return {DisplayReply::Refused, ""};
  if (recv_upto(fd.get(), 8, deadline, closed).size() == 8)
    return {DisplayReply::Usable, ""};
  return {closed ? DisplayReply::Refused : DisplayReply::NoReply, ""};
}

std::vector<std::string> qt_platform_plugin_dirs() {
  std::vector<std::string> dirs;
  if (std::string d = env_text("QT_QPA_PLATFORM_PLUGIN_PATH"); !d.empty())
    dirs.push_back(d);
  const std::string path = env_text("QT_PLUGIN_PATH");
  for (size_t start = 0; start < path.size();) {
    size_t end = path.find(':', start);
    if (end == std::string::npos)
      end = path.size();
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
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
      if (it->path().filename().string().rfind("libqwayland", 0) == 0)
        return true;
  }
  return false;
}

DisplayReport display_report(const std::vector<std::string>& platform_dirs) {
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
  if (c.x11 && !x11.empty()) {
    DisplayAnswer a = x11_display_answer(x11);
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
  return s == DisplayState::Answers || s == DisplayState::OtherPlatform;
}

std::string display_problem() {
  return display_report().problem;
}

bool check_window_display(std::string_view program, std::string_view without_display) {
  const std::string why = display_problem();
  if (why.empty())
    return true;
  std::fprintf(stderr, "%.*s: %s\n%.*s\n", static_cast<int>(program.size()), program.data(),
               why.c_str(), static_cast<int>(without_display.size()), without_display.data());
  return false;
}

} // namespace plat
