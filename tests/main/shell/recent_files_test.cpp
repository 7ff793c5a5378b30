// The recent-files list: its order in the settings store, the menu model, opening an entry and
// clearing the list.
#include <gtest/gtest.h>

#include "main/shell/recent_files.h"
#include "tests/main/shell/shell_fixture.h"

namespace {
namespace fs = std::filesystem;
using List = std::vector<std::string>;
using qlv_test::ShellFixture;

// Reads the keys RecentFile1 to RecentFile5 in order and skips absent ones, so the result shows
// the order of the entries but not a gap between them.
List Stored(const plat::MemorySettings& s) {
  List l;
  for (int n = 1; n <= 5; ++n)
    if (auto v = s.Get("Recent Files", "RecentFile" + std::to_string(n)))
      l.push_back(*v);
  return l;
}

// Entries count from 1. Element 0 is not a path, so the tests check visible[0] separately,
// together with clear_visible.
List Shown(const qlv::RecentFilesMenu& m) {
  List l;
  for (int n = 1; n <= 5; ++n)
    if (m.visible[n])
      l.push_back(m.caption[n]);
  return l;
}

TEST(RecentFiles, NewestFirstAMovedEntryAndTheOldestDropping) {
  struct Case {
    const char* path;
    List want;
  };
  // Each from the list A, B, C.
  const Case cases[] = {
      {"B", {"B", "A", "C"}},
      {"D", {"D", "A", "B", "C"}},
      {"A", {"A", "B", "C"}},
      {"b", {"b", "A", "B", "C"}}, // another case is another path
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ShellFixture f;
    EXPECT_EQ(Shown(f.view.recent), List{});
    EXPECT_FALSE(f.view.recent.visible[0] || f.view.recent.clear_visible);
    // Each opened path goes to the front, so opening C, B, A leaves the list A, B, C.
    for (const char* p : {"C", "B", "A"})
      qlv::UpdateFileMenu(*f.sh, f.view, p);
    ASSERT_EQ(Stored(f.p.settings), (List{"A", "B", "C"}));
    qlv::UpdateFileMenu(*f.sh, f.view, c.path);
    EXPECT_EQ(Stored(f.p.settings), c.want);
    EXPECT_EQ(Shown(f.view.recent), c.want);
    EXPECT_TRUE(f.view.recent.visible[0]);
    EXPECT_TRUE(f.view.recent.clear_visible);
  }
  // A sixth path drops the oldest.
  ShellFixture f;
  // The first five leave A, B, C, D, E; F then takes the front and pushes E out of the fifth
  // place.
  for (const char* p : {"E", "D", "C", "B", "A", "F"})
    qlv::UpdateFileMenu(*f.sh, f.view, p);
  EXPECT_EQ(Stored(f.p.settings), (List{"F", "A", "B", "C", "D"}));
  EXPECT_EQ(Shown(f.view.recent), (List{"F", "A", "B", "C", "D"}));
}

TEST(RecentFiles, ClearedListKeepsCaptionsAndTheNextOpenWritesOneEntry) {
  ShellFixture f;
  for (const char* p : {"C", "B", "A"})
    qlv::UpdateFileMenu(*f.sh, f.view, p);
  qlv::MnuFileRecentClearClick(*f.sh, f.view);
  EXPECT_TRUE(f.p.settings.values.empty());
  EXPECT_EQ(Shown(f.view.recent), List{});
  EXPECT_FALSE(f.view.recent.visible[0] || f.view.recent.clear_visible);
  // Clearing hides the entries but leaves their captions, so the third still reads "C" from
  // before.
  EXPECT_EQ(f.view.recent.caption[3], "C");
  int position = 0;
  // The list held by the shell also survives the clearing, and C is still found at its old place
  // 3.
  EXPECT_TRUE(qlv::OnRecentFilesList(f.sh->recent, "C", position));
  EXPECT_EQ(position, 3);
  qlv::UpdateFileMenu(*f.sh, f.view, "C");
  // Though C was found at place 3, only one value is written: A and B must not come back into the
  // store from the old captions.
  EXPECT_EQ(f.p.settings.values.size(), 1u);
  EXPECT_EQ(Stored(f.p.settings), List{"C"});
  EXPECT_EQ(Shown(f.view.recent), List{"C"});
  // An unknown path gives false and sets the position to 5, the last place, overwriting the 3
  // found earlier.
  EXPECT_FALSE(qlv::OnRecentFilesList(f.sh->recent, "X", position));
  EXPECT_EQ(position, 5);
}

TEST(RecentFiles, MissingEntryIsNamedAndStays) {
  ShellFixture f;
  qlv_test::TempDir data;
  // The folder exists but the file is never created. UpdateFileMenu lists the path all the same,
  // and only the click on the entry reports it.
  const std::string gone = (data.path() / "消えた.TJ2").string();
  qlv::UpdateFileMenu(*f.sh, f.view, gone);
  qlv::MnuRecentFileClick(*f.sh, f.view, 1);
  ASSERT_EQ(f.p.msg.entries.size(), 1u);
  EXPECT_EQ(f.p.msg.entries[0].text, "指定されたファイルが見つかりません。\r\n [" + gone +
                                         "]\r\n\r\nファイル名およびファイルの保存場所を確認して下"
                                         "さい。");
  EXPECT_EQ(f.p.msg.entries[0].caption, "確認");
  EXPECT_EQ(f.p.msg.entries[0].icon, qlv::MsgIcon::Warning);
  EXPECT_EQ(Stored(f.p.settings), List{gone});
  // This is false although the store still holds the entry, so a listed path alone does not count.
  EXPECT_FALSE(qlv::HasRecentFile(f.sh->recent));
  EXPECT_TRUE(f.p.dialogs.requests.empty());
}

TEST(RecentFiles, StartUpFillsTheMenuFromTheStore) {
  // ShellFixture loads the window in its constructor, when the store is still empty. Here the
  // store has to be filled before FormLoad, so the shell is built by hand.
  qlv_test::ShellPortDoubles p;
  p.settings.Set("Recent Files", "RecentFile1", "/x/a.TJ2");
  p.settings.Set("Recent Files", "RecentFile2", "/x/b.TJ2");
  qlv_test::TempDir work;
  qlv::MainShell sh(work.path(), p.ports());
  qlv_test::FakeMainWindowView view;
  sh.FormLoad(view);
  EXPECT_EQ(Shown(view.recent), (List{"/x/a.TJ2", "/x/b.TJ2"}));
  // No third path was stored, so this hidden entry keeps its key name as caption.
  EXPECT_EQ(view.recent.caption[3], "RecentFile3");
  EXPECT_TRUE(view.recent.clear_visible);
}

} // namespace
