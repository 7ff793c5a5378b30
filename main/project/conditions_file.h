// The conditions file: every design condition of the project. The same bytes serve as the
// project file ".TJ2", the engine's input "VNQJKN.CAL" and the snapshots "VNQJKN.ORG" and
// "VNQJKN.EDT", so equal data always give equal bytes.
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

// Appends the conditions file of data version 3044 to out. The job name and the names of the
// other external forces are trimmed and stored back into prj before they are written. Refuses
// (false, out unchanged, the reason in *issue when given) a count beyond its table, an integer
// outside 16 bits, a value that is not finite, a text without CP932 form or with a line break,
// and a line longer than the engine's 254 bytes.
bool WriteJknFile(Project& prj, plat::LineWriter& out, FileIssue* issue = nullptr);
// Where the file WriteJknFile writes puts each real member of prj (the file itself is dropped).
void NoteJknPlaces(Project& prj, layout::MemberPlaces& places);

// The lines of items whose use the block and study-point files tell (0: not in the file) go to
// ReadJknFile's *later when given.
struct JknLaterLines {
  int blk_div_dir = 0; // the blocks' division
  // the slope-stability export's switches, which a point counting an L-shaped block writes
  int kl2_sur_sw = 0, doatsu_kei_sw = 0;
};

// Reads the conditions file from its lines (raw CP932, as plat::read_lines gives them).
// DatVersion comes in as 2000 for the current layout (line 1 holds the data version, which is
// stored into DatVersion) or as 1000 for the legacy layout without line 1 (it may become 1120 or
// 1130); prj.LoadedPre2200 is set from the result. The caller has reset the project first.
// A file that ends early, an item that does not convert or a count beyond its table shows
// "FILE READ ERROR" with the file name and the reason (caption "INF") and returns false; the
// fields read so far keep their values.
// A conditions file with the grouped surcharge layout (JskajyuCaseSw 0) whose H.W.L. or
// arbitrary-tide columns differ from the L.W.L. ones (a hand-edited or foreign file) is read
// as the conditions page shows and stores it: the L.W.L. value of each state for every tide,
// with a notice naming each row, state and value replaced.
bool ReadJknFile(Project& prj, const std::vector<std::string>& lines, int& DatVersion,
                 std::string_view file_name, UserMessages& msg, JknLaterLines* later = nullptr);

// What the study points count: a polygon the weight divides, an L-shaped block the
// slope-stability export writes.
struct BlockUse {
  bool divided = false, exported = false;
};
BlockUse BlockUseOf(const Project& prj);

// Once the block and study-point files are read too: the items whose use they tell, held to
// their codes where the calculation reads them, as the engine holds them. One outside shows
// "FILE READ ERROR" naming the conditions file's line (caption "INF") and returns false.
bool CheckJknAfterBlocks(const Project& prj, const JknLaterLines& later, std::string_view file_name,
                         UserMessages& msg);

// The grouped surcharge layout: the intensity of state s (the L.W.L. case s) for every tide.
void SpreadStateSurcharge(Arr<double, kCaseCnt>& q);

} // namespace qlv
