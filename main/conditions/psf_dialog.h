// The partial-factor dialog "部分係数設定" without its window: the box table, the show and the
// store over the project's partial-factor group, and the ".psf" file of its export and import.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "main/project/record_io.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr int kTxtPsfCnt = 144; // 12 rows of 12 columns
inline constexpr int kTxtPsfSCnt = 15; // circular slip: 5 rows of 3 states
inline constexpr int kTxtPsfZCnt = 6;  // shallow foundation: sand and clay of 3 states
inline constexpr int kPsfCols = 12;    // column col edits factor case col + 1

// The texts of the dialog's boxes.
struct PsfForm {
  std::array<std::string, kTxtPsfCnt> Txt_Psf;
  std::array<std::string, kTxtPsfSCnt> Txt_PsfS;
  std::array<std::string, kTxtPsfZCnt> Txt_PsfZ;
};

// One row of the factor table: its caption, its first box, the columns a user may edit and the
// row of the table of input domains (eng::dom::psf_rows) that judges it.
struct PsfTableRow {
  const char* caption;
  int first_box;
  unsigned editable; // bit col set: column col can be edited
  int domain_row;
};
extern const std::array<PsfTableRow, 12> kPsfTableRows;

// Captions of the circular-slip rows (Txt_PsfS(3 × row + state)) and of the shallow-foundation
// rows (Txt_PsfZ(3 × row + state)).
extern const std::array<const char*, 5> kPsfSlipCaptions;
extern const std::array<const char*, 2> kPsfShallowCaptions;

// Pattern of Txt_Psf(box): the mean-value columns show three decimals, the others two.
const char* PsfBoxPattern(int box);
// Whether the user may edit Txt_Psf(box); the others are greyed but shown and stored alike.
bool PsfBoxEditable(int box);
// The design state s (0 permanent, 1 seismic, 2 wave) as the dialog names it: "永続".
const char* PsfStateName(int state);
// Factor case n (0..12) as the dialog names it: "特性値", or the state and the check,
// "永続・滑動".
std::string PsfCaseName(int n);

void ShowPsfValues(PsfForm& f, const PsfGroup& g);
// Boxes into the group, then the derived elements: case 0 is 1.0, the R.W.L. rows 1 to 3 follow
// row 0, PsfKhB and PsfKhC follow PsfKh, PsfUnity is 1.0.
void StorePsfValues(const PsfForm& f, PsfGroup& g);

// A box of the dialog: which array, and the index in it.
enum class PsfBoxKind { Table, Slip, Shallow };
struct PsfBoxRef {
  PsfBoxKind kind;
  int index;
  double value = 0; // the number its text reads as
};
// The first box a user can edit, in the order shown (the table row by row, the circular-slip
// rows, the two γR rows), whose text does not read as a value of its factor's row in the table
// of input domains (a factor above 0); none when all do. A factor of 0 or below turns a check
// around and reports it as sound.
std::optional<PsfBoxRef> FirstRefusedPsfBox(const PsfForm& f);
// The refusal of that box, naming its row and its state (and check).
std::string PsfRefusalText(const PsfBoxRef& box);
inline constexpr const char* kPsfCaption = "部分係数設定";

// The ".psf" file: 25 CR LF lines, the mark "QLV0001" and 255 numbers.
std::string PsfFileBytes(const PsfGroup& g);
enum class PsfRead { Ok, NotOurs, ReadError };
// Reads raw CP932 lines into g; g changes only when the whole file was read: each line holds
// exactly its values, empty values a spreadsheet pads it with aside (quotes around a value
// too), and nothing follows the last one. On ReadError, *issue (when given) says which line and
// why.
PsfRead ReadPsfFile(const std::vector<std::string>& lines, PsfGroup& g, FileIssue* issue = nullptr);

// Messages of the file buttons.
inline constexpr const char* kPsfNotOursText =
    "Harvolt2007の形式ではありません。\r\nファイルを選択し直して下さい。";
inline constexpr const char* kPsfNotOursCaption = "インポートエラー";
inline constexpr const char* kPsfReadErrorText = "係数が正しく読めない！";
inline constexpr const char* kPsfWriteErrorText = "係数を正しく書き込めない！";

// "エクスポート": stores the boxes, asks for a file and writes it whole or not at all.
// "インポート": asks for an existing file and, when it is read whole, takes it and shows it in
// the boxes. Both dialogs start in start_dir, the projects folder (ProjectFolder), where a file
// outlives the program folder that a rebuild makes anew.
void ExportPsfFile(PsfForm& f, PsfGroup& g, plat::FileDialogs& dialogs, UserMessages& msg,
                   const std::string& start_dir);
void ImportPsfFile(PsfForm& f, PsfGroup& g, plat::FileDialogs& dialogs, UserMessages& msg,
                   const std::string& start_dir);

} // namespace qlv
