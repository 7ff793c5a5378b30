/*
 * Moves data between the input pages and the project as the page, sub-tab or data set changes, and
 * sets the editor modes to match. PageSwitch treats tab_no as the page being left: it stores that
 * page, shows and loads the new one, and records the new number last. In the same way jb_tab tells
 * StorePage which ground section is open. ReloadPages loads the pages first and ends in a forced
 * PageSwitch.
 */
#include "main/shell/page_switch.h"

#include "main/section/canvas_events.h"
#include "main/section/view_state.h"
#include "main/shell/main_shell.h"

namespace qlv {
namespace {

// The ground page opens on its section-type tab.
void LoadGroundPage(MainShell& sh) {
  sh.ed.jb_tab = 0;
  sh.pages[1]->Load();
}

// Loading the study-point page starts its editor and ends the other two.
void LoadKntPage(MainShell& sh) {
  sh.ed.ed_mode = -1;
  sh.ed.kt_mode = 0;
  sh.ed.sn_mode = -1;
  sh.pages[5]->Load();
}

void FitAndRepaint(MainShell& sh, MainWindowView& view) {
  FitView(sh.ed, sh.prj());
  view.RepaintCanvas();
}

} // namespace

void StorePage(MainShell& sh, int page) {
  EditorState& es = sh.ed;
  auto store_ground = [&] {
    // Tab 0 has no section: tab 3 stores section 2 and then the page, tab 0 the page alone.
    if (es.jb_tab >= 1)
      sh.pages[1]->StoreSection(es.jb_tab - 1);
    sh.pages[1]->Store();
  };
  switch (page) {
  case -1:
    for (int k : {0, 1, 2, 3, 5, 7})
      StorePage(sh, k);
    es.ed_mode = -1;
    es.sn_mode = -1;
    break;
  case 1:
    store_ground();
    break;
  case 4:
    es.ed_mode = -1;
    break;
  case 6:
    es.sn_mode = -1;
    break;
  case 0:
  case 2:
  case 3:
  case 5:
  case 7:
    sh.pages[page]->Store();
    break;
  default:
    break;
  }
}

void PageSwitch(MainShell& sh, MainWindowView& view, int index, bool force) {
  if (index < 0 || index > 7)
    return;
  EditorState& es = sh.ed;
  if (!force && es.tab_no == index && view.PageVisible(index))
    return;
  // This must run before ShowPage, while the page being left is still visible; a hidden page is
  // not stored.
  if (view.PageVisible(es.tab_no)) {
    StorePage(sh, es.tab_no);
    SetPanel1(es, view, "");
  }
  view.ShowPage(index);
  switch (index) {
  case 0:
  case 3:
    sh.pages[index]->Load();
    break;
  case 1:
    LoadGroundPage(sh);
    SetPanel1(es, view, kGroundTypeInstruction);
    break;
  case 2:
    sh.pages[2]->Load();
    view.SelectSubTab(2, 0);
    break;
  case 4:
    es.ed_mode = 0;
    es.kt_mode = -1;
    es.sn_mode = -1;
    if (es.opt_mgm12 != 0) {
      es.opt_mgm12 = 0;
      sh.editors->OptMgm12Click(0);
    }
    SetPanel1(es, view, kBlkRegisterInstruction);
    FitAndRepaint(sh, view);
    sh.editors->UpdateBlkEditOptions();
    break;
  case 5:
    view.SelectSubTab(5, 0);
    LoadKntPage(sh);
    FitAndRepaint(sh, view);
    break;
  case 6:
    es.ed_mode = -1;
    es.kt_mode = -1;
    es.sn_mode = 0;
    if (es.opt_SP == 0 || es.opt_SP == 1)
      sh.editors->OptSPGotFocus(es.opt_SP);
    FitAndRepaint(sh, view);
    break;
  case 7:
    sh.pages[7]->Load();
    es.ed_mode = -1;
    es.kt_mode = -1;
    es.sn_mode = -1;
    FitAndRepaint(sh, view);
    break;
  }
  es.tab_no = index;
}

void TabGmClick(MainShell& sh, MainWindowView& view, int page, int tab, int previous) {
  EditorState& es = sh.ed;
  SetPanel1(es, view, "");
  if (page == 1) {
    if (previous > 0)
      sh.pages[1]->StoreSection(previous - 1);
    es.jb_tab = tab;
    if (tab > 0)
      sh.pages[1]->LoadSection(tab - 1);
    else
      SetPanel1(es, view, kGroundTypeInstruction);
    // LayoutSection takes the tab number itself, while StoreSection and LoadSection count sections
    // from 0.
    sh.pages[1]->LayoutSection(tab);
  } else if (page == 5) {
    es.kt_page = tab;
    sh.pages[5]->ShowSubPage(tab);
  }
}

void ReloadPages(MainShell& sh, MainWindowView& view, int n) {
  sh.pages[0]->Load();
  LoadGroundPage(sh);
  sh.pages[2]->Load();
  sh.pages[3]->Load();
  LoadKntPage(sh);
  sh.pages[7]->Load();
  // The forced switch stores the visible page in tab_no before it shows page n. With the loads
  // done first, that store follows the new data instead of writing the former set's controls over
  // it, and jb_tab 0 keeps it from calling StoreSection.
  PageSwitch(sh, view, n, true);
}

} // namespace qlv
