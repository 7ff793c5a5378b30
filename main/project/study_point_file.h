// The study-point file: the 15 study-point records, their saturated unit weights and
// inclinations, the passive-resistance input and the liquefaction flags. The same bytes serve as
// the project file ".TK2", the engine's input "VNQKNT.CAL" and the snapshots "VNQKNT.ORG" and
// "VNQKNT.EDT". A file of data version 3044 always has 438 lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/project/layout_io.h"
#include "main/project/project.h"
#include "main/project/record_io.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "rules/relation_points.h"

namespace qlv {

// Appends the study-point file of data version 3044 to out; writing does not change the project.
// Refuses (false, out unchanged, the reason in *issue) more related blocks than slots, more
// action points than 16, and whatever the record writer refuses (see WriteJknFile).
bool WriteKntFile(Project& prj, plat::LineWriter& out, FileIssue* issue = nullptr);
// Where the file WriteKntFile writes puts each real member of prj (the file itself is dropped).
void NoteKntPlaces(Project& prj, layout::MemberPlaces& places);

// Reads the study-point file of data version DatVersion from its raw CP932 lines, with the
// conversions older versions need. Parts that a file of a newer version lacks at its end keep
// their defaults. A file that ends inside the records (or inside the saturated unit weights from
// version 2000 on), an item that does not convert or a count beyond its table shows
// "FILE READ ERROR" with the file name and the reason (caption "KNT") and returns false.
bool ReadKntFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg);

// The counted study points, as the selections both programs share view them.
std::vector<eng::PointView> StudyPointViews(const Project& prj);

} // namespace qlv
