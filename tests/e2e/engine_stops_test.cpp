// Every place where QLVCAL ends a run with a message, against the check before a run: each is
// foreseen by it (a relation row, a fixed rule or the table of input domains stops the project
// first, naming the box), asked by the engine itself, reached with values the run computes (its
// message names them), or reachable by no saved project (memory, files, processes, counts the
// readers bound). The table is compared with the engine's sources: a new stop without a row, or a
// row whose stop has gone, fails. The new stops of the check go through QLVCAL on the files as the
// main window writes them, the check left out, as a hand-edited or older project would reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/input_relations.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

enum class Kind {
  foreseen,    // note: the relation row's key, "fixed:<key>", "domain" (the input domains) or
               // "code" (the input codes)
  question,    // the engine's own question: No (or a closed box) ends the run as the user chose
  named,       // reached with values the run computes, or a code no window stores: the message
               // names the block, the section or the item and the values
  unreachable, // note: why no saved project reaches it
  open,        // a saved project reaches it and the check does not foresee it yet: note why
};

struct Stop {
  const char* file; // under engine/
  const char* call; // the start of the call as the source line holds it
  int count;        // calls of that start in the file
  Kind kind;
  const char* note;
};

constexpr const char* kGuard = "a capacity the readers' counts bound";
constexpr const char* kMemory = "memory";
constexpr const char* kDataPath = "DT_PATH, which the main program writes before every run";
constexpr const char* kNonFinite =
    "the guard on every computed value and every number written; the values it sees come of "
    "inputs the domains and relations bound (a wall with no mound under the fishing-port check "
    "was the last to reach it)";

const Stop kStops[] = {
    // Earth pressure, water and wave actions.
    // The residual water levels of the computed tide rows and of the tide-level trial's steps.
    {"actions/doatsu_layers.cpp", "fatal(plat::fmt(\"検討点%sの土圧作用点が16点", 1, Kind::foreseen,
     "action_points_rwl"},
    // Blocks joined by no edge pass the walk (related_block_contact asks, and Yes computes).
    {"actions/jsk_surface.cpp", "fatal(plat::fmt(\n", 1, Kind::named,
     "a ground profile of a case beyond its 128 points (a wall top of more than about 120 "
     "vertices, with the embankment's points and the ranges' breaks of the case), or a walk with "
     "no end; names the last study point and its first action point"},
    {"actions/calc_ka.cpp", "exit_with_mode_flg(-1)", 2, Kind::question,
     "the earth-pressure coefficient questions"},
    {"actions/sur_wedge.cpp", "fatal(\"土圧の計算で盛土のくさびの頂点が多すぎます。\")", 1,
     Kind::unreachable, kGuard},
    {"actions/calc_doatsu_seismic.cpp", "fatal(plat::fmt(\n", 1, Kind::named,
     "the iteration of the surcharge and the failure angles: names the point, the case, the layer "
     "and the two surcharges it swings between"},
    {"actions/doatsu_work.cpp", "fatal(\"メモリー(", 2, Kind::unreachable, kMemory},
    {"actions/calc_haatsu.cpp", "fatal(\"波圧の区間数が上限(20)を超えました。\")", 1,
     Kind::unreachable, kGuard},
    // The depth and the trough of the receding wave; the trials compute no receding wave.
    {"actions/calc_haatsu.cpp", "fatal(plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[row]))", 2,
     Kind::foreseen, "wave_depth wave_trough"},
    {"actions/calc_haatsu.cpp", "fatal(\"波長の計算が収束しません。\")", 1, Kind::foreseen,
     "wave_depth"},
    {"actions/calc_zansui.cpp", "fatal(\"残留水圧の分布の点数が上限を超えました。\")", 1,
     Kind::unreachable, kGuard},
    {"actions/knt_force.cpp", "fatal(\"検討点毎の荷重の項目数が上限(8)を超えました。\")", 1,
     Kind::unreachable, kGuard},
    // Stability and bearing checks.
    // Other forces or buoyancy cancelling the weight; a point with no related block, so no
    // weight at all, is the fixed rules' stop.
    {"checks/calc_shousa.cpp", "fatal(zero_v_text(", 2, Kind::named,
     "a vertical force of exactly 0 at a plane: names the point, the tide row and state, and the "
     "force's parts"},
    {"checks/calc_shousa.cpp", "fatal(kBaseWidthText)", 2, Kind::foreseen,
     "base_width_corners domain"},
    {"checks/calc_shiji.cpp", "fatal(kBaseWidthText)", 1, Kind::foreseen,
     "base_width_corners domain"},
    {"checks/calc_shiji.cpp", "exit_with_mode_flg(-1)", 1, Kind::question,
     "the resultant behind the heel"},
    // c at the clay's top 0 or below is the check's; k·B/c above 4 needs B, the loaded width.
    {"checks/calc_shiji_ground.cpp", "fatal(clay_range_text(", 1, Kind::foreseen,
     "ground_cohesion_sign ground_cohesion_port"},
    // Where the project alone decides that the anchor cannot resist a check at a point (under
    // either treatment of its horizontal part), anchor_lever asks; whether the point needs the
    // anchor there comes of the loads.
    {"checks/calc_ankar.cpp", "fatal(plat::fmt(\"%s\\n%s、%s：%s\\n\\n%s\", kAnkarNoTensionText,",
     1, Kind::named,
     "no anchor tension meets the required ratio: names the point, the case, the check and why "
     "(the formula's denominator with its figures, or the ratio 1000 steps reach)"},
    {"checks/calc_ankar.cpp", "fatal(\"必要張力を満足するアンカーが見つかりませんでした。", 1,
     Kind::named,
     "no anchor of the catalogue takes the required tension: names each tension no anchor "
     "carries with the catalogue's largest Tas (a typed one the check before a run stops first)"},
    // A submerged unit weight of 0 the height above the tide is converted by, and the height.
    {"checks/calc_uragome.cpp", "fatal(kUragomeUndefinedText)", 1, Kind::foreseen,
     "passive_fill_sub_zero passive_fill_crown"},
    {"checks/calc_uragome.cpp", "fatal(passive_formula_text(", 1, Kind::foreseen,
     "passive_formula"},
    {"checks/calc_snaka.cpp", "fatal(\"中詰め抜け出しの検討：", 3, Kind::unreachable, kGuard},
    {"checks/calc_snaka.cpp", "fatal(\"中詰め土圧計算不可能\", \"Warning\")", 1, Kind::foreseen,
     "pull_out_stack"},
    // Self weight and buoyancy.
    {"weight/div_cel_blk.cpp", "fatal(kCelMemText)", 1, Kind::unreachable, kMemory},
    {"weight/div_ksn_blk.cpp", "fatal(kNkbhlMemText)", 1, Kind::unreachable, kMemory},
    // A caisson's or cellular block's sizes are ksn_member_size's; the members other kinds form
    // from several sizes (an L-shaped block's counterfort above its wall) are named.
    {"weight/calc_jijyu.cpp", "fatal(plat::fmt(\n", 1, Kind::named,
     "a member of negative size; the message names the block, the member and the size"},
    // A polygon's, rectangle's or layered block's length by its domain, a caisson's, cellular
    // block's or L-shaped block's with its members.
    {"weight/calc_jijyu.cpp", "fatal(plat::fmt(\"ブロック%cのm換算用延長が0です。\"", 1,
     Kind::foreseen, "domain ksn_member_size lbk_member_size"},
    // Each block kind's members against each other, as the check's rows judge them.
    {"weight/calc_jijyu.cpp", "fatal(*fault)", 1, Kind::foreseen,
     "ksn_member_size ksn_footing_height lbk_height lbk_member_size block_vertices"},
    {"weight/div_ksn_blk.cpp", "fatal(plat::fmt(\"ブロック%cの部材「%s」の寸法または重心", 1,
     Kind::unreachable, "finite sizes within their domains give finite members"},
    {"weight/div_shb_blk.cpp", "fatal(plat::fmt(\"ブロック%cの%sが求まりません。\"", 1,
     Kind::unreachable, "finite sizes within their domains give finite values"},
    {"weight/div_shb_blk.cpp", "fatal(plat::fmt(\"ブロック%cの消波ブロックの外形寸法", 1,
     Kind::foreseen, "domain"},
    {"weight/div_shb_blk.cpp", "fatal(plat::fmt(\"ブロック%cのブロック形状番号", 1,
     Kind::unreachable, "the block reader stops on a shape row that is not in the table"},
    {"weight/calc_lbk_jijyu_keisha.cpp", "fatal(plat::fmt(\"ブロック%cのL型ブロック(前壁傾斜)", 1,
     Kind::foreseen, "lbk_inclined_section"},
    {"weight/list_ksn_members.cpp", "fatal(plat::fmt(\"ブロック%cのケーソンの%sの合計が0", 1,
     Kind::named, "chamber widths or openings adding up to 0; names the block and the sum"},
    {"weight/list_ksn_members.cpp", "fatal(kPcMemOverText)", 1, Kind::unreachable,
     "the members of a caisson, at most 8 by 8 chambers"},
    {"weight/list_ksn_members.cpp", "fatal(plat::fmt(\"ブロック%cのケーソンの室数", 1,
     Kind::unreachable,
     "the block reader holds the counts to 1..8 (the code ksn_cells, which the check before a "
     "run judges in the dialog's box)"},
    {"weight/list_ksn_members.cpp", "fatal(plat::fmt(\"ブロック%cのケーソンのフーチング形状", 1,
     Kind::unreachable,
     "the block reader holds the code to 1..7 (ksn_footing, judged in the dialog's box before a "
     "run)"},
    {"weight/list_ksn_members.cpp", "fatal(plat::fmt(\"ブロック%cのケーソンの底版厚さ", 1,
     Kind::foreseen, "ksn_member_size"},
    {"weight/knt_jf_sum.cpp", "fatal(plat::fmt(kNoPsfClassText", 1, Kind::foreseen,
     "block_weight_class"},
    {"weight/calc_lbk_jijyu.cpp", "fatal(plat::fmt(\"ブロック%cのL型ブロックの部材", 1,
     Kind::unreachable, "finite sizes within their domains give finite members"},
    {"weight/jijyu_tables.cpp", "fatal(kPcOverText)", 1, Kind::unreachable,
     "20 blocks, a main piece and an added one each"},
    {"weight/jijyu_tables.cpp", "fatal(kPcMemOverText)", 1, Kind::unreachable,
     "the division stops beyond 100 pieces first, of a part or of the self weight's two parts "
     "together; a caisson lists at most 100 members"},
    {"weight/jijyu_tables.cpp", "fatal(kPcDivLineOverText)", 1, Kind::unreachable,
     "the division stops beyond 300 lines first"},
    {"weight/jijyu_tables.cpp", "fatal(kJfRowOverText)", 1, Kind::unreachable,
     "one row per piece of a set of at most 40"},
    // Trials, results, the driver.
    {"run/kh_trial.cpp", "fatal(problem)", 1, Kind::unreachable,
     "KH_TRIAL.CAL, which the trial dialog writes after judging the same steps"},
    {"run/kh_trial.cpp", "fatal(\"Kh_TRS のエリアを確保できません(main)\")", 1, Kind::unreachable,
     kMemory},
    {"run/tide_trial.cpp", "fatal(problem)", 1, Kind::foreseen,
     "tide_trial_order tide_trial_steps"},
    {"run/tide_trial.cpp", "fatal(\"TRS のエリアを確保できません(main)\")", 1, Kind::unreachable,
     kMemory},
    {"app/main.cpp", "eng::fatal(plat::kCp932ConverterMissing)", 1, Kind::unreachable,
     "the installation"},
    {"app/main.cpp", "eng::fatal(", 2, Kind::unreachable,
     "an exception of the run (memory); every stop of the calculation is one of the rows here"},
    // The engine core: readers, relations, division, files.
    {"input/check_relations.cpp", "fatal(f->message)", 1, Kind::foreseen,
     "every stop row of the relation table"},
    {"core/data_path.cpp", "fatal(std::string(missing_text))", 1, Kind::unreachable, kDataPath},
    {"core/data_path.cpp", "fatal(kDataPathFailed + why)", 1, Kind::unreachable, kDataPath},
    {"core/engine_file.cpp", "fatal(file_write_failure_text(failure, path, errno))", 1,
     Kind::unreachable, "a file of the program folder that cannot be written"},
    // The polygon division returns its stop to the weight stage, which ends the run with it: the
    // outline that cannot be cut into strips, or one too narrow to divide (a rectangle's stored
    // corners edited by hand are judged as a polygon's), and more pieces than it holds (the check
    // counts every part the run divides, whole or cut at each water level of the tide rows, their
    // design values and the trial's steps; the message names the block and the part, and says
    // what to change). No saved project reaches its other two stops: a piece comes with at most
    // three lines, stored after it, so the 101st piece stops first; the block reader bounds a
    // polygon's vertices at 118, below 200, and a part cut at a level keeps k of them and gains a
    // crossing per edge leaving its side, at most k + 2 (118 - k) <= 177.
    {"weight/div_nin_blk.cpp", "fatal(stop->text, stop->caption)", 1, Kind::foreseen,
     "block_outline_winding block_outline_crossing block_division_count block_vertices"},
    // The parts above and below a level together, as one piece of the block.
    {"weight/div_nin_blk.cpp", "fatal(over->text, over->caption)", 1, Kind::foreseen,
     "block_division_count"},
    {"input/read_tibulank.cpp", "fatal(\"アンカーの許容荷重 Tas の安全率に 0 以下の値", 1,
     Kind::foreseen, "domain"},
    {"input/read_tibulank.cpp", "fatal(plat::fmt(\"タイブルアンカーファイル (TIBULANK.DAT)", 1,
     Kind::unreachable, "the anchor catalogue of the installation"},
    {"echo/write_chklst.cpp", "fatal(plat::fmt(T::kReportFailure", 1, Kind::unreachable,
     "a report file that cannot be written"},
    {"input/cal_lines.cpp", "fatal(label_ + \" が見つかりません。", 1, Kind::unreachable,
     "a calculation-input file missing from the program folder"},
    {"input/cal_lines.cpp", "fatal(plat::fmt(\"%s の %d 行目 %d 番目の%s%.*s%s\"", 1,
     Kind::foreseen, "domain"},
    // Every code and count the readers hold to a range the main program judges too: where a box
    // shows it before a run, where none does as it reads the project file, and the counts of
    // lines as it reads them; it writes whole lines of numbers.
    {"input/cal_lines.cpp", "fatal(label_ + \" の読み込みに失敗しました。", 1, Kind::foreseen,
     "code"},
    // A code of an earlier file whose use a later one tells (the blocks' division).
    {"input/cal_lines.cpp", "fatal(label + \" の読み込みに失敗しました。", 1, Kind::foreseen,
     "code"},
    {"core/engine_run.cpp", "exit_with_mode_flg(-1)", 2, Kind::unreachable,
     "the end of every fatal stop, and a question whose asker has gone (a process)"},
    {"core/engine_run.cpp", "fatal(plat::fmt(kProjectBusy", 1, Kind::unreachable,
     "another engine computing the same project (a process)"},
    {"core/engine_run.cpp", "fatal(\"「\" + std::string(name)", 1, Kind::unreachable, kNonFinite},
    {"core/engine_run.cpp", "fatal(plat::nonfinite_message(item))", 1, Kind::unreachable,
     kNonFinite},
};

// The calls that end a run, as "file\tcall" with the call's start: from the call to the line's
// end, or with "\n" where the arguments start on the next line. Not comments, not the
// definitions of the two, not the normal end exit_with_mode_flg(0).
std::map<std::string, int> EngineStops() {
  const fs::path root = fs::path(QLV_SOURCE_DIR) / "engine";
  const std::regex call(R"(\b((eng::)?(fatal|exit_with_mode_flg)\s*\(.*))");
  std::map<std::string, int> found;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".cpp")
      continue;
    std::ifstream in(e.path());
    std::string line;
    while (std::getline(in, line)) {
      const std::size_t start = line.find_first_not_of(' ');
      if (start == std::string::npos || line.compare(start, 2, "//") == 0 ||
          line.compare(start, 5, "void ") == 0 || line.find("exit_with_mode_flg(0)") != line.npos)
        continue;
      std::smatch m;
      if (!std::regex_search(line, m, call))
        continue;
      std::string text = m[1].str();
      if (text.back() == '(')
        text += "\n";
      ++found[fs::relative(e.path(), root).generic_string() + "\t" + text];
    }
  }
  return found;
}

bool StopRow(std::string_view key) {
  for (const eng::Relation* r : eng::kRelations)
    if (key == r->key)
      return r->judgement == eng::Judgement::stop;
  return false;
}

TEST(EngineStops, EveryPlaceTheEngineEndsARunHasItsRow) {
  const std::map<std::string, int> found = EngineStops();
  std::map<const Stop*, int> matched;
  for (const auto& [where, n] : found) {
    const std::string file = where.substr(0, where.find('\t'));
    const std::string text = where.substr(where.find('\t') + 1);
    const Stop* row = nullptr;
    for (const Stop& s : kStops)
      if (file == s.file && text.rfind(s.call, 0) == 0 &&
          (!row || std::string_view(s.call).size() > std::string_view(row->call).size()))
        row = &s;
    if (!row) {
      ADD_FAILURE() << "a stop of the engine without a row: engine/" << file << ": " << text;
      continue;
    }
    matched[row] += n;
  }
  for (const Stop& s : kStops) {
    SCOPED_TRACE(std::string(s.file) + ": " + s.call);
    EXPECT_EQ(matched[&s], s.count) << "calls of the row in the engine's sources";
  }
}

// A foreseen stop names what stops it first: stop rows of the relation table, a fixed rule, or
// the table of input domains, which the main program judges before every run.
TEST(EngineStops, AForeseenStopNamesTheCheckThatStopsFirst) {
  const std::string fixed[] = {
      eng::fixed_rule::related_blocks.key, eng::fixed_rule::action_points.key,
      eng::fixed_rule::study_point_order.key, eng::fixed_rule::surcharge_ends.key,
      eng::fixed_rule::load_cases.key};
  for (const Stop& s : kStops) {
    if (s.kind != Kind::foreseen)
      continue;
    SCOPED_TRACE(std::string(s.file) + ": " + s.call);
    if (std::string_view(s.note) == "every stop row of the relation table")
      continue;
    std::string rest = s.note;
    std::size_t pos = 0;
    int names = 0;
    while (pos < rest.size()) {
      const std::size_t end = std::min(rest.find(' ', pos), rest.size());
      const std::string key = rest.substr(pos, end - pos);
      pos = end + 1;
      ++names;
      if (key == "domain" || key == "code")
        continue;
      const bool fixed_rule = std::find(std::begin(fixed), std::end(fixed), key) != std::end(fixed);
      EXPECT_TRUE(fixed_rule || StopRow(key)) << key << " is no stop of the check before a run";
    }
    EXPECT_GT(names, 0);
  }
}

// QLVCAL itself on a breach of each new stop, the check before a run left out: it stops naming
// the block, the point or the section before it computes anything, where it once stopped deep in
// the run naming none; each sound neighbour computes to the end. Samples and walk projects as
// the relation tests break them.
// An upward force of `v` at (1.2, 2.5) on block C, in the L.W.L. normal table, at point a only.
void UpwardForceAtA(Project& p, double v) {
  p.GaiCnt[0] = 1;
  qlv::GaiRec& f = p.GaiDat[0][0];
  f = qlv::GaiRec{};
  f.Name = "揚力";
  f.V = v, f.X = 1.2, f.Y = 2.5;
  f.Use[0] = 1;
}

// The coverage sample's anchor horizontal with its head at (4.5, y), considered at Sec.2 (plane
// -6) alone, against overturning factors of 2.0.
void AnchorAtSec2(Project& p, double y) {
  p.AnkaAlpha = 0.0;
  p.AnkaY = y;
  p.KntAnkaSw[0] = 0;
  p.SfTurn = {2.0, 2.0};
}

qlv_test::EngineEnd RunEngine(const char* sample, void (*change)(Project&)) {
  qlv_test::ChangedSample s = qlv_test::build_walked(sample, change);
  if (!s.project)
    return {};
  return qlv_test::RunEngineOn(s);
}

TEST(EngineStops, QlvcalStopsOnTheNewStopsNamingWhereAndComputesTheirNeighbours) {
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(Project&);
    const eng::Relation* row; // the check's row it stops on; nullptr: the engine's own stop
    const char* says;         // "": computes to the end
  } cases[] = {
      {"an inclined base, its width from the blocks", "block_wall_inclined",
       [](Project& p) { p.BaseWidthSw = 0; }, &eng::rel::base_width_corners,
       "検討点aの高さ -5 に関連ブロックの底面の両端がなく"},
      {"an inclined base with its width 4.015 typed", "block_wall_inclined", [](Project&) {},
       nullptr, ""},
      {"block C saved counter-clockwise", "block_wall",
       [](Project& p) {
         relation_test::PolygonC(p, {{0, 0}, {2.4, 0}, {2.4, 2.5}, {0, 2.5}});
       },
       &eng::rel::block_outline_winding, "ブロックCの外形線の構成点が左回り"},
      {"block C clockwise", "block_wall",
       [](Project& p) {
         relation_test::PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}});
       },
       nullptr, ""},
      {"clay with no cohesion at its top", "coverage",
       [](Project& p) {
         p.JbDat[0].ClayC = 0.0;
         p.JbDat[0].ClayCLv = -7.5;
       },
       &eng::rel::ground_cohesion_port, "地盤A断面の粘着力基準高 -7.5 から求まる"},
      {"clay with c 3 at its top", "coverage",
       [](Project& p) {
         p.JbDat[0].ClayC = 3.0;
         p.JbDat[0].ClayCLv = -7.5;
       },
       nullptr, ""},
      {"16 action points round the residual water level", "block_wall",
       [](Project& p) { relation_test::RepeatFirstActionPoint(p, 10); },
       &eng::rel::action_points_rwl,
       "検討点cの土圧作用点 16 点の間に、L.W.L.の残留水位 0.5 があります。"},
      {"15 action points round it", "block_wall",
       [](Project& p) { relation_test::RepeatFirstActionPoint(p, 9); }, nullptr, ""},
      // The trial's steps 0.5 and 1.0 give R.W.L.s 0.83 and 1.17, between the points at 1.5
      // and 0.5; by 1.5 its steps give 0.5 and 1.5, both points.
      {"the tide-level trial by 0.5 over 16 action points", "block_wall",
       [](Project& p) { relation_test::TideTrialOverActionPoints(p, 0.5); },
       &eng::rel::action_points_rwl, "L.W.L.からH.W.L.までの検討で潮位 0.5 の残留水位 0.83 があり"},
      {"the tide-level trial by 1.5 over 16 action points", "block_wall",
       [](Project& p) { relation_test::TideTrialOverActionPoints(p, 1.5); }, nullptr, ""},
      // θ' = atan 0.2 = 11.310° above φ 10 in the seismic cases; φ 12 is above it.
      {"passive fill with φ 10 under k' 0.2", "coverage", [](Project& p) { p.PpDat[1].Phi = 10.0; },
       &eng::rel::passive_formula,
       "検討点Sec.2の受働抵抗の埋土の内部摩擦角 φ = 10°、壁面摩擦角 δ = 15° では、地震時（震度 k' "
       "= 0.2、θ' = atan k' = 11.310°）の受働土圧の式が値を持ちません：sin(φ − θ') = -0.0229 ≦ "
       "0（φ が θ' 以下）。"},
      {"passive fill with φ 12 under k' 0.2", "coverage", [](Project& p) { p.PpDat[1].Phi = 12.0; },
       nullptr, ""},
      // Point a of the L.W.L. normal case carries PV 4.176, W 135.600 and buoyancy -12.120: an
      // upward force of 127.656 there leaves V = 0; of 127.000, V = 0.656.
      {"an upward force cancelling point a's vertical force", "block_wall",
       [](Project& p) { UpwardForceAtA(p, -127.656); }, nullptr,
       "検討点aのL.W.L.（潮位 +0.000 m）常時、特性値：鉛直力が0のため合力位置が計算できません。"
       "処理を中止します。\n鉛直力の内訳：自重 135.600、浮力 -12.120、鉛直土圧 4.176、負の揚圧力 "
       "0.000、他外力 -127.656、アンカー力 0.000（kN/m）"},
      {"an upward force leaving 0.656 at point a", "block_wall",
       [](Project& p) { UpwardForceAtA(p, -127.0); }, nullptr, ""},
      // B is the loaded width at the mound's bottom: 1.5 × 7.861 / 2 = 5.896.
      {"clay with c 2 at its top, k·B/c above 4", "coverage",
       [](Project& p) {
         p.JbDat[0].ClayC = 2.0;
         p.JbDat[0].ClayCLv = -7.5;
       },
       nullptr,
       "<粘性土許容支持力> 実用式の範囲外のため処理を中止します\n地盤A断面の粘性土：粘着力 c = "
       "2.000 kN/m²、粘着力増加係数 k = 1.500 kN/m³、載荷幅 B = 7.861 m\nk・B/c = 1.500 × "
       "7.861 / 2.000 = 5.896 ＞ 4\n港湾基準の実用式は、粘着力 c が0より大きく k・B/c が4以下の"
       "範囲で使用できます。"},
      // 50 teeth and the level rest of the top: 2 · 50 + 1 = 101 pieces, 4 · 50 + 3 lines.
      {"block C with 50 saw teeth on its top", "block_wall",
       [](Project& p) { relation_test::SawC(p, 50); }, &eng::rel::block_division_count,
       "ブロックCの外形線（構成点 104 点）は、縦切りで分割すると図形 101 個、分割線 203 本に"
       "なります（図形 100 個、分割線 300 本まで）。"},
      {"block C with 49 saw teeth, 99 pieces", "block_wall",
       [](Project& p) { relation_test::SawC(p, 49); }, nullptr, ""},
      {"the upper cell 0.5 m out in front", "coverage",
       [](Project& p) { relation_test::SplitCell(p, -0.5, 6.5); }, &eng::rel::pull_out_stack,
       "検討点Sec.2の関連ブロックD（X = -0.5, Y = -3）は、検討面に立つブロックAから積み上げた"
       "ブロックAの上端の海側の端 (X = 0, Y = -3) にありません。"},
      {"the upper cell flush with the lower", "coverage",
       [](Project& p) { relation_test::SplitCell(p, 0.0, 6.0); }, nullptr, ""},
      // The superstructure joined to the caisson by no edge: the check asks, and the ground
      // surface walk passes it (its top is walked alone, and the walk ends where it turns back).
      {"the superstructure lifted by 1 m", "caisson",
       [](Project& p) {
         p.BlkDat[1].NinY = 2.0;
         qlv::CalcBlkOutline(p, 1);
       },
       nullptr, ""},
      // A horizontal anchor with its head at Sec.2's plane: no tension resists overturning there,
      // which the raised factor makes the wall need (Sec.1, above the head, left out).
      {"a horizontal anchor at the base plane, needed against overturning", "coverage",
       [](Project& p) { AnchorAtSec2(p, -6.0); }, nullptr,
       "必要アンカー張力が求まりません。\n検討点Sec.2のL.W.L.（潮位 +0.000 "
       "m）地震時、転倒：アンカー"
       "が必要です（Fo・MH − MV = 107.535）が、張力の式の分母 dx・sinα + Fo・dy・cosα = 4.500 × "
       "0.000000 + 2.000 × 0.000 × 1.000000（アンカー設置位置 (4.500, -6.000)、検討点 (0.000, "
       "-6.000)） = 0.000000 が 0.0001 以下で、アンカー張力がこの検討に抵抗しません。"},
      {"the same anchor a metre above the base plane", "coverage",
       [](Project& p) { AnchorAtSec2(p, -5.0); }, nullptr, ""},
      // The fishing-port check of the shoulder with no mound: no shoulder, the mound's l1 and s1.
      {"fishing-port wall with no mound on sand", "l_block",
       [](Project& p) {
         p.JbDat[0].Ds = {0, 0};
       },
       nullptr, ""},
      {"fishing-port wall with no mound on clay", "l_block_clay",
       [](Project& p) {
         p.JbDat[1].Dn = {0, 0};
       },
       nullptr, ""},
      {"fishing-port wall on a 0.3 m mound", "l_block",
       [](Project& p) {
         p.JbDat[0].Ds = {0.3, 0};
       },
       nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qlv_test::EngineEnd run = RunEngine(c.sample, c.change);
    if (std::string_view(c.says).empty()) {
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(run.flag, "0\r\n");
      EXPECT_TRUE(run.results);
      continue;
    }
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_EQ(run.flag, "-1\r\n");
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    if (c.row) {
      EXPECT_NE(run.err.find(c.row->because), std::string::npos) << run.err;
    }
    EXPECT_FALSE(run.results);
  }
}

} // namespace
