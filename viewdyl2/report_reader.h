// Reads report text files (.PDT), figure sets (.PZA) and standalone figures (.PZK) into
// records, for the viewer and for the tests. Directive parts are taken by blanks, not by
// columns; texts come back as UTF-8.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viewdyl2 {

struct PdtRecord {
  enum class Kind {
    Heading,      // "$M<level> text"
    TitleHeading, // "$N<level> text"
    Template,     // "$<code>  template [figure | /F]"
    Figure,       // "$<code>" + blanks + figure name (.PZK)
    TableHead,    // "$H  template"
    TableHeadEnd, // "$H  "
    Reserve,      // "$R  n"
    End,          // "$E"
    Field,        // "NN  text", or "NN\ttext"
    Other,        // anything else (report-part markers, plain text)
  };
  Kind kind = Kind::Other;
  int code = -1;       // heading level or placement code
  std::string templ;   // template name (Template, TableHead)
  std::string figure;  // figure name (Template with figure, Figure)
  bool closes = false; // Template with "/F"
  int field_no = -1;   // Field
  int count = 0;       // Reserve
  std::string text;    // heading or field text (after "NN  " or "NN\t" verbatim), else the line
  std::string raw;     // the line as UTF-8
};

struct PdtFile {
  std::string title;              // line 1
  std::string header;             // line 2 as written
  std::vector<int> stamp;         // the six date and time numbers of line 2
  std::string name;               // the processing-file name of line 2
  std::vector<PdtRecord> records; // lines 3 to the end

  // Records of one kind, and the fields that follow the n-th template of a name.
  std::vector<const PdtRecord*> of_kind(PdtRecord::Kind k) const;
  std::vector<std::string> fields_after(std::string_view templ, int nth = 0) const;
};

PdtFile parse_pdt(std::string_view bytes);

// Fields of the template record at index i, from the field lines that follow it, by number; i is
// left on the last of them.
std::map<int, std::string> take_fields(const std::vector<PdtRecord>& recs, std::size_t& i);
// Lines of a line template: "3行.PFM" has 3, "2行Z.PFM" 2; 0 for any other name.
int line_template_count(const std::string& name);
// A check-list page the engine writes beside its reports (CHKLST*.PFM).
bool is_generated_page(const std::string& name);
std::optional<PdtFile> read_pdt(const std::filesystem::path& path);

struct PzkRecord {
  char code = 0;            // 'L', 'K', 'Y', 'P', 'A' or '#'
  std::vector<long> values; // the numbers of the record line
  std::string text;         // K: the text line that follows; '#': the comment
  std::string raw;          // the record line as UTF-8
};

struct Figure {
  std::string name;      // "BDV00.PZK" in a set, the file's own name in a standalone file
  std::string size_line; // as written
  int kind = 0;          // 45 or 46
  int lines = 0;         // height in report lines
  std::vector<PzkRecord> records;
  bool closed = false; // ended by "$E"

  std::vector<const PzkRecord*> of_code(char code) const;
};

struct PzaFile {
  std::vector<Figure> figures;
  int end_lines = 0;                 // every "$E" line, including one that closes no figure
  std::vector<std::string> problems; // lines that fit no record form
};

// A figure set: blocks of name, size line, records, "$E".
PzaFile parse_pza(std::string_view bytes);
std::optional<PzaFile> read_pza(const std::filesystem::path& path);
// A standalone figure: one block without "$E".
PzaFile parse_pzk(std::string_view bytes);
std::optional<PzaFile> read_pzk(const std::filesystem::path& path);

// The lines of CP932 bytes as UTF-8 texts (line ends removed).
std::vector<std::string> utf8_lines(std::string_view bytes);

// True when every line of the bytes ends with CR LF (the last one included).
bool all_lines_crlf(std::string_view bytes);

// ASCII letters of a file name or directive in upper case; file names match without case.
std::string ascii_upper(std::string_view text);
bool ends_with_nocase(std::string_view s, std::string_view tail);

// The parts of a line separated by runs of blanks.
std::vector<std::string> split_blanks(std::string_view line);

} // namespace viewdyl2
