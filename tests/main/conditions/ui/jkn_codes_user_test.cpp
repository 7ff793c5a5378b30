// A code of an option group or a check box of page 0 "設計条件" outside its range, as a file may
// hold it: the project opens, a save writes it back as it was, the check before a run stops
// naming the page, the box and the value, and the page shows no choice until the user picks one,
// which clears the stop. Codes no box shows are still refused as the file is read.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabBar>
#include <QTest>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "main/conditions/ui/jkn_input_page.h"
#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "main/shell/input_check.h"
#include "main/shell/input_codes.h"
#include "main/shell/main_shell.h"
#include "platform/qt/qt_ports.h"
#include "rules/input_codes.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace code = eng::code;
using Field = std::function<int&(qlv::Project&)>;
using Change = std::function<void(qlv::Project&)>;

struct NoOutside : qlv::JknOutside {
  void SetPageEnabled(int, bool) override {}
  void SetHenshinOldEnabled(bool) override {}
};

const Change kNone = [](qlv::Project&) {};
const Change kSeismic = [](qlv::Project& p) {
  p.CaseSw[1] = 1;
  p.DoatsuInput = 0;
};
const Change kComputed = [](qlv::Project& p) { p.DoatsuInput = 0; };
const Change kRecedingWave = [](qlv::Project& p) {
  p.CaseSw[2] = 1;
  p.UpliftOff[0] = 0;
};

template <auto M> Field Member() {
  return [](qlv::Project& p) -> int& { return p.*M; };
}

struct Case {
  const eng::ItemCode* row;
  Field field;
  int outside;
  Change read; // makes the calculation read the code in the sample
  const char* control;
  int picked; // the value the control gives
};

// The sample every case starts from: its blocks divide, its ground has sand over clay.
std::unique_ptr<qlv::Project> Sample() {
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  EXPECT_TRUE(
      qlv::LoadProjectFiles(*prj, std::string(QLV_EXAMPLES_DIR) + "/coverage/総合確認.TJ2", msg));
  return prj;
}

// Saved as the file holds it and opened again: what the user opens. `at` without extension.
std::unique_ptr<qlv::Project> SavedAndOpened(qlv::Project& prj, const std::filesystem::path& at,
                                             qlv::MessageRecorder& msg) {
  EXPECT_TRUE(qlv::SaveProjectFiles(prj, at.string(), qlv::kSaveProject, msg));
  auto opened = std::make_unique<qlv::Project>();
  EXPECT_TRUE(qlv::LoadProjectFiles(*opened, at.string() + ".TJ2", msg));
  return opened;
}

std::string Stops(qlv::Project& prj) {
  qlv::MessageRecorder msg;
  EXPECT_EQ(qlv::CheckInputData(prj, msg), 1);
  std::string text;
  for (const auto& e : msg.entries)
    if (!e.question)
      text += e.caption + ": " + e.text + "\n";
  return text;
}

bool NamesBox(const qlv::Project& prj, const eng::ItemCode& row) {
  for (const qlv::CodeFinding& f : qlv::FindOutsideInputCodes(prj))
    if (f.line.find(row.box) != std::string::npos)
      return true;
  return false;
}

struct JknCodesUser : ::testing::Test {
  void SetUp() override {
    w.resize(1100, 760);
    w.show();
  }
  // Brings the tab holding the control up by a click on its tab, as the user does.
  void ShowTabOf(QWidget* c) {
    for (int t = 0; t < w.count(); ++t)
      if (w.widget(t)->isAncestorOf(c) && w.currentIndex() != t)
        QTest::mouseClick(w.tabBar(), Qt::LeftButton, {}, w.tabBar()->tabRect(t).center());
  }

  QApplication& app = qlv_test::qt_app();
  qlv_test::TempDir dir;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  qlv::MainShell sh{dir.path(), qlv::ShellPorts{settings, children, shell, msg, dialogs}};
  NoOutside out;
  qlv::JknPageWidget w{false};
  qlv::JknInputPage page{sh.Host(), w, [](const std::string&) {}, out};
};

TEST_F(JknCodesUser, AValueOutsideOpensStopsTheCheckNamingItsBoxAndAPickMendsIt) {
  using P = qlv::Project;
  const Case cases[] = {
      {&code::kijun, Member<&P::Kijun>(), 4, kNone, "opt_gm1(0)", 1},
      {&code::dosui_sw, Member<&P::DosuiSw>(), 0, kSeismic, "opt_gm1(7)", 1},
      {&code::dosui_ground_sw, Member<&P::DosuiGroundSw>(), 2,
       [](P& p) {
         kSeismic(p);
         p.DosuiSw = 1;
       },
       "opt_gm1(3)", 0},
      {&code::mikake_kh_sw, Member<&P::MikakeKhSw>(), 0, kSeismic, "opt_gm1(11)", 1},
      {&code::tide_trial_sw, Member<&P::TideTrialSw>(), 2, kNone, "opt_gm1(19)", 0},
      {&code::knt_name_sw, Member<&P::KntNameSw>(), -1, kNone, "Opt_KntSw(1)", 1},
      {&code::case_sw, [](P& p) -> int& { return p.CaseSw[4]; }, 2, kNone, "Chk_KntPtn(4)", 1},
      {&code::psf_method, Member<&P::PsfMethod>(), 2, kNone, "Opt_AGm(0)", 0},
      {&code::sf_also, Member<&P::SfAlso>(), -1, [](P& p) { p.PsfMethod = 1; }, "Chk_AGm", 1},
      {&code::marume_rule, Member<&P::MarumeRuleSw>(), 2, kNone, "Opt_Marume(1)", 1},
      {&code::base_width_sw, Member<&P::BaseWidthSw>(), 2, kNone, "opt_gm1(21)", 0},
      {&code::haatsu_low_sw, Member<&P::HaatsuLowSw>(), -1, kRecedingWave, "opt_gm1(23)", 0},
      // Its frame is open under the roads-and-rivers standard alone.
      {&code::tento_d_sw, Member<&P::TentoDSw>(), 2, [](P& p) { p.Kijun = 3; }, "opt_gm1(28)", 1},
      {&code::moritsuchi_sw, Member<&P::MoritsuchiSw>(), 2, kNone, "opt_gm2(0)", 0},
      {&code::moritsuchi_angle_sw, Member<&P::MoritsuchiAngleSw>(), -1,
       [](P& p) {
         kComputed(p);
         p.MoritsuchiSw = 1;
       },
       "opt_gm2(7)", 1},
      {&code::jskajyu_bearing_sw, Member<&P::JskajyuBearingSw>(), 2, kNone, "opt_gm2(2)", 0},
      {&code::jskajyu_stab_sw, Member<&P::JskajyuStabSw>(), 3, kNone, "opt_gm2(5)", 1},
      {&code::doatsu_kei_sw, Member<&P::DoatsuKeiSw>(), 2, kComputed, "opt_a(1)", 1},
      {&code::rwl_seis_cont, Member<&P::RwlSeisCont>(), 2,
       [](P& p) {
         kSeismic(p);
         p.MikakeKhSw = 3;
       },
       "opt_a(2)", 0},
      {&code::doatsu_neg_zero, Member<&P::DoatsuNegZero>(), -1, kComputed, "opt_a(5)", 1},
      {&code::sur_w_rule, Member<&P::SurWRule>(), 3, kComputed, "opt_a(8)", 2},
      {&code::zansui_low_sw, Member<&P::ZansuiLowSw>(), 2, kNone, "opt_e(1)", 1},
      {&code::e_neg_rev, Member<&P::ENegRev>(), 2, kNone, "opt_b(5)", 1},
      {&code::e_neg_angle_sw, Member<&P::ENegAngleSw>(), 2, kNone, "opt_b(0)", 0},
      {&code::back_angle_sw, Member<&P::BackAngleSw>(), -1, kNone, "opt_b(3)", 1},
      {&code::jib2_reaction, Member<&P::Jb2ReactionSw>(), 2, kNone, "opt_b(6)", 0},
      {&code::pu_rule, Member<&P::PuRule>(), 3, kRecedingWave, "opt_Fuyo(1)", 1},
      {&code::snaka_sw, Member<&P::SnakaSw>(), 2, kNone, "Opt_Seru(0)", 1},
      {&code::anka_on, Member<&P::AnkaOn>(), -1, [](P& p) { p.TideTrialSw = 0; }, "Opt_Anka(1)", 0},
      {&code::blk_div_dir, Member<&P::BlkDivDir>(), 2, kNone, "Opt_BlkDv(1)", 1},
  };
  // Every code a box of the page shows has its case.
  std::set<const eng::ItemCode*> rows;
  for (const Case& c : cases)
    rows.insert(c.row);
  for (const eng::ItemCode* row : eng::all_item_codes())
    EXPECT_TRUE(!row->box || std::string(row->page).rfind("設計条件", 0) != 0 || rows.count(row))
        << row->name << ": no case";

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row->name) + " " + std::to_string(c.outside));
    auto prj = Sample();
    c.read(*prj);
    c.field(*prj) = c.outside;
    msg.entries.clear();
    auto opened = SavedAndOpened(*prj, dir.path() / "P", msg);
    EXPECT_TRUE(msg.entries.empty()) << msg.entries.front().text;
    EXPECT_EQ(c.field(*opened), c.outside);
    // Saved untouched, the file keeps the value.
    auto again = SavedAndOpened(*opened, dir.path() / "Q", msg);
    EXPECT_EQ(c.field(*again), c.outside);

    const std::string stops = Stops(*opened);
    EXPECT_NE(stops.find(std::string(c.row->page) + ": 次の値は設定できません。"),
              std::string::npos)
        << stops;
    EXPECT_NE(stops.find(std::string("\r\n  ") + c.row->box), std::string::npos) << stops;
    EXPECT_NE(stops.find(" = " + std::to_string(c.outside) + "  （"), std::string::npos) << stops;

    sh.prj() = *opened;
    page.Load();
    auto* control = dynamic_cast<QAbstractButton*>(w.Control(c.control));
    ASSERT_NE(control, nullptr) << c.control;
    if (auto* box = dynamic_cast<QCheckBox*>(control)) {
      EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    } else {
      EXPECT_FALSE(control->isChecked());
    }
    // The page stores what the user left alone as it was.
    page.Store();
    EXPECT_EQ(c.field(sh.prj()), c.outside);

    page.Load();
    ShowTabOf(control);
    ASSERT_TRUE(control->isVisible() && control->isEnabled()) << c.control;
    // On its mark, where a click takes however wide the layout made the button.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    page.Store();
    EXPECT_EQ(c.field(sh.prj()), c.picked);
    EXPECT_FALSE(NamesBox(sh.prj(), *c.row));
  }
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  return lines;
}

std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  size_t from = 0;
  for (size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1)
    items.push_back(line.substr(from, at - from));
  items.push_back(line.substr(from));
  return items;
}

// A code no box shows refuses the project, naming its label and its page: the conditions file
// saved with the code at two values of its range, the item where they differ then edited.
TEST_F(JknCodesUser, ACodeNoBoxShowsIsRefusedNamingItsLabel) {
  using P = qlv::Project;
  const struct {
    const eng::ItemCode* row;
    Field field;
    int a, b, outside;
  } cases[] = {
      {&code::doatsu_input, Member<&P::DoatsuInput>(), 0, 1, 3},
      {&code::kh_digits, Member<&P::JknKhDigits>(), 2, 3, 4},
      {&code::zansui_off, [](P& p) -> int& { return p.ZansuiOff[0]; }, 0, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row->name);
    EXPECT_EQ(c.row->box, nullptr);
    auto prj = Sample();
    qlv::MessageRecorder quiet;
    c.field(*prj) = c.a;
    ASSERT_TRUE(qlv::SaveProjectFiles(*prj, (dir.path() / "A").string(), qlv::kSaveProject, quiet));
    c.field(*prj) = c.b;
    ASSERT_TRUE(qlv::SaveProjectFiles(*prj, (dir.path() / "B").string(), qlv::kSaveProject, quiet));
    std::vector<std::string> a = Lines(dir.path() / "A.TJ2");
    const std::vector<std::string> b = Lines(dir.path() / "B.TJ2");
    ASSERT_EQ(a.size(), b.size());
    int edited = 0;
    for (size_t n = 0; n < a.size(); ++n) {
      std::vector<std::string> ia = Items(a[n]);
      const std::vector<std::string> ib = Items(b[n]);
      if (ia.size() != ib.size())
        continue;
      for (size_t k = 0; k < ia.size(); ++k)
        if (ia[k] == std::to_string(c.a) && ib[k] == std::to_string(c.b)) {
          ia[k] = std::to_string(c.outside);
          ++edited;
        }
      std::string line;
      for (size_t k = 0; k < ia.size(); ++k)
        line += (k ? "," : "") + ia[k];
      a[n] = line;
    }
    ASSERT_GT(edited, 0);
    std::ofstream(dir.path() / "A.TJ2", std::ios::binary | std::ios::trunc) << [&] {
      std::string text;
      for (const std::string& l : a)
        text += l + "\r\n";
      return text;
    }();
    qlv::MessageRecorder refused;
    auto opened = std::make_unique<qlv::Project>();
    EXPECT_FALSE(qlv::LoadProjectFiles(*opened, (dir.path() / "A.TJ2").string(), refused));
    ASSERT_FALSE(refused.entries.empty());
    EXPECT_NE(refused.entries[0].text.find(eng::code_label(*c.row) + " の値 " +
                                           std::to_string(c.outside) + " が範囲"),
              std::string::npos)
        << refused.entries[0].text;
  }
}

} // namespace
