// LOMVEX on values that cannot describe a wall: every numeric item of "LOMVEX.DAT", taken from
// the reader's table of items, set in turn to a negative value, 0 and 1e308, and to texts that
// are no number (nan, infinity, letters, nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"
#include "tests/wedge_calc/wedge_file_damage.h"
#include "tests/wedge_calc/wedge_fixture.h"
#include "wedge_calc/read_wedge_dat.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::ProgramFolder;
using qlv_test::read_text;
using qlv_test::write_text;
using wedge_test::Problem;

using wedge_test::kOutputs;

// Water, a surcharge and a slope: every item of the search takes part.
Problem sample() {
  Problem p;
  p.alpha = 11.31;
  p.delta = 20;
  p.hw = 3;
  p.rows = {{3, 2.5, 0}, {20, 0, 10}};
  return p;
}

// The file with item `column` of line `line` (from 1) replaced by text.
std::string with_item(const std::string& dat, int line, int column, const std::string& text) {
  std::vector<std::string> lines = plat::split_lines(dat);
  std::string& l = lines.at(static_cast<size_t>(line - 1));
  size_t from = 0;
  for (int c = 0; c < column; ++c)
    from = l.find(',', from) + 1;
  size_t to = l.find(',', from);
  l.replace(from, to == std::string::npos ? std::string::npos : to - from, text);
  std::string out;
  for (const std::string& s : lines)
    out += s + "\r\n";
  return out;
}

bool has_nonfinite_text(const std::string& bytes) {
  static const std::regex kBad("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)", std::regex::icase);
  return std::regex_search(bytes, kBad);
}

struct Outcome {
  int exit_code;
  std::string err;
};

Outcome run_lomvex(const ProgramFolder& pf, const std::string& dat) {
  for (const char* name : kOutputs)
    write_text(pf.path() / name, "stale");
  write_text(pf.path() / "LOMVEX.DAT", dat);
  qlv_test::RunResult r = qlv_test::run_program(pf.path(), "LOMVEX");
  return {r.exit_code, r.err};
}

// An output of the last run; the trial tables without their head, which repeats the inputs.
std::string output_text(const ProgramFolder& pf, const char* name) {
  std::string text = read_text(pf.path() / name);
  if (const size_t trials = text.find("\r\n\r\n"); name[0] != 'L' && trials != std::string::npos)
    text.erase(0, trials);
  return text;
}

void expect_no_outputs(const ProgramFolder& pf) {
  for (const char* name : kOutputs)
    EXPECT_FALSE(fs::exists(pf.path() / name)) << name;
}

// A stop of a run whose values are each possible: a result beyond a double, named in words
// (not by a bare symbol such as 「W」), or slip planes that do not reach the ground surface.
void expect_sound_stop(const std::string& err) {
  const size_t open = err.find("「"), close = err.find("」");
  if (err.find("の値が有限の数値になりません。") != std::string::npos &&
      open != std::string::npos && close != std::string::npos) {
    const size_t bracket = std::string_view("「").size();
    const std::string name = err.substr(open + bracket, close - open - bracket);
    EXPECT_TRUE(std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; })) << err;
    return;
  }
  EXPECT_NE(err.find("地表面に届"), std::string::npos) << err;
}

// Every item on lines first to last: a value outside its domain, or a text that is no number
// (or none at all), stops the run naming the item and its line, with nothing left that reads as
// a result; a value inside ends normally with finite numbers in every output, or stops soundly.
void sweep(int first, int last) {
  const std::string dat = wedge_test::make_dat(sample());
  std::vector<double> base;
  ASSERT_EQ(wedge::read_wedge_values(plat::split_lines(dat), base), "");
  ASSERT_EQ(wedge::wedge_value_problem(base), "");
  const struct {
    const char* text;
    double value; // NAN: the text is no number
  } values[] = {{"-1", -1},    {"0", 0},     {"1e308", 1e308}, {"nan", NAN},
                {"-inf", NAN}, {"abc", NAN}, {"", NAN}};
  ProgramFolder pf;
  int swept = 0;
  const std::vector<wedge::WedgeItem>& items = wedge::wedge_dat_items();
  for (size_t k = 0; k < items.size(); ++k) {
    const wedge::WedgeItem& item = items[k];
    if (item.line < first || item.line > last)
      continue;
    for (const auto& v : values) {
      SCOPED_TRACE(item.name + " = " + v.text);
      std::string stop;
      if (std::isnan(v.value)) {
        const std::string head =
            "LOMVEX.DAT の " + std::to_string(item.line) + " 行目の" + item.name;
        stop = *v.text ? head + "「" + v.text + "」は数値として読めません。"
                       : head + " がありません。";
      } else {
        std::vector<double> set = base;
        set[k] = v.value;
        stop = wedge::wedge_value_problem(set);
        if (!stop.empty()) {
          // A value outside its domain is named itself. A profile point within its domain that
          // makes the surface run back or into the wall is named as the point, unless it lies
          // beyond unused slots at the origin: the first of those is then the step back.
          const bool shape =
              !wedge::wedge_value_fault(set) && item.domain == &eng::dom::wedge_point;
          const std::string named =
              shape ? item.name.substr(0, item.name.rfind(" の")) + " (" : item.name;
          if (shape && stop.find(named) == std::string::npos) {
            EXPECT_NE(stop.find(" (0, 0) のxが"), std::string::npos) << stop;
          } else {
            EXPECT_NE(stop.find(named), std::string::npos) << stop;
            EXPECT_NE(stop.find(" " + std::to_string(item.line) + " 行目"), std::string::npos);
          }
        }
      }
      const Outcome o = run_lomvex(pf, with_item(dat, item.line, item.column, v.text));
      ++swept;
      if (!stop.empty()) {
        EXPECT_EQ(o.exit_code, 1);
        EXPECT_EQ(o.err, stop + "\n");
        expect_no_outputs(pf);
      } else if (o.exit_code == 0) {
        EXPECT_EQ(o.err, "");
        for (const char* name : kOutputs) {
          const std::string text = output_text(pf, name);
          EXPECT_NE(text, "stale") << name;
          EXPECT_FALSE(has_nonfinite_text(text)) << name;
        }
      } else {
        EXPECT_EQ(o.exit_code, 1);
        expect_sound_stop(o.err);
        expect_no_outputs(pf);
      }
    }
  }
  EXPECT_GT(swept, 0) << "no item of the table lies on lines " << first << " to " << last;
}

TEST(LomvexDomainSweep, TheTenValues) {
  sweep(2, 11);
}
TEST(LomvexDomainSweep, ProfilePoints0To4) {
  sweep(12, 16);
}
TEST(LomvexDomainSweep, ProfilePoints5To9) {
  sweep(17, 21);
}
TEST(LomvexDomainSweep, ProfilePoints10To14) {
  sweep(22, 26);
}
TEST(LomvexDomainSweep, ProfilePoints15To19) {
  sweep(27, 31);
}
TEST(LomvexDomainSweep, ProfilePoints20To24) {
  sweep(32, 36);
}
TEST(LomvexDomainSweep, ProfilePoints25To29) {
  sweep(37, 41);
}

// The domains themselves, each beside a sound neighbour.
// "LOMVEX.DAT" damaged or cut on any line after its header (which the calculation skips) is
// refused naming its line, and its item where the layout tells which, before anything is
// computed; the table rows it does not use count too, or a line lost above them would pass. An
// empty last line and an end-of-file mark are no damage.
TEST(LomvexFile, ADamagedOrCutInputIsRefusedNamingItsLine) {
  const std::vector<std::string> sound = plat::split_lines(wedge_test::make_dat(sample()));
  ASSERT_EQ(sound.size(), 61u);
  std::vector<double> values;
  ASSERT_EQ(wedge::read_wedge_values(sound, values), "");
  for (const wedge_test::WedgeDamage& d : wedge_test::wedge_file_damages(sound, "LOMVEX.DAT", 2)) {
    SCOPED_TRACE(d.name);
    const std::string refusal = wedge::read_wedge_values(d.lines, values);
    if (!d.expected.empty()) {
      EXPECT_EQ(refusal, d.expected);
    } else {
      ASSERT_FALSE(refusal.empty());
      EXPECT_GE(wedge_test::first_line_named(refusal), d.line) << refusal;
    }
  }
  // A spreadsheet's rows of padding alone after the table are no lines of it, as the padding of
  // a row is none; a value after them is.
  const std::vector<std::vector<std::string>> ends = {
      {""}, {"\x1a"}, {"", ""}, {",,", ",,"}, {" , ,", ",,\x1a"}};
  for (const std::vector<std::string>& end : ends) {
    std::vector<std::string> lines = sound;
    lines.insert(lines.end(), end.begin(), end.end());
    EXPECT_EQ(wedge::read_wedge_values(lines, values), "") << end.size() << " " << end[0];
  }
  // A full-width digit, which looks like its ASCII form, is named.
  std::vector<std::string> wide = sound;
  wide[6] = plat::sj("３0");
  EXPECT_EQ(wedge::read_wedge_values(wide, values),
            "LOMVEX.DAT の 7 行目の内部摩擦角 φ「３0」は数値として読めません。全角の文字「３」が"
            "あります。数値は半角の数字と記号で書いてください。");
  std::vector<std::string> lines = sound;
  lines.push_back(",,");
  lines.push_back("0,,");
  EXPECT_EQ(wedge::read_wedge_values(lines, values),
            "LOMVEX.DAT は 61 行のはずですが、62 行目「,,」があります。");
}

TEST(LomvexDomain, StopsNameTheItemAndLine) {
  struct Case {
    int line, column;
    const char* text;
    const char* stop; // "" runs to its end
  } cases[] = {
      {8, 0, "-18", "LOMVEX.DAT の 8 行目の空中重量 γが0以下か数値ではありません。"},
      // Within its domain, but below γ' 10 of a wedge with water.
      {8, 0, "0.001",
       "LOMVEX.DAT の 9 行目の水中重量 γ' 10 が空中重量 γ 0.001 以上です。\n"
       "水中の土が水上の土より重く計算されます。値を確認して下さい。"},
      {4, 0, "-90", "LOMVEX.DAT の 4 行目の壁面傾斜角 α -90 が範囲 (-65～90) を外れています。"},
      {4, 0, "-65", "LOMVEX.DAT の 4 行目の壁面傾斜角 α -65 が範囲 (-65～90) を外れています。"},
      {4, 0, "-64.9", ""},
      {5, 0, "1e308",
       "LOMVEX.DAT の 5 行目の壁面摩擦角 δの値 1e+308 が大きすぎます（絶対値 1e+15 未満）。"},
      {5, 0, "-15", ""},
      {7, 0, "-30",
       "LOMVEX.DAT の 7 行目の内部摩擦角 φ -30 が範囲 (0 以上 90 未満) を外れています。"},
      {7, 0, "1e308",
       "LOMVEX.DAT の 7 行目の内部摩擦角 φの値 1e+308 が大きすぎます（絶対値 1e+15 未満）。"},
      {7, 0, "0", ""},
      // The seismic coefficient of the engine's table: θ = atan(Kh) up to 45 degrees.
      {11, 0, "1.01",
       "LOMVEX.DAT の 11 行目の水平震度 Kh 1.01 が範囲 (0 以上 1 以下) を外れています。"},
      {11, 0, "-0.15",
       "LOMVEX.DAT の 11 行目の水平震度 Kh -0.15 が範囲 (0 以上 1 以下) を外れています。"},
      {11, 0, "1", ""},
      // A water line below the heel leaves the wedge dry, as at 0.
      {10, 0, "-3", ""},
      {2, 0, "-5", "LOMVEX.DAT の 2 行目の土圧作用高 Hが0以下か数値ではありません。"},
      {3, 0, "0", "LOMVEX.DAT の 3 行目の壁体底面幅 Bが0以下か数値ではありません。"},
      {9, 0, "0", "LOMVEX.DAT の 9 行目の水中重量 γ'が0以下か数値ではありません。"},
      {6, 0, "2.5", "LOMVEX.DAT の 6 行目の壁面摩擦角の扱いが整数ではありません。"},
      // Point 3 is the end of the surcharged stretch (q 10 on the sample).
      {15, 2, "-10", "LOMVEX.DAT の 15 行目の地表面形状の構成点 3 の上載荷重 qが負の値です。"},
  };
  const std::string dat = wedge_test::make_dat(sample());
  ProgramFolder pf;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
    const Outcome o = run_lomvex(pf, with_item(dat, c.line, c.column, c.text));
    if (*c.stop) {
      EXPECT_EQ(o.exit_code, 1);
      EXPECT_EQ(o.err, std::string(c.stop) + "\n");
      expect_no_outputs(pf);
    } else {
      EXPECT_EQ(o.exit_code, 0) << o.err;
    }
  }
}

// Values the search does not use are held to their size only.
TEST(LomvexDomain, UnusedValuesPass) {
  Problem beta = sample();
  beta.mode = 1;
  beta.alpha = -90;  // replaced by 0 in delta mode 1
  beta.delta = 1e14; // no wall friction angle, but a number of the size the file holds
  Problem dry = sample();
  dry.hw = 0;
  dry.gamma2 = 0; // no water: gamma' unused
  ProgramFolder pf;
  for (const Problem& p : {beta, dry}) {
    const Outcome o = run_lomvex(pf, wedge_test::make_dat(p));
    EXPECT_EQ(o.exit_code, 0) << o.err;
  }
}

} // namespace

namespace {

// A water line below the heel (Hw below 0) leaves the wedge dry, as Hw 0 does: the search splits
// at the water line only above 0.001. The answer and every trial are those of the dry wedge (the
// table's head repeats the inputs).
TEST(LomvexDomain, AWaterLevelBelowTheHeelIsADryWedge) {
  std::map<std::string, std::string> dry;
  for (double hw : {0.0, -3.0}) {
    SCOPED_TRACE(hw);
    Problem p = sample();
    p.hw = hw;
    ProgramFolder pf;
    const Outcome o = run_lomvex(pf, wedge_test::make_dat(p));
    ASSERT_EQ(o.exit_code, 0) << o.err;
    for (const char* name : {"LOMVEX.ANS", "試行くさび結果一覧.CSV"}) {
      const std::string text = output_text(pf, name);
      if (hw == 0.0)
        dry[name] = text;
      else
        EXPECT_EQ(text, dry[name]) << name;
    }
  }
}

} // namespace

namespace {

// γ' at γ in a hand-edited file: with water in the wedge the soil below it would weigh at least
// what it weighs above; the run stops naming line 9. Without water γ' is not used.
TEST(LomvexUnitWeights, SubmergedAtTheWeightInAirStopsWithWater) {
  ProgramFolder pf;
  const std::string dat = wedge_test::make_dat(sample()); // γ 20, γ' 10, Hw 3
  const Outcome stop = run_lomvex(pf, with_item(dat, 9, 0, "20"));
  EXPECT_EQ(stop.exit_code, 1);
  EXPECT_NE(stop.err.find("LOMVEX.DAT の 9 行目の水中重量 γ' 20 が空中重量 γ 20 以上です。"),
            std::string::npos)
      << stop.err;
  expect_no_outputs(pf);
  EXPECT_EQ(run_lomvex(pf, with_item(dat, 9, 0, "19.99")).exit_code, 0);
  EXPECT_EQ(run_lomvex(pf, with_item(with_item(dat, 9, 0, "25"), 10, 0, "0")).exit_code, 0);
}

} // namespace
