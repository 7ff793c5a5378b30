// Projects the walks look at besides the samples: built in code from a sample with the options on
// that no sample switches on, so that every field of the layouts is in use in some project.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/support/changed_sample.h"

namespace qlv_test {

struct WalkProject {
  const char* id;
  const char* sample; // the sample it starts from
  const char* what;   // the options it switches on
  void (*change)(qlv::Project&);
};

std::span<const WalkProject> WalkProjects();

// The change of the walk project "l_block_inclined": the L-shaped block sample's block with an
// inclined front wall, for the tests that break it.
void InclinedFrontLBlock(qlv::Project& p);

// The samples' ids, then the walk projects'.
std::vector<const char*> WalkedIds();

// The project of a sample's or a walk project's id, then change made.
ChangedSample build_walked(
    std::string_view id, const std::function<void(qlv::Project&)>& change = [](qlv::Project&) {});

// The vertices of study point k's related blocks: the most seaward x, the highest y with the x of
// a vertex there, and the most landward of those on the point's plane (the heel of its base, with
// its level; the point itself when none is).
struct RelatedExtent {
  double front, top, top_x, heel, heel_y;
};
RelatedExtent related_extent(const qlv::Project& p, int k);

// Its four calculation-input files, by name; empty when it did not build or a file was not
// written.
std::map<std::string, std::string> walked_input_files(std::string_view id);

} // namespace qlv_test
