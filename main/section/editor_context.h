// What every canvas editor and the study-point page work on: the project, the editor state, the
// window (repaint, status panel, popups) and the message and dialog ports.
#pragma once

#include "main/pages/block_dialogs.h"
#include "main/pages/editor_state.h"
#include "main/project/project.h"
#include "main/section/canvas_events.h"
#include "platform/messages.h"

namespace qlv {

struct EditorContext {
  Project& prj;
  EditorState& es;
  CanvasHost& host;
  UserMessages& msg;
  const BlockDialogs& dialogs;
};

} // namespace qlv
