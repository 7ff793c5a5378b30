// Every seismic coefficient in use in the samples and the walk projects, found from the file
// layouts (field_kinds) with its group, moved to the value that contradicts the others: the inertia
// coefficient to 0 (asks, beside an earth-pressure coefficient above 0, else asks that every one is
// 0), kh with it to 0, kh above a given k' in use and k' below kh (asks), a passive fill's own k'
// below 0 (outside its input domain: stops). Each asks or stops in the check before a run naming
// the item; in the calculation-input files a stop stops the engine's check or its reader (in this
// process) naming the file, line and item, and a question passes it, as the answer Yes would. The
// sound neighbours (k' = kh, a small inertia coefficient, kh 0 beside it, the fill's k' 0) ask
// nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

using input_layout::FieldKey;
using qlv::Project;

// The rows that judge seismic coefficients: a sound value raises none of them.
const eng::Relation* const kSeismicRows[] = {
    &eng::rel::seismic_inertia_zero, &eng::rel::seismic_all_zero, &eng::rel::apparent_kh_below};

// The project's value the main program writes into a seismic field, by the layout's name.
double* InProject(Project& p, const std::string& name) {
  int n = -1;
  if (std::sscanf(name.c_str(), "JknKh[%d,", &n) == 1 && n >= 0 && n < 3)
    return &p.JknKh[static_cast<size_t>(n)];
  if (std::sscanf(name.c_str(), "PpDat(%d).", &n) == 1 && n >= 0 && n < qlv::kKntMax &&
      name.ends_with(".Kd"))
    return &p.PpDat[static_cast<size_t>(n)].Kd;
  return nullptr;
}

std::string F3(double v) {
  return plat::fmt("%.3f", v);
}

struct Try {
  std::string what;
  std::vector<std::pair<FieldKey, double>> values; // into the file items and the project
  const eng::Relation* row = nullptr;              // nullptr: a sound neighbour
  std::vector<std::string> names;                  // what the row's box must hold
  const eng::ItemDomain* domain = nullptr;         // stopped by its input domain instead
};

class SeismicWalk : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    files_ = qlv_test::walked_input_files(GetParam());
    ASSERT_EQ(files_.size(), 4u) << "the project's calculation-input files were not written";
    kinds_ = input_layout::field_kinds(files_);
  }

  double Value(const FieldKey& k) const {
    return input_layout::real_item(plat::split_lines(files_.at(std::get<0>(k))), std::get<1>(k),
                                   std::get<2>(k));
  }

  // The tries of one field, by its group.
  std::vector<Try> TriesOf(const FieldKey& key, const input_layout::FieldKind& f) const {
    const FieldKey earth{"VNQJKN.CAL", 11, 1}, given{"VNQJKN.CAL", 11, 2},
        inertia{"VNQJKN.CAL", 11, 3};
    const double kh = Value(earth), k = Value(given);
    const bool k_used = kinds_.fields.at(given).used;
    // A given k' chosen and above 0 is an earth-pressure coefficient of its own.
    const bool k_given =
        input_layout::int_item(plat::split_lines(files_.at("VNQJKN.CAL")), 10) == 1 && k >= 0.0001;
    const eng::Relation& zero_inertia =
        k_given ? eng::rel::seismic_inertia_zero : eng::rel::seismic_all_zero;
    std::vector<Try> out;
    if (f.role == "inertia force") {
      const eng::Relation& row = kh >= 0.0001 ? eng::rel::seismic_inertia_zero : zero_inertia;
      out.push_back({"inertia coefficient 0", {{key, 0.0}}, &row, {"慣性力用 = 0.000"}});
      out.push_back({"inertia coefficient 0.001", {{key, 0.001}}, nullptr, {}});
    } else if (f.role == "earth pressure") {
      // The box names the given k' as the coefficient that is not 0, not kh.
      out.push_back({"kh and the inertia coefficient 0",
                     {{key, 0.0}, {inertia, 0.0}},
                     &zero_inertia,
                     {k_given ? "  見かけの震度 k' = " + F3(k) + "\r\n  慣性力用 = 0.000"
                              : "土圧用 = 0.000 ,   慣性力用 = 0.000"}});
      out.push_back({"kh 0 beside the inertia coefficient", {{key, 0.0}}, nullptr, {}});
      if (k_used) {
        out.push_back({"kh 0.05 above the given k'",
                       {{key, k + 0.05}},
                       &eng::rel::apparent_kh_below,
                       {"k' = " + F3(k), "土圧用 = " + F3(k + 0.05)}});
        out.push_back({"kh equal to the given k'", {{key, k}}, nullptr, {}});
      }
    } else if (f.role == "apparent k' given") {
      EXPECT_GE(kh, 0.0002) << "kh 0: no given k' above 0 lies below it";
      out.push_back({"given k' half kh",
                     {{key, kh / 2}},
                     &eng::rel::apparent_kh_below,
                     {"k' = " + F3(kh / 2), "土圧用 = " + F3(kh)}});
      out.push_back({"given k' equal to kh", {{key, kh}}, nullptr, {}});
    } else if (f.role == "the passive fill's own") {
      int n = -1;
      std::sscanf(f.name.c_str(), "PpDat(%d).", &n);
      const std::unique_ptr<Project> p = qlv_test::build_walked(GetParam()).project;
      out.push_back({"the fill's k' -0.1",
                     {{key, -0.1}},
                     nullptr,
                     {"受働抵抗（検討点 " + qlv::check::KntName(*p, n, false) + " k'）"},
                     &eng::dom::pp_kd});
      out.push_back({"the fill's k' 0", {{key, 0.0}}, nullptr, {}});
    } else {
      ADD_FAILURE() << f.name << ": the walk knows no group " << f.role;
    }
    return out;
  }

  std::map<std::string, std::string> files_;
  input_layout::FieldKinds kinds_;
};

// The box of the row, its text; empty when there is none.
const qlv::MessageRecorder::Entry* BoxOf(const qlv::MessageRecorder& msg, const eng::Relation& r) {
  for (const qlv::MessageRecorder::Entry& e : msg.entries)
    if (e.caption == r.caption && e.text.rfind(r.head, 0) == 0)
      return &e;
  return nullptr;
}

TEST_P(SeismicWalk, EveryCoefficientInUseAtItsContradictionStopsOrAsksNamingIt) {
  std::vector<std::pair<FieldKey, std::vector<Try>>> walk;
  for (const auto& [key, f] : kinds_.fields)
    if (f.kind == input_layout::Kind::seismic && f.used)
      walk.emplace_back(key, TriesOf(key, f));
  ASSERT_FALSE(walk.empty()) << "no seismic coefficient in use";

  // The engine's check on the files, each try written over the project's own.
  qlv_test::ChangedSample base = qlv_test::build_walked(GetParam());
  ASSERT_NE(base.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  {
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv_test::write_run_inputs(base, program.path(), data.path(), msg));
    qlv::MessageRecorder check;
    ASSERT_EQ(qlv::CheckInputData(*base.project, check), 0);
    for (const eng::Relation* r : kSeismicRows)
      ASSERT_EQ(BoxOf(check, *r), nullptr) << GetParam() << " as it is: " << r->key;
  }

  for (const auto& [field, tries] : walk)
    for (const Try& t : tries) {
      SCOPED_TRACE(kinds_.fields.at(field).name + ": " + t.what);
      // The check before a run on the project with the same values.
      qlv_test::ChangedSample s = qlv_test::build_walked(GetParam());
      std::map<std::string, std::vector<std::string>> lines;
      for (const auto& [key, v] : t.values) {
        double* in = InProject(*s.project, kinds_.fields.at(key).name);
        ASSERT_NE(in, nullptr) << "no value of the project is known for the field";
        *in = v;
        auto [it, fresh] = lines.try_emplace(std::get<0>(key));
        if (fresh)
          it->second = plat::split_lines(files_.at(std::get<0>(key)));
        std::string& line = it->second.at(static_cast<size_t>(std::get<1>(key) - 1));
        size_t from = 0;
        for (int p = 1; p < std::get<2>(key); ++p)
          from = line.find(',', from) + 1;
        const size_t end = line.find(',', from);
        line.replace(from, (end == std::string::npos ? line.size() : end) - from, F3(v));
      }
      qlv::MessageRecorder msg; // every question answered Yes
      const int result = qlv::CheckInputData(*s.project, msg);
      for (const auto& [file, text] : lines) {
        std::string bytes;
        for (const std::string& l : text)
          bytes += l + "\r\n";
        qlv_test::write_text(program.path() / file, bytes);
      }
      const qlv_test::EngineCheck c = qlv_test::check_relations_in_folder(program.path());
      for (const auto& [file, text] : lines)
        qlv_test::write_text(program.path() / file, files_.at(file));
      const std::string where = "(" + std::get<0>(field) + ") の " +
                                std::to_string(std::get<1>(field)) + " 行目 " +
                                std::to_string(std::get<2>(field)) + " 番目";
      if (t.domain) {
        EXPECT_EQ(result, 1);
        bool stopped = false;
        for (const qlv::MessageRecorder::Entry& e : msg.entries)
          for (const std::string& n : t.names)
            stopped = stopped || (!e.question && e.caption == t.domain->page &&
                                  e.text.find(n) != std::string::npos);
        EXPECT_TRUE(stopped) << "no stop on the page " << t.domain->page;
        for (const eng::Relation* r : kSeismicRows)
          EXPECT_EQ(BoxOf(msg, *r), nullptr) << r->key;
        EXPECT_NE(c.stopped.find(where + "の" + t.domain->name), std::string::npos) << c.stopped;
        continue;
      }
      EXPECT_EQ(c.stopped, "");
      if (!t.row) {
        EXPECT_EQ(result, 0);
        for (const eng::Relation* r : kSeismicRows)
          EXPECT_EQ(BoxOf(msg, *r), nullptr) << r->key;
        EXPECT_FALSE(c.finding) << c.finding->message;
        continue;
      }
      const qlv::MessageRecorder::Entry* box = BoxOf(msg, *t.row);
      ASSERT_NE(box, nullptr) << "no box of " << t.row->key;
      for (const std::string& n : t.names)
        EXPECT_NE(box->text.find(n), std::string::npos) << n << "\n" << box->text;
      if (t.row->judgement == eng::Judgement::question) {
        EXPECT_TRUE(box->question);
        EXPECT_EQ(box->default_button, qlv::MsgAnswer::No);
        EXPECT_EQ(result, 0);
        // The engine computes as the answer Yes would.
        EXPECT_FALSE(c.finding) << c.finding->message;
        continue;
      }
      EXPECT_FALSE(box->question);
      EXPECT_EQ(result, 1);
      ASSERT_TRUE(c.finding) << "the engine would compute";
      EXPECT_EQ(c.finding->key, t.row->key);
      EXPECT_NE(c.finding->message.find(where), std::string::npos) << where << "\n"
                                                                   << c.finding->message;
    }
}

// Where the walk finds the coefficients in use: kh and the inertia coefficient in the seismic
// cases, a given k' where a layer's bottom lies below the residual water level of a seismic case
// (above it the earth pressure takes kh), the fill's own k' at a study point that computes its fill
// in a seismic case. The block wall's action points reach down to -5.0 under the residual water
// levels 0.5 (L.W.L.) and 1.5 (H.W.L.); the coverage sample computes the fill at Sec.2.
TEST(SeismicWalkLayout, CoefficientsAreInUseWhereTheSeismicCasesTakeThem) {
  const struct {
    const char* what;
    const char* sample;
    void (*change)(Project&);
    const char* field;
    bool used;
  } cases[] = {
      {"kh", "block_wall", [](Project&) {}, "JknKh[0,0,0]", true},
      {"kh with no seismic case", "block_wall", [](Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; },
       "JknKh[0,0,0]", false},
      {"the inertia coefficient with no seismic case", "block_wall",
       [](Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; }, "JknKh[2,0,0]", false},
      {"given k'", "block_wall", [](Project&) {}, "JknKh[1,0,0]", true},
      {"given k' at H.W.L. only", "block_wall", [](Project& p) { p.CaseSw[1] = 0; }, "JknKh[1,0,0]",
       true},
      {"given k' with every layer above the water", "block_wall",
       [](Project& p) {
         p.CaseRwl = {-5.0, -5.0, -5.0};
       },
       "JknKh[1,0,0]", false},
      {"given k' with a layer 1 mm below the water", "block_wall",
       [](Project& p) {
         p.CaseRwl = {-4.999, -5.0, -5.0};
       },
       "JknKh[1,0,0]", true},
      {"k' left in the box while a formula gives k'", "block_wall",
       [](Project& p) { p.MikakeKhSw = 2; }, "JknKh[1,0,0]", false},
      {"given k' with no seismic case", "block_wall",
       [](Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; }, "JknKh[1,0,0]", false},
      {"the fill's k'", "coverage", [](Project&) {}, "PpDat(1).Kd", true},
      {"the fill's k' with no seismic case", "coverage",
       [](Project& p) { p.CaseSw[1] = p.CaseSw[4] = 0; }, "PpDat(1).Kd", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    const auto files = qlv_test::input_files_of(s);
    ASSERT_EQ(files.size(), 4u);
    bool found = false;
    for (const auto& [key, f] : input_layout::field_kinds(files).fields)
      if (f.name == c.field) {
        found = true;
        EXPECT_EQ(f.used, c.used) << f.name;
      }
    EXPECT_TRUE(found) << c.field;
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, SeismicWalk, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
