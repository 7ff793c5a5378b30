/*
 * Completes the engine's report part with the F values of the rows. CompleteHensinReport works
 * purely on bytes, copying each line and swapping the markers for result blocks, while
 * WriteHensinReport does the file reading and replacing around it.
 */
#include "main/eccload/hensin_report.h"

#include "main/project/strtool.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "report_files/report_text.h"

namespace qlv {

std::string CompleteHensinReport(std::string_view ppp_cp932, const std::vector<HskDatRow>& rows,
                                 bool psf) {
  const std::vector<std::string> lines = plat::split_lines(ppp_cp932);
  plat::LineWriter out;
  auto put = [&](const std::string& cp932) { out.raw(cp932); };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (i == 0 || l.compare(0, 12, "## HSK END  ") != 0) {
      put(l);
      continue;
    }
    // The length tests keep a marker that is cut short from making substr throw; its number is
    // then read from an empty text.
    const int case_no = static_cast<int>(plat::to_int(l.size() > 13 ? l.substr(13, 2) : ""));
    const int variant = static_cast<int>(plat::to_int(l.size() > 15 ? l.substr(15, 1) : ""));
    const HskDatRow* row = nullptr;
    // The first row that matches decides; a later duplicate is not looked at even if this one has
    // no F.
    for (const HskDatRow& r : rows)
      if (r.PtNo == case_no && r.TpJ == variant) {
        row = &r;
        break;
      }
    // A row whose bearing check was cancelled takes no F: its part says why already.
    if (!row || row->FBishop == 0 || HskRowCancelled(*row))
      continue;
    eng::pdt_template(out, 0, psf ? eng::forms::VXT_HKK5 : eng::forms::VXT_HKK4);
    put("00  " + FormatFixed(row->FBishop, 6, 3, 0, 0));
    put("01  " + FormatFixed(row->FAllow, 6, 3, 0, 0));
    const bool ok = row->FBishop >= row->FAllow;
    // The output is CP932, so the sign has to be converted; the other lines are plain ASCII.
    put(plat::sj(ok ? "02  ≧" : "02  ＜"));
    put(ok ? "03  OK" : "03  OUT");
  }
  return out.bytes();
}

HensinWrite WriteHensinReport(const std::filesystem::path& folder, int pdt_no,
                              const std::vector<HskDatRow>& rows, bool psf) {
  const std::string base = plat::fmt("%02dHENSIN", pdt_no);
  // The part is only read, so finishing again with another F rebuilds the report from the same
  // markers.
  auto ppp = plat::read_file_bytes(plat::find_nocase(folder, base + ".PPP"));
  if (!ppp)
    return HensinWrite::NoPart;
  return plat::write_file_atomic(plat::find_nocase(folder, base + ".PDT"),
                                 CompleteHensinReport(*ppp, rows, psf))
             ? HensinWrite::Written
             : HensinWrite::Failed;
}

} // namespace qlv
