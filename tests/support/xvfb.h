// A real X server for the tests that need a live display, and what it shows.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace qlv_test {

// Xvfb with one screen, on a display number it picks itself (-displayfd), ended with the object.
class Xvfb {
public:
  explicit Xvfb(const std::string& screen = "320x240x24");
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  std::string display; // ":n", empty when no server came up

private:
  pid_t pid_ = -1;
};

// The titles of the windows shown on the display (mapped children of the root window, which is
// where they stand without a window manager); empty when it cannot be reached.
std::vector<std::string> shown_window_titles(const std::string& display);

// Whether the display takes a client within seconds (asked again until then).
bool display_answers(const std::string& display, int seconds);

} // namespace qlv_test
