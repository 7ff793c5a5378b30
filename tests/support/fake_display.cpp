/*
 * Plays an X11 or Wayland display server on a Unix socket or a loopback port and gives each client
 * a prepared answer. A constructor opens the socket, and start() runs serve() on a thread, which
 * accepts one connection at a time and passes it to answer(). That one holds the connection,
 * closes it or writes a reply. The destructor wakes the thread through a pipe and joins it before
 * closing the descriptors, since the thread uses them until then. The other functions look for a
 * free display number and build an Xauthority record.
 */
#include "tests/support/fake_display.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <utility>

namespace qlv_test {
namespace {

constexpr const char* kMitCookie = "MIT-MAGIC-COOKIE-1";
// Limit in milliseconds for each wait, not for a whole message: every piece that arrives starts it
// anew.
constexpr int kReadMs = 2000;

// Up to n bytes within the time; fewer when the client closes or is slow.
std::string read_upto(int fd, std::size_t n, int ms) {
  std::string out;
  while (out.size() < n) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
      break;
    char buf[512];
    // Never takes more than was asked for, so the bytes after an X11 head stay in the socket for
    // the next call.
    const ssize_t got = ::read(fd, buf, std::min(sizeof buf, n - out.size()));
    if (got <= 0)
      break;
    out.append(buf, static_cast<std::size_t>(got));
  }
  return out;
}

void write_all(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    // MSG_NOSIGNAL turns a client that has gone into an error return; SIGPIPE would end the test
    // program.
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0)
      return;
    done += static_cast<std::size_t>(n);
  }
}

// Closes after the client has read the answer and gone, so no unread byte turns into a reset.
void close_after_client(int fd) {
  ::shutdown(fd, SHUT_WR);
  read_upto(fd, 1 << 16, 500);
  ::close(fd);
}

// X11 fills its variable fields up to whole 4-byte units: 18 bytes become 20, 16 stay 16.
std::size_t pad4(std::size_t n) {
  return (n + 3) / 4 * 4;
}

// CARD16 in the byte order the client named.
std::uint16_t get16(const std::string& s, std::size_t at, bool little) {
  // Through unsigned char, because a plain char may be signed and a byte from 0x80 up would then
  // fill the high bits.
  const auto a = static_cast<unsigned char>(s[at]);
  const auto b = static_cast<unsigned char>(s[at + 1]);
  return static_cast<std::uint16_t>(little ? a | (b << 8) : (a << 8) | b);
}

void put16(std::string& s, std::size_t at, std::uint16_t v, bool little) {
  s[at] = static_cast<char>(little ? v & 0xFF : v >> 8);
  s[at + 1] = static_cast<char>(little ? v >> 8 : v & 0xFF);
}

void put32(std::string& s, std::size_t at, std::uint32_t v, bool little) {
  // The halves change places with the byte order: 0x00200000 is written 00 00 20 00 for little and
  // 00 20 00 00 for big.
  put16(s, at + (little ? 0 : 2), static_cast<std::uint16_t>(v & 0xFFFF), little);
  put16(s, at + (little ? 2 : 0), static_cast<std::uint16_t>(v >> 16), little);
}

int listen_unix(const std::string& socket) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (socket.size() >= sizeof addr.sun_path)
    return -1;
  std::memcpy(addr.sun_path, socket.data(), socket.size());
  // A leading @ stands for an abstract name, whose first byte is NUL. Every byte within the length
  // belongs to such a name, so no closing NUL is counted; a path counts one.
  const bool abstract = !socket.empty() && socket[0] == '@';
  if (abstract)
    addr.sun_path[0] = '\0';
  const auto len =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket.size() + (abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int listen_tcp(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

} // namespace

FakeDisplay::FakeDisplay(FakeProtocol protocol, FakeReply reply, const std::string& socket,
                         std::string cookie)
    : protocol_(protocol), reply_(reply), cookie_(std::move(cookie)) {
  listen_fd_ = listen_unix(socket);
  start();
}

FakeDisplay::FakeDisplay(FakeProtocol protocol, FakeReply reply, int port, std::string cookie)
    : protocol_(protocol), reply_(reply), cookie_(std::move(cookie)) {
  listen_fd_ = listen_tcp(port);
  start();
}

void FakeDisplay::start() {
  // Without a socket or a pipe no thread starts, which the destructor sees from joinable().
  if (listen_fd_ < 0 || ::pipe2(stop_pipe_, O_CLOEXEC) != 0)
    return;
  thread_ = std::thread([this] { serve(); });
}

FakeDisplay::~FakeDisplay() {
  if (thread_.joinable()) {
    const char stop = 0;
    (void)!::write(stop_pipe_[1], &stop, 1);
    thread_.join();
  }
  for (int fd : held_)
    ::close(fd);
  for (int fd : {listen_fd_, stop_pipe_[0], stop_pipe_[1]})
    if (fd >= 0)
      ::close(fd);
}

void FakeDisplay::serve() {
  for (;;) {
    pollfd p[2] = {{listen_fd_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      return;
    }
    // Looked at before the connection, so a stop wins over a client that is waiting.
    if (p[1].revents != 0)
      return;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    ++connections_;
    answer(fd);
  }
}

void FakeDisplay::answer(int fd) {
  if (reply_ == FakeReply::Silent) {
    // The client gets neither an answer nor an end of file until the destructor closes this.
    held_.push_back(fd);
    return;
  }
  if (protocol_ == FakeProtocol::Wayland) {
    if (reply_ == FakeReply::Refuse) {
      ::close(fd);
      return;
    }
    // Any request gets the done event of callback 2 (object, size and opcode, serial).
    read_upto(fd, 12, kReadMs);
    const std::uint32_t done[3] = {2, (12u << 16) | 0u, 1};
    write_all(fd, std::string(reinterpret_cast<const char*>(done), sizeof done));
    close_after_client(fd);
    return;
  }
  const std::string head = read_upto(fd, 12, kReadMs);
  if (head.size() < 12) {
    ::close(fd);
    return;
  }
  const bool little = head[0] == 'l';
  const std::size_t name_len = get16(head, 6, little);
  const std::size_t data_len = get16(head, 8, little);
  const std::string body = read_upto(fd, pad4(name_len) + pad4(data_len), kReadMs);
  const std::string name = body.substr(0, std::min(name_len, body.size()));
  // substr throws when it starts past the end, so a body cut short gives empty data instead.
  const std::string data =
      body.size() >= pad4(name_len) ? body.substr(pad4(name_len), data_len) : "";
  // With no cookie set, Accept lets in every client that sends a full head; otherwise both name
  // and data must match.
  const bool accepted =
      reply_ == FakeReply::Accept && (cookie_.empty() || (name == kMitCookie && data == cookie_));
  std::string reply(8, '\0');
  put16(reply, 2, 11, little);
  if (accepted) {
    // The rest of a success as a client library reads it: release, resource ids, motion
    // buffer, vendor length, request length, screens, formats, byte and bit orders, keycodes;
    // then the vendor name, no pixmap format, and one screen (screen 0) with no depths.
    reply[0] = 1;
    const std::string vendor = "fake";
    std::string body(32, '\0');
    put32(body, 4, 0x00200000, little); // resource id base
    put32(body, 8, 0x001FFFFF, little); // resource id mask
    put16(body, 16, static_cast<std::uint16_t>(vendor.size()), little);
    put16(body, 18, 0xFFFF, little);   // longest request, in 4-byte units
    body[20] = 1;                      // screens
    body[26] = 8;                      // min keycode
    body[27] = static_cast<char>(255); // max keycode
    body += vendor;
    std::string screen(40, '\0');
    put32(screen, 0, 0x00000100, little); // root window
    put16(screen, 20, 640, little);       // width and height in pixels
    put16(screen, 22, 480, little);
    body += screen;
    // Counted in 4-byte units: 32 + 4 + 40 = 76 bytes give 19. The vendor name needs no padding
    // only because it has four letters.
    put16(reply, 6, static_cast<std::uint16_t>(body.size() / 4), little);
    reply += body;
  } else {
    const std::string reason = name.empty() ? kNoAuthReason : kBadCookieReason;
    // The reason's true length goes into one byte, its padded length in units into the field after
    // it.
    reply[1] = static_cast<char>(reason.size());
    put16(reply, 6, static_cast<std::uint16_t>(pad4(reason.size()) / 4), little);
    reply += reason;
    reply.resize(8 + pad4(reason.size()), '\0');
  }
  write_all(fd, reply);
  close_after_client(fd);
}

bool port_free(int port) {
  const int fd = listen_tcp(port);
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

FakeLocalX11::FakeLocalX11(FakeReply reply, const std::string& cookie) {
  for (int n = 500; n < 900 && !server; ++n) {
    const std::string file = std::string(kX11SocketDir) + "/X" + std::to_string(n);
    // A number counts as taken if its socket file exists or its TCP port, 6000 + n, cannot be
    // bound. If none is free, server stays null.
    if (std::filesystem::exists(file) || !port_free(6000 + n))
      continue;
    auto s = std::make_unique<FakeDisplay>(FakeProtocol::X11, reply, "@" + file, cookie);
    if (!s->listening())
      continue;
    number = std::to_string(n);
    display = ":" + number;
    server = std::move(s);
  }
}

std::string xauth_entry(std::uint16_t family, const std::string& address, const std::string& number,
                        const std::string& name, const std::string& data) {
  std::string out;
  // High byte first on every machine: an 18-byte name is preceded by 00 12.
  auto u16 = [&](std::size_t v) {
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
  };
  u16(family);
  for (const std::string* field : {&address, &number, &name, &data}) {
    u16(field->size());
    out += *field;
  }
  return out;
}

std::string host_name() {
  // One byte is kept back, so a name cut to fit still ends in NUL.
  char buf[256] = {};
  ::gethostname(buf, sizeof buf - 1);
  return buf;
}

} // namespace qlv_test
