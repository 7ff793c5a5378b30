// The earth-pressure input file: the given earth-pressure tables of the load cases, in the form
// that DoatsuInput of the conditions file names. The same bytes serve as the project file
// ".TD2", the engine's input "VNQDAP.CAL" and the snapshots "VNQDAP.ORG" and "VNQDAP.EDT".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/project/layout_io.h"
#include "main/project/project.h"
#include "main/project/record_io.h"
#include "platform/messages.h"
#include "platform/text_file.h"

namespace qlv {

// What the engine's table holds per load case: 16 study points of 16 intervals each.
inline constexpr int kDapPointMax = 16;
inline constexpr int kDapLevelMax = 16;

// Appends the earth-pressure input file of data version 3044 to out: the single line 0 when
// DoatsuInput is 0, else the active tables 0..8 in the strength form (DoatsuInput 1) or the
// force form (any other value). Writing does not change the project. Refuses (false, out
// unchanged, the reason in *issue) a table of more than 16 study points or of more than 16
// intervals per point, and whatever the record writer refuses (see WriteJknFile).
bool WriteDapFile(Project& prj, plat::LineWriter& out, FileIssue* issue = nullptr);
// Where the file WriteDapFile writes puts each real member of prj (the file itself is dropped).
void NoteDapPlaces(Project& prj, layout::MemberPlaces& places);

// Reads the earth-pressure input file of data version DatVersion (2200 on; older projects have
// none) from its raw CP932 lines: the keyword layout below 3015, the current one from 3015 on,
// whose form is prj.DoatsuInput of the conditions file read before. Tables 0..8 are made
// inactive first; the tables the file names become active; DapForm follows the form read. An
// item that does not convert, a file that ends inside a table, a case outside 0..8 or a count
// beyond the tables shows "土圧強度ファイル[" + file_name + "]" with the reason (caption
// "読み込みエラー ") and returns false.
bool ReadDapFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg);

} // namespace qlv
