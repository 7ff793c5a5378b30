// The engine leaves its eccentric-load report as a part nn + "HENSIN.PPP" with a marker line
// where each row's slip-circle result belongs; the harbour-standard window completes it into
// nn + "HENSIN.PDT" once the user has entered F.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "main/results/hsk_dat.h"

namespace qlv {

// The report's bytes (CP932, CR LF) from the part's: each marker "## HSK END   cc v" replaced
// by the result block of the first row of case cc and variant v with an F, or dropped (also for
// a row whose bearing check the engine cancelled, which takes no F).
std::string CompleteHensinReport(std::string_view ppp_cp932, const std::vector<HskDatRow>& rows,
                                 bool psf);

enum class HensinWrite { NoPart, Written, Failed };
// Reads nn + "HENSIN.PPP" of the folder and replaces nn + "HENSIN.PDT" whole.
HensinWrite WriteHensinReport(const std::filesystem::path& folder, int pdt_no,
                              const std::vector<HskDatRow>& rows, bool psf);

} // namespace qlv
