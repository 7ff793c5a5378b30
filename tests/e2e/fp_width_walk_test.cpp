// The widths of the mound and the excavation that the fishing-port standard's bearing check takes
// (the shoulder widths l1, l2, Tl1, Tl2 and the slopes' horizontal lengths s1, s2, Ts1, Ts2 of a
// sandy or clay section with the shoulder-width judgement on), found from the layout of the
// conditions file in every project the walks look at. No mound or excavation is narrower than
// nothing: each width typed below 0 stops the check before a run naming its box on the ground
// page, and QLVCAL's reader naming the file, the line and the item; the same width a little above
// 0 passes without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"

namespace {

using input_layout::Stack;
using qlv::Project;

// The ground page's labels of the widths, in the order of the stack's `sub`.
const char* const kWidthLabels[] = {"ｌ1", "ｓ1", "ｌ2", "ｓ2", "Tl1", "Tｓ1", "Tl2", "Tｓ2"};

double& WidthOf(qlv::JbRec& s, int w) {
  double* const v[] = {&s.MoundL1, &s.MoundS1, &s.MoundL2, &s.MoundS2,
                       &s.ExcTl1,  &s.ExcTs1,  &s.ExcTl2,  &s.ExcTs2};
  return *v[w];
}

struct Width {
  std::string project;
  int section = 0, width = 0;
  input_layout::FieldKey item;
};

std::vector<Width> WidthsInUse() {
  std::vector<Width> out;
  for (const char* id : qlv_test::WalkedIds()) {
    const auto files = qlv_test::walked_input_files(id);
    if (files.size() != 4) {
      ADD_FAILURE() << "project " << id << " did not build";
      continue;
    }
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    for (const input_layout::LevelStack& st : input_layout::level_stacks(files)) {
      if (st.stack != Stack::fp_width)
        continue;
      for (const input_layout::FieldKey& k : st.items) {
        const auto it = kinds.fields.find(k);
        if (it != kinds.fields.end() && it->second.used)
          out.push_back({id, st.index, st.sub, k});
      }
    }
  }
  return out;
}

// The check before a run of the project with the width set to v: its boxes (every question
// answered Yes) and its result.
struct Checked {
  std::vector<qlv::MessageRecorder::Entry> boxes;
  int result = 0;
  qlv_test::EngineCheck engine;
};

Checked CheckWith(const Width& w, double v) {
  Checked c;
  qlv_test::ChangedSample s = qlv_test::build_walked(
      w.project, [&](Project& p) { WidthOf(p.JbDat[w.section], w.width) = v; });
  if (!s.project) {
    ADD_FAILURE() << "no project " << w.project;
    return c;
  }
  qlv::MessageRecorder msg;
  c.result = qlv::CheckInputData(*s.project, msg);
  c.boxes = msg.entries;
  c.engine = qlv_test::check_relations_in_process(s);
  return c;
}

TEST(FpWidthWalk, EachWidthBelowZeroStopsNamingItsBoxAndAWidthAboveZeroPasses) {
  const std::vector<Width> widths = WidthsInUse();
  // The L-shaped block sample's sandy section: a mound standing above an excavated sea bed.
  EXPECT_GE(widths.size(), 8u) << "no project puts the fishing-port widths to work";
  for (const Width& w : widths) {
    const std::string box = std::string(1, static_cast<char>('A' + w.section)) +
                            "断面 マウンド・床掘り形状 " + kWidthLabels[w.width];
    SCOPED_TRACE(w.project + ": " + box);

    const Checked broken = CheckWith(w, -0.5);
    EXPECT_EQ(broken.result, 1);
    const auto named = std::find_if(broken.boxes.begin(), broken.boxes.end(), [&](const auto& e) {
      return e.text.find(box) != std::string::npos;
    });
    ASSERT_NE(named, broken.boxes.end()) << "no box names " << box;
    EXPECT_FALSE(named->question);
    EXPECT_NE(broken.engine.stopped.find(plat::fmt("(VNQJKN.CAL) の %d 行目 %d 番目の",
                                                   std::get<1>(w.item), std::get<2>(w.item))),
              std::string::npos)
        << broken.engine.stopped;

    const Checked sound = CheckWith(w, 0.5);
    EXPECT_EQ(sound.result, 0);
    for (const auto& e : sound.boxes)
      ADD_FAILURE() << e.caption << "\n" << e.text;
    EXPECT_EQ(sound.engine.stopped, "");
    EXPECT_FALSE(sound.engine.finding) << sound.engine.finding->message;
  }
}

} // namespace
