// Whether a window can be shown, found out before any display library is loaded: Qt aborts the
// process on a display that is named but cannot be used (a stale DISPLAY of a closed remote
// login, an X server that refuses this user's authorisation) and hangs on one that never
// replies, so every program asks here first, with a bounded wait. An X display is asked by the
// program x11_display_check of the program folder, which connects through the X client library
// as Qt would; the asking program loads no display library itself.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The X check program, beside the programs that start it.
inline constexpr const char* kX11CheckProgram = "x11_display_check";

// What one display made of a connection.
enum class DisplayReply {
  Usable,       // it took the connection and accepted this client
  NoConnection, // nothing takes the connection
  Refused,      // the server said no (mostly the authorisation)
  NoReply,      // the connection is taken but the server does not answer in time
  NoQtPlugin,   // a Wayland display, and Qt has no plugin to use it
  NotChecked,   // the X check program could not be run
};

struct DisplayAnswer {
  DisplayReply reply = DisplayReply::NoConnection;
  std::string reason; // the server's own words on a refusal (ASCII), may be empty
};

// x11_display_check beside this program.
std::filesystem::path x11_check_program();

// The X display named as in DISPLAY ("[host]:n[.s]", "unix:n", ...), asked by check_program
// within a time limit: it makes the X connection set-up with the authorisation the X libraries
// send (from XAUTHORITY, else ~/.Xauthority) and reports the server's verdict.
DisplayAnswer x11_display_answer(const std::string& display,
                                 const std::filesystem::path& check_program = x11_check_program());

// The Wayland display named as in WAYLAND_DISPLAY (relative to XDG_RUNTIME_DIR, or a path):
// connects and makes one round trip.
DisplayAnswer wayland_display_answer(const std::string& name);

// The folders where Qt looks for its platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH, "platforms"
// below each folder of QT_PLUGIN_PATH, beside the program and in the Qt installation.
std::vector<std::string> qt_platform_plugin_dirs();

// True when one of the folders holds a Qt Wayland platform plugin ("libqwayland*").
bool qt_wayland_plugin_present(const std::vector<std::string>& platform_dirs);

enum class DisplayState {
  Answers,       // a display Qt would use accepts this program
  OffScreen,     // Qt is told to stay off screen
  OtherPlatform, // a Qt platform of its own kind is named; taken at its word
  NotNamed,      // neither DISPLAY nor WAYLAND_DISPLAY is set
  NotAnswering,  // a display is named but none can be used
};

struct DisplayReport {
  DisplayState state = DisplayState::NotNamed;
  // Why no window can be shown (Japanese sentences naming each display), or "" when the program
  // may start Qt.
  std::string problem;
};

// The state from QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR; a Wayland display
// counts only when platform_dirs hold Qt's Wayland plugin. Each display named is tried once.
DisplayReport
display_report(const std::vector<std::string>& platform_dirs = qt_platform_plugin_dirs(),
               const std::filesystem::path& x11_check = x11_check_program());

// True when the program's windows can be shown: a display accepts it, or a Qt platform of its
// own kind is named (the engine's choice between its window and the console).
bool display_available();

std::string display_problem();

// For a window program, before Qt starts: when no window can be shown, writes the program's name,
// the reason and how to do without a display (without_display, a sentence) to standard error and
// returns false; the program then ends with exit code 1.
bool check_window_display(std::string_view program, std::string_view without_display);

} // namespace plat
