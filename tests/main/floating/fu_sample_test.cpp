// The check on the caisson of the sample project, end to end through the dialog's core in a copy
// of the program folder: the results shown and the report and figure against their golden
// copies (QLV_UPDATE_GOLDEN=1 rewrites them: tools/update_golden.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "main/floating/fu_calc.h"
#include "main/floating/fu_dialog.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(QLV_SOURCE_DIR) / "tests/main/floating/golden";

// The caisson sample, its work folder the program folder copy.
bool LoadCaissonSample(qlv::Project& prj, const qlv_test::ProgramFolder& folder,
                       qlv::MessageRecorder& msg) {
  qlv::ResetProjectData(prj);
  if (!qlv::LoadProjectFiles(
          prj, (fs::path(QLV_SOURCE_DIR) / "examples/caisson/ケーソン岸壁-10m.TJ2").string(), msg))
    return false;
  prj.WorkDir = folder.path().string();
  return true;
}

TEST(FloatingSample, StableWithoutStabiliser) {
  qlv_test::ProgramFolder folder;
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(LoadCaissonSample(prj, folder, msg));
  prj.SideTitle = "無題"; // the side files go to the program folder copy
  qlv::FuForm f;
  qlv::LoadFuForm(f, prj);
  ASSERT_EQ(f.FuCaisson, std::vector<int>{0});
  qlv::FuModule mod;
  qlv::FuCalculations calc(prj, mod, msg);
  ASSERT_TRUE(
      qlv::CalculateFu(f, prj, calc, msg, [] { return qlv::FuStamp{2026, 12, 13, 9, 30, 0}; }));
  EXPECT_TRUE(msg.entries.empty());
  // d 7.338, GM 0.451 > 0.05·d 0.367: stable, the lower row empty.
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResD].Text, "7.338");
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGM].Text, "0.451");
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGMLim].Text, "0.367");
  EXPECT_EQ(f.Lbl_HanOrg[0].Text, "OK");
  EXPECT_EQ(f.Lbl_Kek[qlv::kFuResGM].Text, "----");

  for (const char* name : {"22FYJ00.PDT", "M_FU000.PZK"}) {
    const std::string got = qlv_test::read_text(folder.path() / name);
    if (std::getenv("QLV_UPDATE_GOLDEN")) {
      fs::create_directories(kGolden);
      qlv_test::write_text(kGolden / name, got);
      continue;
    }
    EXPECT_EQ(got, qlv_test::read_text(kGolden / name)) << name;
  }
}

// The lines of the report's GM block ("VNQ_FU08.PFM") of its first section.
std::vector<std::string> GMBlock(const fs::path& report) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l :
       plat::split_lines(plat::sj_to_utf8_lossy(qlv_test::read_text(report)))) {
    if (l.rfind("$", 0) == 0) {
      if (in)
        break;
      in = l == "$0  VNQ_FU08.PFM";
      continue;
    }
    if (in)
      out.push_back(l);
  }
  return out;
}

// Whether the figure names the metacentre M.
bool FigureShowsM(const fs::path& figure) {
  const auto lines = plat::split_lines(qlv_test::read_text(figure));
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].rfind("K", 0) == 0 && lines[i + 1] == "M")
      return true;
  return false;
}

// The caisson sample's check calculated in a copy of the program folder, the boxes (index, text)
// typed over the dialog's first values.
struct FuRun {
  qlv_test::ProgramFolder folder;
  std::unique_ptr<qlv::Project> prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  qlv::FuForm f;
  bool calculated = false;
};

std::unique_ptr<FuRun> CalculateSample(const std::vector<std::pair<int, std::string>>& boxes) {
  auto r = std::make_unique<FuRun>();
  if (!LoadCaissonSample(*r->prj, r->folder, r->msg))
    return r;
  r->prj->SideTitle = "無題";
  qlv::LoadFuForm(r->f, *r->prj);
  for (const auto& [box, text] : boxes)
    r->f.Txt_Inp[box] = text;
  qlv::FuModule mod;
  qlv::FuCalculations calc(*r->prj, mod, r->msg);
  r->calculated = qlv::CalculateFu(r->f, *r->prj, calc, r->msg,
                                   [] { return qlv::FuStamp{2026, 12, 13, 9, 30, 0}; });
  return r;
}

// A load that brings the draft to the height of 12.5 m sinks the caisson in both checks alike:
// where the draft shows as the height, GM is neither shown nor judged, in the table and in the
// report, the figure has no metacentre, and a message names the draft and the height; a hair
// short of it the check is as ever. W is 13589.688 + load (+ stabiliser), d = (W − 24.6·10.1) /
// (12·15·10.1) = (W − 248.46) / 1818. On the centre line the symmetric check rounds d: 9382.8 kN
// gives 12.49947 → 12.499, 9383.0 kN 12.49957 → 12.500. Off it (x 7.3) the asymmetric check keeps
// d unrounded, 0.001 m of stabiliser 1 adding some 1.9 kN: 9380 kN gives about 12.4990, shown
// 12.499; 9381 kN about 12.4995, which shows as 12.500 and sinks though it lies below 12.5.
TEST(FloatingSample, ALoadThatBringsTheDraftToTheHeightSinksTheCaissonInBothChecks) {
  const struct {
    const char* load;
    const char* x;
    const char* stab1;
    const char* d;
    bool sinks;
  } cases[] = {{"9382.8", "7.000", "0", "12.499", false},
               {"9383.0", "7.000", "0", "12.500", true},
               {"9380", "7.300", "0.001", "12.499", false},
               {"9381", "7.300", "0.001", "12.500", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.load) + " at " + c.x);
    ASSERT_EQ(qlv::kFuBoxes[13].Index, qlv::kFuInFreeboardAllow);
    ASSERT_EQ(qlv::kFuBoxes[3].Index, qlv::kFuInStab1T);
    // No freeboard allowance: the section goes on to its GM block.
    const auto run =
        CalculateSample({{13, "0"}, {3, c.stab1}, {17, c.load}, {18, c.x}, {19, "1.000"}});
    ASSERT_TRUE(run->calculated);
    const qlv::FuForm& f = run->f;
    const qlv::MessageRecorder& msg = run->msg;
    const qlv_test::ProgramFolder& folder = run->folder;
    const bool asym = f.FuAsym[0] == 1;
    EXPECT_EQ(asym, std::string(c.x) != "7.000");
    // The symmetric check shows the bare caisson in the upper row, the asymmetric its result in
    // the lower one.
    const auto& values = asym ? f.Lbl_Kek : f.Lbl_KekOrg;
    const auto& judges = asym ? f.Lbl_Han : f.Lbl_HanOrg;
    EXPECT_EQ(values[qlv::kFuResD].Text, c.d);
    const std::vector<std::string> gm = GMBlock(folder.path() / "22FYJ00.PDT");
    ASSERT_FALSE(gm.empty());
    const std::string sinks = "ブロックAのケーソンは、この荷重と投入材では沈みます。\r\n"
                              "喫水 d 12.500 m がケーソン高さ 12.500 m に達します。\r\n"
                              "GM は判定しません。";
    const bool told = std::any_of(msg.entries.begin(), msg.entries.end(), [&](const auto& e) {
      return e.text == sinks && e.caption == qlv::kFuCaption;
    });
    if (!c.sinks) {
      EXPECT_FALSE(told);
      EXPECT_EQ(values[qlv::kFuResFreeboard].Text, "0.001");
      EXPECT_NE(values[qlv::kFuResGM].Text, "----");
      EXPECT_NE(judges[0].Text, "----");
      EXPECT_EQ(judges[1].Text, "OK");
      EXPECT_NE(gm[4], "04    ----");
      EXPECT_NE(gm.back(), "08  ----");
      EXPECT_TRUE(FigureShowsM(folder.path() / (asym ? "M_FU001.PZK" : "M_FU000.PZK")));
      continue;
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(values[qlv::kFuResFreeboard].Text, "0.000");
    EXPECT_EQ(values[qlv::kFuResGM].Text, "----");
    EXPECT_EQ(judges[0].Text, "----");
    EXPECT_EQ(judges[1].Text, "OUT");
    EXPECT_EQ(judges[1].Color, qlv::kFuRed);
    // The report's GM block as the table: none shown, none judged.
    EXPECT_EQ(gm[4], "04    ----");
    EXPECT_EQ(gm.back(), "08  ----");
    EXPECT_FALSE(FigureShowsM(folder.path() / (asym ? "M_FU001.PZK" : "M_FU000.PZK")));
    if (!asym) {
      // No stabiliser is searched for a caisson that sinks bare: the lower row stays empty.
      EXPECT_EQ(f.Lbl_Kek[qlv::kFuResD].Text, "----");
      EXPECT_FALSE(fs::exists(folder.path() / "M_FU001.PZK"));
      EXPECT_EQ(gm, (std::vector<std::string>{"00    2160.000", "01    2274.600", gm[2], gm[3],
                                              "04    ----", "06   0.625", "08  ----"}));
    }
  }
}

// A light load off the centre line makes the caisson asymmetric, and a ballast thickness is typed.
// The centroid of body and load, Gx = 7 + W·1 / (13589.688 + W) for W kN at x 8.0, rounded to
// 0.001: 5 kN moves it 0.00037 and it stays on the centre line 7.000, so no side takes the
// ballast: none is placed, the table shows 0.000, and the message and the report say so and why;
// 10 kN moves it 0.00074 to 7.001, and the typed ballast goes into the sea-side chamber.
TEST(FloatingSample, ATypedBallastWithNoSideToTakeItIsNotPlacedAndTheWindowAndReportSayWhy) {
  const struct {
    const char* load;
    bool placed;
  } cases[] = {{"5", false}, {"10", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    ASSERT_EQ(qlv::kFuBoxes[0].Index, qlv::kFuInBallastT);
    const auto run = CalculateSample({{0, "3.000"}, {17, c.load}, {18, "8.000"}, {19, "1.000"}});
    ASSERT_TRUE(run->calculated);
    const qlv::FuForm& f = run->f;
    const qlv::MessageRecorder& msg = run->msg;
    const qlv_test::ProgramFolder& folder = run->folder;
    ASSERT_EQ(f.FuAsym[0], 1);
    const std::string why = "ブロックAのケーソンは、重心 Gx 7.000 m がケーソンの中心線 x 7.000 m "
                            "上にあるため、バラスト材を投入する側が定まりません。入力された"
                            "バラスト材 3.000 m は投入しません。";
    const bool told = std::any_of(msg.entries.begin(), msg.entries.end(), [&](const auto& e) {
      return e.text == why && e.caption == qlv::kFuCaption;
    });
    const std::string report =
        plat::sj_to_utf8_lossy(qlv_test::read_text(folder.path() / "22FYJ00.PDT"));
    const bool table = report.find("バラスト材 重量・重心") != std::string::npos;
    const bool note = report.find("01   ※ 重心 Gx 7.000 m がケーソンの中心線 x 7.000 m 上にある"
                                  "ため、バラスト材を投入する側が定まりません。入力されたバラスト"
                                  "材 3.000 m は投入しません。") != std::string::npos;
    EXPECT_EQ(told, !c.placed);
    EXPECT_EQ(note, !c.placed);
    EXPECT_EQ(table, c.placed);
    EXPECT_EQ(f.Lbl_Kek[qlv::kFuResBallastT].Text, c.placed ? "3.000" : "0.000");
  }
}

// The symmetric check places no ballast: a thickness typed for the symmetric caisson sample is
// named as not placed, and why, in the window's message and in the report in place of a ballast
// table, and the results are those without it (GM 0.451 > 0.05·d 0.367, as in
// StableWithoutStabiliser); without a thickness nothing is said. A stabiliser needed besides
// (a load of 3000 kN on the centre line, 10 m up: GM at most 0.05·d) shows the state after with a
// ballast of 0.000, the one placed.
TEST(FloatingSample, ATypedBallastInTheSymmetricCheckIsNotPlacedAndTheWindowAndReportSayWhy) {
  const std::string why = "断面が左右対称で重心が中心線上にあるため、傾きを直すバラスト材は要らず"
                          "、安定は全室に投入する安定材で確かめます。入力されたバラスト材 0.500 "
                          "m は投入しません。";
  const struct {
    const char* what;
    std::vector<std::pair<int, std::string>> boxes;
    bool typed, stabilised;
  } cases[] = {
      {"a ballast typed", {{0, "0.500"}}, true, false},
      {"none typed", {{0, "0.000"}}, false, false},
      {"a ballast typed and a stabiliser needed",
       {{0, "0.500"}, {17, "3000"}, {18, "7.000"}, {19, "10.000"}},
       true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = CalculateSample(c.boxes);
    ASSERT_TRUE(run->calculated);
    const qlv::FuForm& f = run->f;
    ASSERT_EQ(f.FuAsym[0], 0);
    const bool told = std::any_of(run->msg.entries.begin(), run->msg.entries.end(), [&](auto& e) {
      return e.text == "ブロックAのケーソンは、" + why && e.caption == qlv::kFuCaption;
    });
    EXPECT_EQ(told, c.typed);
    const std::vector<std::string> report = plat::split_lines(
        plat::sj_to_utf8_lossy(qlv_test::read_text(run->folder.path() / "22FYJ00.PDT")));
    EXPECT_EQ(std::count(report.begin(), report.end(), "01   ※ " + why), c.typed ? 1 : 0);
    if (!c.stabilised) {
      EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGM].Text, "0.451");
      EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGMLim].Text, "0.367");
      EXPECT_EQ(f.Lbl_Kek[qlv::kFuResGM].Text, "----");
    } else {
      EXPECT_NE(f.Lbl_Kek[qlv::kFuResGM].Text, "----");
      EXPECT_EQ(f.Lbl_Kek[qlv::kFuResBallastT].Text, "0.000");
    }
  }
}

// The load of 100,000 kN, off the centre line: the asymmetric check's last pass sinks
// too, and its GM is unjudged in the lower row.
TEST(FloatingSample, AnOffCentreLoadThatSinksTheCaissonLeavesGMUnjudged) {
  qlv_test::ProgramFolder folder;
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(LoadCaissonSample(prj, folder, msg));
  prj.SideTitle = "無題";
  qlv::FuForm f;
  qlv::LoadFuForm(f, prj);
  f.Txt_Inp[17] = "100000";
  f.Txt_Inp[18] = "8.000";
  f.Txt_Inp[19] = "6.000";
  qlv::FuModule mod;
  qlv::FuCalculations calc(prj, mod, msg);
  ASSERT_TRUE(
      qlv::CalculateFu(f, prj, calc, msg, [] { return qlv::FuStamp{2026, 12, 13, 9, 30, 0}; }));
  ASSERT_EQ(f.FuAsym[0], 1);
  // Bare, d = (13589.688 + 100000 − 248.46) / 1818 = 62.3439… over the draft limit; the search's
  // last pass adds 0.01 m of stabiliser 1 in both chambers, about 22 kN: d about 62.356.
  const std::string d = f.Lbl_Kek[qlv::kFuResD].Text;
  EXPECT_NEAR(std::stod(d), 62.356, 0.001);
  EXPECT_EQ(f.Lbl_Kek[qlv::kFuResGM].Text, "----");
  EXPECT_EQ(f.Lbl_Han[0].Text, "----");
  EXPECT_EQ(f.Lbl_Han[1].Text, "OUT");
  ASSERT_EQ(msg.entries.size(), 1u) << "the sinking says what the search could not";
  EXPECT_EQ(msg.entries[0].text, "ブロックAのケーソンは、この荷重と投入材では沈みます。\r\n"
                                 "喫水 d " +
                                     d +
                                     " m がケーソン高さ 12.500 m に達します。\r\n"
                                     "GM は判定しません。");
}

// An arbitrary load of 1e308 kN makes the moments of the caisson infinite: no report, no figure,
// and no judgement in the table, where 0.000 would read as a result.
TEST(FloatingSample, ALoadBeyondNumbersWritesNothingAndJudgesNothing) {
  qlv_test::ProgramFolder folder;
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(LoadCaissonSample(prj, folder, msg));
  prj.SideTitle = "無題";
  qlv::FuForm f;
  qlv::LoadFuForm(f, prj);
  ASSERT_EQ(qlv::kFuBoxes[17].Index, qlv::kFuInLoadW);
  f.Txt_Inp[17] = "1e308";
  f.Txt_Inp[18] = "5.000";
  f.Txt_Inp[19] = "10.000";
  qlv::FuModule mod;
  qlv::FuCalculations calc(prj, mod, msg);
  ASSERT_TRUE(
      qlv::CalculateFu(f, prj, calc, msg, [] { return qlv::FuStamp{2026, 12, 13, 9, 30, 0}; }));
  // The search's own message may come first ("自動計算できませんでした…"); the stop ends it.
  ASSERT_FALSE(msg.entries.empty());
  EXPECT_NE(msg.entries.back().text.find("の値が有限の数値になりません。"), std::string::npos)
      << msg.entries.back().text;
  EXPECT_EQ(msg.entries.back().caption, qlv::kFuCaption);
  for (const char* name : {"22FYJ00.PDT", "M_FU000.PZK", "M_FU001.PZK", "UNTITLED.KFU"})
    EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  EXPECT_TRUE(fs::exists(folder.path() / "UNTITLED.KFD")); // the inputs stay
  for (const auto* row : {&f.Lbl_HanOrg, &f.Lbl_Han})
    for (const qlv::FuLabel& l : *row)
      EXPECT_EQ(l.Text, "----");
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGM].Text, "----");
  EXPECT_NE(prj.FuPdtOn, -1);
}

} // namespace
