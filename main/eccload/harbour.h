// The harbour-standard check: the rows' loads for the outside slip-circle analysis, the F the
// user read from it, the mound and bearing-layer data kept beside the data set (".SBB"), and
// the copy of the rows for a spreadsheet.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/project/project.h"
#include "main/results/hsk_dat.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr int kHbTableRows = 18;
inline constexpr int kSbrCnt = 26;
inline constexpr const char* kHbNoCheck = "検討不要";
// The load intensity and width of a row whose bearing check the engine cancelled.
inline constexpr const char* kHbNoLoad = "----";
// A row takes an F only where the engine made the check: it omits it up to i = 0.100.
inline constexpr double kHbInclMin = 0.100001;

struct HarbourCaptions {
  const char* H;
  const char* Q;
  const char* W;
  const char* F;
  const char* Copy;
};
HarbourCaptions HarbourModeCaptions(bool psf);

// Incl, LoadQ, LoadW and LoadH from V, H, p1, p2, b' and x (rows whose file asks for it).
void DeriveHskRows(std::vector<HskDatRow>& rows, const RoundRule& round);

struct HbTableRow {
  bool shown = false;
  std::string case_name, surcharge, h, q, w, f;
  bool f_enabled = false;
  FpSeparator below = FpSeparator::None;
};
// A row whose bearing check the engine cancelled shows "省略" in its F box, which stays shut, and
// "----" for q and 2b': its loads are no eccentric load.
std::array<HbTableRow, kHbTableRows> BuildHarbourTable(const std::vector<HskDatRow>& rows,
                                                       const CaseNames& names);
// A row takes an F: the engine made its check (its inclination reaches 0.1) and did not cancel
// its bearing check.
bool HarbourRowTakesF(const HskDatRow& r);
// "※ 省略：" and the engine's reason when a row's bearing check was cancelled; empty otherwise.
std::string EccLoadSkipNote(const std::vector<HskDatRow>& rows);

// Leaving an F box: "検討不要" stays; a number is shown again as "0.000" (other texts stay) and
// FBishop becomes the text's leading number. Gives the box's new text.
std::string LeaveFBox(const std::string& text, HskDatRow& row);
// Leaving a ground box: the number the text begins with, as "0.000"; any other text stays.
std::string LeaveSbrBox(const std::string& text);

// The ground boxes: caption, frame (0 none, 1 "基礎捨石", 2 "支持層"), default, tip.
struct SbrField {
  const char* caption;
  int frame;
  double def;
  bool data_ymin; // the default is the lowest level of the section
  const char* tip;
};
extern const std::array<SbrField, kSbrCnt> kSbrFields;
using SbrTexts = std::array<std::string, kSbrCnt>;

SbrTexts DefaultSbrTexts(double data_ymin);
// The side file SidePath + ".SBB" of a titled data set: 26 numbers (24 in older files, then
// 10.000 twice); nothing while untitled, missing or not a side file of numbers.
std::optional<SbrTexts> ReadSbbFile(const Project& prj);
// The file's bytes: one number a line in its shortest form.
std::string FormatSbbFile(const SbrTexts& texts);
// Replaces the side file whole; false when the data set is untitled or it could not be written.
bool WriteSbbFile(const Project& prj, const SbrTexts& texts);

// The rows tab-separated for a spreadsheet, a line of titles first, CR LF after every line.
std::string BuildClipboardText(const std::vector<HskDatRow>& rows, const CaseNames& names,
                               bool psf);

// One opening of the harbour-standard window without its widgets.
class HarbourCheck {
public:
  HarbourCheck(std::filesystem::path folder, const Project& prj, UserMessages& msg);

  // Reads the rows (deriving their loads when the file asks) and the ground values; false,
  // after the message, when the file could not be read whole.
  bool Open();

  bool Psf() const { return dat_.PsfSw != 0; }
  const HskDat& Dat() const { return dat_; }
  HskDat& Dat() { return dat_; }
  const CaseNames& Names() const { return names_; }
  std::array<HbTableRow, kHbTableRows> Table() const;
  std::string SkipNote() const { return EccLoadSkipNote(dat_.Rows); }
  SbrTexts& Sbr() { return sbr_; }
  const SbrTexts& Sbr() const { return sbr_; }

  std::string LeaveF(int k, const std::string& text);

  // The ground values beside the data set (nothing for an untitled one); false, after a
  // message, when the side file could not be written.
  bool SaveSbb();

  // The rows that take an F (HarbourRowTakesF) where none is entered: 0, blank or no number.
  // The report leaves their judgement out.
  std::vector<int> RowsWithoutF() const;
  // Before "終了": where rows that take an F have none, asks whether to finish without their
  // judgement, naming them. False on No, with *focus the first of them.
  bool ConfirmFinish(int* focus = nullptr);

  // "終了": the exchange file rewritten whole, then the report completed; false, after a
  // message, when a file could not be written.
  bool Finish();

private:
  std::filesystem::path folder_;
  const Project& prj_;
  UserMessages& msg_;
  HskDat dat_;
  CaseNames names_;
  SbrTexts sbr_;
};

} // namespace qlv
