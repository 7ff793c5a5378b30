// Mouse presses on the canvas and the popup menus of the editors, on host and editor doubles.
#include <gtest/gtest.h>

#include <memory>

#include "main/project/project_defaults.h"
#include "main/section/canvas_events.h"
#include "tests/main/section/recording_editors.h"

namespace {
using Log = std::vector<std::string>;
using qlv::MouseTarget;
using qlv::PopupAction;

// Stands in for the window and writes the calls it gets to a log in the order they arrive, so a
// test can compare both the effects and their sequence.
struct RecordingHost : qlv::CanvasHost {
  void RepaintCanvas() override { log.push_back("repaint"); }
  // The instruction text is kept apart from the log, so comparing the log does not depend on it.
  void ShowPanel1(const std::string& text) override { panel1 = text; }
  void ZoomEnded() override { log.push_back("zoom ended"); }
  void StartZoom(int mode) override { log.push_back("zoom " + std::to_string(mode)); }
  void FitAllView() override { log.push_back("fit all"); }
  void SelectSubTab(int page, int tab) override {
    log.push_back("sub-tab " + std::to_string(page) + " " + std::to_string(tab));
  }
  // Plays the user's part: it returns the item index the test has put in choice, after logging the
  // menu. The popup entry therefore comes before the entries of whatever the choice sets off.
  int ShowPopup(const qlv::PopupMenu& menu, float, float) override {
    log.push_back("popup " + menu.name);
    return choice;
  }
  Log log;
  // Starts non-empty so that a test can tell an instruction that was emptied from one that was
  // never touched.
  std::string panel1 = "old";
  // An index into the menu's items; -1 means that the menu was closed with nothing chosen.
  int choice = -1;
};

// Builds a project with reset data and, on request, one block. BlkCnt is not touched here, so the
// two variants differ just in the contents of slot 5.
std::unique_ptr<qlv::Project> ProjectWithBlock(bool block) {
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  if (block) {
    // A 2 m × 3 m rectangle in slot 5 (only used slots count, not the first).
    qlv::BlkRec& b = prj->BlkDat[5];
    b.Kind = qlv::kKindRect;
    // The rectangle's corners go into vertex entries 10 to 13, going round from (0, 0) by (0, 3)
    // and (2, 3) to (2, 0).
    const double xs[] = {0, 0, 2, 2}, ys[] = {0, 3, 3, 0};
    for (int k = 0; k < 4; ++k) {
      b.NinVtxX[10 + k] = xs[k];
      b.NinVtxY[10 + k] = ys[k];
    }
  }
  return prj;
}

// The table fixes the order of the decisions. A zoom state takes the press whatever page is shown;
// otherwise the page number picks the editor, and on page 5 the sub-page picks it. The study point
// and dimension line pages ignore a press while there is no block, but the wall page still passes
// it on.
TEST(PicGmMouseDown, ZoomStateFirstThenTheEditorOfThePageShown) {
  struct Case {
    const char* name;
    // bs_mode is 1 while zooming in, 2 while zooming out and 0 otherwise. kt_page matters in the
    // rows with tab_no 5.
    int bs_mode, tab_no, kt_page;
    bool block;
    int button;
    MouseTarget target;
    Log editors;
    int bs_after;
  };
  // Buttons are 1 for left, 2 for right and 4 for middle. Two rows are easy to misread: a zoom
  // press without a block returns None but leaves the zoom state on, and the soil layer page
  // returns its own target although no editor is called.
  const Case cases[] = {
      {"right button only ends zooming in", 1, 4, 0, true, 2, MouseTarget::ZoomEnd, {}, 0},
      {"right button only ends zooming out", 2, 5, 0, true, 2, MouseTarget::ZoomEnd, {}, 0},
      {"left button zooms", 1, 4, 0, true, 1, MouseTarget::Zoom, {}, 1},
      {"middle button zooms", 2, 6, 0, true, 4, MouseTarget::Zoom, {}, 2},
      {"no zoom without a block", 1, 4, 0, false, 1, MouseTarget::None, {}, 1},
      {"wall page without a block", 0, 4, 0, false, 1, MouseTarget::Blk, {"EditBlkByMouse 1"}, 0},
      {"wall page, right button", 0, 4, 0, true, 2, MouseTarget::Blk, {"EditBlkByMouse 2"}, 0},
      {"study points without a block", 0, 5, 0, false, 1, MouseTarget::None, {}, 0},
      {"dimension lines without a block", 0, 6, 0, false, 2, MouseTarget::None, {}, 0},
      {"study points", 0, 5, 0, true, 1, MouseTarget::Knt, {"EditKntByMouse 1"}, 0},
      {"action points", 0, 5, 1, true, 2, MouseTarget::Ap, {"EditApByMouse 2"}, 0},
      {"soil layers take nothing", 0, 5, 2, true, 1, MouseTarget::Lyr, {}, 0},
      {"toe points", 0, 5, 3, true, 1, MouseTarget::Toe, {"EditToeByMouse 1"}, 0},
      {"dimension lines", 0, 6, 0, true, 1, MouseTarget::DimPoint, {"EditDimPointByMouse 1"}, 0},
      {"embankment", 0, 7, 0, true, 1, MouseTarget::None, {}, 0},
      {"hidden canvas", 0, 0, 0, true, 1, MouseTarget::None, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Project, state and doubles are new for each row, because a zoom press changes the view and
    // the logs must start empty.
    auto prj = ProjectWithBlock(c.block);
    qlv::EditorState es;
    es.PicW = qlv::kPicWInit;
    es.PicH = qlv::kPicHInit;
    // A known scale that the check below compares with to see whether the press zoomed.
    es.ViewScale = 100;
    es.bs_mode = c.bs_mode;
    es.tab_no = c.tab_no;
    es.kt_page = c.kt_page;
    RecordingHost host;
    qlv_test::RecordingEditors editors;
    EXPECT_EQ(qlv::PicGmMouseDown(*prj, es, host, editors, c.button, 1500, 1500), c.target);
    EXPECT_EQ(editors.log, c.editors);
    EXPECT_EQ(es.bs_mode, c.bs_after);
    // Zooming changes the scale and repaints; ending it only tells the window.
    EXPECT_EQ(es.ViewScale != 100, c.target == MouseTarget::Zoom);
    // Comparing the whole log also shows that ending the zoom causes no repaint.
    if (c.target == MouseTarget::ZoomEnd) {
      EXPECT_EQ(host.log, Log{"zoom ended"});
    }
    if (c.target == MouseTarget::Zoom) {
      EXPECT_EQ(host.log, Log{"repaint"});
    }
  }
}

// Every item in menu order: caption ("-" a separator), its effect and its arguments.
struct Row {
  const char* name;
  const char* caption;
  PopupAction action;
  // The option group and the option within it for a choice. Other actions use index as their
  // argument and leave group at 0.
  int group, index;
};

void ExpectMenu(const qlv::PopupMenu& m, const std::vector<Row>& rows) {
  // The sizes must match before the loop indexes both lists. A failure here leaves this helper
  // only, so the caller goes on to its next menu.
  ASSERT_EQ(m.items.size(), rows.size()) << m.name;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(m.name + " item " + std::to_string(i));
    const qlv::PopupItem& it = m.items[i];
    EXPECT_EQ(it.caption, rows[i].caption);
    // A separator is recognised by its caption alone; its name, action and numbers are not
    // compared.
    if (it.separator())
      continue;
    EXPECT_EQ(it.name, rows[i].name);
    EXPECT_EQ(it.action, rows[i].action);
    // Group is compared for the two actions that address an option group. For the rest, the 0 in
    // the row is just a filler.
    if (it.action == PopupAction::Choice || it.action == PopupAction::Clear) {
      EXPECT_EQ(it.group, rows[i].group);
    }
    // Clearing deselects a whole group, so an index has no meaning for it and is not compared.
    if (it.action != PopupAction::Clear) {
      EXPECT_EQ(it.index, rows[i].index);
    }
  }
}

constexpr PopupAction C = PopupAction::Choice;
// Apart from the caption, the values are fillers that ExpectMenu never looks at.
const Row kSep = {"", "-", C, 0, 0};

TEST(Popups, ItemsCaptionsSeparatorsAndTheirChoices) {
  auto prj = ProjectWithBlock(true);
  const qlv::PopupMenu blk = qlv::PopEditBlk(*prj);
  EXPECT_EQ(blk.caption, "壁体構成");
  // In the choice rows group 1 is opt_mgm12, 2 is opt_KT1, 3 is opt_KT2, 4 is opt_gm12 and 5 is
  // opt_KT4. The block types are therefore choices of group 4, placed between the registration
  // item and the other modes of group 1.
  ExpectMenu(blk, {{"PopEditBlkAdd", "登録", C, 1, 0},
                   {"PopEditBlkAddNin", "任意形状", C, 4, 0},
                   {"PopEditBlkAddKuk", "矩形形状", C, 4, 1},
                   {"PopEditBlkAddKsn", "ケーソン", C, 4, 2},
                   {"PopEditBlkAddSel", "セルラー", C, 4, 3},
                   {"PopEditBlkAddLbk", "Ｌ型ブロック", C, 4, 4},
                   {"PopEditBlkAddShb", "直立消波ブロック", C, 4, 5},
                   {"PopEditBlkAddShbKt", "直立消波ブロック(カタログ値)", C, 4, 6},
                   {"PopEditBlkEdt", "編集", C, 1, 1},
                   {"PopEditBlkMov", "移動", C, 1, 2},
                   {"PopEditBlkCpy", "複写", C, 1, 3},
                   {"PopEditBlkDel", "削除", C, 1, 4},
                   {"PopEditBlkNps", "No位置", C, 1, 5},
                   {"PopEditBlkTnb", "天端位置", C, 1, 6},
                   kSep,
                   {"PopEditBlkKaku", "拡大", PopupAction::ZoomIn, 0, 0},
                   {"PopEditBlkShuku", "縮小", PopupAction::ZoomOut, 0, 0},
                   {"PopEditBlkZen", "全表示", PopupAction::FitAll, 0, 0},
                   kSep,
                   {"PopEditBlkClr", "キャンセル", PopupAction::Clear, 1, 0}});
  // The block types form the submenu of "登録".
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(blk.items[i].parent, 0);
  // The first item after the block types is back at the top level, which a parent of -1 marks.
  EXPECT_EQ(blk.items[8].parent, -1);

  // The zoom items, with a separator on either side, are shared by the three menus below. Their
  // names are blank here because each menu has its own.
  const std::vector<Row> zoom = {kSep,
                                 {"", "拡大", PopupAction::ZoomIn, 0, 0},
                                 {"", "縮小", PopupAction::ZoomOut, 0, 0},
                                 {"", "全表示", PopupAction::FitAll, 0, 0},
                                 kSep};
  // Takes the rows by value, so the shared list stays blank for the next menu. Entries 0 and 4 are
  // the separators, hence the indices 1 to 3.
  auto with_names = [](std::vector<Row> rows, const char* kaku, const char* shuku,
                       const char* zen) {
    rows[1].name = kaku;
    rows[2].name = shuku;
    rows[3].name = zen;
    return rows;
  };
  auto join = [](std::vector<Row> a, const std::vector<Row>& b, const std::vector<Row>& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
  };
  // The expected list is 5 + 5 + 7 = 17 rows. Deleting runs a command here instead of selecting an
  // option, and the steps to the next and previous study point pass 1 and 0.
  ExpectMenu(qlv::PopKnt(*prj), join({{"PopKntAdd", "登録", C, 2, 0},
                                      {"PopKntIns", "挿入", C, 2, 1},
                                      {"PopKntMov", "移動", C, 2, 2},
                                      {"PopKntBlk", "関連ブロック", C, 2, 3},
                                      {"PopKntDel", "削除", PopupAction::CmdKT1, 0, 0}},
                                     with_names(zoom, "PopKntKaku", "PopKntShuku", "PopKntZen"),
                                     {{"PopKntTgi", "次の検討点", PopupAction::CboKT1, 0, 1},
                                      {"PopKntMae", "前の検討点", PopupAction::CboKT1, 0, 0},
                                      kSep,
                                      {"PopKntDpnt", "土圧作用点", PopupAction::SubPage, 0, 1},
                                      {"PopKntFyat", "負の揚圧力", PopupAction::SubPage, 0, 3},
                                      kSep,
                                      {"PopKntClr", "キャンセル", PopupAction::Clear, 2, 0}}));
  // Unlike in the study point menu, deleting is an option of the group here, and stepping between
  // study points goes through CmdKT2.
  ExpectMenu(qlv::PopDpnt(*prj),
             join({{"PopDpntAdd", "登録", C, 3, 0}, {"PopDpntDel", "削除", C, 3, 1}},
                  with_names(zoom, "PopDpntKaku", "PopDpntShuku", "PopDpntZen"),
                  {{"PopDpntTgi", "次の検討点", PopupAction::CmdKT2, 0, 1},
                   {"PopDpntMae", "前の検討点", PopupAction::CmdKT2, 0, 0},
                   kSep,
                   {"PopDpntKnt", "検討点", PopupAction::SubPage, 0, 0},
                   {"PopDpntFyat", "負の揚圧力", PopupAction::SubPage, 0, 3},
                   kSep,
                   {"PopDpntClr", "キャンセル", PopupAction::Clear, 3, 0}}));
  // PopFyatZen already names the front toe item, so the item that shows the whole view is
  // PopFyatZentai. Previous, next and delete share one command, with the indices 0, 1 and 2.
  ExpectMenu(qlv::PopFyat(), join({{"PopFyatZen", "前趾点", C, 5, 0},
                                   {"PopFyatKou", "後趾点", C, 5, 1},
                                   {"PopFyatDel", "削除", PopupAction::CmdKT4, 0, 2}},
                                  with_names(zoom, "PopFyatKaku", "PopFyatShuku", "PopFyatZentai"),
                                  {{"PopFyatTgi", "次の検討点", PopupAction::CmdKT4, 0, 1},
                                   {"PopFyatMae", "前の検討点", PopupAction::CmdKT4, 0, 0},
                                   kSep,
                                   {"PopFyatKnt", "検討点", PopupAction::SubPage, 0, 0},
                                   {"PopFyatDpnt", "土圧作用点", PopupAction::SubPage, 0, 1},
                                   kSep,
                                   {"PopFyatClr", "キャンセル", PopupAction::Clear, 5, 0}}));
}

// Lists the names in menu order, so the expected lists must follow that order too. A disabled
// separator would be listed as well.
std::vector<std::string> Disabled(const qlv::PopupMenu& m) {
  std::vector<std::string> names;
  for (const qlv::PopupItem& it : m.items)
    if (!it.enabled)
      names.push_back(it.name);
  return names;
}

TEST(Popups, ItemsEnabledByBlocksStudyPointsAndTheRecedingWave) {
  auto empty = ProjectWithBlock(false);
  auto used = ProjectWithBlock(true);
  EXPECT_EQ(Disabled(qlv::PopEditBlk(*empty)),
            (Log{"PopEditBlkEdt", "PopEditBlkMov", "PopEditBlkCpy", "PopEditBlkDel",
                 "PopEditBlkNps", "PopEditBlkTnb"}));
  EXPECT_TRUE(Disabled(qlv::PopEditBlk(*used)).empty());

  // No study points and JknHikiOn at 2 are set together, so each list below is the result of the
  // pair. The action point menu loses just its link to the toe page.
  used->JknHikiOn = 2;
  used->KntCnt = 0;
  EXPECT_EQ(Disabled(qlv::PopKnt(*used)),
            (Log{"PopKntIns", "PopKntMov", "PopKntBlk", "PopKntDel", "PopKntFyat"}));
  EXPECT_EQ(Disabled(qlv::PopDpnt(*used)), Log{"PopDpntFyat"});
  // One study point together with JknHikiOn at 1 is enough to enable each item of both menus.
  used->KntCnt = 1;
  used->JknHikiOn = 1;
  EXPECT_TRUE(Disabled(qlv::PopKnt(*used)).empty());
  EXPECT_TRUE(Disabled(qlv::PopDpnt(*used)).empty());
  EXPECT_TRUE(Disabled(qlv::PopFyat()).empty());
}

// Returns the first item with that name. A name that is not in the menu gives -1, the same value
// as closing the menu without a choice, so a misspelt name shows up as missing log entries.
int IndexOf(const qlv::PopupMenu& m, const std::string& name) {
  for (size_t i = 0; i < m.items.size(); ++i)
    if (m.items[i].name == name)
      return static_cast<int>(i);
  return -1;
}

// Follows a choice from the popup to the editor or window call it causes, then applies choices
// directly by group and option, and last tries a disabled item.
TEST(Popups, ChoicesSelectOptionsAndRunTheirHandlers) {
  auto prj = ProjectWithBlock(true);
  // Must come before the cases are built: a menu records which items are enabled when it is made,
  // and deleting a study point is disabled at a count of 0.
  prj->KntCnt = 2;
  struct Case {
    const char* name;
    qlv::PopupMenu menu;
    const char* item;
    Log editors;
    Log host;
  };
  // Selecting an option logs its click before its focus handler. A block type first selects the
  // registration option 0 and then runs the registration command. In "sub-tab 5 1" the 5 is the
  // study point page and the 1 its action point sub-page.
  const Case cases[] = {
      {"edit selects option 1",
       qlv::PopEditBlk(*prj),
       "PopEditBlkEdt",
       {"opt_mgm12 Click 1", "opt_mgm12 GotFocus 1"},
       {"popup PopEditBlk"}},
      {"a block type registers through option 0",
       qlv::PopEditBlk(*prj),
       "PopEditBlkAddKsn",
       {"opt_mgm12 Click 0", "opt_mgm12 GotFocus 0", "cmd_gm12 Click"},
       {"popup PopEditBlk"}},
      {"zoom in", qlv::PopKnt(*prj), "PopKntKaku", {}, {"popup PopKnt", "zoom 1"}},
      {"fit all", qlv::PopFyat(), "PopFyatZentai", {}, {"popup PopFyat", "fit all"}},
      {"next study point", qlv::PopKnt(*prj), "PopKntTgi", {"cbo_KT1 Click 1"}, {"popup PopKnt"}},
      {"delete study point", qlv::PopKnt(*prj), "PopKntDel", {"cmd_KT1 Click"}, {"popup PopKnt"}},
      {"action point delete",
       qlv::PopDpnt(*prj),
       "PopDpntDel",
       {"opt_KT2 GotFocus 1"},
       {"popup PopDpnt"}},
      {"to the action points",
       qlv::PopKnt(*prj),
       "PopKntDpnt",
       {},
       {"popup PopKnt", "sub-tab 5 1"}},
      {"toe delete", qlv::PopFyat(), "PopFyatDel", {"cmd_KT4 Click 2"}, {"popup PopFyat"}},
      {"back toe", qlv::PopFyat(), "PopFyatKou", {"opt_KT4 GotFocus 1"}, {"popup PopFyat"}},
      {"nothing chosen", qlv::PopKnt(*prj), nullptr, {}, {"popup PopKnt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each case keeps an option selected earlier from suppressing the click
    // handler of a later case.
    qlv::EditorState es;
    RecordingHost host;
    host.choice = c.item ? IndexOf(c.menu, c.item) : -1;
    qlv_test::RecordingEditors editors;
    qlv::ShowPopupMenu(es, host, editors, c.menu, 10, 20);
    EXPECT_EQ(editors.log, c.editors);
    EXPECT_EQ(host.log, c.host);
  }

  // Options: the choice selects the option; its click handler runs only when it changes.
  qlv::EditorState es;
  RecordingHost host;
  qlv_test::RecordingEditors editors;
  qlv::ApplyPopupChoice(es, host, editors, 1, 2);
  qlv::ApplyPopupChoice(es, host, editors, 1, 2);
  // Two calls give three entries: the second call finds option 2 already selected, so just the
  // focus handler runs again.
  EXPECT_EQ(editors.log,
            (Log{"opt_mgm12 Click 2", "opt_mgm12 GotFocus 2", "opt_mgm12 GotFocus 2"}));
  // The group numbers do not follow the order of the option names: 5 reaches opt_KT4 and 4 reaches
  // opt_gm12.
  qlv::ApplyPopupChoice(es, host, editors, 2, 3);
  qlv::ApplyPopupChoice(es, host, editors, 3, 1);
  qlv::ApplyPopupChoice(es, host, editors, 5, 0);
  qlv::ApplyPopupChoice(es, host, editors, 4, 6);
  EXPECT_EQ(es.opt_mgm12, 2);
  EXPECT_EQ(es.opt_KT1, 3);
  EXPECT_EQ(es.opt_KT2, 1);
  EXPECT_EQ(es.opt_KT4, 0);
  EXPECT_EQ(es.opt_gm12, 6);
  // Emptied so that the check below sees nothing but the next two calls, whose groups 6 and 0 lie
  // just outside the range 1 to 5.
  editors.log.clear();
  qlv::ApplyPopupChoice(es, host, editors, 6, 0);
  qlv::ApplyPopupChoice(es, host, editors, 0, 0);
  EXPECT_TRUE(editors.log.empty());

  // A disabled item does nothing.
  auto bare = ProjectWithBlock(false);
  // Built from a project without blocks, so its delete item is disabled. Had the item taken
  // effect, opt_mgm12 would have gone from 2 to 4.
  const qlv::PopupMenu blk = qlv::PopEditBlk(*bare);
  qlv::ApplyPopupItem(es, host, editors, blk, IndexOf(blk, "PopEditBlkDel"));
  EXPECT_EQ(es.opt_mgm12, 2);
  EXPECT_TRUE(editors.log.empty());
}

TEST(Popups, CancelDeselectsTheGroupAndEmptiesTheInstruction) {
  auto prj = ProjectWithBlock(true);
  struct Case {
    qlv::PopupMenu menu;
    const char* item;
    // A pointer to the member that the menu's cancel item must reset, which lets one loop check
    // four different options.
    int qlv::EditorState::*option;
  };
  const Case cases[] = {{qlv::PopEditBlk(*prj), "PopEditBlkClr", &qlv::EditorState::opt_mgm12},
                        {qlv::PopKnt(*prj), "PopKntClr", &qlv::EditorState::opt_KT1},
                        {qlv::PopDpnt(*prj), "PopDpntClr", &qlv::EditorState::opt_KT2},
                        {qlv::PopFyat(), "PopFyatClr", &qlv::EditorState::opt_KT4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    qlv::EditorState es;
    // Each option starts with a selection, because a value already at -1 would pass the check
    // without any effect of the cancel item.
    es.opt_mgm12 = 0;
    es.opt_KT1 = es.opt_KT2 = es.opt_KT4 = 1;
    es.panel1 = "instruction";
    RecordingHost host;
    qlv_test::RecordingEditors editors;
    // Cancelling changes the state and the instruction directly: the editors' log must stay empty,
    // so no click or focus handler runs.
    qlv::ApplyPopupItem(es, host, editors, c.menu, IndexOf(c.menu, c.item));
    EXPECT_EQ(es.*c.option, -1);
    EXPECT_EQ(es.panel1, "");
    // The double starts with the text "old", so an empty string here shows that the window was
    // told as well as the state.
    EXPECT_EQ(host.panel1, "");
    EXPECT_TRUE(editors.log.empty());
  }
  // The block types follow the registration option, now deselected.
  qlv::EditorState es;
  // Option 0 is registration, the mode in which the block types can be chosen. Cancelling sets it
  // to -1, which must disable them again.
  es.opt_mgm12 = 0;
  EXPECT_TRUE(qlv::BlkTypeOptionsEnabled(es));
  RecordingHost host;
  qlv_test::RecordingEditors editors;
  const qlv::PopupMenu blk = qlv::PopEditBlk(*prj);
  qlv::ApplyPopupItem(es, host, editors, blk, IndexOf(blk, "PopEditBlkClr"));
  EXPECT_FALSE(qlv::BlkTypeOptionsEnabled(es));
}

} // namespace
