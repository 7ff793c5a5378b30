#include "engine/app/window_module.h"

#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace eng_app {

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

bool wayland_display_answers() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  std::string path = name && *name ? name : "wayland-0";
  if (path[0] != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
      return false;
    path = std::string(runtime) + "/" + path;
  }
  return unix_socket_answers(path);
}

std::string env_text(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

} // namespace

bool x11_display_answers(const std::string& display) {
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
    const std::string sock = "/tmp/.X11-unix/X" + std::to_string(number);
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

bool display_available() {
  const std::string platform = env_text("QT_QPA_PLATFORM");
  if (platform == "offscreen")
    return false;
  const std::string x11 = env_text("DISPLAY");
  const std::string wayland = env_text("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty())
    return false;
  // Qt tries the platforms of its list in turn; any one that answers gives a window.
  const bool named = !platform.empty();
  const bool try_wayland = named ? platform.find("wayland") != std::string::npos : true;
  const bool try_x11 = named ? platform.find("xcb") != std::string::npos : true;
  if (named && !try_wayland && !try_x11)
    return true; // a platform of its own kind is taken at its word
  return (try_wayland && !wayland.empty() && wayland_display_answers()) ||
         (try_x11 && !x11.empty() && x11_display_answers(x11));
}

std::filesystem::path program_folder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path())
    return exe.parent_path();
  // The program folder is the current folder of every run.
  return std::filesystem::current_path(ec);
}

eng::EngineUi* open_window_module(const std::filesystem::path& folder) {
  // A full path, so that dlopen never searches the library path for a module of that name.
  const std::filesystem::path path = std::filesystem::absolute(folder / kWindowModuleName);
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    std::fprintf(stderr, "window module not loaded: %s\n", why ? why : path.c_str());
    return nullptr;
  }
  auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
  if (entry == nullptr) {
    std::fprintf(stderr, "window module %s has no entry %s\n", path.c_str(), kWindowModuleEntry);
    dlclose(module);
    return nullptr;
  }
  // The module stays loaded until the process ends: the window and its UI live in it.
  return entry();
}

} // namespace eng_app
