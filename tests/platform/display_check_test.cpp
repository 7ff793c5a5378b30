// The display check every program makes before Qt starts: a display answers only when its own
// socket takes the connection (the local X socket of its number, TCP port 6000 + n of its host,
// a Wayland socket), and the window programs meet a display that does not answer with a message
// and exit code 1 instead of an abort inside Qt.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_check.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

// A listening local socket at a path. Connections are never accepted: the backlog must hold
// every check of a test.
struct LocalListener {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  explicit LocalListener(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
    EXPECT_EQ(::listen(fd, SOMAXCONN), 0);
  }
  ~LocalListener() { ::close(fd); }
};

// Binds 127.0.0.1:port; the socket, or -1 when the port is taken.
int bind_loopback(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// An X display over TCP: a listener on 127.0.0.1 at port 6000 + number, for a number whose
// port and next port are free (so a check on a neighbouring port finds nobody).
struct TcpDisplay {
  int fd = -1;
  int number = -1;
  TcpDisplay() {
    for (int n = 300; n < 900 && fd < 0; n += 2) {
      const int next = bind_loopback(6000 + n + 1);
      if (next < 0)
        continue;
      ::close(next);
      fd = bind_loopback(6000 + n);
      number = n;
    }
    EXPECT_GE(fd, 0) << "no free port for a TCP display";
    EXPECT_EQ(::listen(fd, SOMAXCONN), 0);
  }
  ~TcpDisplay() { ::close(fd); }
};

// A display number that nothing answers on: no local socket in the folder given to the check,
// and a free TCP port.
int dead_display_number() {
  for (int n = 901; n < 999; ++n)
    if (const int fd = bind_loopback(6000 + n); fd >= 0) {
      ::close(fd);
      return n;
    }
  ADD_FAILURE() << "no free port for a dead display";
  return 999;
}

TEST(DisplayCheck, OnlyTheDisplaysOwnSocketAnswers) {
  qlv_test::TempDir sockets;
  const std::string dir = sockets.path().string();
  LocalListener local(dir + "/X5");
  LocalListener by_path(dir + "/live");
  TcpDisplay tcp;
  const std::string t = std::to_string(tcp.number);
  const std::string dead = std::to_string(dead_display_number());
  struct Case {
    std::string display;
    bool answers;
  };
  const Case cases[] = {
      // A display number through its local X socket.
      {":5", true},
      {":5.0", true},
      {"unix:5", true},
      {":6", false}, // no socket X6, nothing on its port
      // host:n over TCP on port 6000 + n, as a remote login sets it.
      {"127.0.0.1:" + t, true},
      {"127.0.0.1:" + t + ".0", true},
      {"tcp/127.0.0.1:" + t, true},
      {"localhost:" + t, true},
      {"127.0.0.1:" + std::to_string(tcp.number + 1), false},
      {"unix:" + t, false}, // a local display only, never TCP
      // Nothing answers.
      {":" + dead, false},
      {"127.0.0.1:" + dead, false},
      {"no-such-host.invalid:0", false},
      // A socket by path.
      {dir + "/live", true},
      {dir + "/live:0", true},
      {dir + "/gone", false},
      // No display at all.
      {"", false},
      {":", false},
      {":x", false},
      {":5x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::x11_display_answers(c.display, dir), c.answers) << "'" << c.display << "'";
}

// Sets the variables for the life of the object (nullopt: unset) and restores them after.
class ScopedEnv {
public:
  explicit ScopedEnv(std::vector<std::pair<const char*, std::optional<std::string>>> vars) {
    for (auto& [name, value] : vars) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (auto& [name, value] : saved_)
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
  }

private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// What Qt would be given, and what the check makes of it.
TEST(DisplayCheck, StateAndMessageFromTheEnvironment) {
  qlv_test::TempDir runtime;
  LocalListener wayland((runtime.path() / "wayland-7").string());
  TcpDisplay tcp;
  const std::string live = "127.0.0.1:" + std::to_string(tcp.number);
  const std::string dead = "127.0.0.1:" + std::to_string(dead_display_number());
  using S = plat::DisplayState;
  using V = std::optional<std::string>;
  struct Case {
    const char* name;
    V platform, display, wayland_display;
    S state;
    std::string problem;
  };
  const Case cases[] = {
      {"a live X display", {}, live, {}, S::Answers, ""},
      {"a dead X display",
       {},
       dead,
       {},
       S::NotAnswering,
       "ディスプレイ「" + dead + "」に接続できません。"},
      {"nothing named",
       {},
       {},
       {},
       S::NotNamed,
       "表示に使うディスプレイがありません(DISPLAY、WAYLAND_DISPLAY とも未設定)。"},
      {"off screen whatever is named", "offscreen", dead, {}, S::OffScreen, ""},
      {"another platform taken at its word", "vnc", {}, {}, S::OtherPlatform, ""},
      {"a live Wayland socket", {}, {}, "wayland-7", S::Answers, ""},
      {"a dead Wayland socket",
       {},
       {},
       "wayland-8",
       S::NotAnswering,
       "ディスプレイ「wayland-8」に接続できません。"},
      {"Wayland answers, X does not", {}, dead, "wayland-7", S::Answers, ""},
      {"only X tried: Wayland does not count", "xcb", dead, "wayland-7", S::NotAnswering,
       "ディスプレイ「" + dead + "」に接続できません。"},
      {"both named, neither answers",
       {},
       dead,
       "wayland-8",
       S::NotAnswering,
       "ディスプレイ「" + dead + "」「wayland-8」に接続できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv env({{"QT_QPA_PLATFORM", c.platform},
                   {"DISPLAY", c.display},
                   {"WAYLAND_DISPLAY", c.wayland_display},
                   {"XDG_RUNTIME_DIR", runtime.path().string()}});
    EXPECT_EQ(plat::display_state(), c.state);
    EXPECT_EQ(plat::display_problem(), c.problem);
    EXPECT_EQ(plat::display_available(), c.state == S::Answers);
  }
}

// Every window program under a display that does not answer, or none named: the reason and the
// way without a display on standard error and exit code 1, before Qt could abort.
TEST(DisplayCheck, WindowProgramsMeetADeadDisplayWithAMessage) {
  const std::string dead = "127.0.0.1:" + std::to_string(dead_display_number());
  struct Program {
    const char* name;
    const char* hint;
  };
  const Program programs[] = {
      {"QLV_VU07", "./qlv.sh run engine データファイル名.TJ2"},
      {"TWQ_DAT", "LOMVEX.DAT のあるフォルダで LOMVEX を実行"},
      {"VIEWDYL2", "iconv -f CP932"},
  };
  const std::pair<std::string, std::string> displays[] = {
      {"DISPLAY=" + dead, "ディスプレイ「" + dead + "」に接続できません。"},
      {"DISPLAY", "表示に使うディスプレイがありません"},
  };
  for (const Program& p : programs)
    for (const auto& [display, reason] : displays) {
      SCOPED_TRACE(std::string(p.name) + " " + display);
      const qlv_test::ProgramEnd r = qlv_test::run_program_limited(
          QLV_BIN_DIR, p.name, {"/PDTOPEN"}, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", display});
      EXPECT_EQ(r.signal, 0) << r.err;
      EXPECT_EQ(r.exit_code, 1) << r.err;
      EXPECT_NE(r.err.find(std::string(p.name) + ": " + reason), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(p.hint), std::string::npos) << r.err;
    }
}

} // namespace
