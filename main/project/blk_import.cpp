#include "main/project/blk_import.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "main/project/block_file.h"
#include "main/project/layout_io.h"
#include "main/project/project_defaults.h"
#include "main/project/record_io.h"
#include "main/project/upgrades.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

const char* const kCannotOpen = "ファイルを開けません。";
const char* const kConvertedToSi =
    "旧バージョン(重力単位)のブロックファイルのため、ブロックの単位体積重量を SI 単位 (kN/m³) "
    "に換算して読み込みました。";

// The titles of the read-error boxes: the breakwater file that was read, by kind and extension.
std::string BlockFileTitle(const std::string& path) {
  return path.size() >= 4 && path.back() == '2' ? "ブロックファイル (.cb2)"
                                                : "ブロックファイル (.cbk)";
}
std::string CompanionTitle(bool current) {
  return current ? "条件ファイル (.CJ2)" : "条件ファイル (.CJK)";
}

// The lines of a file; the name is matched without regard to case in its folder.
std::optional<std::vector<std::string>> LinesOf(const std::string& path) {
  const std::filesystem::path p(path);
  const std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : ".";
  return plat::read_lines(plat::find_nocase(dir, p.filename().string()));
}

// The breakwater project's data version from its conditions file beside the block file.
std::optional<int> CompanionVersion(const std::string& path, UserMessages& msg) {
  const bool current = path.back() == '2';
  const std::string companion = path.substr(0, path.size() - 4) + (current ? ".CJ2" : ".CJK");
  auto lines = LinesOf(companion);
  if (!lines) {
    layout::ShowReadError({0, kCannotOpen}, CompanionTitle(current), companion, msg);
    return std::nullopt;
  }
  if (!current)
    return 1000;
  RecordReader r(*lines, RowForm::Table);
  int v = 0;
  if (!r.ItemLine(1) || !r.Int(v)) {
    layout::ShowReadError(r.issue(), CompanionTitle(current), companion, msg);
    return std::nullopt;
  }
  return v;
}

} // namespace

bool ImportBreakwaterBlocks(Project& prj, const std::string& path, UserMessages& msg) {
  if (path.size() < 4) {
    layout::ShowReadError({0, kCannotOpen}, BlockFileTitle(path), path, msg);
    return false;
  }
  const std::optional<int> version = CompanionVersion(path, msg);
  if (!version)
    return false;
  auto lines = LinesOf(path);
  if (!lines) {
    layout::ShowReadError({0, kCannotOpen}, BlockFileTitle(path), path, msg);
    return false;
  }
  auto work = std::make_unique<Project>(prj);
  ResetProjectData(*work);
  FileIssue issue;
  if (!ReadBreakwaterBlkFile(*work, *lines, *version, issue)) {
    layout::ShowReadError(issue, BlockFileTitle(path), path, msg);
    return false;
  }
  // Versions the project load converts from gravitational units: a wall kept in t/m³ would be
  // computed ten times too light.
  const bool converted = *version < 2000;
  if (converted)
    ConvertImportedBlocksToSiUnits(*work);
  // Files before the classes were saved: derived from the weights (in kN/m³), as a load does, or
  // every block and fill layer would take the factors of reinforced concrete.
  if (*version < 3000)
    DeriveImportedBlockWeightClasses(*work);
  prj = std::move(*work);
  if (converted)
    msg.Info(kConvertedToSi);
  return true;
}

} // namespace qlv
