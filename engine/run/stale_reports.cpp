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
  int entry;          // entry of pdt_no
  const char* suffix; // after the number, two digits at least
};

// Every file the engine names by a report number, with the entry of its kind.
const NumberedFile kNumberedFiles[] = {
    {0, "CHKLST.PDT"},   {1, "SKJKN.PDT"},    {1, "SKJKN.PZA"},     {1, "SKJKNS.PZA"},
    {3, "DOATSU.PDT"},   {3, "DOATSU.PZA"},   {3, "JSKAJY.PZA"},    {4, "ZANSUI.PDT"},
    {4, "ZANSUI.PZA"},   {5, "HAATSU.PDT"},   {5, "HAATSU.PZA"},    {8, "JIJYU.PDT"},
    {8, "JIJYU.PZA"},    {9, "FURYOKU.PDT"},  {9, "FURYOKUA.PZA"},  {10, "DOSUI.PDT"},
    {10, "DOSUI.PZA"},   {11, "JSKAJYU.PDT"}, {12, "GAIRYOKU.PDT"}, {13, "SHOUSA.PDT"},
    {13, "ANKAR.PDT"},   {14, "SHOUSA.PDT"},  {15, "HENSIN.PPP"},   {16, "URAGOME.PDT"},
    {16, "URAGOME.PZA"}, {17, "SNAKA.PDT"},   {17, "SNAKA.PZA"},    {18, "SHIJI.PDT"},
    {18, "SHIJI.PZA"},   {23, "KTWAKU.PDT"},  {24, "TRIALG.PDT"},   {24, "TRIALG.PZA"},
    {25, "KEKA.PDT"},    {25, "KEKB.PDT"},    {25, "KEKA.PZA"},     {25, "KEKB.PZA"},
    {26, "KEKA.PDT"},    {26, "KEKB.PDT"},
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
    names.push_back(plat::fmt<"%02d">(g.pdt_no[f.entry]) + f.suffix);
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
