#include "tests/fuzz/seeds.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "main/conditions/psf_dialog.h"
#include "main/eccload/harbour.h"
#include "main/floating/fu_settings.h"
#include "main/project/load_project.h"
#include "main/slip/slip_files.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "wedge_front/wedge_data.h"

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
  if (target == "side_files")
    return {".SBL", "VNQSBL.DAT", ".KFD", ".SBB"};
  if (target == "wedge_files")
    return {"LOMVEX.DAT", "LOMVEX.ANS"};
  if (target == "plot_files")
    return {"DXF_CONV.TMP", ".PLT"};
  if (target == "report_files")
    return {".PDT", ".PZA", ".PZK"};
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

// The sample project of folder dir, loaded.
std::unique_ptr<qlv::Project> LoadSample(const fs::path& dir) {
  auto prj = std::make_unique<qlv::Project>();
  for (const fs::path& p : Sorted(dir))
    if (Upper(p.extension().string()) == ".TJ2") {
      qlv::MessageRecorder msg;
      if (qlv::LoadProjectFiles(*prj, p.string(), msg))
        return prj;
    }
  return nullptr;
}

// The side files as the main program writes them: the default inputs and the values of a
// finished straight-slip check, written into a scratch folder and packed.
std::string SideFilesSeed() {
  const fs::path dir = ScratchFolder() / "seed";
  fs::create_directories(dir);
  qlv::SblInputFile sbl;
  for (size_t k = 0; k < sbl.Box.size(); ++k)
    sbl.Box[k] = 0.5 * static_cast<double>(k + 1);
  sbl.HasBlocks = true;
  qlv::WriteSblInput(dir / "S.SBL", sbl);
  qlv::WriteSblDat(dir, {{0, 0, 1.25, 1.2}, {1, 1, 0.98, 1.0}, {2, 0, 1.5, 1.2}});
  qlv::WriteFuSettings(dir / "S.KFD", qlv::FuDefaultInputs());
  qlv::SbrTexts sbb = qlv::DefaultSbrTexts(-12.5);
  std::vector<std::string> parts;
  for (const char* f : {"S.SBL", qlv::kSblDatName, "S.KFD"})
    parts.push_back(plat::read_file_bytes(dir / f).value_or(""));
  parts.push_back(qlv::FormatSbbFile(sbb));
  return PackParts(parts);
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
    // No sample leaves a check unmade: the list of such checks as the engine writes it.
    out.push_back(
        {"VNQSKIP.DAT",
         plat::sj("0,1,0,0,1,0,0,\"アンカー力の水平分力が水平力以上のため、滑動の検討を省略"
                  "する\"\r\n1,0,3,1,0,0,1,\"水平力が作用しないので検討を省略する\"\r\n")});
  } else if (target == "shb_catalog") {
    AddFolderEntries(out, root / "examples" / "catalog", names);
  } else if (target == "psf_file") {
    // the export of the default factors and of each sample's factors
    out.push_back({"default.psf", qlv::PsfFileBytes(qlv::PsfGroup{})});
    for (const char* s : samples)
      if (const auto prj = LoadSample(root / "examples" / s))
        out.push_back({std::string(s) + ".psf", qlv::PsfFileBytes(*prj)});
  } else if (target == "side_files") {
    out.push_back({"side files", SideFilesSeed()});
  } else if (target == "wedge_files") {
    // the front end's file of its default form, with each golden answer of the calculation
    const fs::path dat = ScratchFolder() / "seed" / "LOMVEX.DAT";
    fs::create_directories(dat.parent_path());
    const twq::WedgeInputs in = twq::DefaultWedgeInputs();
    twq::GroundProfile p;
    twq::BuildGroundProfile(in, p);
    twq::WriteWedgeData(dat, in, p);
    const std::string dat_bytes = plat::read_file_bytes(dat).value_or("");
    for (const fs::path& g : Sorted(root / "tests/wedge_calc/golden"))
      out.push_back({g.string(),
                     PackParts({dat_bytes, plat::read_file_bytes(g / "LOMVEX.ANS").value_or("")})});
  } else if (target == "plot_files") {
    for (const char* s : samples) {
      const fs::path dir = root / "tests/e2e/golden" / s / "program";
      for (const fs::path& f : Sorted(dir))
        if (Upper(f.extension().string()) == ".PLT")
          out.push_back(
              {f.string(), PackParts({plat::read_file_bytes(dir / "DXF_CONV.TMP").value_or(""),
                                      plat::read_file_bytes(f).value_or("")})});
    }
  } else if (target == "report_files") {
    // each report of the golden copies with its figure set; the wedge report with its figure,
    // renamed to the name the target gives a standalone figure
    for (const char* s : samples) {
      const fs::path dir = root / "tests/e2e/golden" / s / "program";
      for (const fs::path& f : Sorted(dir)) {
        if (Upper(f.extension().string()) != ".PDT")
          continue;
        fs::path pza = f;
        pza.replace_extension(".PZA");
        out.push_back({f.string(), PackParts({plat::read_file_bytes(f).value_or(""),
                                              plat::read_file_bytes(pza).value_or("")})});
      }
    }
    for (const fs::path& g : Sorted(root / "tests/wedge_calc/golden")) {
      std::string pdt = plat::read_file_bytes(g / "LOMVEX.PDT").value_or("");
      for (size_t at = pdt.find("LOMVEX1.PZK"); at != std::string::npos;
           at = pdt.find("LOMVEX1.PZK", at))
        pdt.replace(at, 11, "F.PZK");
      out.push_back({g.string() + "/LOMVEX.PDT",
                     PackParts({pdt, "", plat::read_file_bytes(g / "LOMVEX1.PZK").value_or("")})});
    }
  }
  AddFolderEntries(out, root / "tests/fuzz/corpus" / std::string(target), names);
  AddFolderEntries(out, root / "tests/fuzz/cases" / std::string(target), names);
  return out;
}

} // namespace qlv_fuzz
