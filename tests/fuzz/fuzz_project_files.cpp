// The main program's project loader over the project files, in the current layout and in the
// legacy one. Input: the conditions, wall-block, study-point and earth-pressure files in the
// packed form (fuzz_support.h), the order of the calculation-input files. Three parts are a
// legacy project (".TJK", ".TBK", ".TKT", which has no earth-pressure file); any other number is
// loaded as ".TJ2", ".TB2", ".TK2", ".TD2".
//
// Besides surviving, a load must keep its promises: a failed load shows its one error and leaves
// the open project as it was, and a project that loaded saves to files that load and save again
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

// The open project that every load replaces (half a megabyte each: built once).
qlv::Project& OpenProject() {
  static qlv::Project& prj = *new qlv::Project;
  return prj;
}

std::string SavedBytes(const fs::path& base) {
  std::string all;
  for (const char* ext : {".TJ2", ".TB2", ".TK2", ".TD2"})
    all += plat::read_file_bytes(base.string() + ext).value_or("<missing>") + qlv_fuzz::kPartEnd;
  return all;
}

// Saves the loaded project, loads what was saved into a second project and saves that again:
// the two sets must be byte for byte the same.
void CheckSaveLoadSave(qlv::Project& prj) {
  static qlv::Project& again = *new qlv::Project;
  const fs::path first = qlv_fuzz::ScratchFolder() / "FIRST";
  const fs::path second = qlv_fuzz::ScratchFolder() / "SECOND";
  qlv::MessageRecorder msg;
  if (!qlv::SaveProjectFiles(prj, first.string(), qlv::kSaveProject, msg))
    return; // a value the writers refuse: the save says so and writes nothing
  again.PrjPath = first.string();
  if (!qlv::LoadProjectFiles(again, first.string() + ".TJ2", msg) ||
      !qlv::SaveProjectFiles(again, second.string(), qlv::kSaveProject, msg) ||
      SavedBytes(first) != SavedBytes(second))
    std::abort();
}

// The loader shows its errors and its passing warnings alike with the warning icon; an error is
// known by its caption, that of the file that could not be read.
bool IsLoadError(const qlv::MessageRecorder::Entry& e) {
  for (const char* caption : {"INF", "BLK", "KNT", "オープンエラー ", "読み込みエラー "})
    if (e.caption == caption)
      return true;
  return false;
}

// A failed load ends with exactly one error; warnings before it (an older file's extra
// receding-wave tides, one each) are fine.
bool ShowsOneError(const qlv::MessageRecorder& msg) {
  if (msg.entries.empty() || !IsLoadError(msg.entries.back()))
    return false;
  for (const auto& e : msg.entries)
    if (e.question || (&e != &msg.entries.back() && IsLoadError(e)))
      return false;
  return true;
}

void Load(const fs::path& conditions) {
  qlv::Project& prj = OpenProject();
  const std::string open_path = "open project";
  prj.PrjPath = open_path;
  prj.JknFileTitle = open_path;
  qlv::MessageRecorder msg;
  if (qlv::LoadProjectFiles(prj, conditions.string(), msg)) {
    CheckSaveLoadSave(prj);
    return;
  }
  // a load that fails shows its one error and replaces nothing
  if (!ShowsOneError(msg) || prj.PrjPath != open_path || prj.JknFileTitle != open_path)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = qlv_fuzz::SplitParts(qlv_fuzz::AsText(data, size));
  const fs::path& dir = qlv_fuzz::ScratchFolder();
  if (parts.size() == 3) {
    qlv_fuzz::WriteParts(dir, {"L.TJK", "L.TBK", "L.TKT"}, parts);
    Load(dir / "L.TJK");
  } else {
    qlv_fuzz::WriteParts(dir, {"P.TJ2", "P.TB2", "P.TK2", "P.TD2"}, parts);
    Load(dir / "P.TJ2");
  }
  return 0;
}
