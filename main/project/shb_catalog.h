// The wave-absorbing block catalogue: one CP932 shape file per block type in the catalogue
// folder, and the folder file "SHDTPATH" in the program folder that remembers that folder.
#pragma once

#include <string>
#include <string_view>

#include "main/project/project.h"
#include "main/project/record_io.h"

namespace qlv {

// First characters of line 1 of every shape file; the format number follows.
inline constexpr const char* kShbSignature = "#直立消波ブロック";
inline constexpr const char* kShbFolderFile = "SHDTPATH";

// Empty texts, every number, count and array element 0.
void ClearShbRecord(ShbRec& rec);

// Reads the shape file `name` + ".CSV" (name matched without case) of the catalogue folder into
// rec, which is emptied first. Returns -1 when the whole shape was read, 0 when the file is
// missing, does not start with the signature, ends early, has a line that does not hold exactly
// its values (empty fields after them aside) or a value that is no number, a count beyond the
// record (more than 51 point lines, 100 outline points or 100 segments), an integer item outside
// -32768..32767, a name that is not CP932 text, a segment whose point numbers lie outside
// 1..OlCnt, or anything after its last value. After 0 the record holds what was read before the
// failure, and *issue (when given) the line and the reason. No message is shown.
int ReadShbCatalog(ShbRec& rec, std::string_view folder, std::string_view name,
                   FileIssue* issue = nullptr);

// Whether a file of these bytes begins as a shape file: with the signature in CP932, or in UTF-8
// with or without a byte-order mark (a shape file saved in another encoding, which the reader
// refuses saying so), quoted or not (a spreadsheet's quotes, which the reader refuses saying so).
// A file that does not is another program's CSV file.
bool StartsAsShbFile(std::string_view bytes);

// The program folder followed by the path separator: the catalogue folder when "SHDTPATH"
// gives none.
std::string DefaultShbFolder(std::string_view work_dir);

// Sets prj.ShbFolder from the first line of "SHDTPATH" in prj.WorkDir, taken unchanged; a
// missing, empty or unreadable file gives DefaultShbFolder(prj.WorkDir).
void LoadShbFolder(Project& prj);

// Writes prj.ShbFolder as the only line of "SHDTPATH" in prj.WorkDir. False when it could not
// be written (a read-only program folder: the folder is then simply not remembered).
bool SaveShbFolder(const Project& prj);

} // namespace qlv
