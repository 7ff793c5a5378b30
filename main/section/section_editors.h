// The canvas editors of pages 4 to 6 and the study-point page behind one CanvasEditors object:
// the canvas dispatcher and the popup menus reach them through it.
#pragma once

#include "main/section/block_editor.h"
#include "main/section/dim_points.h"
#include "main/section/point_editors.h"
#include "main/section/section_texts.h"
#include "main/section/study_point_page.h"

namespace qlv {

// Passes canvas clicks and option events on to the block editor, the study-point page and the
// point editors, which are built from the same EditorContext. After block, study-point,
// action-point and toe edits it calls KntFormChanged, so that the page widget can show the form
// again. Dimension-line edits go straight to a free function and send no such notice.
class SectionEditors : public CanvasEditors {
  EditorContext ctx_;

public:
  // Members are built in the order of their declaration, not of this list: blk, then knt, then
  // points. knt has to stay declared before points, which is handed it here.
  explicit SectionEditors(const EditorContext& ctx)
      : ctx_(ctx), blk(ctx, *this), knt(ctx), points(ctx, knt, *this) {}

  void EditBlkByMouse(int b, float x, float y) override {
    blk.EditBlkByMouse(b, x, y);
    Changed();
  }
  void EditKntByMouse(int b, float x, float y) override {
    points.EditKntByMouse(b, x, y);
    Changed();
  }
  void EditApByMouse(int b, float x, float y) override {
    points.EditApByMouse(b, x, y);
    Changed();
  }
  void EditToeByMouse(int b, float x, float y) override {
    points.EditToeByMouse(b, x, y);
    Changed();
  }
  void EditDimPointByMouse(int b, float x, float y) override {
    // The qlv:: is needed: inside the class the member of the same name hides the free function.
    qlv::EditDimPointByMouse(ctx_, b, x, y);
  }
  void OptMgm12Click(int i) override { blk.OptMgm12Click(i); }
  void OptMgm12GotFocus(int i) override { blk.OptMgm12GotFocus(i); }
  void OptKT1GotFocus(int i) override { Instruction(kKT1Instructions, i); }
  void OptKT2GotFocus(int i) override { Instruction(kKT2Instructions, i); }
  void OptKT4GotFocus(int i) override { Instruction(kKT4Instructions, i); }
  void OptSPGotFocus(int i) override { Instruction(kSpInstructions, i); }
  void CmdGm12Click() override { blk.CmdGm12Click(); }
  void CmdKT1Click() override {
    points.DeleteCurrentKnt();
    Changed();
  }
  void CboKT1Click(int i) override { Navigate(0, i); }
  void CmdKT2Click(int i) override { Navigate(1, i); }
  void CmdKT4Click(int i) override {
    // 2 unsets the toe points; 0 and 1 step to the previous or next study point on sub-page 3.
    if (i == 2)
      knt.DeleteToes();
    else
      Navigate(3, i);
    Changed();
  }
  void UpdateBlkEditOptions() override { blk.UpdateBlkEditOptions(); }

  CanvasHost& Host() const { return ctx_.host; }
  const EditorContext& Context() const { return ctx_; }

  // The study-point page widget shows knt.form again (and the option selections).
  std::function<void()> KntFormChanged;

  BlockEditor blk;
  StudyPointPage knt;
  PointEditors points;

private:
  // Navigation buttons: index 0 "<", 1 ">".
  void Navigate(int sub, int index) {
    knt.NavigateKnt(sub, index == 0 ? -1 : 1);
    Changed();
  }
  template <class Texts> void Instruction(const Texts& texts, int i) {
    // The tables differ in length, so each is checked against its own size. An index outside it,
    // such as -1, leaves the panel as it is.
    if (i >= 0 && i < static_cast<int>(texts.size()))
      SetPanel1(ctx_.es, ctx_.host, texts[i]);
  }
  void Changed() {
    // Calling an empty std::function throws, so nothing is reported until a callback is set.
    if (KntFormChanged)
      KntFormChanged();
  }
};

} // namespace qlv
