// A project, editor state, window double, message recorder and dialog stand-ins for the canvas
// editors and the study-point page, with a view of 100 twips per metre and the world origin at
// the canvas's top-left corner.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/project/block_outline.h"
#include "main/project/project_defaults.h"
#include "main/section/block_label.h"
#include "main/section/section_editors.h"

namespace qlv_test {

struct HostDouble : qlv::CanvasHost {
  void RepaintCanvas() override { ++repaints; }
  void ShowPanel1(const std::string& text) override { panel1 = text; }
  void ZoomEnded() override {}
  void StartZoom(int) override {}
  void FitAllView() override {}
  void SelectSubTab(int, int) override {}
  int ShowPopup(const qlv::PopupMenu& menu, float, float) override {
    popups.push_back(menu.name);
    return -1;
  }
  int repaints = 0;
  std::string panel1;
  std::vector<std::string> popups;
};

struct EditorFixture {
  EditorFixture() : prj(std::make_unique<qlv::Project>()) {
    qlv::ResetProjectData(*prj);
    SetView();
    // Each block dialog logs its call and confirms.
    auto dialog = [this](const char* name) {
      return [this, name](qlv::Project&, const qlv::BlockDialogCall& c) {
        dialogs_opened.push_back(std::string(name) + " slot " + std::to_string(c.slot) +
                                 (c.registering ? " new" : " edit") + " kind " +
                                 std::to_string(c.kind));
        return true;
      };
    };
    dialogs.FrmBlkNin = dialog("Nin");
    dialogs.FrmBlkKuk = dialog("Kuk");
    dialogs.FrmBlkKsn = dialog("Ksn");
    dialogs.FrmBlkLbk = dialog("Lbk");
    dialogs.FrmBlkSho = dialog("Sho");
  }
  // 100 twips per metre, world (0, 0) at the canvas's top-left corner.
  void SetView() {
    es.ViewScale = 100;
    es.ViewX0 = 0;
    es.ViewY1 = 0;
  }
  static float Tx(double X) { return static_cast<float>(X * 100); }
  static float Ty(double Y) { return static_cast<float>(-Y * 100); }

  // A w × h rectangle with its bottom-left corner at (x, y), letter `letter`, label in its middle.
  void AddRect(int slot, int letter, double x, double y, double w, double h) {
    qlv::BlkRec& b = prj->BlkDat[slot];
    b.Kind = qlv::kKindRect;
    b.NinX = x;
    b.NinY = y;
    b.NinVtxX[0] = w;
    b.NinVtxY[0] = h;
    qlv::CalcBlkOutline(*prj, slot);
    qlv::CalcBlkLabelPoint(*prj, slot);
    prj->BlkNo[slot] = letter;
    ++prj->BlkCnt;
  }

  qlv::EditorContext Context() { return {*prj, es, host, msg, dialogs}; }

  std::unique_ptr<qlv::Project> prj;
  qlv::EditorState es;
  HostDouble host;
  qlv::MessageRecorder msg;
  qlv::BlockDialogs dialogs;
  std::vector<std::string> dialogs_opened;
};

} // namespace qlv_test
