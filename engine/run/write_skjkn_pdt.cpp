/*
 * Builds the input-conditions report from the global tables, after the drawings it refers to.
 * write_skjkn_pdt runs the figure writers first, because the block figures' names come back in
 * names and the report lists them. write_skjkn_report then passes one LineWriter through the
 * sections in printing order: levels, surcharge, seismic coefficients, safety or partial factors,
 * figure list. Each section appends its templates and text lines, so moving a call moves that part
 * of the report.
 */
#include "engine/run/write_skjkn_pdt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "engine/echo/write_psf_list.h"
#include "engine/quantities/write_sunpozu_dxf.h"
#include "engine/run/write_skjkn_pza.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// Texts of the report (UTF-8; written as CP932). Field widths count CP932 bytes.
namespace text {
constexpr const char* kTitle = "入力条件";
constexpr const char* kDesign = "設計条件";
constexpr const char* kShape = "形状寸法";
constexpr const char* kWallTop =
    "01    壁体天端高                                                %7.3f (m)";
constexpr const char* kWallBase =
    "01    壁体底面高                                                %7.3f (m)";
constexpr const char* kTides = "潮　位";
// Plain ASCII formats like this one can go straight to w.fmt. A format with Japanese text, such as
// kWallTop, goes through sjf, and a fixed Japanese text through plat::sj, so that the report is
// CP932 throughout.
constexpr const char* kHwl =
    "01    H.W.L.                                                    %7.3f (m)";
constexpr const char* kLwl =
    "01    L.W.L.                                                    %7.3f (m)";
constexpr const char* kTide2 = "01    %-20s                                      %7.3f (m)";
constexpr const char* kRwlHead = "残留水位";
constexpr const char* kRwl0 =
    "01    R.W.L.                                                    %7.3f (m)";
constexpr const char* kRwl1 =
    "01    R.W.L. (H.W.L.時)                                         %7.3f (m)";
constexpr const char* kRwl2 = "01    R.W.L. %-24s                           %7.3f (m)";
constexpr const char* kRwl2Name = "(%-s時)";
constexpr const char* kSurcharge = "上載荷重";
constexpr const char* kKhDesign = "設計震度";
constexpr const char* kKhCheck = "照査用震度";
constexpr const char* kKhOne =
    "00                                                               %6.3f";
constexpr const char* kKhDoatsu =
    "01    地震時土圧用                                               %6.3f";
constexpr const char* kKhKansei =
    "01    地震時慣性力用                                             %6.3f";
constexpr const char* kFigures = "検討条件図";
constexpr const char* kKentoFigure = "KENTO%02d.PZK";
constexpr const char* kBlockFigures = "寸法図";

// Surcharge, one set for all tide rows: state label (set A or B) then the ranges.
constexpr const char* kSurAllOne = "                            %7.3f (kN/m$U2$Z)";
// All surcharge lines put the intensity after 64 bytes. For one set it is 6 + 30 (state label) +
// 28; per case it is 6 + 16 + 30 + 12 for a single intensity and 6 + 15 + 23 + 20 for a range. A
// change to one width needs the opposite change elsewhere in the same line.
constexpr const char* kSurAllLater = "00                                  ";
// The ten blanks stand where kSurAllRange prints the end of the range and two blanks.
constexpr const char* kSurAllOpen = "       %7.3fm ～          %7.3f (kN/m$U2$Z)";
constexpr const char* kSurAllRange = "       %7.3fm ～%7.3fm  %7.3f (kN/m$U2$Z)";
// Surcharge per case: tide row name, state label (set C or D), then the ranges.
constexpr const char* kSurCaseName = "01    %-16s";
constexpr const char* kSurCaseOne = "            %7.3f (kN/m$U2$Z)";
constexpr const char* kSurCaseFirst = "00    %-15s";
constexpr const char* kSurCaseLater = "00    "
                                      "               "
                                      "                       ";
constexpr const char* kSurCaseOpen = "%7.3fm ～         %7.3f (kN/m$U2$Z)";
constexpr const char* kSurCaseRange = "%7.3fm ～%7.3fm %7.3f (kN/m$U2$Z)";
// State names of the per-case ranges (set D); sets A to C take the figure titles' names.
constexpr const char* kShortStateNames[2][kJotaiMax] = {
    {"常  時", "地震時", "引波時"},
    {"永続状態", "変動状態(L1地震動)", "変動状態(波浪引波)"},
};
constexpr int kStateLabelLen = 30;      // sets A to C
constexpr int kShortStateLabelLen = 23; // set D

// Safety factors.
constexpr const char* kSafety = "安全率";
constexpr const char* kTwoHeadWave =
    "00                                               常時/引波時     地震時";
constexpr const char* kTwoHeadNormal =
    "00                                                 常  時        地震時";
constexpr const char* kTwoSliding =
    "01    滑    動                                     %6.3f        %6.3f";
constexpr const char* kTwoTentoE =
    "00    転    倒                                    |e|≦B/6      |e|≦B/3";
constexpr const char* kTwoTentoD =
    "00    転    倒                                     d＞B/2        d＞B/3";
constexpr const char* kTwoTento =
    "00    転    倒                                     %6.3f        %6.3f";
// The order sandy, clay, SCP is shared with ground[] in write_safety_factors and with the bearing
// rows of sf_tbl.
constexpr const char* kTwoBearing[3] = {
    "00    支 持 力(砂質土地盤)                         %6.3f        %6.3f",
    "00    支 持 力(粘性土地盤)                         %6.3f        %6.3f",
    "00    支 持 力(ＳＣＰ地盤)                         %6.3f        %6.3f",
};
constexpr const char* kOneHead =
    "00                                                             %s";
constexpr const char* kOneSliding =
    "01    滑    動                                                   %6.3f";
constexpr const char* kOneTentoE =
    "00    転    倒                                                  |e|≦%s";
constexpr const char* kOneTentoD =
    "00    転    倒                                                   d＞%s";
constexpr const char* kOneTento =
    "00    転    倒                                                   %6.3f";
constexpr const char* kOneBearing[3] = {
    "00    支 持 力(砂質土地盤)                                       %6.3f",
    "00    支 持 力(粘性土地盤)                                       %6.3f",
    "00    支 持 力( SCP地盤  )                                       %6.3f",
};
constexpr const char* kLabelWave = "常時/引波時";
constexpr const char* kLabelNormal = "  常  時";
constexpr const char* kLabelSeismic = "  地震時";

constexpr const char* kPdtOpenError = "帳票-入力条件  %s OPEN不可";
} // namespace text

// Tolerance for range ends and seismic coefficients alike, a tenth of the last decimal the report
// prints.
constexpr double kSame = 0.0001;
constexpr double kOpenEnd = 999.0; // a surcharge range ending here runs to infinity
constexpr int kSfSliding = 0, kSfTento = 1, kSfBearing = 2; // sf_tbl rows; bearing 2 to 4
constexpr int kKijunRoadRiver = 3;

// Fills with blanks up to len bytes, counted after conversion to CP932, where a kanji takes two.
// "地震時" is 6 bytes and gets 17 blanks in a field of 23. A longer text is not cut and pushes the
// rest of its line to the right.
std::string padded(std::string cp932, int len) {
  if (static_cast<int>(cp932.size()) < len)
    cp932.append(len - cp932.size(), ' ');
  return cp932;
}

std::string tide_name(int r) {
  return field_text(g.case_tide_nm[r]);
}

bool is_open_end(double x2) {
  return std::fabs(x2 - kOpenEnd) < kSame;
}

// A range whose two ends coincide, such as 0 to 0, counts as not entered.
bool range_used(int j) {
  return std::fabs(g.jskajyu_x1[j] - g.jskajyu_x2[j]) >= kSame;
}

// State label of sets A to C: the state's name in a field of 30 bytes.
std::string state_label(int s) {
  return padded(plat::sj(kento_state_name(s)), text::kStateLabelLen);
}

std::string short_state_label(int s) {
  // The short names exist because a range line also has to hold the tide name and both ends: the
  // partial-factor name of the seismic state takes 29 bytes in its long form but 18 here.
  return padded(plat::sj(text::kShortStateNames[g.psf_method == 0 ? 0 : 1][s]),
                text::kShortStateLabelLen);
}

// The line count is the size of the form block, not the number of text records that follow: the
// wall base level is a single record after a block of five.
void line_block(plat::LineWriter& w, int code, int lines) {
  pdt_template(w, code, forms::lines(lines));
}

void write_levels(plat::LineWriter& w) {
  pdt_heading(w, 0, plat::sj(text::kDesign));
  line_block(w, 0, 2);
  pdt_heading(w, 1, plat::sj(text::kShape));
  line_block(w, 0, 2);
  w.raw(sjf(text::kWallTop, g.wall_top_lv));
  line_block(w, 0, 5);
  w.raw(sjf(text::kWallBase, g.wall_base_lv));

  pdt_heading(w, 1, plat::sj(text::kTides));
  line_block(w, 0, 2);
  w.fmt(text::kHwl, g.case_hwl);
  line_block(w, 0, 2);
  w.fmt(text::kLwl, g.case_lwl);
  // Row 2 is the optional tide with a name of its own, so both its level here and its residual
  // level below carry the name from the input.
  if (tide_row_on(2)) {
    line_block(w, 0, 2);
    w.fmt(text::kTide2, tide_name(2).c_str(), g.case_tide[2]);
  }

  line_block(w, 0, 3);
  pdt_heading(w, 1, plat::sj(text::kRwlHead));
  line_block(w, 0, 2);
  // The residual level of row 0 is printed whether or not other rows are on; rows 1 and 2 follow
  // only when they are in use.
  w.fmt(text::kRwl0, g.case_rwl[0]);
  if (tide_row_on(1)) {
    line_block(w, 2, 2);
    w.raw(sjf(text::kRwl1, g.case_rwl[1]));
  }
  if (tide_row_on(2)) {
    line_block(w, 2, 2);
    // The name gets its brackets first and is padded to 24 bytes by kRwl2 afterwards, so the
    // blanks fall behind the closing bracket and not inside it.
    std::string name = sjf(text::kRwl2Name, tide_name(2).c_str());
    w.fmt(text::kRwl2, name.c_str(), g.case_rwl[2]);
  }
}

// The used ranges of one state or case: a block of two lines for the first range, of one line
// for the others; head(j) gives the label part of the line and range(j) the rest.
template <class Head, class Range>
void write_ranges(plat::LineWriter& w, Head&& head, Range&& range) {
  for (int j = 0; j < kSurRangeMax; ++j) {
    if (!range_used(j))
      continue;
    // The block size depends on the range's own index, as do the labels the callers return from
    // head, so both treat range 0 as the line that names the state.
    pdt_template(w, 0, j == 0 ? forms::lines_z(2) : forms::lines_z(1));
    w.raw(head(j) + range(j));
  }
}

void write_surcharge(plat::LineWriter& w) {
  line_block(w, 2, 3);
  pdt_heading(w, 1, plat::sj(text::kSurcharge));
  const double* x1 = g.jskajyu_x1;
  const double* x2 = g.jskajyu_x2;
  // A first range to infinity is one surcharge on the whole ground: its intensity alone.
  bool single = is_open_end(x2[0]);
  // The switch decides what the second index of jskajyu_q means: the state when one set serves all
  // tide rows, the case number when each case has its own. The range ends x1 and x2 are common to
  // all states and cases.
  if (g.jskajyu_case_sw == 0) {
    for (int s = 0; s < kJotaiMax; ++s) {
      if (!state_on(s))
        continue;
      if (single) {
        // Only the intensity of range 0 is printed here; later ranges are passed over.
        line_block(w, 0, 2);
        w.raw("01    " + state_label(s) + sjf(text::kSurAllOne, g.jskajyu_q[0][s]));
        continue;
      }
      write_ranges(
          w,
          [&](int j) {
            return j == 0 ? "00    " + state_label(s) : std::string(text::kSurAllLater);
          },
          [&](int j) {
            return is_open_end(x2[j]) ? sjf(text::kSurAllOpen, x1[j], g.jskajyu_q[j][s])
                                      : sjf(text::kSurAllRange, x1[j], x2[j], g.jskajyu_q[j][s]);
          });
    }
    return;
  }
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    // Cases are numbered tide row by tide row: with three states, case 5 is row 1, state 2.
    int r = c / kJotaiMax, s = c % kJotaiMax;
    if (single) {
      line_block(w, 0, 2);
      w.raw(plat::fmt(text::kSurCaseName, tide_name(r).c_str()) + state_label(s) +
            sjf(text::kSurCaseOne, g.jskajyu_q[0][c]));
      continue;
    }
    write_ranges(
        w,
        [&](int j) {
          return j == 0
                     ? plat::fmt(text::kSurCaseFirst, tide_name(r).c_str()) + short_state_label(s)
                     : std::string(text::kSurCaseLater);
        },
        [&](int j) {
          return is_open_end(x2[j]) ? sjf(text::kSurCaseOpen, x1[j], g.jskajyu_q[j][c])
                                    : sjf(text::kSurCaseRange, x1[j], x2[j], g.jskajyu_q[j][c]);
        });
  }
}

void write_seismic(plat::LineWriter& w) {
  line_block(w, 0, 3);
  // With this flag off the section leaves only its blank block, without a heading.
  if (g.case_flags[0] != 1)
    return;
  pdt_heading(w, 1, plat::sj(g.psf_method == 0 ? text::kKhDesign : text::kKhCheck));
  // Equal coefficients for earth pressure and inertia are shown as one value without a label:
  // 0.150 and 0.150 give one line, 0.150 and 0.160 give two.
  if (std::fabs(g.kh_doatsu - g.kh_kansei) < kSame) {
    line_block(w, 0, 3);
    w.fmt(text::kKhOne, g.kh_doatsu);
    return;
  }
  line_block(w, 0, 2);
  w.raw(sjf(text::kKhDoatsu, g.kh_doatsu));
  line_block(w, 0, 5);
  w.raw(sjf(text::kKhKansei, g.kh_kansei));
}

void write_safety_factors(plat::LineWriter& w) {
  pdt_heading(w, 1, plat::sj(text::kSafety));
  // Ground classes among the sections in use: sandy, clay, SCP-improved.
  bool ground[3] = {false, false, false};
  for (int i = 0; i < std::clamp(g.jib_cnt, 0, kJibMax); ++i) {
    int t = g.jib_tbl[i].type;
    // A section of two layers counts for both of its grounds: type 2 sets sandy and clay, type 4
    // sandy and SCP. The flags only collect, so several sections of one ground still give one
    // bearing line.
    ground[0] = ground[0] || t == 1 || t == 2 || t == 4;
    ground[1] = ground[1] || t == 2 || t == 3;
    ground[2] = ground[2] || t == 4 || t == 5;
  }
  bool normal = state_on(0), seismic = state_on(1), wave = state_on(2);
  bool road_river = g.kijun == kKijunRoadRiver;

  // The two-column form needs the seismic state together with the normal or the wave state. The
  // latter two share column 0 of sf_tbl, and column 1 is the seismic one.
  if ((normal || wave) && seismic) {
    line_block(w, 0, 3);
    w.raw(plat::sj(wave ? text::kTwoHeadWave : text::kTwoHeadNormal));
    w.raw(sjf(text::kTwoSliding, g.sf_tbl[kSfSliding][0], g.sf_tbl[kSfSliding][1]));
    line_block(w, 0, 2);
    // For road and river the overturning limit is a fixed text on the eccentricity or the
    // resultant distance, chosen by tento_d_sw as in write_stability; the overturning row of
    // sf_tbl is not printed.
    if (road_river)
      w.raw(plat::sj(g.tento_d_sw == 0 ? text::kTwoTentoE : text::kTwoTentoD));
    else
      w.raw(sjf(text::kTwoTento, g.sf_tbl[kSfTento][0], g.sf_tbl[kSfTento][1]));
    for (int k = 0; k < 3; ++k) {
      if (!ground[k])
        continue;
      line_block(w, 0, 2);
      // Index k picks the ground flag, the text and the factor row together: clay is k = 1 and
      // reads row 3.
      w.raw(sjf(text::kTwoBearing[k], g.sf_tbl[kSfBearing + k][0], g.sf_tbl[kSfBearing + k][1]));
    }
    return;
  }

  // The seismic values are the starting choice and are replaced when the normal or the wave state
  // is on. Reaching this point with one of those on means the seismic state is off, since both
  // together returned above.
  int col = 1;
  const char* label = text::kLabelSeismic;
  const char* limit = "B/3";
  if (normal || wave) {
    col = 0;
    label = wave ? text::kLabelWave : text::kLabelNormal;
    // Only this limit depends on the switch: the seismic B/3 set above serves the eccentricity and
    // the distance form alike.
    limit = g.tento_d_sw == 0 ? "B/6" : "B/2";
  }
  line_block(w, 0, 3);
  w.raw(sjf(text::kOneHead, plat::sj(label).c_str()));
  w.raw(sjf(text::kOneSliding, g.sf_tbl[kSfSliding][col]));
  line_block(w, 0, 2);
  if (road_river)
    w.raw(sjf(g.tento_d_sw == 0 ? text::kOneTentoE : text::kOneTentoD, limit));
  else
    w.raw(sjf(text::kOneTento, g.sf_tbl[kSfTento][col]));
  for (int k = 0; k < 3; ++k) {
    if (!ground[k])
      continue;
    line_block(w, 0, 2);
    w.raw(sjf(text::kOneBearing[k], g.sf_tbl[kSfBearing + k][col]));
  }
}

void write_figure_list(plat::LineWriter& w, const blk_fig_names& names) {
  pdt_title_heading(w, 1, plat::sj(text::kFigures));
  bool first = true;
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    // The name and the case_on test must match those in write_skjkn_pza, which draws KENTO04.PZK
    // for case 4; otherwise the report would refer to a figure that was not drawn. Only the first
    // figure listed takes kPlaceFirst, whatever its case number.
    pdt_figure(w, first ? kPlaceFirst : kPlaceNormal, plat::fmt(text::kKentoFigure, c));
    first = false;
  }
  int n = std::clamp(names.count, 0, kBlkFigMax);
  // Without block figures the heading is left out too.
  if (n == 0)
    return;
  pdt_title_heading(w, 1, plat::sj(text::kBlockFigures));
  for (int i = 0; i < n; ++i)
    pdt_figure(w, kPlaceFirst, field_text(names.name[i]));
}

} // namespace

void write_skjkn_report(const blk_fig_names& names) {
  PdtReport report(kPdtSkjkn, "SKJKN", plat::sj(text::kTitle));
  plat::LineWriter& w = report.out();
  write_levels(w);
  write_surcharge(w);
  write_seismic(w);
  // Under the partial-factor method the list of factors takes the place of the safety factors, so
  // a report holds one or the other.
  if (g.psf_method == 1)
    write_psf_list(w, 1);
  else
    write_safety_factors(w);
  write_figure_list(w, names);
  report.finish(text::kPdtOpenError);
}

// The report comes last because it names the figures, and the names are known only once
// write_skjkns_pza has filled them in.
int write_skjkn_pdt() {
  write_skjkn_pza();
  blk_fig_names names{};
  names.count = 0;
  // The block shape figures are listed only when they were written.
  if (write_skjkns_pza(names) != 0)
    names.count = 0;
  write_sunpozu_dxf();
  write_skjkn_report(names);
  return 0;
}

} // namespace eng
