// A test of an engine reader: the folder test with one check for the readers' fatal stops.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/engine/support/engine_folder.h"

namespace qlv_test {

class ReaderTest : public EngineFolderTest {
protected:
  // Runs a reader that must end the run through one message (caption "error") containing every
  // part, with "mode.flg" -1 and exit code 1.
  template <class F>
  void expect_fatal(F&& reader, std::initializer_list<std::string> parts, const std::string& what) {
    seams.ui.messages.clear();
    EXPECT_EQ(exit_code_of(reader), 1) << what;
    EXPECT_EQ(mode_flg(), "-1\r\n") << what;
    ASSERT_EQ(seams.ui.messages.size(), 1u) << what;
    EXPECT_EQ(seams.ui.messages[0].caption, "error") << what;
    for (const std::string& p : parts)
      EXPECT_NE(seams.ui.messages[0].text.find(p), std::string::npos)
          << what << ": " << seams.ui.messages[0].text;
  }
  // True when the reader returned.
  template <class F> bool run(F&& reader) { return exit_code_of(reader) == -1; }
};

} // namespace qlv_test
