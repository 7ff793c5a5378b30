// Conditions files of older data versions lack some groups of lines. The reader of the
// conditions file names each group it does not read here, in file order, so that what an older
// file lacks can be set at that point.
#pragma once

#include "layouts/jkn_layout.h"
#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// The groups of the conditions file that an older data version may lack, in file order.
using JknGroup = lay::JknGroup;

// Called by the conditions reader, in file order, for every group it does not read (the file's
// version is older than the group, or the file has ended before a group that may be missing).
// DatVersion is the file's data version as far as it is known at that point.
void JknGroupNotRead(Project& prj, JknGroup group, int DatVersion, UserMessages& msg);

} // namespace qlv
