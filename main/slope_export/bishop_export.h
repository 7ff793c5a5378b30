// Geometry of the per-case slope-stability export: the centre of the search and the merging of
// the terrain points.
#pragma once

#include <string>
#include <vector>

#include "main/project/project.h"
#include "main/slope_export/sdw_layout.h"
#include "platform/messages.h"

namespace qlv {

// One row of the eccentric inclined load check as the harbour-standard window holds it.
struct HarbourExportRow {
  int PtNo = 0;                           // load case 0..8
  int TpJ = 0;                            // 0 without, 1 with the surcharge on the wall
  double B = 0;                           // width of the wall base
  double LoadH = 0, LoadQ = 0, LoadW = 0; // H, q and the loaded width 2b'
  int Flag = 0;                           // 1: the resultant lies on the heel side
  // Why the engine cancelled the row's bearing check, in its words; empty where it made it. A
  // cancelled row has no load to hand on and no data file.
  std::string Cancel = {};
};

// What the harbour-standard window hands the export: its 26 section boxes as values, its rows,
// the case captions and the run stamp.
struct HarbourExportInput {
  Arr<double, 26> TxtSbr{};
  std::vector<HarbourExportRow> Rows;
  Arr<std::string, kCaseCnt> CaseName{};
  Arr<int, 3> RunDate{}, RunTime{};
  int KhTrialSw = 0; // the seismic-coefficient trial was run
};

// The port through which the harbour-standard window reaches the export: one call per button.
class SlopeDataExport {
public:
  virtual ~SlopeDataExport() = default;
  // Returns the section box a stop named, else -1.
  virtual int Export(int index, const HarbourExportInput& input) = 0;
};

inline constexpr const char* kSdwTooLong =
    "ファイル名(フォルダ名含む)が255文字を超えます。\r\nフォルダ階層が深いことが原因として考えられ"
    "ます。\r\n\r\nファイル名として、データ名に検討状態の文字列を付加しますので、\r\nフォルダ階層は"
    "深く"
    "ならない様にして下さい。";

// A row without a circle centre: this, a line break and the row's name.
inline constexpr const char* kNoSlipCentre = "円弧の中心が求められないため、データを作成しません。";

// The caption of case c (0..8) without its leading and trailing blanks.
std::string CaseCaption(const HarbourExportInput& in, int c);

// The caption part of a file name: path separators, control characters and : * ? " < > |
// become "_", so a tide name cannot put the file elsewhere.
std::string SafeFileCaption(std::string_view caption);

// The section model of one row (points, segments, strip, search range) into d; false when the
// search centre cannot be formed (points 2 and 4 at one level).
bool BuildBishopRow(const HarbourExportInput& in, const HarbourExportRow& row, const Project& prj,
                    SdwData& d);

// The per-case export: one data file per row beside the data set, in the layout of index
// (0 Ver1.0, 1 Ver2.0), then the completion message. Stops at a name of 255 bytes or more or a
// file that cannot be written (with a message); a row without search centre is named and
// skipped. Returns the number of files written.
// point_table_form: the variant of the combined point-table operation (Ver1.0 only, first grid
// not extended, its text sizes, foot blocks with their full unit weight, no completion message).
int WriteBishopSdw(int index, const HarbourExportInput& in, const Project& prj, UserMessages& msg,
                   bool point_table_form = false);

// Centre of the circle through P, M = ((px + qx)/2, qy) and Q; false (cx, cy unchanged) when
// the three points are collinear (P and Q at one level).
bool CalcSlipCentre(double px, double py, double qx, double qy, double& cx, double& cy);

// Points closer than 0.0001 in both coordinates become one: the later gets the number -1 and
// the segments that named it name the earlier one (never a point numbered -1); a segment whose
// ends then meet gets kind -1.
void MergeTerrainPoints(std::vector<SdwPoint>& points, std::vector<SdwSegment>& segments);

} // namespace qlv
