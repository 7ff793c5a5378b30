// The eight input pages of the main window: the page switch, the store dispatcher, the sub-tab
// switch and the reload of every page from the project data. A page copies its controls into the
// project when it is left and back when it is shown or a data set was loaded; these routines
// decide when, over the list of pages in MainShell.
#pragma once

#include "main/pages/input_page.h"
#include "main/shell/main_window_view.h"

namespace qlv {

class MainShell;

// Pages 4 to 7 show the canvas beside them.
inline bool PageShowsCanvas(int page) {
  return page >= 4 && page <= 7;
}

inline constexpr const char* kGroundTypeInstruction = "各検討断面のタイプを指定します。";
inline constexpr const char* kBlkRegisterInstruction =
    "登録するブロックタイプを指定して詳細設定ボタンを押してください。";

// Stores page 0..7 as it is left; -1 stores every page (0, 1, 2, 3, 5, 7) and ends the
// wall-composition and dimension-line editors. Any other value does nothing.
void StorePage(MainShell& sh, int page);

// The page switch to `index` (opt_menu Click). A click on the page already shown changes
// nothing; force runs the whole switch for it (store, load, fit, repaint) all the same.
void PageSwitch(MainShell& sh, MainWindowView& view, int index, bool force = false);

// The sub-tab switch of page `page` from tab `previous` to `tab` (tab_gm Click).
void TabGmClick(MainShell& sh, MainWindowView& view, int page, int tab, int previous);

// Loads every page from the project data, then shows page n afresh.
void ReloadPages(MainShell& sh, MainWindowView& view, int n);

} // namespace qlv
