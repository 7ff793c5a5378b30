// The display check every program makes before Qt starts: a display can be used only when its
// own socket takes the connection (the local X socket of its number, TCP port 6000 + n of its
// host, a Wayland socket) and its server accepts this client within a bounded wait (the X11
// connection set-up with the authorisation of the authority file, a Wayland round trip with Qt's
// Wayland plugin installed). The window programs meet a display that cannot be used with a
// message and exit code 1 instead of an abort or a hang inside Qt.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "platform/display_check.h"
#include "tests/support/fake_display.h"
#include "tests/support/missing_converter.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"
#include "tests/support/xvfb.h"

namespace {

using qlv_test::FakeDisplay;
using qlv_test::FakeProtocol;
using qlv_test::FakeReply;
using R = plat::DisplayReply;

// An X display over TCP: a fake server on 127.0.0.1 at port 6000 + number, for a number whose
// next port is free too (so a check on a neighbouring port finds nobody).
struct TcpDisplay {
  std::unique_ptr<FakeDisplay> server;
  int number = -1;
  explicit TcpDisplay(FakeReply reply = FakeReply::Accept) {
    for (int n = 300; n < 900 && !server; n += 2) {
      if (!qlv_test::port_free(6000 + n + 1))
        continue;
      auto s = std::make_unique<FakeDisplay>(FakeProtocol::X11, reply, 6000 + n);
      if (s->listening()) {
        server = std::move(s);
        number = n;
      }
    }
    EXPECT_TRUE(server) << "no free port for a TCP display";
  }
  std::string display() const { return "127.0.0.1:" + std::to_string(number); }
};

// A display number that nothing answers on: no local socket in the folder given to the check,
// and a free TCP port.
int dead_display_number() {
  for (int n = 901; n < 999; ++n)
    if (qlv_test::port_free(6000 + n))
      return n;
  ADD_FAILURE() << "no free port for a dead display";
  return 999;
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

// The X check program of the build's program folder.
const std::filesystem::path kX11Check = std::filesystem::path(QLV_BIN_DIR) / plat::kX11CheckProgram;

R x11_reply(const std::string& display) {
  return plat::x11_display_answer(display, kX11Check).reply;
}

TEST(DisplayCheck, OnlyTheDisplaysOwnSocketAnswers) {
  qlv_test::TempDir dir;
  qlv_test::FakeLocalX11 local(FakeReply::Accept);
  ASSERT_TRUE(local.server) << "no free local X display number";
  const std::string n = local.number;
  const std::string live = dir.path().string() + "/live";
  FakeDisplay by_path(FakeProtocol::X11, FakeReply::Accept, live);
  TcpDisplay tcp;
  const std::string t = std::to_string(tcp.number);
  const std::string dead = std::to_string(dead_display_number());
  // No authority file: the fake servers accept any client.
  ScopedEnv env({{"XAUTHORITY", dir.path().string() + "/no-authority"}});
  struct Case {
    std::string display;
    bool answers;
  };
  const Case cases[] = {
      // A display number through its local X socket.
      {":" + n, true},
      {":" + n + ".0", true},
      {"unix:" + n, true},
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
      // A socket named by its path is no display name of the X library, so Qt could not use it.
      {live, false},
      {live + ":0", false},
      // No display at all.
      {"", false},
      {":", false},
      {":x", false},
      {":" + n + "x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(x11_reply(c.display) == R::Usable, c.answers) << "'" << c.display << "'";
}

// A server that takes the connection is not yet a display: what it says to the set-up decides,
// and one that says nothing is given up within the check's bounded wait.
TEST(DisplayCheck, TheServersAnswerDecides) {
  qlv_test::TempDir dir;
  const std::string d = dir.path().string();
  ScopedEnv env({{"XAUTHORITY", d + "/no-authority"}, {"XDG_RUNTIME_DIR", d}});
  struct Case {
    const char* name;
    FakeProtocol protocol;
    FakeReply reply;
    R expected;
    std::string reason;
  };
  const Case cases[] = {
      {"X accepts", FakeProtocol::X11, FakeReply::Accept, R::Usable, ""},
      {"X refuses", FakeProtocol::X11, FakeReply::Refuse, R::Refused, qlv_test::kNoAuthReason},
      {"X never answers", FakeProtocol::X11, FakeReply::Silent, R::NoReply, ""},
      {"Wayland answers the round trip", FakeProtocol::Wayland, FakeReply::Accept, R::Usable, ""},
      {"Wayland closes", FakeProtocol::Wayland, FakeReply::Refuse, R::Refused, ""},
      {"Wayland never answers", FakeProtocol::Wayland, FakeReply::Silent, R::NoReply, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string socket = "wayland-" + std::to_string(++n);
    std::unique_ptr<qlv_test::FakeLocalX11> x11;
    std::unique_ptr<FakeDisplay> wayland;
    if (c.protocol == FakeProtocol::X11) {
      x11 = std::make_unique<qlv_test::FakeLocalX11>(c.reply);
      ASSERT_TRUE(x11->server) << "no free local X display number";
    } else {
      wayland = std::make_unique<FakeDisplay>(c.protocol, c.reply, d + "/" + socket);
      ASSERT_TRUE(wayland->listening());
    }
    const auto start = std::chrono::steady_clock::now();
    const plat::DisplayAnswer a = x11 ? plat::x11_display_answer(x11->display, kX11Check)
                                      : plat::wayland_display_answer(socket);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(a.reply, c.expected);
    EXPECT_EQ(a.reason, c.reason);
    EXPECT_EQ((x11 ? *x11->server : *wayland).connections(), 1);
    EXPECT_LT(took, std::chrono::seconds(6));
  }
}

// Without the X check program beside it, the check says that it cannot ask the display.
TEST(DisplayCheck, AMissingX11CheckProgramIsNamed) {
  qlv_test::TempDir dir;
  qlv_test::FakeLocalX11 local(FakeReply::Accept);
  ASSERT_TRUE(local.server) << "no free local X display number";
  ScopedEnv env({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", local.display}});
  const plat::DisplayReport r = plat::display_report({}, dir.path() / plat::kX11CheckProgram);
  EXPECT_EQ(r.state, plat::DisplayState::NotAnswering);
  EXPECT_EQ(r.problem, "ディスプレイ「" + local.display +
                           "」を確認できません(確認プログラム x11_display_check "
                           "を実行できません)。");
}

// The X11 set-up carries the MIT-MAGIC-COOKIE-1 that the X libraries pick from the authority
// file: the entry of this host (or a wildcard) for the display's number.
TEST(DisplayCheck, TheSetUpCarriesTheCookieOfTheAuthorityFile) {
  qlv_test::TempDir dir;
  const std::string d = dir.path().string();
  const std::string cookie("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16);
  const std::string wrong(16, 'w');
  qlv_test::FakeLocalX11 server(FakeReply::Accept, cookie);
  ASSERT_TRUE(server.server) << "no free local X display number";
  const std::string n = server.number;
  using qlv_test::xauth_entry;
  const std::string host = qlv_test::host_name();
  const std::string mit = "MIT-MAGIC-COOKIE-1";
  struct Case {
    const char* name;
    std::optional<std::string> authority; // nullopt: no file
    R expected;
    std::string reason;
  };
  const Case cases[] = {
      {"no authority file", std::nullopt, R::Refused, qlv_test::kNoAuthReason},
      {"this host and display", xauth_entry(qlv_test::kXauthLocal, host, n, mit, cookie), R::Usable,
       ""},
      {"any display of this host", xauth_entry(qlv_test::kXauthLocal, host, "", mit, cookie),
       R::Usable, ""},
      {"a wildcard entry", xauth_entry(qlv_test::kXauthWild, "", n, mit, cookie), R::Usable, ""},
      {"a stale cookie", xauth_entry(qlv_test::kXauthLocal, host, n, mit, wrong), R::Refused,
       qlv_test::kBadCookieReason},
      {"another display's entry first",
       xauth_entry(qlv_test::kXauthLocal, host, n + "1", mit, wrong) +
           xauth_entry(qlv_test::kXauthLocal, host, n, mit, cookie),
       R::Usable, ""},
      {"only another host's entry",
       xauth_entry(qlv_test::kXauthLocal, host + "-other", n, mit, cookie), R::Refused,
       qlv_test::kNoAuthReason},
      {"only another display's entry",
       xauth_entry(qlv_test::kXauthLocal, host, n + "1", mit, cookie), R::Refused,
       qlv_test::kNoAuthReason},
      // The server wants its cookie; another kind of authorisation is no cookie.
      {"XDM authorisation",
       xauth_entry(qlv_test::kXauthLocal, host, n, "XDM-AUTHORIZATION-1", wrong), R::Refused,
       qlv_test::kBadCookieReason},
      {"a cut file", xauth_entry(qlv_test::kXauthLocal, host, n, mit, cookie).substr(0, 20),
       R::Refused, qlv_test::kNoAuthReason},
  };
  const std::string file = d + "/authority";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file);
    if (c.authority)
      qlv_test::write_text(file, *c.authority);
    // XAUTHORITY names the file; without it the file is .Xauthority in the home folder.
    for (bool by_home : {false, true}) {
      SCOPED_TRACE(by_home ? "HOME" : "XAUTHORITY");
      if (by_home && c.authority)
        qlv_test::write_text(d + "/.Xauthority", *c.authority);
      else
        std::filesystem::remove(d + "/.Xauthority");
      ScopedEnv env(
          {{"XAUTHORITY", by_home ? std::nullopt : std::optional<std::string>(file)}, {"HOME", d}});
      const plat::DisplayAnswer a = plat::x11_display_answer(server.display, kX11Check);
      EXPECT_EQ(a.reply, c.expected);
      EXPECT_EQ(a.reason, c.reason);
    }
  }
}

// What Qt would be given, and what the check makes of it.
TEST(DisplayCheck, StateAndMessageFromTheEnvironment) {
  qlv_test::TempDir runtime;
  const std::string rt = runtime.path().string();
  FakeDisplay wayland(FakeProtocol::Wayland, FakeReply::Accept, rt + "/wayland-7");
  // Qt's plugin folders with and without the Wayland plugin.
  const std::filesystem::path with_plugin = runtime.path() / "with";
  std::filesystem::create_directories(with_plugin);
  qlv_test::write_text(with_plugin / "libqwayland-generic.so", "");
  const std::filesystem::path without_plugin = runtime.path() / "without";
  std::filesystem::create_directories(without_plugin);
  qlv_test::write_text(without_plugin / "libqxcb.so", "");
  TcpDisplay tcp;
  TcpDisplay refusing(FakeReply::Refuse);
  TcpDisplay silent(FakeReply::Silent);
  const std::string live = tcp.display();
  const std::string dead = "127.0.0.1:" + std::to_string(dead_display_number());
  using S = plat::DisplayState;
  using V = std::optional<std::string>;
  struct Case {
    const char* name;
    V platform, display, wayland_display;
    bool plugin;
    S state;
    std::string problem;
  };
  const Case cases[] = {
      {"a live X display", {}, live, {}, false, S::Answers, ""},
      {"a dead X display",
       {},
       dead,
       {},
       false,
       S::NotAnswering,
       "ディスプレイ「" + dead + "」に接続できません。"},
      {"an X display that refuses this user",
       {},
       refusing.display(),
       {},
       false,
       S::NotAnswering,
       "ディスプレイ「" + refusing.display() + "」が接続を拒否しました(サーバーの応答: " +
           qlv_test::kNoAuthReason + ")。認証情報 (XAUTHORITY) を確認してください。"},
      {"an X display that never answers",
       {},
       silent.display(),
       {},
       false,
       S::NotAnswering,
       "ディスプレイ「" + silent.display() + "」が応答しません。"},
      {"nothing named",
       {},
       {},
       {},
       true,
       S::NotNamed,
       "表示に使うディスプレイがありません(DISPLAY、WAYLAND_DISPLAY とも未設定)。"},
      {"off screen whatever is named", "offscreen", dead, {}, false, S::OffScreen, ""},
      {"another platform taken at its word", "vnc", {}, {}, false, S::OtherPlatform, ""},
      {"a live Wayland socket", {}, {}, "wayland-7", true, S::Answers, ""},
      {"a live Wayland socket without Qt's plugin",
       {},
       {},
       "wayland-7",
       false,
       S::NotAnswering,
       "ディスプレイ「wayland-7」は Wayland ですが、Qt の Wayland "
       "プラグインがないため使えません。"},
      {"a dead Wayland socket",
       {},
       {},
       "wayland-8",
       true,
       S::NotAnswering,
       "ディスプレイ「wayland-8」に接続できません。"},
      {"Wayland answers, X does not", {}, dead, "wayland-7", true, S::Answers, ""},
      {"X answers, Wayland has no plugin", {}, live, "wayland-7", false, S::Answers, ""},
      {"only X tried: Wayland does not count", "xcb", dead, "wayland-7", true, S::NotAnswering,
       "ディスプレイ「" + dead + "」に接続できません。"},
      {"both named, neither answers",
       {},
       dead,
       "wayland-8",
       true,
       S::NotAnswering,
       "ディスプレイ「" + dead + "」「wayland-8」に接続できません。"},
      {"X refuses, Wayland has no plugin",
       {},
       refusing.display(),
       "wayland-7",
       false,
       S::NotAnswering,
       "ディスプレイ「" + refusing.display() +
           "」が接続を拒否しました(サーバーの応答: " + qlv_test::kNoAuthReason +
           ")。認証情報 (XAUTHORITY) を確認してください。ディスプレイ「wayland-7」は Wayland "
           "ですが、Qt の Wayland プラグインがないため使えません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv env({{"QT_QPA_PLATFORM", c.platform},
                   {"DISPLAY", c.display},
                   {"WAYLAND_DISPLAY", c.wayland_display},
                   {"XDG_RUNTIME_DIR", rt},
                   {"XAUTHORITY", rt + "/no-authority"}});
    const plat::DisplayReport r =
        plat::display_report({(c.plugin ? with_plugin : without_plugin).string()}, kX11Check);
    EXPECT_EQ(r.state, c.state);
    EXPECT_EQ(r.problem, c.problem);
  }
}

// The plugin folders Qt searches: QT_QPA_PLATFORM_PLUGIN_PATH itself and "platforms" below each
// folder of QT_PLUGIN_PATH.
TEST(DisplayCheck, QtPluginFoldersFromTheEnvironment) {
  qlv_test::TempDir dir;
  const std::filesystem::path qpa = dir.path() / "qpa";
  const std::filesystem::path plugins = dir.path() / "plugins" / "platforms";
  std::filesystem::create_directories(qpa);
  std::filesystem::create_directories(plugins);
  struct Case {
    const char* name;
    std::optional<std::string> qpa_path, plugin_path;
    const std::filesystem::path* plugin_at; // where the plugin lies, nullptr: nowhere
    bool found;
  };
  const std::string both = "/nonexistent:" + (dir.path() / "plugins").string();
  const Case cases[] = {
      {"QT_QPA_PLATFORM_PLUGIN_PATH", qpa.string(), {}, &qpa, true},
      {"a folder of QT_PLUGIN_PATH", {}, both, &plugins, true},
      {"not below QT_PLUGIN_PATH", {}, qpa.string(), &qpa, false},
      {"no plugin", qpa.string(), both, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto* folder : {&qpa, &plugins})
      std::filesystem::remove(*folder / "libqwayland-egl.so");
    if (c.plugin_at)
      qlv_test::write_text(*c.plugin_at / "libqwayland-egl.so", "");
    ScopedEnv env({{"QT_QPA_PLATFORM_PLUGIN_PATH", c.qpa_path}, {"QT_PLUGIN_PATH", c.plugin_path}});
    // The installation's own folder is searched too; a machine may well hold the plugin there.
    std::vector<std::string> dirs = plat::qt_platform_plugin_dirs();
    std::erase_if(dirs, [&](const std::string& d) { return d.rfind(dir.path().string(), 0) != 0; });
    EXPECT_EQ(plat::qt_wayland_plugin_present(dirs), c.found);
  }
}

struct Program {
  const char* name;
  const char* hint; // how to do without a display
};

// Every window program and tools/display_check under a display that cannot be used, or none
// named: the reason (and for a program the way without a display) and exit code 1, before Qt
// could abort or hang.
TEST(DisplayCheck, WindowProgramsMeetAnUnusableDisplayWithAMessage) {
  const std::string dead = "127.0.0.1:" + std::to_string(dead_display_number());
  qlv_test::FakeLocalX11 refusing(FakeReply::Refuse);
  qlv_test::FakeLocalX11 silent(FakeReply::Silent);
  ASSERT_TRUE(refusing.server && silent.server) << "no free local X display number";
  qlv_test::TempDir runtime;
  FakeDisplay silent_wayland(FakeProtocol::Wayland, FakeReply::Silent,
                             (runtime.path() / "wayland-q").string());
  const std::string no_authority = "XAUTHORITY=" + (runtime.path() / "none").string();
  const Program programs[] = {
      {"QLV_VU07", "./qlv.sh run engine データファイル名.TJ2"},
      {"TWQ_DAT", "LOMVEX.DAT のあるフォルダで LOMVEX を実行"},
      {"VIEWDYL2", "iconv -f CP932"},
      {"display_check", nullptr},
  };
  struct Display {
    std::vector<std::string> env;
    std::string reason;
  };
  const Display displays[] = {
      {{"DISPLAY=" + dead}, "ディスプレイ「" + dead + "」に接続できません。"},
      {{"DISPLAY"}, "表示に使うディスプレイがありません"},
      {{"DISPLAY=" + refusing.display, no_authority},
       "ディスプレイ「" + refusing.display +
           "」が接続を拒否しました(サーバーの応答: " + qlv_test::kNoAuthReason + ")。"},
      {{"DISPLAY=" + silent.display, no_authority},
       "ディスプレイ「" + silent.display + "」が応答しません。"},
      // A Wayland-only session: unusable here whether Qt's plugin is missing or the compositor
      // does not answer.
      {{"DISPLAY", "WAYLAND_DISPLAY=wayland-q", "XDG_RUNTIME_DIR=" + runtime.path().string()},
       "ディスプレイ「wayland-q」"},
  };
  for (const Program& p : programs)
    for (const Display& d : displays) {
      SCOPED_TRACE(std::string(p.name) + " " + d.env.front());
      std::vector<std::string> env = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
      env.insert(env.end(), d.env.begin(), d.env.end());
      const bool tool = p.hint == nullptr;
      const qlv_test::ProgramEnd r = qlv_test::run_program_limited(
          tool ? QLV_TOOLS_DIR : QLV_BIN_DIR, p.name, {"/PDTOPEN"}, env, -1, 60);
      EXPECT_FALSE(r.timed_out) << r.err;
      EXPECT_EQ(r.signal, 0) << r.err;
      EXPECT_EQ(r.exit_code, 1) << r.err;
      if (tool) {
        EXPECT_EQ(r.out.rfind(d.reason, 0), 0u) << r.out;
        continue;
      }
      EXPECT_NE(r.err.find(std::string(p.name) + ": " + d.reason), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(p.hint), std::string::npos) << r.err;
    }
}

// A screen the server does not have is no display: Qt's X platform would end the program on it.
// The check says so in the words of a display that is not there, and the window programs end
// with them and exit code 1.
TEST(DisplayCheck, AScreenTheServerDoesNotHaveIsNoDisplay) {
  qlv_test::Xvfb server;
  ASSERT_FALSE(server.display.empty()) << "Xvfb did not start (tools/setup.sh installs xvfb)";
  const std::string d = server.display;
  struct Case {
    std::string display;
    bool answers;
  };
  const Case cases[] = {{d, true},
                        {d + ".0", true},
                        {d + ".1", false},
                        {d + ".5", false},
                        {"unix" + d + ".1", false}};
  for (const Case& c : cases) {
    const plat::DisplayAnswer a = plat::x11_display_answer(c.display, kX11Check);
    EXPECT_EQ(a.reply, c.answers ? R::Usable : R::NoConnection) << c.display;
    EXPECT_EQ(a.reason, "") << c.display;
  }
  const std::string missing = d + ".5";
  for (const char* name : {"QLV_VU07", "TWQ_DAT", "VIEWDYL2"}) {
    SCOPED_TRACE(name);
    const qlv_test::ProgramEnd r = qlv_test::run_program_limited(
        QLV_BIN_DIR, name, {"/PDTOPEN"},
        {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY=" + missing}, -1, 60);
    EXPECT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find(std::string(name) + ": ディスプレイ「" + missing + "」に接続できません。"),
              std::string::npos)
        << r.err;
  }
}

// A system whose CP932 converter cannot be loaded: each window program says so and ends with 1
// before it opens a window, instead of aborting at the first file it reads or writes.
TEST(DisplayCheck, WindowProgramsWithoutTheConverterSaySoAndEnd) {
  qlv_test::TempDir gconv;
  for (const char* name : {"QLV_VU07", "TWQ_DAT", "VIEWDYL2"}) {
    SCOPED_TRACE(name);
    const qlv_test::ProgramEnd r = qlv_test::run_program_limited(
        QLV_BIN_DIR, name, {"/PDTOPEN"},
        {"QT_QPA_PLATFORM=offscreen", qlv_test::cp932_converter_missing(gconv.path())}, -1, 60);
    EXPECT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find(std::string(name) + ": " + plat::kCp932ConverterMissing),
              std::string::npos)
        << r.err;
  }
}

} // namespace
