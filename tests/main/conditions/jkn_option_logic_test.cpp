// The click rules of page 0 over a form: enabled states, forced choices, refusals and DapForm.
#include "main/conditions/jkn_option_logic.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "tests/main/project/project_folders.h"

namespace {

using qlv::JknForm;

// Keeps the last state the logic gave to controls outside the page. The scenarios read pages with
// at(), which throws for a page that was never set, so they also check that the logic reported it.
struct OutsideRecorder : qlv::JknOutside {
  void SetPageEnabled(int page, bool on) override { pages[page] = on; }
  void SetHenshinOldEnabled(bool on) override { henshin_old = on; }
  std::map<int, bool> pages;
  bool henshin_old = true;
};

// The order of the members matters. They are built in the order declared, so logic comes last
// because it takes the five before it. The constructor body runs after that, so the load in it
// already meets the click rules.
struct Page {
  explicit Page(const std::function<void(qlv::Project&)>& data = {}) {
    // A scenario without data passes an empty function, and calling that would throw.
    if (data)
      data(*prj);
    // The load comes after the data has been put into the project and before the scenario acts, so
    // messages raised by the load itself are recorded too.
    qlv::LoadJknPage(f, *prj);
  }
  std::unique_ptr<qlv::Project> prj = qlv_test::NewProject();
  JknForm f;
  qlv::MessageRecorder msg;
  OutsideRecorder out;
  qlv::EditorState ed;
  qlv::JknOptionLogic logic{f, *prj, msg, out, ed};

  // Index 0 switches the anchor check on and 1 switches it off. Opt_AGm is the other way round: 1
  // is on and 0 is off.
  void Anka(int i) { qlv::SetOption(f, f.Opt_Anka, "Opt_Anka", 0, 1, i); }
  void AGm(int i) { qlv::SetOption(f, f.Opt_AGm, "Opt_AGm", 0, 1, i); }
};

// Each scenario changes the project, loads the page, acts on it and then compares the end state.
// The order of the clicks within act is often the very thing under test, since several rules let
// the earlier choice win or undo it.
TEST(JknOptionLogic, ScenariosOfTheRules) {
  struct {
    const char* name;
    std::function<void(qlv::Project&)> data;
    std::function<void(Page&)> act;
    // Control names with their index, as Enabled takes them, and the state expected at the end.
    std::vector<std::pair<const char*, bool>> enabled;
    std::function<bool(const Page&)> holds; // choices, outside controls, DapForm
    // The complete list in order of appearance; an empty list means that the scenario must stay
    // silent.
    std::vector<const char*> messages;
  } cases[] = {
      {"normal cases only: seismic inputs off, wave page unreachable",
       [](qlv::Project& p) { p.CaseSw = {1, 0, 0, 1, 0, 0, 0, 0, 0}; },
       [](Page&) {},
       {{"txt_gm1(4)", false},
        {"opt_gm1(7)", false},
        {"txt_gm2(7)", false},
        {"lbl_gm2(15)", false},
        {"txt_gm2(0)", true},
        {"fra_gm1(14)", false}},
       [](const Page& p) { return !p.out.pages.at(3); },
       {}},
      {"one seismic case ticked enables its group at once",
       [](qlv::Project& p) { p.CaseSw = {1, 0, 0, 0, 0, 0, 0, 0, 0}; },
       [](Page& p) { qlv::SetChkKntPtn(p.f, 4, 1); },
       {{"txt_gm1(4)", true}, {"txt_gm2(15)", true}, {"fra_gm1(14)", false}},
       [](const Page& p) { return !p.out.pages.at(3); },
       {}},
      {"a receding-wave case makes the wave page reachable",
       [](qlv::Project& p) { p.CaseSw = {1, 0, 0, 0, 0, 0, 0, 0, 0}; },
       [](Page& p) { qlv::SetChkKntPtn(p.f, 8, 1); },
       {{"fra_gm1(14)", true}, {"txt_gm1(4)", false}},
       [](const Page& p) { return p.out.pages.at(3); },
       {}},
      {"k' by formula after the input value disables the input",
       [](qlv::Project& p) { p.CaseSw[1] = 1; },
       [](Page& p) {
         qlv::SetOptGm1(p.f, 12);
         // 1 minus the current value flips the tick whatever the load left there, so this is a
         // real change.
         qlv::SetChkKntPtn(p.f, 0, 1 - p.f.Chk_KntPtn[0]); // R1 follows S alone
       },
       {{"txt_gm1(5)", true}},
       [](const Page& p) { return p.f.opt_gm1[12]; },
       {}},
      {"partial factors on while the sweep is chosen: stays chosen, disabled",
       {},
       [](Page& p) {
         // The sweep has to be chosen first. Partial factors then disable button 20 but do not
         // move the choice, so the button is on and disabled at the same time.
         qlv::SetOptGm1(p.f, 20);
         p.AGm(1);
       },
       {{"opt_gm1(20)", false},
        {"fra_gm1(12)", false},
        {"txt_gm1(10)", false},
        {"Cmd_AGm", true},
        {"Chk_AGm", true}},
       [](const Page& p) { return p.f.opt_gm1[20] && !p.out.henshin_old; },
       {}},
      {"partial factors on with the anchor check on: anchor off and disabled",
       {},
       [](Page& p) {
         // The anchor is switched on first so that the next click has something to undo. Unlike
         // the sweep, this choice is moved, to Opt_Anka(1), and Fra_TblKntOn goes off with it.
         p.Anka(0);
         p.AGm(1);
       },
       {{"Opt_Anka(0)", false},
        {"Txt_Anka(15)", false},
        {"lbl_Anka(21)", false},
        {"Fra_Anka(5)", false}},
       [](const Page& p) { return p.f.Opt_Anka[1] && !p.ed.Fra_TblKntOn; },
       {}},
      {"partial factors off again: anchor controls back, the check stays off",
       {},
       [](Page& p) {
         // Turning partial factors on forces the anchor check off. Turning them off again enables
         // its controls, but the earlier choice is not remembered.
         p.Anka(0);
         p.AGm(1);
         p.AGm(0);
       },
       {{"Opt_Anka(0)", true}, {"Txt_Anka(3)", true}, {"Cmd_AGm", false}},
       [](const Page& p) { return p.f.Opt_Anka[1] && p.out.henshin_old; },
       {}},
      {"fishing-port standard turns partial factors off first, then the group off",
       {},
       [](Page& p) {
         // Partial factors are on when the standard changes, so the rule has to switch them off
         // before it disables the group. If they stayed on, button 20 and the anchor boxes would
         // still be disabled.
         p.AGm(1);
         qlv::SetOptGm1(p.f, 1);
       },
       {{"Opt_AGm(0)", false},
        {"Opt_AGm(1)", false},
        {"Fra_AGm", false},
        {"Txt_Anka(0)", true},
        {"opt_gm1(20)", true},
        {"opt_gm1(27)", false}},
       [](const Page& p) { return p.f.Opt_AGm[0] && p.out.henshin_old; },
       {}},
      {"road and river standard enables the overturning method",
       {},
       [](Page& p) { qlv::SetOptGm1(p.f, 2); },
       {{"opt_gm1(28)", true}, {"fra_gm1(16)", true}, {"Fra_AGm", false}},
       [](const Page&) { return true; },
       {}},
      {"anchor chosen while the sweep is on is refused",
       {},
       [](Page& p) {
         // The sweep comes first and so it stays. The refused click puts Opt_Anka back to 1.
         qlv::SetOptGm1(p.f, 20);
         p.Anka(0);
       },
       {{"txt_gm1(10)", true}},
       [](const Page& p) { return p.f.Opt_Anka[1] && p.f.opt_gm1[20] && !p.ed.Fra_TblKntOn; },
       {qlv::kAnkaRefusedText}},
      {"sweep chosen while the anchor is on is refused",
       {},
       [](Page& p) {
         // The same conflict in the other order: now the anchor stays and the choice falls back to
         // button 19.
         p.Anka(0);
         qlv::SetOptGm1(p.f, 20);
       },
       {{"txt_gm1(10)", false}, {"lbl_gm1(10)", false}},
       [](const Page& p) { return p.f.opt_gm1[19] && p.f.Opt_Anka[0] && p.ed.Fra_TblKntOn; },
       {qlv::kSweepRefusedText}},
      {"a project loaded with both: the later anchor is refused, once",
       [](qlv::Project& p) {
         // Both are set in the project and no click follows, so the refusal comes from the clicks
         // that the load makes.
         p.TideTrialSw = 1;
         p.AnkaOn = 1;
       },
       [](Page&) {},
       {},
       [](const Page& p) { return p.f.opt_gm1[20] && p.f.Opt_Anka[1]; },
       {qlv::kAnkaRefusedText}},
      {"computed earth pressure after entered forces: button off, form kept",
       {},
       [](Page& p) {
         // Going on to 14 turns the button off and leaves DapForm at 1, whereas option 15 in the
         // next scenario sets it to 0.
         qlv::SetOptGm1(p.f, 16);
         qlv::SetOptGm1(p.f, 14);
       },
       {{"Cmd_Dat", false}},
       [](const Page& p) { return p.prj->DapForm == 1; },
       {}},
      {"entered strengths write the form at once",
       [](qlv::Project& p) { p.DapForm = 1; },
       [](Page& p) { qlv::SetOptGm1(p.f, 15); },
       {{"Cmd_Dat", true}},
       [](const Page& p) { return p.prj->DapForm == 0; },
       {}},
      {"liquefaction loaded on: the study-point check box shows",
       [](qlv::Project& p) { p.DosuiRwlSw = 1; },
       [](Page&) {},
       {{"txt_gm1(20)", true}},
       [](const Page& p) { return p.ed.Chk_KT3On; },
       {}},
      {"embankment ground surface makes its page reachable",
       {},
       [](Page& p) { qlv::SetOptGm2(p.f, *p.prj, 1); },
       {},
       [](const Page& p) { return p.out.pages.at(7); },
       {}},
      {"input positions enable their boxes",
       [](qlv::Project& p) { p.CaseSw[1] = 1; },
       [](Page& p) {
         for (int i : {4, 18, 22, 24})
           qlv::SetOptGm1(p.f, i);
       },
       {{"txt_gm1(8)", true}, {"txt_gm1(9)", true}, {"txt_gm1(18)", true}},
       [](const Page&) { return true; },
       {}},
  };
  for (const auto& c : cases) {
    // A new page for each scenario, so choices, messages and outside states do not pass from one
    // to the next.
    Page p(c.data);
    c.act(p);
    for (const auto& [name, on] : c.enabled)
      EXPECT_EQ(p.logic.Enabled(name), on) << c.name << ": " << name;
    EXPECT_TRUE(c.holds(p)) << c.name;
    // The sizes must agree before the entries are read by index below. A mismatch ends the whole
    // test, so later scenarios do not run then.
    ASSERT_EQ(p.msg.entries.size(), c.messages.size()) << c.name;
    for (size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(p.msg.entries[i].text, c.messages[i]) << c.name;
      EXPECT_EQ(p.msg.entries[i].caption, "設定確認") << c.name;
    }
  }
}

} // namespace
