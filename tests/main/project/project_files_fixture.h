// Projects for the tests of the four project files: a new project, and one with a non-default
// value in every group of every file and one block of every kind.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main/project/project.h"
#include "main/project/project_defaults.h"
#include "main/project/record_io.h"
#include "platform/messages.h"
#include "platform/text_file.h"

namespace qlv_test {

using qlv::Project;

inline std::unique_ptr<Project> NewProject() {
  auto p = std::make_unique<Project>();
  qlv::ResetProjectData(*p);
  return p;
}

// The lines of written bytes, without their CR LF.
inline std::vector<std::string> LinesOf(const plat::LineWriter& out) {
  return plat::split_lines(out.bytes());
}

// The lines one of the four file writers gives for p; a refusal fails the test.
using FileWriter = bool (*)(Project&, plat::LineWriter&, qlv::FileIssue*);
std::vector<std::string> WriteLines(FileWriter write, Project& p);

// The four files' bytes: conditions, wall blocks, study points, earth pressure; a refusal fails
// the test.
std::array<std::string, 4> WriteAll(Project& p);

// Rejoins lines as a file's bytes.
inline std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines)
    s += l + "\r\n";
  return s;
}

// Fills every group of the conditions file with values other than the defaults: two embankment
// layers, one pull-out layer, two ground sections in use with φ tables of 3 and 1 rows, and
// other external forces in every case.
void FillConditions(Project& p);

// One block of every kind: slot 0 polygon, 1 rectangle, 2 caisson with three fill layers,
// 3 cellular block, 4 vertical wave-absorbing block, 5 L-shaped block, 7 layered
// wave-absorbing block on shape 1 of two shapes; slot 6 stays empty.
void FillBlocks(Project& p);

// Three study points in use with their passive-resistance input; every record non-default.
void FillStudyPoints(Project& p);

// Tables 0 and 3 active in both forms: table 0 covers two study points of 2 and 1 intervals,
// table 3 one study point of 3 intervals.
void FillEarthPressure(Project& p);

// A new project with all four fills and the counts they use, in the given earth-pressure form.
// The frozen files of every data version (tests/support/saved_versions.h) hold these values:
// change none of them; a new field takes its value with the data version that adds it.
std::unique_ptr<Project> FilledProject(int DoatsuInput);

// The test value of element k (0..255, the elements in order) of a field the fills gained after
// their values were frozen, from the field's name alone ("KntDat.MuRed"): adding a field changes
// no other field's value. Distinct from every other field's and element's value (fractions,
// negatives and long decimals in turn, as the older fields'), and read back unchanged from the
// files' 15 digits.
double NamedValue(std::string_view field, int k = 0);
// A whole test value of element k within lo..hi, from the field's name alone (a switch or a
// code: lo..hi its codes other than a new project's).
int NamedCode(std::string_view field, int lo, int hi, int k = 0);

// The filled project as its four files keep it, which a read gives back member by member: what
// the fills put where no line of the files goes takes a new project's value there.
void AsTheFilesKeepIt(Project& p);

} // namespace qlv_test
