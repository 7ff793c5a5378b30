#include "platform/display_check.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace plat {

namespace {

// How long a display over the network gets to take the connection.
constexpr int kConnectTimeoutMs = 2000;

// Connects a socket of the address within the timeout; true when the connection is taken.
bool connects(const sockaddr* addr, socklen_t len, int family) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  bool ok = ::connect(fd, addr, len) == 0;
  if (!ok && errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    int err = 0;
    socklen_t err_len = sizeof err;
    ok = ::poll(&p, 1, kConnectTimeoutMs) == 1 &&
         ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &err_len) == 0 && err == 0;
  }
  ::close(fd);
  return ok;
}

// A local socket by path; abstract names start with '@'.
bool unix_socket_answers(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof addr.sun_path)
    return false;
  std::memcpy(addr.sun_path, path.data(), path.size());
  if (path[0] == '@')
    addr.sun_path[0] = '\0';
  const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                          (path[0] == '@' ? 0 : 1));
  return connects(reinterpret_cast<const sockaddr*>(&addr), len, AF_UNIX);
}

bool tcp_answers(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0)
    return false;
  bool ok = false;
  for (addrinfo* a = list; a != nullptr && !ok; a = a->ai_next)
    ok = connects(a->ai_addr, a->ai_addrlen, a->ai_family);
  ::freeaddrinfo(list);
  return ok;
}

std::string env_text(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool wayland_display_answers(const std::string& name) {
  std::string path = name.empty() ? "wayland-0" : name;
  if (path[0] != '/') {
    const std::string runtime = env_text("XDG_RUNTIME_DIR");
    if (runtime.empty())
      return false;
    path = runtime + "/" + path;
  }
  return unix_socket_answers(path);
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

} // namespace

bool x11_display_answers(const std::string& display, const std::string& socket_dir) {
  const size_t colon = display.rfind(':');
  std::string host = display.substr(0, colon == std::string::npos ? display.size() : colon);
  if (!host.empty() && host[0] == '/')
    return unix_socket_answers(host);
  if (colon == std::string::npos)
    return false;
  const std::string rest = display.substr(colon + 1);
  const size_t digits = rest.find_first_not_of("0123456789");
  if (digits == 0 || rest.empty() || (digits != std::string::npos && rest[digits] != '.'))
    return false;
  const int number = std::atoi(rest.c_str());
  if (number < 0 || number > 59535)
    return false;
  if (host.rfind("tcp/", 0) == 0)
    host = host.substr(4);
  else if (host.empty() || host == "unix") {
    const std::string sock = socket_dir + "/X" + std::to_string(number);
    if (unix_socket_answers("@" + sock) || unix_socket_answers(sock))
      return true;
    if (host == "unix")
      return false;
    host = "localhost";
  }
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  return tcp_answers(host, 6000 + number);
}

DisplayState display_state() {
  const Candidates c = candidates();
  if (c.off_screen)
    return DisplayState::OffScreen;
  if (c.other)
    return DisplayState::OtherPlatform;
  const std::string x11 = env_text("DISPLAY");
  const std::string wayland = env_text("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty())
    return DisplayState::NotNamed;
  // Qt tries the platforms of its list in turn; any one that answers gives a window.
  const bool answers = (c.wayland && !wayland.empty() && wayland_display_answers(wayland)) ||
                       (c.x11 && !x11.empty() && x11_display_answers(x11));
  return answers ? DisplayState::Answers : DisplayState::NotAnswering;
}

bool display_available() {
  return display_state() == DisplayState::Answers;
}

std::string display_problem() {
  switch (display_state()) {
  case DisplayState::Answers:
  case DisplayState::OffScreen:
  case DisplayState::OtherPlatform:
    return "";
  case DisplayState::NotNamed:
    return "表示に使うディスプレイがありません(DISPLAY、WAYLAND_DISPLAY とも未設定)。";
  case DisplayState::NotAnswering:
    break;
  }
  // The displays that were tried, as the user set them.
  const Candidates c = candidates();
  std::string names;
  if (const std::string v = env_text("DISPLAY"); c.x11 && !v.empty())
    names += "「" + v + "」";
  if (const std::string v = env_text("WAYLAND_DISPLAY"); c.wayland && !v.empty())
    names += "「" + v + "」";
  return "ディスプレイ" + names + "に接続できません。";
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
