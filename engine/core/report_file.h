// Report and figure-set files of the engine: the name from the report-number table, the title
// and header lines, and the closing "$E", so that a report writer only writes its records.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace eng {

// Entries of the report-number table (pdt_no) by report kind.
inline constexpr int kPdtChklst = 0;     // CHKLST.PDT
inline constexpr int kPdtSkjkn = 1;      // SKJKN.PDT, SKJKN.PZA, SKJKNS.PZA
inline constexpr int kPdtMatom = 2;      // MATOM.PDT (main program)
inline constexpr int kPdtDoatsu = 3;     // DOATSU.PDT, DOATSU.PZA, JSKAJY.PZA
inline constexpr int kPdtZansui = 4;     // ZANSUI.PDT, ZANSUI.PZA
inline constexpr int kPdtHaatsu = 5;     // HAATSU.PDT, HAATSU.PZA
inline constexpr int kPdtJijyu = 8;      // JIJYU.PDT, JIJYU.PZA
inline constexpr int kPdtFuryoku = 9;    // FURYOKU.PDT, FURYOKUA.PZA
inline constexpr int kPdtDosui = 10;     // DOSUI.PDT, DOSUI.PZA
inline constexpr int kPdtJskajyu = 11;   // JSKAJYU.PDT
inline constexpr int kPdtGairyoku = 12;  // GAIRYOKU.PDT
inline constexpr int kPdtShousaPsf = 13; // SHOUSA.PDT by partial factors, ANKAR.PDT
inline constexpr int kPdtShousaSf = 14;  // SHOUSA.PDT by safety factors
inline constexpr int kPdtHensin = 15;    // HENSIN.PPP (engine), HENSIN.PDT (main program)
inline constexpr int kPdtUragome = 16;   // URAGOME.PDT, URAGOME.PZA
inline constexpr int kPdtSnaka = 17;     // SNAKA.PDT, SNAKA.PZA
inline constexpr int kPdtShiji = 18;     // SHIJI.PDT, SHIJI.PZA
inline constexpr int kPdtSuberil = 19;   // SUBERIL.PDT, SUBERIL.PZA (main program)
inline constexpr int kPdtHskkj = 20;     // HSKKJ.PDT, HSKKJ.PZA (main program)
inline constexpr int kPdtFyj = 22;       // FYJmm.PDT (main program)
inline constexpr int kPdtKtwaku = 23;    // KTWAKU.PDT
inline constexpr int kPdtTrialg = 24;    // TRIALG.PDT, TRIALG.PZA
inline constexpr int kPdtKekkaFig = 25;  // KEKA/KEKB .PDT and .PZA, drawn form
inline constexpr int kPdtKekkaTbl = 26;  // KEKA/KEKB .PDT, table form

// "%02d" + word + "." + ext with the given report number ("08JIJYU.PDT").
std::string report_name(int number, std::string_view word, std::string_view ext);
// The same with the number of entry k of the engine's report-number table.
std::string pdt_file_name(int entry, std::string_view word, std::string_view ext = "PDT");

// Line 2 of every engine report from the run date and time and the processing-file name.
// Returns 0.
int write_pdt_header(plat::LineWriter& file);

// One report text file: the title line and the header are written on creation; finish() adds
// "$E" and writes the file into the current folder.
class PdtReport {
public:
  // title: CP932 bytes.
  PdtReport(int entry, std::string_view word, std::string_view title, std::string_view ext = "PDT");
  plat::LineWriter& out() { return w_; }
  const std::string& name() const { return name_; }
  // A file that cannot be written ends the run as write_engine_file does, with failure ("%s":
  // the file's name).
  void finish(std::string_view failure);
  // The same without the closing "$E", for the one report that has none (the input check list).
  void finish_without_end(std::string_view failure);

private:
  std::string name_;
  plat::LineWriter w_;
  bool done_ = false;
};

// One figure set file: blocks of figures, each begun with begin_figure and closed with
// end_figure; finish() writes the file into the current folder.
class PzaFigures {
public:
  PzaFigures(int entry, std::string_view word);
  plat::LineWriter& out() { return w_; }
  const std::string& name() const { return name_; }
  void begin_figure(std::string_view figure_name, int kind, int lines, int blanks = 2);
  void end_figure();
  void finish(std::string_view failure); // as PdtReport::finish

private:
  std::string name_;
  plat::LineWriter w_;
};

} // namespace eng
