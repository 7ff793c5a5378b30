// Import of wall blocks from the block files of the breakwater design product, a sibling program
// whose block file (".cb2", legacy ".cbk") belongs to the same family as the wall-block file.
#pragma once

#include <string>

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// Takes the wall blocks, their letters and the block-shape table of the block file `path` into
// the project, which becomes a new project (ResetProjectData) holding them; the process state is
// kept. The data version comes from the first item of the companion conditions file (path with
// ".CJ2" in place of its last four characters; ".CJK" and version 1000 when the name does not
// end in 2). Both files are read as tables a spreadsheet may have saved (RowForm::Table). The
// file is read into a copy: a missing companion or block file, an item that does not convert, a
// file that ends early or a count beyond its table shows "FILE READ ERROR" titled with the file
// read ("ブロックファイル (.cb2)", "条件ファイル (.CJ2)"), returns false and leaves the project as
// it was. Blocks of a version below 2000 (gravitational units) have their unit weights converted
// as a project load converts them, and a notice says so; blocks of a version below 3000 get the
// weight classes of their unit weights, as a project load gives them.
bool ImportBreakwaterBlocks(Project& prj, const std::string& path, UserMessages& msg);

} // namespace qlv
