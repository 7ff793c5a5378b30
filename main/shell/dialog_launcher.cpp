/*
 * Runs the opener registered for a window, or shows a notice when there is none.
 */
#include "main/shell/dialog_launcher.h"

namespace qlv {

bool DialogLauncher::Open(DialogId id, UserMessages& msg) const {
  const Opener& open = openers_[Index(id)];
  if (!open) {
    msg.Show("この機能は、まだ組み込まれていません。", kAppTitle, MsgIcon::Info);
    return false;
  }
  open();
  return true;
}

} // namespace qlv
