// The catalogue picker "直立消波ブロック - 形状選択": the readable shape files of a folder in
// columns (and the shape files that cannot be read, with why), the chosen file, and the
// outline preview on a Canvas.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "main/project/project.h"
#include "main/project/record_io.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace qlv {

// The column heads of the list.
inline constexpr std::array<const char*, 8> kShbListHeads = {"名  称", "種 別", "Ｂ", "Ｈ",
                                                             "Ｌ",     "Ｖ",    "Gx", "Gy"};

struct ShbPickerEntry {
  std::string base;               // file name without ".csv"
  std::vector<std::string> cells; // a shape's values under kShbListHeads
  std::string line;               // a file that cannot be read: ShbUnreadLine
};

// The values of a shape under the column heads: name and kind as the file gives them, a tab or
// line break shown as a blank (it would move the rest of the row), then B, H, L, V, Gx and Gy
// with three decimals.
std::vector<std::string> ShbListCells(const ShbRec& rec);

// The line of a shape file that cannot be read: its file name and why ("SHB2000.CSV は読めません
// 27行目: ...").
std::string ShbUnreadLine(std::string_view file_name, const FileIssue& issue);

// The "*.csv" files of a folder (any case), sorted by file name: those that read as a shape, and
// the shape files that cannot be read, each with its reason, so that a shape the user put there
// is never missing without a word. Other programs' CSV files (no shape file's first line) are
// left out.
struct ShbCatalogList {
  std::vector<ShbPickerEntry> shapes; // cells
  std::vector<ShbPickerEntry> unread; // line
};
ShbCatalogList ListShbCatalog(std::string_view folder);

struct ShbPickerForm {
  std::vector<ShbPickerEntry> list;
  std::vector<ShbPickerEntry> unread; // listed after the shapes, not to be chosen
  int selected = -1;
  ShbRec shb_view;
  std::string Label3; // "選択ファイル"
  std::string BlkNm;  // the result: the chosen base name, "" for none
};

// Lists prj.ShbFolder, or the program folder when that is gone; previews the first entry.
void LoadShbPicker(ShbPickerForm& f, Project& prj);
// The user browsed to `folder`: relists it and makes it the catalogue folder. A folder that
// cannot be read shows "デバイスが準備されていません。" and changes nothing (false).
bool ChangeShbFolder(ShbPickerForm& f, Project& prj, std::string_view folder, UserMessages& msg);
// A click on entry j: reads it for the preview; a file gone since listing changes nothing.
void ClickShbEntry(ShbPickerForm& f, const Project& prj, int j);
// "選   択" (true) or "取   消" / the close box (false): sets BlkNm.
void CloseShbPicker(ShbPickerForm& f, bool choose);

// The preview of rec in a picture of width x height units: the block with half a metre around
// it, scaled to fit, its segments solid or dotted. Nothing for a shape without size.
void PaintShbPreview(const ShbRec& rec, double width, double height, Canvas& c);

} // namespace qlv
