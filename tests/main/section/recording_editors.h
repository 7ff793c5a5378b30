// Canvas editors that log every call they receive.
#pragma once

#include <string>
#include <vector>

#include "main/section/canvas_events.h"

namespace qlv_test {

class RecordingEditors : public qlv::CanvasEditors {
public:
  void EditBlkByMouse(int b, float, float) override { put("EditBlkByMouse", b); }
  void EditKntByMouse(int b, float, float) override { put("EditKntByMouse", b); }
  void EditApByMouse(int b, float, float) override { put("EditApByMouse", b); }
  void EditToeByMouse(int b, float, float) override { put("EditToeByMouse", b); }
  void EditDimPointByMouse(int b, float, float) override { put("EditDimPointByMouse", b); }
  void OptMgm12Click(int i) override { put("opt_mgm12 Click", i); }
  void OptMgm12GotFocus(int i) override { put("opt_mgm12 GotFocus", i); }
  void OptKT1GotFocus(int i) override { put("opt_KT1 GotFocus", i); }
  void OptKT2GotFocus(int i) override { put("opt_KT2 GotFocus", i); }
  void OptKT4GotFocus(int i) override { put("opt_KT4 GotFocus", i); }
  void OptSPGotFocus(int i) override { put("opt_SP GotFocus", i); }
  void CmdGm12Click() override { put("cmd_gm12 Click", -1); }
  void CmdKT1Click() override { put("cmd_KT1 Click", -1); }
  void CboKT1Click(int i) override { put("cbo_KT1 Click", i); }
  void CmdKT2Click(int i) override { put("cmd_KT2 Click", i); }
  void CmdKT4Click(int i) override { put("cmd_KT4 Click", i); }
  void UpdateBlkEditOptions() override { put("UpdateBlkEditOptions", -1); }
  std::vector<std::string> log;

private:
  void put(const std::string& what, int arg) {
    log.push_back(arg >= 0 ? what + " " + std::to_string(arg) : what);
  }
};

} // namespace qlv_test
