// The summary dialog "検討結果のまとめ" without its window: load, activation, the case and
// section tabs, the scroll bars, 帳票作成 and キャンセル over MtmData and MtmForm.
#pragma once

#include <functional>

#include "main/project/project.h"
#include "main/summary/mtm_table.h"
#include "main/summary/summary_view.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kSummaryCaption = "検討結果のまとめ";
inline constexpr const char* kFiguresCaption = "小数点以下桁数";

// The Load handler: the four files of the program folder, the marks of the with-surcharge
// columns, the scroll bars, the first record and the tabs. MtmLoadOk 0 when a result file is
// missing or damaged (the window then closes on activation).
void LoadSummaryDialog(MtmForm& f, MtmData& m, const Project& prj, UserMessages& msg);
// True when the window must close as soon as it is shown.
bool SummaryClosesOnActivate(const MtmData& m);

// A case or section tab chosen: the boxes go into the record shown before; both scroll bars
// return to the first study point.
void SelectSummaryCase(MtmForm& f, MtmData& m, int c);
void SelectSummarySection(MtmForm& f, MtmData& m, int s);
// Either scroll bar moved: both show the same rows.
void ScrollSummary(MtmForm& f, const MtmData& m, int value);

// 帳票作成: the boxes, "VNQMTM.DAT", then the number of decimals asked (1 to 3), the report and
// the CSV. False (the window stays) when a file could not be written; its name was shown.
bool SummaryMakeReport(MtmForm& f, MtmData& m, const Project& prj,
                       const std::function<int()>& ask_decimals, UserMessages& msg);

} // namespace qlv
