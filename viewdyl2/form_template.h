// The viewer's installed form templates (forms/NAME.PFM): read, and filled with the fields of a
// placed record, without a display. The file is laid out as a generated check-list page: its own
// name, the count m of lines, then m lines. In a line, "{NN}" stands for field NN as written
// (trailing blanks dropped), "{<NN}" for its text without the blanks round it starting at the
// "{", "{>NN}" for that text ending at the column of the "}"; blanks may pad a slot before its
// "}". Columns count CP932 width (half-width 1, full-width 2); "$U", "$S" and "$Z" count nothing;
// a tab parts words as a blank does, up to the next multiple of 8 columns.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewdyl2/text_measure.h"

namespace viewdyl2 {

inline constexpr int kFormFieldMax = 93;
// Columns a template line may hold: the page holds a few more.
inline constexpr int kFormColumns = 110;
// A tab in a template moves on to the next multiple of these columns, as editors show it.
inline constexpr int kFormTabWidth = 8;

struct FormSlot {
  enum class Align { AsWritten, Left, Right }; // {NN}, {<NN}, {>NN}
  int field = 0;
  Align align = Align::AsWritten;
  int last_column = 0; // column of the "}"
};

// A word of a template line's text (blanks separate words) or a slot, at its column.
struct FormPiece {
  int column = 0;            // where it starts in the template
  int end = 0;               // column just after it in the template ("}" included)
  std::vector<TextRun> runs; // a word, its markup as runs
  std::optional<FormSlot> slot;
};

struct FormLine {
  std::vector<FormPiece> pieces;
  bool has_slots() const;
};

struct FormTemplate {
  std::string name; // line 1
  std::vector<FormLine> lines;
};

// The line a page shows over the values of a template that is missing or damaged (the file
// name, then the file's line and why, go in).
inline constexpr const char* kFormMissing =
    "※ 帳票様式 %s がありません。欄の値だけを並べています。";
inline constexpr const char* kFormDamaged =
    "※ 帳票様式 %s の %d 行目: %s。欄の値だけを並べています。";
// Why a template file is damaged.
inline constexpr const char* kFormNotCp932 = "CP932 の文字として読めません";
inline constexpr const char* kFormOtherName = "1行目の名前「%s」がファイル名と違います";
inline constexpr const char* kFormNoCount = "2行目が行数ではありません";
inline constexpr const char* kFormFewerLines = "行数 %ld に対して行が %ld 行しかありません";
inline constexpr const char* kFormMoreLines = "行数 %ld より後にも行があります";
inline constexpr const char* kFormBadSlot = "欄「%s」は {NN}, {<NN}, {>NN} のどれでもありません";
inline constexpr const char* kFormFieldRange = "欄「%s」の番号が 00 から 93 の外です";
inline constexpr const char* kFormTooWide = "%d 桁あり、1行の上限 110 桁を超えています";

// What makes a template file unusable: the file's line (from 1) and why.
struct FormProblem {
  int line = 0;
  std::string what;
};

struct FormFile {
  std::optional<FormTemplate> form; // when the file is sound
  FormProblem problem;              // otherwise
};

// The template of a file's bytes; file_name is the name it was found by (line 1 must say it).
FormFile parse_form(std::string_view bytes, std::string_view file_name);

// A piece of a filled line: its runs at their column.
struct FilledPiece {
  int column = 0;
  std::vector<TextRun> runs;
};
using FilledLine = std::vector<FilledPiece>;

// The template's lines with the record's fields, words and values each at its column (a value
// of "{>NN}" ends, as it is drawn, at the column of the "}"); a piece whose column the text
// before it has taken moves right, leaving one blank where the template has one. A line whose
// slots all name fields the record lacks is left out.
std::vector<FilledLine> fill_form(const FormTemplate& form,
                                  const std::map<int, std::string>& fields);

// Installed templates of a forms folder, read once each, by name without regard to case.
class FormLibrary {
public:
  explicit FormLibrary(std::filesystem::path folder);
  // The file read for the name: nullptr when there is no such file.
  const FormFile* find(const std::string& name);
  const std::filesystem::path& folder() const { return folder_; }

private:
  std::filesystem::path folder_;
  std::map<std::string, std::optional<FormFile>> read_; // by upper-case name
};

// The folder of installed templates beside a program: its "forms" folder, in any case.
std::filesystem::path forms_folder_beside(const std::filesystem::path& program_folder);

} // namespace viewdyl2
