/*
 * Brings the state of the work folder into the program: marker files count by their presence
 * alone, option files by their content, and both end up in the Project, with the presence flags
 * also returned to the caller. The version text is read separately and touches no project. The
 * clean-up deletes a fixed set of exchange files from the same folder. Missing files are normal
 * here and give zero or empty values, not errors.
 */
#include "main/shell/startup_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <system_error>

#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "rules/option_text.h"

namespace qlv {
namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 13> kStaleFiles = {
    "VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL",  "VNQDAP.CAL", "VNQJKN.ORG",
    "VNQBLK.ORG", "VNQKNT.ORG", "VNQDAP.ORG",  "VNQJKN.EDT", "VNQBLK.EDT",
    "VNQKNT.EDT", "VNQDAP.EDT", "KH_TRIAL.CAL"};

bool equal_nocase(std::string_view a, std::string_view b) {
  // The casts matter: std::tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes in a file name.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

} // namespace

// Takes the first item of the first line. Quoted, it runs to the next quote, commas and blanks
// included: "1.2, b",x gives 1.2, b. Unquoted, it ends at the comma and is trimmed: 1.2 ,x gives
// 1.2. Without a closing quote or comma the rest of the line is taken.
std::string GetSysVer(const fs::path& work_dir) {
  auto lines = plat::read_lines(plat::find_nocase(work_dir, "SYSVER.DAT"));
  if (!lines || lines->empty())
    return {};
  std::string_view line = trim_blanks((*lines)[0]);
  std::string_view item;
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    item = line.substr(0, line.find('"'));
  } else {
    item = trim_blanks(line.substr(0, line.find(',')));
  }
  // item still points into lines, so the conversion must happen before lines goes out of scope.
  return plat::cp932_to_utf8(item).value_or(std::string());
}

MarkerFiles ReadStartupFiles(Project& prj, const fs::path& work_dir) {
  MarkerFiles m;
  auto present = [&](const char* name) { return plat::exists_nocase(work_dir, name); };
  m.imbrslit = present("IMBRSLIT.DAT");
  prj.KsnSlitOn = m.imbrslit ? -1 : 0;
  m.ksnhachi = present("KSNHACHI.DAT");
  prj.KsnHachiOn = m.ksnhachi ? -1 : 0;

  // Only the first 8 bytes of a line count, as in the engine.
  constexpr size_t kOptionWidth = 8;
  auto marume = plat::read_lines(plat::find_nocase(work_dir, "MARUME.DAT"));
  prj.MarumeSw = marume ? eng::option_line_int(*marume, 1, kOptionWidth) : 0;
  auto zansui = plat::read_lines(plat::find_nocase(work_dir, "SETZANSU.DAT"));
  prj.ZansuiRwlMethod = zansui ? eng::option_line_int(*zansui, 1, kOptionWidth) : 0;

  int pdt_no[eng::kPdtNoMax];
  eng::parse_pdt_no(plat::read_lines(plat::find_nocase(work_dir, "PDT_NO.DAT")), pdt_no);
  static_assert(eng::kPdtNoMax == kPdtNoCnt);
  std::copy(std::begin(pdt_no), std::end(pdt_no), prj.PdtNo.begin());

  m.kntlvrot = present("KNTLVROT.DAT");
  prj.KntLvRotOn = m.kntlvrot ? -1 : 0;
  m.kh_trial = present("KH_TRIAL.DAT");
  prj.KhTrialAvail = m.kh_trial ? -1 : 0;
  m.setekido = present("SETEKIDO.DAT");
  m.setksnzr = present("SETKSNZR.DAT");
  // On is 1 here, not -1 as for the other presence flags.
  prj.KsnZrOn = m.setksnzr ? 1 : 0;
  return m;
}

void RemoveStaleExchangeFiles(const fs::path& work_dir) {
  std::error_code ec;
  // Matches are collected first and deleted after the scan, so the folder does not change under
  // the iterator.
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(work_dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec))
      continue;
    const std::string name = it->path().filename().string();
    for (const char* stale : kStaleFiles)
      if (equal_nocase(name, stale))
        doomed.push_back(it->path());
  }
  for (const fs::path& p : doomed)
    fs::remove(p, ec);
}

} // namespace qlv
