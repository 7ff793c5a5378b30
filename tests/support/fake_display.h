// A display server stand-in for tests: a listening socket served by a thread of the test that
// speaks just enough of the X11 connection set-up or of the Wayland wire protocol to accept a
// client, refuse it, or take the connection and never answer.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qlv_test {

enum class FakeProtocol { X11, Wayland };

enum class FakeReply {
  Accept, // X11: set-up success (only with the right cookie when one is required); Wayland: the
          // callback's done event
  Refuse, // X11: set-up failed with the server's reason; Wayland: the connection closed
  Silent, // the connection is taken and never answered
};

// The reasons an X server gives when it refuses a client.
inline constexpr const char* kNoAuthReason =
    "Authorization required, but no authorization protocol specified";
inline constexpr const char* kBadCookieReason = "Invalid MIT-MAGIC-COOKIE-1 key";

class FakeDisplay {
public:
  // Listens on a local socket: a path, or "@name" for an abstract one. cookie: when not empty,
  // an X11 client is accepted only with this MIT-MAGIC-COOKIE-1.
  FakeDisplay(FakeProtocol protocol, FakeReply reply, const std::string& socket,
              std::string cookie = "");
  // Listens on 127.0.0.1 at port.
  FakeDisplay(FakeProtocol protocol, FakeReply reply, int port, std::string cookie = "");
  ~FakeDisplay();
  FakeDisplay(const FakeDisplay&) = delete;
  FakeDisplay& operator=(const FakeDisplay&) = delete;

  bool listening() const { return listen_fd_ >= 0; }
  int connections() const { return connections_; }

private:
  void start();
  void serve();
  void answer(int fd);

  FakeProtocol protocol_;
  FakeReply reply_;
  std::string cookie_;
  int listen_fd_ = -1;
  int stop_pipe_[2] = {-1, -1};
  std::vector<int> held_; // connections of a silent server, open until the end
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// Where an X server of the machine keeps its local sockets ("X<n>"), as the X libraries look.
inline constexpr const char* kX11SocketDir = "/tmp/.X11-unix";

// A local X display ":n" for the test: the abstract socket "X<n>" of kX11SocketDir for a number
// that no server of the machine uses (neither that socket nor the file of that name, nor its TCP
// port). cookie as for FakeDisplay.
struct FakeLocalX11 {
  explicit FakeLocalX11(FakeReply reply, const std::string& cookie = "");
  std::string display; // ":<n>"
  std::string number;  // "<n>"
  std::unique_ptr<FakeDisplay> server;
};

// One entry of an X authority file: big-endian counts before every field.
std::string xauth_entry(std::uint16_t family, const std::string& address, const std::string& number,
                        const std::string& name, const std::string& data);
inline constexpr std::uint16_t kXauthLocal = 256;
inline constexpr std::uint16_t kXauthWild = 65535;

// True when nothing holds 127.0.0.1 at port: a listening socket could take it.
bool port_free(int port);

// This machine's host name, by which a local X display is found in an authority file.
std::string host_name();

} // namespace qlv_test
