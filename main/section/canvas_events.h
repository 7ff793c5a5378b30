// What a mouse press on the cross-section canvas does: the zoom state takes it first, else the
// editor of the page shown. The four popup menus of the editors are item models here (caption,
// enabled, separators, the effect of each item); the window shows them at the pointer.
#pragma once

#include <string>
#include <vector>

#include "main/pages/editor_state.h"
#include "main/project/project.h"

namespace qlv {

// Mouse buttons as the editors take them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Sub-pages of the study-point page.
inline constexpr int kKntSubPoints = 0;
inline constexpr int kKntSubActionPoints = 1;
inline constexpr int kKntSubLayers = 2;
inline constexpr int kKntSubToes = 3;

enum class PopupAction {
  Choice,  // ApplyPopupChoice(group, index)
  ZoomIn,  // as the View menu's commands
  ZoomOut, //
  FitAll,  //
  Clear,   // deselects every option of `group`, empties status panel 1
  SubPage, // the study-point page shows sub-page `index`
  CmdKT1,  // buttons and list of the study-point page with `index` as their argument
  CboKT1,  //
  CmdKT2,  //
  CmdKT4,  //
};

struct PopupItem {
  std::string name;    // control name
  std::string caption; // "-" for a separator
  bool enabled = true;
  int parent = -1; // item whose submenu holds this one
  PopupAction action = PopupAction::Choice;
  int group = 0;
  int index = 0;
  bool separator() const { return caption == "-"; }
};

struct PopupMenu {
  std::string name;
  std::string caption;
  std::vector<PopupItem> items;
};

// Wall-composition page: the edit items need a used block slot.
PopupMenu PopEditBlk(const Project& prj);
// Study points: insert, move, related blocks and delete need a study point; the toe-point page
// needs a receding-wave case.
PopupMenu PopKnt(const Project& prj);
PopupMenu PopDpnt(const Project& prj);
PopupMenu PopFyat();

// What the canvas events need of the main window.
class CanvasHost {
public:
  virtual ~CanvasHost() = default;
  // Repaints the canvas when it is visible.
  virtual void RepaintCanvas() = 0;
  // Shows the instruction in status panel 1.
  virtual void ShowPanel1(const std::string& text) = 0;
  // The right button ended the zoom state: default pointer, view buttons released.
  virtual void ZoomEnded() = 0;
  // Zoom in (1) or out (2), and fit all, as the View menu.
  virtual void StartZoom(int mode) = 0;
  virtual void FitAllView() = 0;
  // Switches the tab control of `page` to `tab`, as a click on that tab.
  virtual void SelectSubTab(int page, int tab) = 0;
  // Shows the menu at canvas point (x, y) in twips; the index of the item chosen, -1 for none.
  virtual int ShowPopup(const PopupMenu& menu, float x, float y) = 0;
};

// The mouse editors of the canvas pages and the option handlers that the popups reach. The
// editors of the pages fill these; until then they do nothing.
class CanvasEditors {
public:
  virtual ~CanvasEditors() = default;
  virtual void EditBlkByMouse(int, float, float) {}
  virtual void EditKntByMouse(int, float, float) {}
  virtual void EditApByMouse(int, float, float) {}
  virtual void EditToeByMouse(int, float, float) {}
  virtual void EditDimPointByMouse(int, float, float) {}
  // Click handling of a block-edit option whose selection changed, and the instructions.
  virtual void OptMgm12Click(int) {}
  virtual void OptMgm12GotFocus(int) {}
  virtual void OptKT1GotFocus(int) {}
  virtual void OptKT2GotFocus(int) {}
  virtual void OptKT4GotFocus(int) {}
  virtual void OptSPGotFocus(int) {}
  // Registration button of the block type; buttons and list of the study-point page.
  virtual void CmdGm12Click() {}
  virtual void CmdKT1Click() {}
  virtual void CboKT1Click(int) {}
  virtual void CmdKT2Click(int) {}
  virtual void CmdKT4Click(int) {}
  // Enables the block-edit options for the block count and the crest display.
  virtual void UpdateBlkEditOptions() {}
};

// Where a mouse press went.
enum class MouseTarget { None, ZoomEnd, Zoom, Blk, Knt, Ap, Lyr, Toe, DimPoint };

// pic_gm MouseDown: x, y in twips, button 1 left, 2 right, 4 middle.
MouseTarget PicGmMouseDown(const Project& prj, EditorState& es, CanvasHost& host,
                           CanvasEditors& editors, int button, float x, float y);

// The soil-layer sub-page takes no mouse input.
inline void EditLyrByMouse(int, float, float) {}

// Status panel 1, kept in the editor state and shown.
void SetPanel1(EditorState& es, CanvasHost& host, const std::string& text);

// Common body of the popup items: 1 block-edit option, 2 study-point option, 3 action-point
// option, 4 block type with its registration button, 5 toe-point option; other groups nothing.
void ApplyPopupChoice(EditorState& es, CanvasHost& host, CanvasEditors& editors, int group,
                      int index);

// The block-type options and their button follow the registration option.
inline bool BlkTypeOptionsEnabled(const EditorState& es) {
  return es.opt_mgm12 == 0;
}

// Carries out item `chosen` of the menu (nothing for -1, a separator or a disabled item).
void ApplyPopupItem(EditorState& es, CanvasHost& host, CanvasEditors& editors,
                    const PopupMenu& menu, int chosen);

// Shows the menu at the pointer and carries out the choice.
void ShowPopupMenu(EditorState& es, CanvasHost& host, CanvasEditors& editors, const PopupMenu& menu,
                   float x, float y);

} // namespace qlv
