// The click rules of page 0 "設計条件": which inputs a choice makes available, the choices it
// forces, the two refused combinations, the surcharge layout and the form of the direct
// earth-pressure input. Display-free: the rules work on a JknForm and leave an enabled map that
// the widget applies.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "main/conditions/jkn_page.h"
#include "main/pages/editor_state.h"
#include "platform/messages.h"

namespace qlv {

// What the page enables outside itself; the main window implements it.
class JknOutside {
public:
  virtual ~JknOutside() = default;
  // Page button opt_menu(page) and menu item inp_menu(page).
  virtual void SetPageEnabled(int page, bool on) = 0;
  // The menu command henshin_OLD.
  virtual void SetHenshinOldEnabled(bool on) = 0;
};

// Texts of the two refused combinations (caption "設定確認").
inline constexpr const char* kJknConfirmCaption = "設定確認";
inline constexpr const char* kAnkaRefusedText =
    "L.W.L.からH.W.L.までの検討を行うように設定している場合、\r\n"
    "本検討 [アンカー工法による検討] は行えません。";
inline constexpr const char* kSweepRefusedText =
    "アンカー工法による検討を行うように設定している場合、\r\n"
    "本検討 [L.W.L.からH.W.L.までの検討] は行えません。";

class JknOptionLogic {
public:
  // Installs itself as the form's click rule; the form must not outlive it with that rule.
  JknOptionLogic(JknForm& f, Project& prj, UserMessages& msg, JknOutside& out, EditorState& ed);
  JknOptionLogic(const JknOptionLogic&) = delete;
  JknOptionLogic& operator=(const JknOptionLogic&) = delete;

  // The rule of a control (name as in the form) whose state has just changed.
  void Run(std::string_view control, int index);

  // Enabled state of a control named as "txt_gm1(4)"; one no rule has touched is enabled.
  bool Enabled(const std::string& name) const;
  const std::map<std::string, bool>& EnabledMap() const { return enabled_; }

private:
  void CaseSwitches();            // R1
  void PartialFactors();          // R2
  void DesignStandard(int index); // R3
  void Anchor();                  // R4
  void OtherOptGm1(int index);    // R5
  void SurchargeOptions();        // R6
  void Enable(std::string_view control, int index, bool on);
  void Enable(const std::string& name, bool on) { enabled_[name] = on; }

  JknForm& f_;
  Project& prj_;
  UserMessages& msg_;
  JknOutside& out_;
  EditorState& ed_;
  std::map<std::string, bool> enabled_;
};

// "name(index)", the way controls are named in the enabled map and in the widget.
std::string ControlName(std::string_view control, int index);

} // namespace qlv
