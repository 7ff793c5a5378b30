// Where the check before a run says a value stands: the file a save writes, the line and the item
// the layout statement gives its field (walked here over the written files by the tests' own
// enumeration of the statements), with the kind the statement gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/knt_layout.h"
#include "main/project/project_places.h"
#include "platform/text_file.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/layout_places.h"

namespace {

TEST(ProjectPlaces, EachValueStandsWhereItsFieldsStatementPutsIt) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [](qlv::Project&) {});
  ASSERT_NE(s.project, nullptr);
  const std::map<std::string, std::string> files = qlv_test::input_files_of(s);
  ASSERT_FALSE(files.empty());
  const qlv::Project& p = *s.project;
  const qlv::ProjectPlaces places(p);

  // The conditions file: the surcharge's partial factor of permanent sliding, a tide level.
  const input_layout::JknItems jkn(files.at("VNQJKN.CAL"));
  using J = lay::JknField;
  struct Jkn {
    const double* member;
    J id;
    lay::Ix ix;
    lay::Kind kind;
  } const conditions[] = {{&p.PsfUnity[1], J::PsfUnity, {1}, lay::Kind::factor},
                          {&p.CaseTide[1], J::CaseTide, {1}, lay::Kind::level}};
  for (const Jkn& c : conditions) {
    SCOPED_TRACE(lay::field(c.id).name);
    const std::optional<qlv::ValuePlace> at = places.Of(c.member);
    ASSERT_TRUE(at);
    const input_layout::JknItems::Place want = jkn.at(c.id, c.ix, lay::JknGroup::PsfFull);
    EXPECT_EQ(at->file, "VNQJKN.CAL");
    EXPECT_EQ(at->kind, c.kind);
    if (c.id == J::PsfUnity) {
      EXPECT_EQ(at->line, want.line);
      EXPECT_EQ(at->position, want.position);
    } else {
      const input_layout::JknItems::Place tide = jkn.at(c.id, c.ix);
      EXPECT_EQ(at->line, tide.line);
      EXPECT_EQ(at->position, tide.position);
    }
  }

  // The study-point file: the third action point's level, eight to a line.
  qlv_test::LayoutPlaces<lay::KntField> knt_walk(plat::split_lines(files.at("VNQKNT.CAL")));
  lay::walk_knt(knt_walk);
  const std::optional<qlv::ValuePlace> ap = places.Of(&p.KntDat[0].ApY[2]);
  ASSERT_TRUE(ap);
  bool found = false;
  for (const auto& e : knt_walk.places())
    if (e.id == lay::KntField::ap_y && e.ix[0] == 0 && e.ix[1] == 2) {
      EXPECT_EQ(ap->line, e.line);
      EXPECT_EQ(ap->position, e.position);
      found = true;
    }
  EXPECT_TRUE(found);
  EXPECT_EQ(ap->kind, lay::Kind::level);
  EXPECT_EQ(places.Text(&p.KntDat[0].ApY[2]), "VNQKNT.CAL の " + std::to_string(ap->line) +
                                                  " 行目 " + std::to_string(ap->position) +
                                                  " 番目");

  // A value no file holds.
  EXPECT_FALSE(places.Of(&p.JbEdit[0].Phi));
  EXPECT_EQ(places.Text(&p.JbEdit[0].Phi), "");
}

} // namespace
