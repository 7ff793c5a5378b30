#include "engine/run/stale_reports.h"

#include <filesystem>
#include <set>

#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"

namespace eng {
namespace {

// Names of the numbering the engine used before the report-number table existed.
const char* const kFixedNames[] = {
    "00CHKLST.PDT",   "00SKJKN.PDT",    "01DOATSU.PDT", "02ZANSUI.PDT",  "03HAATSU.PDT",
    "03JIJYU.PDT",    "04FURYOKU.PDT",  "05DOSUI.PDT",  "06JSKAJYU.PDT", "07GAIRYOKU.PDT",
    "07SHOUSA.PDT",   "08SHOUSA.PDT",   "09HENSIN.PDT", "11SHIJI.PDT",   "12KEKA.PDT",
    "12KEKB.PDT",     "13KEKA.PDT",     "13KEKB.PDT",   "14SUBERIL.PDT", "16HSKKJ.PDT",
    "19SNAKA.PDT",    "20KTWAKU.PDT",   "23TRIALG.PDT", "00SKJKN.PZA",   "00SKJKNS.PZA",
    "01DOATSU.PZA",   "01JSKAJY.PZA",   "02ZANSUI.PZA", "03HAATSU.PZA",  "03JIJYU.PZA",
    "04FURYOKUA.PZA", "04FURYOKUB.PZA", "05DOSUI.PZA",  "11SHIJI.PZA",   "12KEKA.PZA",
    "12KEKB.PZA",     "14SUBERIL.PZA",  "16HSKKJ.PZA",  "19SNAKA.PZA",   "23TRIALG.PZA",
};

struct NumberedFile {
  int entry; // entry of pdt_no
  const char* format;
};

// Every file the engine names by a report number, with the entry of its kind.
const NumberedFile kNumberedFiles[] = {
    {0, "%02dCHKLST.PDT"},    {1, "%02dSKJKN.PDT"},   {1, "%02dSKJKN.PZA"},
    {1, "%02dSKJKNS.PZA"},    {3, "%02dDOATSU.PDT"},  {3, "%02dDOATSU.PZA"},
    {3, "%02dJSKAJY.PZA"},    {4, "%02dZANSUI.PDT"},  {4, "%02dZANSUI.PZA"},
    {5, "%02dHAATSU.PDT"},    {5, "%02dHAATSU.PZA"},  {8, "%02dJIJYU.PDT"},
    {8, "%02dJIJYU.PZA"},     {9, "%02dFURYOKU.PDT"}, {9, "%02dFURYOKUA.PZA"},
    {10, "%02dDOSUI.PDT"},    {10, "%02dDOSUI.PZA"},  {11, "%02dJSKAJYU.PDT"},
    {12, "%02dGAIRYOKU.PDT"}, {13, "%02dSHOUSA.PDT"}, {13, "%02dANKAR.PDT"},
    {14, "%02dSHOUSA.PDT"},   {15, "%02dHENSIN.PPP"}, {16, "%02dURAGOME.PDT"},
    {16, "%02dURAGOME.PZA"},  {17, "%02dSNAKA.PDT"},  {17, "%02dSNAKA.PZA"},
    {18, "%02dSHIJI.PDT"},    {18, "%02dSHIJI.PZA"},  {23, "%02dKTWAKU.PDT"},
    {24, "%02dTRIALG.PDT"},   {24, "%02dTRIALG.PZA"}, {25, "%02dKEKA.PDT"},
    {25, "%02dKEKB.PDT"},     {25, "%02dKEKA.PZA"},   {25, "%02dKEKB.PZA"},
    {26, "%02dKEKA.PDT"},     {26, "%02dKEKB.PDT"},
};

std::string upper_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return s;
}

} // namespace

std::vector<std::string> stale_report_files() {
  std::vector<std::string> names(std::begin(kFixedNames), std::end(kFixedNames));
  for (const NumberedFile& f : kNumberedFiles)
    names.push_back(plat::fmt(f.format, g.pdt_no[f.entry]));
  return names;
}

void remove_stale_reports() {
  std::set<std::string> wanted;
  for (const std::string& n : stale_report_files())
    wanted.insert(upper_ascii(n));
  // One pass over the folder finds every spelling of a name, not only the first one.
  for (const std::string& name : plat::folder_names("."))
    if (wanted.count(upper_ascii(name)))
      plat::remove_file(std::filesystem::path(".") / name);
}

} // namespace eng
