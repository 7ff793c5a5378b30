// A widget test that needs a screen of a given size runs again in a child process of its own
// test program, whose offscreen screen has that size (the platform's configuration file): the one
// screen of a test process cannot be resized.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qlv_test {

// Runs the tests of this test program that `filter` names (a --gtest_filter pattern) in a child
// whose screen is width x height pixels. Its exit code (0 when they pass); its output in `out`.
int run_tests_at_screen(const std::string& filter, int width, int height, std::string* out);

// In such a child: the screen size asked for. Nullopt in a test run of its own, where the tests
// meant for the child skip.
std::optional<std::pair<int, int>> screen_asked();

} // namespace qlv_test
