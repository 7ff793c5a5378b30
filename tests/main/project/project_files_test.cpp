// The four project files together, in the order a project is saved and loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"
#include "platform/numtext.h"
#include "tests/engine/support/cal_fixtures.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/main/project/project_members.h"

namespace {

using qlv::Project;

using qlv_test::WriteAll;

// The project read back is the one filled, member by member: a field bound to another member
// writes and reads the same bytes, and fails here by the member it leaves out.
TEST(ProjectFiles, EveryGroupAndEveryBlockKindReadsBackTheFilledMembers) {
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
    qlv_test::AsTheFilesKeepIt(*p);
    const auto diffs = qlv_test::ProjectDifferences(*q, *p);
    EXPECT_TRUE(diffs.empty()) << "read back otherwise than filled:"
                               << qlv_test::DifferencesText(diffs);
    EXPECT_EQ(WriteAll(*q), first);
    EXPECT_EQ(q->DapForm, input == 1 ? 0 : 1);
  }
}

// The engine's fixtures of the block, study-point and earth-pressure files in their default form
// hold the lines of a new project (the conditions fixture is held to it in ConditionsFile): the
// engine's in-process tests start from them.
TEST(ProjectFiles, NewProjectWritesTheEngineFixturesDefaultLines) {
  struct File {
    const char* name;
    qlv_test::FileWriter write;
    qlv_test::CalText fixture;
  };
  const File files[] = {
      {"VNQBLK.CAL", qlv::WriteBlkFile, qlv_test::BlkFixture().lines()},
      {"VNQKNT.CAL", qlv::WriteKntFile, qlv_test::KntFixture().lines()},
      {"VNQDAP.CAL", qlv::WriteDapFile, qlv_test::DapFixture().lines()},
  };
  for (const File& f : files) {
    auto p = qlv_test::NewProject();
    const std::vector<std::string> lines = qlv_test::WriteLines(f.write, *p);
    const auto [got, want] =
        std::mismatch(lines.begin(), lines.end(), f.fixture.begin(), f.fixture.end());
    EXPECT_TRUE(got == lines.end() && want == f.fixture.end())
        << f.name << " line " << (got - lines.begin()) + 1 << ": fixture "
        << (want == f.fixture.end() ? "(no line)" : *want) << ", written "
        << (got == lines.end() ? "(no line)" : *got);
  }
}

// The values a field added later takes from its name: each read back unchanged from the text the
// files write, none a new project's 0 and no two alike, across names and elements.
TEST(ProjectFiles, NamedTestValuesReadBackAndDifferFromEachOther) {
  std::set<double> seen;
  for (const char* name : {"KntDat.MuRed", "ScratchMul", "DapDat.Pa", "BlkDat.KsnFootH2"})
    for (int k : {0, 1, 2, 3, 254, 255}) {
      const double v = qlv_test::NamedValue(name, k);
      double back = 0;
      ASSERT_TRUE(plat::scan_double(qlv::NumberText(v), back)) << name << " " << k;
      EXPECT_EQ(back, v) << name << " " << k;
      EXPECT_NE(v, 0.0) << name << " " << k;
      EXPECT_TRUE(seen.insert(v).second) << name << " " << k << ": " << v;
    }
  for (int k = 0; k < 8; ++k) {
    const int c = qlv_test::NamedCode("ScratchSw", 1, 2, k);
    EXPECT_TRUE(c == 1 || c == 2) << c;
  }
}

} // namespace
