// The check before a run names each value as typed, beside what it is compared with: values a
// tolerance of 0.0001 separates with as many decimals as show them apart, a value that must be
// above 0 as typed (not as 0.0), a range's value and bounds in plain decimals. Each case is a
// sample with one value typed, and the line its box must hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "tests/e2e/support/walk_projects.h"

namespace {

using qlv::Project;

// Every box of the check before a run, one after another.
std::string Boxes(const char* sample, const std::function<void(Project&)>& change) {
  const qlv_test::ChangedSample s = qlv_test::build_walked(sample, change);
  if (!s.project) {
    ADD_FAILURE() << "no sample " << sample;
    return {};
  }
  qlv::MessageRecorder msg;
  qlv::CheckInputData(*s.project, msg);
  std::string all;
  for (const auto& e : msg.entries)
    all += e.caption + ": " + e.text + "\n";
  return all;
}

TEST(MessageValues, EachValueIsNamedAsTypedBesideWhatItIsComparedWith) {
  struct Row {
    const char* what;
    const char* sample;
    std::function<void(Project&)> change;
    const char* line;
  };
  // The block wall computes L.W.L. (0.0) and H.W.L. (1.5) with kh 0.10 and k' 0.20 typed.
  const Row rows[] = {
      {"a base width of -1 typed", "block_wall",
       [](Project& p) {
         p.BaseWidthSw = 1;
         p.BaseWidth = -1.0;
       },
       "反力計算時の底面幅が-1.000に設定されています。"},
      {"a base width of 0", "block_wall",
       [](Project& p) {
         p.BaseWidthSw = 1;
         p.BaseWidth = 0.0;
       },
       "反力計算時の底面幅が0.0に設定されています。"},
      {"the tide trial's pitch -0.5", "block_wall",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.TideTrialPitch = -0.5;
       },
       "L.W.L.からH.W.L.まで検討する際のピッチが-0.500に設定されています。"},
      {"H.W.L. 0.0002 below L.W.L.", "block_wall",
       [](Project& p) {
         p.CaseTide[1] = -0.0002;
         p.CaseRwl[1] = 0.0;
       },
       "検討潮位(L.W.L.) = 0.0000 ,   検討潮位(H.W.L.) = -0.0002"},
      {"H.W.L. 0.0004 above the crown typed 5", "block_wall",
       [](Project& p) {
         p.JknTopSw = 1;
         p.JknTopLv = 5.0;
         p.CaseTide[1] = 5.0004;
         p.CaseRwl[1] = 5.0004;
       },
       "H.W.L.   検討潮位 = 5.0004 ,   R.W.L = 5.0004 ,   天端高 = 5.0000"},
      {"k' 0.0001 below kh", "block_wall", [](Project& p) { p.JknKh[1] = 0.0999; },
       "k' = 0.0999 ,   土圧用 = 0.1000"},
      {"a required safety factor 0.9998", "block_wall", [](Project& p) { p.SfSlide[0] = 0.9998; },
       "= 0.9998"},
      {"kh -0.00005", "block_wall", [](Project& p) { p.JknKh[0] = -0.00005; },
       "設計震度 土圧用 = -0.00005  （0以上1以下の値）"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string boxes = Boxes(r.sample, r.change);
    EXPECT_NE(boxes.find(r.line), std::string::npos) << boxes;
  }
}

} // namespace
