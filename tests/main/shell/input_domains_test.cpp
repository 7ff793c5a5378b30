// Every row of the table of input domains that a box of the main program feeds, taken from the
// table itself: a value outside the row, put into a sample project, stops the calculation
// command before any calculation file is written, with a message whose caption is the page and
// whose text names the box. A value typed in a dialog never reaches a line of a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input_domains.h"
#include "main/shell/calc_run.h"
#include "main/shell/input_domains.h"
#include "main/shell/project_commands.h"
#include "tests/main/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Domain;
using eng::ItemDomain;

// Values outside a row: each side of its domain, and beyond the size any value may have.
std::vector<double> OutsideValues(const ItemDomain& d) {
  switch (d.kind) {
  case Domain::positive:
    return {0, -1, eng::kInputMagnitudeMax};
  case Domain::non_negative:
    return {-1, eng::kInputMagnitudeMax};
  case Domain::open_range:
    return {d.lo, d.hi, eng::kInputMagnitudeMax};
  case Domain::closed_open:
    return {d.lo - 0.01, d.hi};
  case Domain::open_closed:
    return {d.lo, d.hi + 0.01, eng::kInputMagnitudeMax};
  case Domain::closed_range:
    return {d.lo - 0.01, d.hi + 0.01};
  default:
    return {eng::kInputMagnitudeMax};
  }
}

// A sample project opened in a main shell as a user opens it.
struct Opened {
  qlv_test::ShellFixture f;
  qlv_test::TempDir data;
  std::unique_ptr<qlv::Project> as_opened;
};

std::unique_ptr<Opened> Open(const char* folder, const char* title) {
  auto o = std::make_unique<Opened>();
  for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / folder))
    fs::copy_file(e.path(), o->data.path() / e.path().filename());
  const std::string tj2 = (o->data.path() / (std::string(title) + ".TJ2")).string();
  if (qlv::OpenProject(*o->f.sh, o->f.view, tj2, true) != qlv::OpenResult::Opened)
    return nullptr;
  o->as_opened = std::make_unique<qlv::Project>(o->f.prj());
  return o;
}

// The first value of the binding that the row judges in the project (one held to its size
// only where the row is a size anyway), or nullptr.
double* FirstJudged(const qlv::DomainBinding& b, qlv::Project& prj) {
  std::vector<qlv::DomainValue> values;
  b.values(prj, values);
  for (const qlv::DomainValue& v : values)
    if (v.used || b.row->kind == Domain::finite)
      return v.value;
  return nullptr;
}

class InputDomainsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    const std::pair<const char*, const char*> samples[] = {{"caisson", "ケーソン岸壁-10m"},
                                                           {"block_wall", "三段ブロック岸壁"},
                                                           {"l_block", "L型ブロック岸壁"},
                                                           {"coverage", "総合確認"}};
    opened_ = new std::vector<std::unique_ptr<Opened>>;
    for (const auto& [folder, title] : samples)
      opened_->push_back(Open(folder, title));
    // No sample holds a vertical wave-absorbing block: the caisson sample with one more.
    opened_->push_back(Open("caisson", "ケーソン岸壁-10m"));
    if (qlv::Project* p = opened_->back() ? opened_->back()->as_opened.get() : nullptr) {
      qlv::BlkRec& b = p->BlkDat[19];
      b.Kind = qlv::kKindSho;
      b.ShoW = 200, b.ShoV = 8, b.ShoB = 2, b.ShoH = 5, b.ShoL = 1, b.ShoX = 30, b.ShoY = 0;
      p->BlkNo[19] = 19;
    }
  }
  static void TearDownTestSuite() {
    delete opened_;
    opened_ = nullptr;
  }
  static std::vector<std::unique_ptr<Opened>>* opened_;
};

std::vector<std::unique_ptr<Opened>>* InputDomainsTest::opened_ = nullptr;

TEST_F(InputDomainsTest, EveryRowABoxFeedsStopsTheRunNamingItsPageAndBox) {
  for (const auto& o : *opened_)
    ASSERT_NE(o, nullptr) << "a sample did not open";
  int rows = 0;
  for (const ItemDomain* row : eng::all_item_domains()) {
    if (!row->page || std::string(row->page) == eng::dom::kTrialPage)
      continue;
    ++rows;
    SCOPED_TRACE(std::string(row->page) + " / " + row->box + " (" + row->name + ")");
    int bindings = 0;
    for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
      if (b.row != row)
        continue;
      ++bindings;
      // The first project that holds a value of the row once the item is in use.
      Opened* where = nullptr;
      for (const auto& o : *opened_) {
        qlv::Project& prj = o->f.prj();
        prj = *o->as_opened;
        b.use(prj);
        if (FirstJudged(b, prj)) {
          where = o.get();
          break;
        }
      }
      ASSERT_NE(where, nullptr) << "no project holds a value of the row: the test cannot reach it";
      for (double bad : OutsideValues(*row)) {
        SCOPED_TRACE(bad);
        qlv_test::ShellFixture& f = where->f;
        qlv::Project& prj = f.prj();
        prj = *where->as_opened;
        b.use(prj);
        *FirstJudged(b, prj) = bad;
        for (const char* name : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"})
          fs::remove(f.work.path() / name);
        f.p.msg.entries.clear();
        f.p.children.calls.clear();
        qlv::MnuCalCal(*f.sh, f.view); // every question answered Yes: only a stop ends it
        EXPECT_TRUE(f.p.children.calls.empty());
        EXPECT_FALSE(fs::exists(f.work.path() / "VNQJKN.CAL"));
        EXPECT_FALSE(fs::exists(f.work.path() / "VNQBLK.CAL"));
        bool named = false;
        for (const auto& e : f.p.msg.entries)
          named = named || (!e.question && e.caption == row->page &&
                            e.text.find(row->box) != std::string::npos);
        EXPECT_TRUE(named) << (f.p.msg.entries.empty() ? "no message"
                                                       : f.p.msg.entries.back().caption + ": " +
                                                             f.p.msg.entries.back().text);
      }
    }
    EXPECT_GT(bindings, 0) << "the check before a run does not judge the row";
  }
  EXPECT_GT(rows, 50);
}

// The seismic-coefficient trial's first and last coefficients: its dialog refuses them.
TEST(InputDomainsTrial, TheTrialDialogRefusesItsRowsNamingThem) {
  for (const ItemDomain* row : {&eng::dom::kh_trial_from, &eng::dom::kh_trial_to})
    for (double bad : OutsideValues(*row)) {
      SCOPED_TRACE(std::string(row->name) + " " + std::to_string(bad));
      qlv_test::TempDir work;
      auto prj = std::make_unique<qlv::Project>();
      qlv::MessageRecorder msg;
      std::array<std::string, 3> texts = {"0", "0.25", "0.01"};
      texts[row == &eng::dom::kh_trial_from ? 0 : 1] = std::to_string(bad);
      EXPECT_FALSE(qlv::KhTrialExecute(*prj, work.path(), texts, msg));
      EXPECT_FALSE(fs::exists(work.path() / "KH_TRIAL.CAL"));
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].caption, row->page);
      EXPECT_NE(msg.entries[0].text.find(row->box), std::string::npos) << msg.entries[0].text;
    }
}

} // namespace
