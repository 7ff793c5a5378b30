// The page switch, the store dispatcher, the sub-tab switch and the reload, on recording pages.
#include <gtest/gtest.h>

#include "main/shell/page_switch.h"
#include "tests/main/shell/shell_fixture.h"

namespace {
using Log = std::vector<std::string>;
using qlv_test::ShellFixture;

// Page -1 asks for every page. The ground section left open on tab 3 or 1 is stored too, straight
// after page 0 and before page 1, even though the page shown is 4 or 7.
TEST(StorePage, AllPagesInOrderEndBothCanvasEditorsFromAnyPage) {
  struct Case {
    const char* name;
    int tab_no;
    // 0 is the section-type tab, which has no section to store; a tab n above it stands for
    // section n - 1, so tab 3 gives "store section 1 2".
    int jb_tab;
    Log want;
  };
  // Pages 4 and 6 are absent because the dispatcher makes no store call for them.
  const Log all = {"store 0", "store 1", "store 2", "store 3", "store 5", "store 7"};
  const Case cases[] = {
      {"design page, ground on its type tab", 0, 0, all},
      {"wall page, ground section C open",
       4,
       3,
       {"store 0", "store section 1 2", "store 1", "store 2", "store 3", "store 5", "store 7"}},
      {"dimension page", 6, 0, all},
      {"embankment page",
       7,
       1,
       {"store 0", "store section 1 0", "store 1", "store 2", "store 3", "store 5", "store 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    f.ed().tab_no = c.tab_no;
    f.ed().jb_tab = c.jb_tab;
    // Three different start values, none of them -1, so that an ended editor can be told from one
    // left alone.
    f.ed().ed_mode = 4;
    f.ed().kt_mode = 2;
    f.ed().sn_mode = 0;
    qlv::StorePage(*f.sh, -1);
    EXPECT_EQ(f.log, c.want);
    EXPECT_EQ(f.ed().ed_mode, -1);
    EXPECT_EQ(f.ed().sn_mode, -1);
    EXPECT_EQ(f.ed().kt_mode, 2); // the study-point editor is the page's own business
  }
  ShellFixture f;
  f.ed().ed_mode = 1;
  // The nearest numbers outside -1 to 7. They must neither store a page nor end an editor, hence
  // ed_mode keeps its 1.
  for (int page : {-2, 8})
    qlv::StorePage(*f.sh, page);
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.ed().ed_mode, 1);
}

TEST(PageSwitch, EachPageLoadsSetsItsEditorsAndCanvas) {
  struct Case {
    const char* name;
    int page;
    Log pages;
    Log view;    // after the store of page 0
    Log editors; // calls of the canvas editors
    // Editor modes expected after the switch. 7 is the value set beforehand, so 7 means the switch
    // did not touch that mode, -1 that it ended the editor and 0 that it started it.
    int ed, kt, sn;
    std::string panel1;
  };
  const Case cases[] = {
      {"ground",
       1,
       {"store 0", "load 1"},
       {"page 1"},
       {},
       7,
       7,
       7,
       "各検討断面のタイプを指定します。"},
      {"other forces", 2, {"store 0", "load 2"}, {"page 2", "sub-tab 2 0"}, {}, 7, 7, 7, ""},
      {"wave", 3, {"store 0", "load 3"}, {"page 3"}, {}, 7, 7, 7, ""},
      {"wall composition",
       4,
       {"store 0"},
       {"page 4", "repaint"},
       {"opt_mgm12 Click 0", "UpdateBlkEditOptions"},
       0,
       -1,
       -1,
       "登録するブロックタイプを指定して詳細設定ボタンを押してください。"},
      {"study points",
       5,
       {"store 0", "load 5"},
       {"page 5", "sub-tab 5 0", "repaint"},
       {},
       -1,
       0,
       -1,
       ""},
      {"dimension lines",
       6,
       {"store 0"},
       {"page 6", "repaint"},
       {"opt_SP GotFocus 1"},
       -1,
       -1,
       0,
       ""},
      {"embankment", 7, {"store 0", "load 7"}, {"page 7", "repaint"}, {}, -1, -1, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    // Old text, so that a page without a hint is seen to clear the panel.
    f.view.panel1 = "old";
    f.ed().ed_mode = f.ed().kt_mode = f.ed().sn_mode = 7;
    f.ed().opt_SP = 1;
    // A section tab other than the first, so that the reset to tab 0 on the ground page shows.
    f.ed().jb_tab = 2;
    f.ed().ViewScale = 0;
    qlv::PageSwitch(*f.sh, f.view, c.page);
    // Pages, view and editors record into separate logs: the order inside each is checked, the
    // order between them is not.
    EXPECT_EQ(f.log, c.pages);
    EXPECT_EQ(f.view.calls, c.view);
    EXPECT_EQ(f.editors.log, c.editors);
    EXPECT_EQ(f.ed().tab_no, c.page);
    EXPECT_EQ(f.ed().ed_mode, c.ed);
    EXPECT_EQ(f.ed().kt_mode, c.kt);
    EXPECT_EQ(f.ed().sn_mode, c.sn);
    EXPECT_EQ(f.view.panel1, c.panel1);
    EXPECT_EQ(f.ed().panel1, c.panel1);
    // The canvas pages are fitted to the section; the others leave the view alone.
    EXPECT_EQ(f.ed().ViewScale > 0, qlv::PageShowsCanvas(c.page));
    if (c.page == 1) {
      EXPECT_EQ(f.ed().jb_tab, 0);
    }
    if (c.page == 4) {
      EXPECT_EQ(f.ed().opt_mgm12, 0);
      EXPECT_TRUE(qlv::BlkTypeOptionsEnabled(f.ed()));
    }
  }
}

// A switch to the page already shown returns early, so new data need ReloadPages to reach the
// widgets.
TEST(PageSwitch, ReloadOfThePageShownRunsTheWholeSwitchAgain) {
  ShellFixture f;
  qlv::PageSwitch(*f.sh, f.view, 7);
  f.log.clear();
  f.view.calls.clear();
  // A click on the button already selected changes nothing.
  qlv::PageSwitch(*f.sh, f.view, 7);
  EXPECT_TRUE(f.log.empty());
  EXPECT_TRUE(f.view.calls.empty());

  // Zeroed again so that the fit made by the reload can be seen.
  f.ed().ViewScale = 0;
  qlv::ReloadPages(*f.sh, f.view, 7);
  // All six pages load first, then the switch stores page 7 and loads it again. That store must
  // come after the loads: it then writes back the values just loaded, not the old inputs of the
  // page.
  EXPECT_EQ(f.log,
            (Log{"load 0", "load 1", "load 2", "load 3", "load 5", "load 7", "store 7", "load 7"}));
  EXPECT_EQ(f.view.calls, (Log{"page 7", "repaint"}));
  EXPECT_GT(f.ed().ViewScale, 0);
}

// Section C of the ground page keeps its inputs across the tab switches and the page switch;
// the page opens again on the section-type tab.
TEST(PageSwitch, GroundSectionsMoveThroughTheWorkingCopy) {
  ShellFixture f;
  qlv::PageSwitch(*f.sh, f.view, 1);
  f.log.clear();
  // The last two arguments are the tab opened and the tab left. Leaving tab 0 stores no section.
  qlv::TabGmClick(*f.sh, f.view, 1, 3, 0);
  EXPECT_EQ(f.log, (Log{"load section 1 2", "layout 1 3"}));
  EXPECT_EQ(f.ed().jb_tab, 3);
  EXPECT_EQ(f.view.panel1, "");
  qlv::PageSwitch(*f.sh, f.view, 4);
  // Leaving page 4 adds no store, so the log goes straight on to "load 1".
  qlv::PageSwitch(*f.sh, f.view, 1);
  EXPECT_EQ(f.log,
            (Log{"load section 1 2", "layout 1 3", "store section 1 2", "store 1", "load 1"}));
  EXPECT_EQ(f.ed().jb_tab, 0);
  f.log.clear();
  // Tab 2 is section 1: opening it loads that section, and going back to tab 0 stores it before
  // the layout changes.
  qlv::TabGmClick(*f.sh, f.view, 1, 2, 0);
  qlv::TabGmClick(*f.sh, f.view, 1, 0, 2);
  EXPECT_EQ(f.log, (Log{"load section 1 1", "layout 1 2", "store section 1 1", "layout 1 0"}));
  EXPECT_EQ(f.view.panel1, "各検討断面のタイプを指定します。");

  // The study-point page's sub-pages follow its tabs.
  f.log.clear();
  // Here the tab number is the sub-page number itself, without the shift by one of the ground
  // sections.
  qlv::TabGmClick(*f.sh, f.view, 5, 2, 0);
  EXPECT_EQ(f.ed().kt_page, 2);
  EXPECT_EQ(f.log, (Log{"sub-page 5 2"}));
}

} // namespace
