// The four project files together, in the order a project is saved and loaded.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"
#include "tests/main/project/project_files_fixture.h"

namespace {

using qlv::Project;

using qlv_test::WriteAll;

TEST(ProjectFiles, EveryGroupAndEveryBlockKindRoundTripsByteForByte) {
  for (int input : {1, 2}) {
    SCOPED_TRACE(input);
    auto p = qlv_test::FilledProject(input);
    const auto first = WriteAll(*p);

    auto q = qlv_test::NewProject();
    qlv::MessageRecorder msg;
    int version = 2000;
    ASSERT_TRUE(qlv::ReadJknFile(*q, plat::split_lines(first[0]), version, "P.TJ2", msg));
    ASSERT_EQ(version, qlv::kDatVersion);
    ASSERT_TRUE(qlv::ReadDapFile(*q, plat::split_lines(first[3]), version, "P.TD2", msg));
    ASSERT_TRUE(qlv::ReadBlkFile(*q, plat::split_lines(first[1]), version, "P.TB2", msg));
    ASSERT_TRUE(qlv::ReadKntFile(*q, plat::split_lines(first[2]), version, "P.TK2", msg));
    EXPECT_TRUE(msg.entries.empty());
    EXPECT_EQ(WriteAll(*q), first);
    EXPECT_EQ(q->DapForm, input == 1 ? 0 : 1);
  }
}

} // namespace
