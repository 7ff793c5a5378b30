// Whether a window can be shown, found out before any display library is loaded: Qt aborts the
// process on a display that is named but does not answer (a stale DISPLAY of a closed remote
// login), so every program asks here first.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Where an X server of the machine keeps its local sockets ("X<n>").
inline constexpr const char* kX11SocketDir = "/tmp/.X11-unix";

// True when the X display named as in DISPLAY ("[host]:n[.s]", "unix:n", "/socket[:n]") takes a
// connection: a local display through "<socket_dir>/X<n>" (or its abstract twin), a host over TCP
// on port 6000 + n.
bool x11_display_answers(const std::string& display, const std::string& socket_dir = kX11SocketDir);

enum class DisplayState {
  Answers,       // a display Qt would use takes the connection
  OffScreen,     // Qt is told to stay off screen
  OtherPlatform, // a Qt platform of its own kind is named; taken at its word
  NotNamed,      // neither DISPLAY nor WAYLAND_DISPLAY is set
  NotAnswering,  // a display is named but nothing answers on it
};

// The state from QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
DisplayState display_state();

// True when a window can be shown on a display (the engine's choice between its window and the
// console).
bool display_available();

// Why no window can be shown (a Japanese sentence naming the display), or "" when the program
// may start Qt: a display answers, or Qt is told to stay off screen or to use another platform.
std::string display_problem();

// For a window program, before Qt starts: when no window can be shown, writes the program's name,
// the reason and how to do without a display (without_display, a sentence) to standard error and
// returns false; the program then ends with exit code 1.
bool check_window_display(std::string_view program, std::string_view without_display);

} // namespace plat
