// The Qt adapters of the lock file and the settings store, on real files.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ports.h"
#include "tests/support/program_folder.h"

namespace {

TEST(QtInstanceLock, SecondCopyIsRefusedAndTheFirstKeepsItsLock) {
  qlv_test::TempDir dir;
  const auto file = dir.path() / "QLV_VU07.lock";
  plat::QtInstanceLock first(file);
  ASSERT_TRUE(first.TryLock());
  {
    plat::QtInstanceLock second(file);
    EXPECT_FALSE(second.TryLock());
  }
  EXPECT_TRUE(std::filesystem::exists(file));
  // Another program's lock beside it is no obstacle.
  plat::QtInstanceLock other(dir.path() / "TWQ_DAT.lock");
  EXPECT_TRUE(other.TryLock());
}

TEST(QtInstanceLock, PlaceWithoutALockFileDoesNotPassForASecondCopy) {
  qlv_test::TempDir dir;
  plat::QtInstanceLock lock(dir.path() / "missing" / "QLV_VU07.lock");
  EXPECT_TRUE(lock.TryLock());
}

TEST(QtSettingsStore, ValuesSurviveAReopenAndAbsentOnesStayAbsent) {
  qlv_test::TempDir dir;
  const auto ini = dir.path() / "QLV_WIN4.ini";
  {
    plat::QtSettingsStore s(ini);
    EXPECT_FALSE(s.Get("Settings", "VerCheckFlag").has_value());
    s.Set("Settings", "VerCheckFlag", "True");
    s.Set("Recent Files", "RecentFile1", "/data/壁体 1.TJ2");
  }
  plat::QtSettingsStore again(ini);
  EXPECT_EQ(again.Get("Settings", "VerCheckFlag"), "True");
  EXPECT_EQ(again.Get("Recent Files", "RecentFile1"), "/data/壁体 1.TJ2");
  EXPECT_FALSE(again.Get("Recent Files", "RecentFile2").has_value());
  // Clearing a section leaves the others.
  again.RemoveSection("Recent Files");
  plat::QtSettingsStore cleared(ini);
  EXPECT_FALSE(cleared.Get("Recent Files", "RecentFile1").has_value());
  EXPECT_EQ(cleared.Get("Settings", "VerCheckFlag"), "True");
}

// The file-type list of a dialog: each pattern also in upper case, for case-sensitive folders.
TEST(QtFileDialogs, NameFiltersAlsoMatchUpperCaseNames) {
  plat::FileDialogRequest r;
  r.filters = {{"Harvolt2007 or システム２", {"*.tj2"}}, {"Harvoltシステム", {"*.tjk", "*.TJK"}}};
  EXPECT_EQ(plat::from_qstring(plat::qt_name_filters(r)),
            "Harvolt2007 or システム２ (*.tj2 *.TJ2);;Harvoltシステム (*.tjk *.TJK)");
}

} // namespace
