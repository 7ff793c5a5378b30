// The wall-block file: the 20 block slots, their letters, the block-shape table and the per-kind
// appendices. The same bytes serve as the project file ".TB2", the engine's input "VNQBLK.CAL"
// and the snapshots "VNQBLK.ORG" and "VNQBLK.EDT".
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

// Appends the wall-block file of data version 3044 to out. Block and fill-layer names are
// trimmed and stored back before they are written. Refuses (false, out unchanged, the reason in
// *issue) a count beyond its table (shapes 20, point lines 50, outline points and segments 99,
// fill layers and chambers 8, vertices beyond the written elements), a letter outside 0..19, a
// kind-8 block whose shape index is not in the table, a segment joining points outside the
// outline, and whatever the record writer refuses (see WriteJknFile).
bool WriteBlkFile(Project& prj, plat::LineWriter& out, FileIssue* issue = nullptr);
// Where the file WriteBlkFile writes puts each real member of prj (the file itself is dropped).
void NoteBlkPlaces(Project& prj, layout::MemberPlaces& places);

// Reads the wall-block file of data version DatVersion (1000 .. 3044; a newer one is read as
// 3044) from its raw CP932 lines, with the conversions older versions need; BlkCnt is recounted
// from the slots. The caller has reset the project and read the conditions file first (GammaW).
// A file that ends early, an item that does not convert or a count beyond its table shows
// "FILE READ ERROR" with the file name and the reason (caption "BLK") and returns false; the
// slots read so far keep their values.
bool ReadBlkFile(Project& prj, const std::vector<std::string>& lines, int DatVersion,
                 std::string_view file_name, UserMessages& msg);

// Reads the wall-block part of a breakwater block file (".cb2", ".cbk") of that product's data
// version V: the slot records (L-shaped blocks in the polygon record, keeping their kind), the
// letters and shape table from 2200, fill-layer classes of caissons and cellular blocks from
// 3000, pull-out switches from 3007, chamber thicknesses from 3009, polygon lengths from 3011,
// shape appendices from 3013, cellular slits from 3015, and nothing after them. Outlines, weight
// classes and unit weights stay as the file gives them. Its rows are read as a table
// (RowForm::Table): a row padded with empty values, a quoted value and a padded or quoted name
// line read as the values and the name without them. Shows nothing: false with the reason in
// issue.
bool ReadBreakwaterBlkFile(Project& prj, const std::vector<std::string>& lines, int V,
                           FileIssue& issue);

} // namespace qlv
