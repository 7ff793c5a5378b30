/*
 * Builds the popup menus of the canvas, carries out the item taken from them, and passes mouse
 * presses to the editor of the page in view. A menu is plain data: its items hold an action with a
 * group and an index, which are turned into a changed option in EditorState and a call to the
 * editors or the host. The group ties a choice to one set of options, so the builders and the code
 * applying the choice must use the same numbers.
 */
#include "main/section/canvas_events.h"

#include "main/section/view_state.h"

namespace qlv {
namespace {

PopupItem Sep() {
  // The action and numbers are filler, since ApplyPopupItem stops at a separator before reading
  // them.
  return {"", "-", true, -1, PopupAction::Choice, 0, 0};
}

PopupItem Item(const char* name, const char* caption, PopupAction action, int group = 0,
               int index = 0, bool enabled = true) {
  return {name, caption, enabled, -1, action, group, index};
}

PopupItem Choice(const char* name, const char* caption, int group, int index, bool enabled = true) {
  return Item(name, caption, PopupAction::Choice, group, index, enabled);
}

// The zoom items that every menu carries, with the separator before them.
void AddZoomItems(std::vector<PopupItem>& items, const char* prefix, const char* fit_name) {
  const std::string p = prefix;
  items.push_back(Sep());
  items.push_back(Item((p + "Kaku").c_str(), "拡大", PopupAction::ZoomIn));
  items.push_back(Item((p + "Shuku").c_str(), "縮小", PopupAction::ZoomOut));
  items.push_back(Item(fit_name, "全表示", PopupAction::FitAll));
}

} // namespace

// The index of an item in the list matters here: the registration item must stay first, because
// the type items name it as their parent by position.
PopupMenu PopEditBlk(const Project& prj) {
  const bool used = AnyBlockUsed(prj);
  PopupMenu m{"PopEditBlk", "壁体構成", {}};
  auto& it = m.items;
  it.push_back(Choice("PopEditBlkAdd", "登録", 1, 0));
  const struct {
    const char* name;
    const char* caption;
  } types[] = {{"PopEditBlkAddNin", "任意形状"},
               {"PopEditBlkAddKuk", "矩形形状"},
               {"PopEditBlkAddKsn", "ケーソン"},
               {"PopEditBlkAddSel", "セルラー"},
               {"PopEditBlkAddLbk", "Ｌ型ブロック"},
               {"PopEditBlkAddShb", "直立消波ブロック"},
               {"PopEditBlkAddShbKt", "直立消波ブロック(カタログ値)"}};
  for (int k = 0; k < 7; ++k) {
    // Group 4 sets the block type, and k is the option number that BlkKindOfTypeOption maps to a
    // kind.
    PopupItem t = Choice(types[k].name, types[k].caption, 4, k);
    t.parent = 0;
    it.push_back(t);
  }
  const struct {
    const char* name;
    const char* caption;
  } edits[] = {{"PopEditBlkEdt", "編集"},   {"PopEditBlkMov", "移動"},
               {"PopEditBlkCpy", "複写"},   {"PopEditBlkDel", "削除"},
               {"PopEditBlkNps", "No位置"}, {"PopEditBlkTnb", "天端位置"}};
  // Index k + 1 is the edit mode, from kBlkEdit = 1 to kBlkCrest = 6; these items need a block to
  // work on.
  for (int k = 0; k < 6; ++k)
    it.push_back(Choice(edits[k].name, edits[k].caption, 1, k + 1, used));
  AddZoomItems(it, "PopEditBlk", "PopEditBlkZen");
  it.push_back(Sep());
  it.push_back(Item("PopEditBlkClr", "キャンセル", PopupAction::Clear, 1));
  return m;
}

PopupMenu PopKnt(const Project& prj) {
  // Inserting, moving, relating and deleting need an existing point; registering does not.
  const bool any = prj.KntCnt > 0;
  PopupMenu m{"PopKnt", "検討点", {}};
  auto& it = m.items;
  it.push_back(Choice("PopKntAdd", "登録", 2, 0));
  it.push_back(Choice("PopKntIns", "挿入", 2, 1, any));
  it.push_back(Choice("PopKntMov", "移動", 2, 2, any));
  it.push_back(Choice("PopKntBlk", "関連ブロック", 2, 3, any));
  it.push_back(Item("PopKntDel", "削除", PopupAction::CmdKT1, 0, 0, any));
  AddZoomItems(it, "PopKnt", "PopKntZen");
  it.push_back(Sep());
  // Index 1 steps forward and 0 back, here and in the other two menus with these items.
  it.push_back(Item("PopKntTgi", "次の検討点", PopupAction::CboKT1, 0, 1));
  it.push_back(Item("PopKntMae", "前の検討点", PopupAction::CboKT1, 0, 0));
  it.push_back(Sep());
  it.push_back(Item("PopKntDpnt", "土圧作用点", PopupAction::SubPage, 0, kKntSubActionPoints));
  // Open to choice only while JknHikiOn is 1, as in PopDpnt.
  it.push_back(
      Item("PopKntFyat", "負の揚圧力", PopupAction::SubPage, 0, kKntSubToes, prj.JknHikiOn == 1));
  it.push_back(Sep());
  it.push_back(Item("PopKntClr", "キャンセル", PopupAction::Clear, 2));
  return m;
}

PopupMenu PopDpnt(const Project& prj) {
  PopupMenu m{"PopDpnt", "土圧作用点", {}};
  auto& it = m.items;
  it.push_back(Choice("PopDpntAdd", "登録", 3, 0));
  it.push_back(Choice("PopDpntDel", "削除", 3, 1));
  AddZoomItems(it, "PopDpnt", "PopDpntZen");
  it.push_back(Sep());
  it.push_back(Item("PopDpntTgi", "次の検討点", PopupAction::CmdKT2, 0, 1));
  it.push_back(Item("PopDpntMae", "前の検討点", PopupAction::CmdKT2, 0, 0));
  it.push_back(Sep());
  it.push_back(Item("PopDpntKnt", "検討点", PopupAction::SubPage, 0, kKntSubPoints));
  it.push_back(
      Item("PopDpntFyat", "負の揚圧力", PopupAction::SubPage, 0, kKntSubToes, prj.JknHikiOn == 1));
  it.push_back(Sep());
  it.push_back(Item("PopDpntClr", "キャンセル", PopupAction::Clear, 3));
  return m;
}

PopupMenu PopFyat() {
  PopupMenu m{"PopFyat", "負の揚圧力", {}};
  auto& it = m.items;
  it.push_back(Choice("PopFyatZen", "前趾点", 5, 0));
  it.push_back(Choice("PopFyatKou", "後趾点", 5, 1));
  // CmdKT4 serves three items by index: 0 previous, 1 next, 2 delete.
  it.push_back(Item("PopFyatDel", "削除", PopupAction::CmdKT4, 0, 2));
  // The fit item has a longer name here because "PopFyatZen" already names the front toe item.
  AddZoomItems(it, "PopFyat", "PopFyatZentai");
  it.push_back(Sep());
  it.push_back(Item("PopFyatTgi", "次の検討点", PopupAction::CmdKT4, 0, 1));
  it.push_back(Item("PopFyatMae", "前の検討点", PopupAction::CmdKT4, 0, 0));
  it.push_back(Sep());
  it.push_back(Item("PopFyatKnt", "検討点", PopupAction::SubPage, 0, kKntSubPoints));
  it.push_back(Item("PopFyatDpnt", "土圧作用点", PopupAction::SubPage, 0, kKntSubActionPoints));
  it.push_back(Sep());
  it.push_back(Item("PopFyatClr", "キャンセル", PopupAction::Clear, 5));
  return m;
}

// The result tells which handler was given the press, not whether it changed something.
MouseTarget PicGmMouseDown(const Project& prj, EditorState& es, CanvasHost& host,
                           CanvasEditors& editors, int button, float x, float y) {
  const bool used = AnyBlockUsed(prj);
  // Tested before the pages, so that presses during a zoom do not reach an editor; the right
  // button ends the zoom and opens no menu.
  if (es.bs_mode == 1 || es.bs_mode == 2) {
    if (button == kRightButton) {
      es.bs_mode = 0;
      host.ZoomEnded();
      return MouseTarget::ZoomEnd;
    }
    if (!ZoomClick(es, prj, x, y))
      return MouseTarget::None;
    host.RepaintCanvas();
    return MouseTarget::Zoom;
  }
  // Page 4 must work without blocks, since its menu is a way to register the first one. The other
  // pages take no press until a block exists.
  if (es.tab_no != 4 && !used)
    return MouseTarget::None;
  switch (es.tab_no) {
  case 4:
    editors.EditBlkByMouse(button, x, y);
    return MouseTarget::Blk;
  case 5:
    switch (es.kt_page) {
    case kKntSubPoints:
      editors.EditKntByMouse(button, x, y);
      return MouseTarget::Knt;
    case kKntSubActionPoints:
      editors.EditApByMouse(button, x, y);
      return MouseTarget::Ap;
    case kKntSubLayers:
      EditLyrByMouse(button, x, y);
      return MouseTarget::Lyr;
    case kKntSubToes:
      editors.EditToeByMouse(button, x, y);
      return MouseTarget::Toe;
    default:
      return MouseTarget::None;
    }
  case 6:
    editors.EditDimPointByMouse(button, x, y);
    return MouseTarget::DimPoint;
  default:
    return MouseTarget::None;
  }
}

// Stores the text as well as showing it, so es.panel1 and the panel agree as long as changes go
// through here.
void SetPanel1(EditorState& es, CanvasHost& host, const std::string& text) {
  es.panel1 = text;
  host.ShowPanel1(text);
}

void ApplyPopupChoice(EditorState& es, CanvasHost&, CanvasEditors& editors, int group, int index) {
  switch (group) {
  case 1:
    // The click handler runs on a change of mode only, as it would drop a running operation. The
    // instruction is shown in either case, because a cancel may have emptied the panel.
    if (es.opt_mgm12 != index) {
      es.opt_mgm12 = index;
      editors.OptMgm12Click(index);
    }
    editors.OptMgm12GotFocus(index);
    break;
  case 2:
    es.opt_KT1 = index;
    editors.OptKT1GotFocus(index);
    break;
  case 3:
    es.opt_KT2 = index;
    editors.OptKT2GotFocus(index);
    break;
  case 4:
    // The type must be stored before the call, which reads it from es to decide which dialog to
    // open.
    es.opt_gm12 = index;
    editors.CmdGm12Click();
    break;
  case 5:
    es.opt_KT4 = index;
    editors.OptKT4GotFocus(index);
    break;
  default:
    break;
  }
}

// Taking the rectangle type, for example, first applies its parent with group 1, index 0, which
// selects registration, then group 4, index 1, which opens the dialog for a new block. The parent
// has no parent of its own, so the recursion ends there.
void ApplyPopupItem(EditorState& es, CanvasHost& host, CanvasEditors& editors,
                    const PopupMenu& menu, int chosen) {
  // Covers a menu closed without a choice, if that is reported as an index outside the list.
  if (chosen < 0 || chosen >= static_cast<int>(menu.items.size()))
    return;
  const PopupItem& item = menu.items[chosen];
  if (item.separator() || !item.enabled)
    return;
  // An item with a submenu reports its own choice when an item of the submenu is taken, just
  // before that item's.
  if (item.parent >= 0)
    ApplyPopupItem(es, host, editors, menu, item.parent);
  switch (item.action) {
  case PopupAction::Choice:
    ApplyPopupChoice(es, host, editors, item.group, item.index);
    break;
  case PopupAction::ZoomIn:
    host.StartZoom(1);
    break;
  case PopupAction::ZoomOut:
    host.StartZoom(2);
    break;
  case PopupAction::FitAll:
    host.FitAllView();
    break;
  case PopupAction::Clear:
    // With -1 no option of the group is selected, so a later choice from the wall menu counts as a
    // change of mode again. Group 4 has no cancel item.
    if (item.group == 1)
      es.opt_mgm12 = -1;
    else if (item.group == 2)
      es.opt_KT1 = -1;
    else if (item.group == 3)
      es.opt_KT2 = -1;
    else if (item.group == 5)
      es.opt_KT4 = -1;
    SetPanel1(es, host, "");
    break;
  case PopupAction::SubPage:
    host.SelectSubTab(5, item.index);
    break;
  case PopupAction::CmdKT1:
    editors.CmdKT1Click();
    break;
  case PopupAction::CboKT1:
    editors.CboKT1Click(item.index);
    break;
  case PopupAction::CmdKT2:
    editors.CmdKT2Click(item.index);
    break;
  case PopupAction::CmdKT4:
    editors.CmdKT4Click(item.index);
    break;
  }
}

void ShowPopupMenu(EditorState& es, CanvasHost& host, CanvasEditors& editors, const PopupMenu& menu,
                   float x, float y) {
  ApplyPopupItem(es, host, editors, menu, host.ShowPopup(menu, x, y));
}

} // namespace qlv
