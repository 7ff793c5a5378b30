#include "tests/fuzz/seeds.h"

#include <algorithm>
#include <filesystem>

#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace qlv_fuzz {
namespace {

namespace fs = std::filesystem;

// The files a packed input of the target holds, in order, by the end of their names; empty for
// the targets that read one file.
std::vector<std::string> PartNames(std::string_view target) {
  if (target == "project_files")
    return {".TJ2", ".TB2", ".TK2", ".TD2"};
  if (target == "engine_inputs")
    return {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"};
  if (target == "option_files")
    return {"TIBULANK.DAT", "KESON",        "ARAYOKO.DAT",  "SETZANSU.DAT",
            "MARUME.DAT",   "SETANKTH.DAT", "KH_TRIAL.CAL", "PDT_NO.DAT"};
  return {};
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::vector<fs::path> Sorted(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The files of a folder packed in the target's order.
std::string PackFolder(const fs::path& dir, const std::vector<std::string>& names) {
  const std::vector<fs::path> files = Sorted(dir);
  std::vector<std::string> parts;
  for (const std::string& want : names) {
    auto it = std::find_if(files.begin(), files.end(), [&](const fs::path& f) {
      const std::string n = Upper(f.filename().string());
      return n.size() >= want.size() && n.compare(n.size() - want.size(), want.size(), want) == 0;
    });
    if (it == files.end())
      break;
    parts.push_back(plat::read_file_bytes(*it).value_or(""));
  }
  return PackParts(parts);
}

// Every file of dir as one input, every folder packed.
void AddFolderEntries(std::vector<FuzzInput>& out, const fs::path& dir,
                      const std::vector<std::string>& names) {
  for (const fs::path& p : Sorted(dir)) {
    if (fs::is_directory(p))
      out.push_back({p.string(), PackFolder(p, names)});
    else
      out.push_back({p.string(), plat::read_file_bytes(p).value_or("")});
  }
}

} // namespace

std::vector<FuzzInput> SeedInputs(std::string_view target, const std::string& source) {
  const fs::path root(source);
  const std::vector<std::string> names = PartNames(target);
  std::vector<FuzzInput> out;
  const char* samples[] = {"block_wall", "caisson", "l_block", "coverage"};
  if (target == "project_files" || target == "engine_inputs") {
    // the project files and the calculation inputs have one layout each
    for (const char* s : samples)
      out.push_back({s, PackFolder(root / "examples" / s, PartNames("project_files"))});
  } else if (target == "option_files") {
    out.push_back(
        {"TIBULANK.DAT",
         PackParts({plat::read_file_bytes(root / "data" / "TIBULANK.DAT").value_or("")})});
  } else if (target == "result_files") {
    for (const char* s : samples)
      for (const char* f : {"VNQRES.DAT", "VNQHSK.DAT"})
        out.push_back(
            {std::string(s) + "/" + f,
             plat::read_file_bytes(root / "tests/e2e/golden" / s / "program" / f).value_or("")});
  } else if (target == "shb_catalog") {
    AddFolderEntries(out, root / "examples" / "catalog", names);
  }
  AddFolderEntries(out, root / "tests/fuzz/corpus" / std::string(target), names);
  AddFolderEntries(out, root / "tests/fuzz/cases" / std::string(target), names);
  return out;
}

} // namespace qlv_fuzz
