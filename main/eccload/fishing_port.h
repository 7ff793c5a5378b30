// The fishing-port standard check of the eccentric-load rows: tanθ = H/V, |ε| = |2e/B|, N off
// the charts for the row's φ (or as typed), Q = γa'·B·N/2 and F = Q·B/V; and the table the
// dialog shows, as plain texts and separator states.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "main/project/project.h"
#include "main/results/hsk_dat.h"
#include "platform/messages.h"

namespace qlv {

// Rows the dialog shows.
inline constexpr int kFpTableRows = 18;

// The boxes of a row, by the heading of their column.
enum class FpRowBox { phi, n };
struct FpRowBoxField {
  FpRowBox box;
  const char* caption; // UTF-8
};
inline constexpr FpRowBoxField kFpRowBoxes[] = {{FpRowBox::phi, "φ"}, {FpRowBox::n, "Ｎ"}};

inline constexpr const char* kFpPhiHint =
    "Ｎ値を求めるφを入力してください(通常の値より 5ﾟ大きい値)";
inline constexpr const char* kFpNHint = "支持力係数Ｎを入力して下さい";
inline constexpr const char* kFpZeroV = "鉛直力(t)が不正です！";
inline constexpr const char* kFpZeroB = "壁体底面幅(m)が不正です！";
inline constexpr const char* kFpEnd = "プログラムを終了します。";

// The rows and their charts, as one computation sees them.
struct FishingInput {
  const std::vector<HskDatRow>& rows;
  const HskCharts& charts;
  double gamma_a; // γa' of ground section A (kN/m³)
  RoundRule round;
};

// Every row at the opening, φ, N and F taken from the rows as read: the message of the first
// row with V or B 0 (then the later rows stay uncomputed), nothing when all computed. A row whose
// bearing check the engine cancelled is no eccentric load: it takes tanθ and |ε| of its loads,
// keeps its φ, takes N, Q and F of 0 and reads no chart.
std::optional<std::string> CalcFishingRows(const FishingInput& in,
                                           std::array<HskFpRec, kHskFpMax>& fp);

// One row again after an edit: N from the charts unless keepN or φ is 0 (N typed by hand),
// then Q and F.
void RecalcFishingRow(const FishingInput& in, int row, bool keepN, HskFpRec& fp);

// What leaving a φ box does: the box's new text and whether φ changed (then the row is to be
// recomputed with the new φ in fp.Phi).
struct BoxLeave {
  std::string text;
  bool changed = false;
};
BoxLeave LeavePhiBox(const std::string& text, double phi_at_entry, HskFpRec& fp);
// Leaving an N box: N = the box's number to two decimals; the row is always recomputed.
BoxLeave LeaveNBox(const std::string& text, HskFpRec& fp);

// The separator under a row: hidden, solid (between cases) or dotted over the value columns
// (between the variants of one case).
enum class FpSeparator { None, Solid, Dotted };

struct FpTableRow {
  bool shown = false;
  std::string case_name, surcharge, tan_theta, eps, phi, n, f;
  FpSeparator below = FpSeparator::None;
  // The engine cancelled the row's bearing check: "省略" in F, "----" in N, both boxes shut.
  bool cancelled = false;
};

std::array<FpTableRow, kFpTableRows> BuildFishingTable(const std::vector<HskDatRow>& rows,
                                                       const std::array<HskFpRec, kHskFpMax>& fp,
                                                       const CaseNames& names);

// The rows as written back: φ, N and F of the check in items 16, 14 and 15.
void StoreFishingResults(const std::array<HskFpRec, kHskFpMax>& fp, std::vector<HskDatRow>& rows);

// Which chart window the graph check opens.
enum class FpGraph { None, One, Two };

// One opening of the fishing-port dialog without its widgets: the opening sequence, the box
// rules, the graph check and the finish command. The files are those of the program folder.
class FishingPortCheck {
public:
  FishingPortCheck(std::filesystem::path folder, const Project& prj, EccLoadState& state,
                   UserMessages& msg);

  // Reads the rows and (once a run) the charts and computes every row; false, after its
  // messages, when the dialog is not to be shown.
  bool Open();

  int RowCount() const { return static_cast<int>(dat_.Rows.size()); }
  const HskDat& Dat() const { return dat_; }
  const CaseNames& Names() const { return names_; }
  std::array<FpTableRow, kFpTableRows> Table() const;
  // "※ 省略：" and the engine's reason when a row's bearing check was cancelled; empty otherwise.
  std::string SkipNote() const;

  // The box handlers of row k; a leave returns the box's new text. An N below 0 is refused with
  // a message naming the row, and the box shows the row's N again.
  void EnterPhi(int k);
  std::string LeavePhi(int k, const std::string& text);
  std::string LeaveN(int k, const std::string& text);

  // "グラフチェック" on the current row: its message for φ 0, else the window to open (with the
  // row's case and variant set for it).
  FpGraph GraphCheck();

  // "終了": the exchange file rewritten whole, then the report; false, after a message, when a
  // file could not be written.
  bool Finish();

private:
  FishingInput Input() const;

  std::filesystem::path folder_;
  const Project& prj_;
  EccLoadState& st_;
  UserMessages& msg_;
  HskDat dat_;
  CaseNames names_;
  double phi_at_entry_ = 0;
};

inline constexpr const char* kEccLoadCaption = "偏心傾斜荷重";
inline constexpr const char* kFpPhiZeroGraph = "φ = 0 時のグラフチェックは無効です";

} // namespace qlv
