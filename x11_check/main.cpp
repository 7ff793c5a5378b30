// x11_display_check DISPLAY: connects to the X display as Qt's X platform would (the display
// name, the local or TCP socket and the authorisation of XAUTHORITY or ~/.Xauthority are the X
// client library's) and ends with
//   0  the server accepted this client,
//   1  nothing took the connection (or the name names no display, or a screen the server does not
//      have: Qt's X platform would end the program on it),
//   2  the server refused, with its reason on standard output.
// A server that never answers leaves the program waiting: the caller ends it after its time limit.
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kUsable = 0;
constexpr int kNoConnection = 1;
constexpr int kRefused = 2;

// What the library wrote to standard error while it ran fn: it writes the reason of a refusal
// there and nowhere else. A file in memory takes it, however long, without a reader.
template <typename Fn> std::string capture_stderr(Fn fn) {
  const int file = ::memfd_create("x11_display_check", MFD_CLOEXEC);
  const int saved = ::dup(STDERR_FILENO);
  if (file < 0 || saved < 0 || ::dup2(file, STDERR_FILENO) < 0) {
    fn();
    return "";
  }
  fn();
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string text;
  char buf[512];
  ::lseek(file, 0, SEEK_SET);
  for (ssize_t n; (n = ::read(file, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  ::close(file);
  return text;
}

} // namespace

int main(int argc, char** argv) {
  // An empty name would make the library fall back to DISPLAY.
  if (argc != 2 || argv[1][0] == '\0')
    return kNoConnection;
  bool connected = false;
  int screen = 0;
  int screens = 0;
  const std::string said = capture_stderr([&] {
    xcb_connection_t* c = xcb_connect(argv[1], &screen);
    connected = xcb_connection_has_error(c) == 0;
    if (connected)
      screens = xcb_setup_roots_length(xcb_get_setup(c));
    xcb_disconnect(c);
  });
  if (connected)
    return screen >= 0 && screen < screens ? kUsable : kNoConnection;
  // Only a server that answered the set-up gives a reason.
  if (said.empty())
    return kNoConnection;
  std::printf("%s", said.c_str());
  return kRefused;
}
