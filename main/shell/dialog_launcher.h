// The windows of other subsystems that the main window's commands open. Each subsystem registers
// its window here; a command whose window is not registered keeps its menu item disabled, and
// reaching it all the same gives a notice instead of the window.
#pragma once

#include <array>
#include <functional>

#include "platform/messages.h"

namespace qlv {

enum class DialogId {
  frmDispResult,  // result tables
  FrmTrial,       // tide-level trial results
  frmHarbors,     // eccentric inclined load, harbour standard
  frmFishingPort, // eccentric inclined load, fishing-port standard
  FrmFU,          // floating stability
  frmSuberi,      // straight-line slip
  frmMatom,       // summary of results
  FrmMovXY,       // move by settlement
  FrmMovRot,      // move and rotate
  FrmTrialKh,     // range of the seismic-coefficient trial
  Custom1,        // drawing-report title side
};
inline constexpr int kDialogIdCount = 11;

class DialogLauncher {
public:
  // Shows the window modally and returns when it is closed.
  using Opener = std::function<void()>;
  void Register(DialogId id, Opener open) { openers_[Index(id)] = std::move(open); }
  bool Registered(DialogId id) const { return static_cast<bool>(openers_[Index(id)]); }
  // False, after the notice, when the window is not registered.
  bool Open(DialogId id, UserMessages& msg) const;

private:
  static size_t Index(DialogId id) { return static_cast<size_t>(id); }
  std::array<Opener, kDialogIdCount> openers_{};
};

} // namespace qlv
