// What every input page of the main window implements: the main window's page switch calls it,
// so the pages need not know the window.
#pragma once

#include "main/pages/editor_state.h"
#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// What a page works on: the project data, the message port and the editor state.
struct PageHost {
  Project& prj;
  UserMessages& msg;
  EditorState& ed;
};

// One input page's load and store. The ground page (1) also keeps the inputs of one section
// apart, the study-point page (5) has sub-pages. Pages without controls yet do nothing.
class InputPage {
public:
  virtual ~InputPage() = default;
  virtual void Load() {}
  virtual void Store() {}
  // Ground page: section k (0..4) to and from the page's working copy; the arrangement of the
  // inputs for the ground type on tab `tab` (0: the type selector).
  virtual void LoadSection(int) {}
  virtual void StoreSection(int) {}
  virtual void LayoutSection(int) {}
  // Study-point page: shows sub-page `tab`.
  virtual void ShowSubPage(int) {}
  // A new data set replaced the project (new, open, import): forgets choices that belonged to
  // the previous one. Runs before the pages are loaded again.
  virtual void NewDataSet() {}
};

} // namespace qlv
