// A conditions file (VNQJKN.CAL, of the data version the writers write) built in code for tests:
// its lines are those of the layout (layouts/jkn_layout.h) for the counts given, every line holds
// the default of a new project as written here, tests put chosen values into given lines and may
// cut the file after any line. Where a test needs a line number, an anchor, the line count or the
// fields of a line, it takes it from here.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/jkn_layout.h"

namespace qlv_test {

// The counts that decide how many lines the variable groups of the file have.
struct JknCounts {
  int moritsuchi_lay = 0;   // embankment layers, line 219 (0..3 in a saved project)
  int snaka_lay = 0;        // load rows of the fill pull-out check (0..3)
  std::vector<int> fai;     // phi-table rows of each ground section in use; JbCnt = fai.size()
  std::array<int, 9> gai{}; // other external forces in use per load case
};

// Lines whose number depends on the counts. Numbers of the file's fixed part (1 to 219) are
// plain line numbers.
//   A  the earth-pressure option line (DoatsuKeiSw ...), 220 + embankment layers
//   B  SnakaQ, after the fill pull-out load rows
//   C  PsfMethod, second copy, after the phi tables
//   D  HaatsuLowSw, after the in-use forces with their names
//   E  SnakaSw, after the study-point flags of the forces
//   F  KntAnkaSw, after the full force records
//   H  JknKhDigits, after the given moments; line_count() is the last line
enum class JknMark { A, B, C, D, E, F, H };

// The groups of other-external-force lines.
enum class JknGai {
  Head,   // lines 82-93 (cases 0, 1) and 173-178 (case 2), rows 0..2: name, then V,H,X,Y
  Fixed,  // A+9.. cases 0..4, rows 0..9: name, then V,H,X,Y
  InUse,  // C+25.. rows in use: name, then V,H,X,Y
  Use,    // D+4.. rows in use: the 15 study-point flags
  Full,   // E+10.. per case a count line, per row: name, then V,H,X,Y,Psf(0..4), then Use
  Moment, // F+2.. per case a count line, per row: MSw,MV,MH
};

class JknFixture {
public:
  explicit JknFixture(const JknCounts& counts = {});

  const JknCounts& counts() const { return counts_; }
  int line_count() const { return static_cast<int>(lines_.size()); }
  int at(JknMark mark, int offset = 0) const;
  // First line of a force row of a group (the name line where the group has names).
  int gai_line(JknGai group, int case_no, int row) const;
  // The count line of a case in the groups Full and Moment.
  int gai_count_line(JknGai group, int case_no) const;
  // The FaiCnt line of ground section s; its rows follow.
  int fai_line(int section) const;

  const std::string& line(int n) const; // 1-based, CP932 bytes
  // The layout's name of the field or fields that line n holds.
  const std::string& field(int n) const;
  // The layout's elements of line n (one for a text line), the group of lines it belongs to and
  // the data version that first wrote that group.
  const std::vector<lay::Item<lay::JknField>>& items(int n) const;
  lay::JknGroup group(int n) const;
  int since(int n) const;
  JknFixture& set(int n, std::string_view cp932);
  JknFixture& set_utf8(int n, std::string_view utf8);

  // The file as bytes with CR LF, lines 1..last_line (0: every line).
  std::string bytes(int last_line = 0) const;
  // Writes "VNQJKN.CAL" into folder.
  void write(const std::filesystem::path& folder, int last_line = 0) const;

private:
  friend class JknFixtureBuilder;
  int here() const { return line_count() + 1; } // number of the next line added

  JknCounts counts_;
  std::vector<std::string> lines_;
  std::vector<std::string> fields_;
  std::vector<std::vector<lay::Item<lay::JknField>>> items_;
  std::vector<lay::JknGroup> groups_;
  std::vector<int> since_;
  std::array<int, 7> marks_{};
  std::array<std::array<int, 9>, 6> gai_first_{}; // first line of each case's rows per group
  std::array<int, 9> full_count_{}, moment_count_{};
  std::vector<int> fai_lines_;
};

// Numbers as the file writes them: shortest form, "." as decimal point, joined by commas.
std::string csv(std::initializer_list<double> values);
std::string csv_n(double value, int n); // the same value n times

} // namespace qlv_test
