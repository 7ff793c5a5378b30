// The list of checks the engine did not make, as the main program reads it: every item in its
// place, no file as every check made, and a damaged list refused rather than read as ratios.
#include <gtest/gtest.h>

#include <string>

#include "main/results/skip_dat.h"
#include "platform/cp932.h"
#include "tests/support/program_folder.h"

namespace {

TEST(SkipDat, ReadsEachCheckWithItsReason) {
  const std::string text =
      plat::sj("0,4,0,1,1,2,1,\"アンカー力のモーメントが転倒モーメント以上のため、転倒の検討を"
               "省略する\"\r\n1,1,7,0,0,0,0,\"水平力が作用しないので検討を省略する\"\r\n");
  const auto r = qlv::ParseSkipDat(text);
  ASSERT_TRUE(r.Ok()) << r.Problem;
  ASSERT_EQ(r.Data.Recs.size(), 2u);
  const qlv::SkipAt first{qlv::kSkipTableRes, 4, 0, 1, 1, qlv::kSkipBeforeAnchor, qlv::kSkipOver};
  EXPECT_EQ(r.Data.Recs[0].At, first);
  const std::string* why = r.Data.Find(first);
  ASSERT_NE(why, nullptr);
  EXPECT_EQ(*why, "アンカー力のモーメントが転倒モーメント以上のため、転倒の検討を省略する");
  EXPECT_EQ(*r.Data.Find({qlv::kSkipTableTrial, 1, 7, 0, 0, 0, 0}),
            "水平力が作用しないので検討を省略する");
  // Another method, check or step is another check, made.
  EXPECT_EQ(r.Data.Find({qlv::kSkipTableRes, 4, 0, 1, 1, qlv::kSkipSafety, qlv::kSkipOver}),
            nullptr);
  EXPECT_EQ(r.Data.Find({qlv::kSkipTableTrial, 1, 6, 0, 0, 0, 0}), nullptr);
}

// The fill pull-out's safety factor and the negative reaction of a trial step have codes of their
// own.
TEST(SkipDat, ReadsThePullOutAndTheBearingCheck) {
  const auto r = qlv::ParseSkipDat(
      plat::sj("0,3,0,2,1,0,2,\"転倒モーメントが作用しないので検討を省略する\"\r\n"
               "1,1,4,0,0,0,3,\"支持力検討はキャンセルしています(底面反力値がマイナス)\"\r\n"));
  ASSERT_TRUE(r.Ok()) << r.Problem;
  EXPECT_NE(r.Data.Find({qlv::kSkipTableRes, 3, 0, 2, 1, qlv::kSkipSafety, qlv::kSkipPullOut}),
            nullptr);
  EXPECT_EQ(r.Data.Find({qlv::kSkipTableRes, 3, 0, 2, 1, qlv::kSkipSafety, qlv::kSkipOver}),
            nullptr);
  EXPECT_NE(r.Data.Find({qlv::kSkipTableTrial, 1, 4, 0, 0, qlv::kSkipSafety, qlv::kSkipBearing}),
            nullptr);
}

TEST(SkipDat, ADamagedListIsRefused) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"a table beyond the two", "2,0,0,0,0,0,0,\"x\"\r\n"},
      {"a case beyond 8", "0,9,0,0,0,0,0,\"x\"\r\n"},
      {"a study point beyond 15", "0,0,0,15,0,0,0,\"x\"\r\n"},
      {"a third variant", "0,0,0,0,2,0,0,\"x\"\r\n"},
      {"a fourth method", "0,0,0,0,0,3,0,\"x\"\r\n"},
      {"a check beyond the bearing check", "0,0,0,0,0,0,4,\"x\"\r\n"},
      {"no reason", "0,0,0,0,0,0,0\r\n"},
      {"a line cut short", "0,0,0,0,0,0,0,\"x\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qlv::ParseSkipDat(c.text).Status, qlv::ExchangeStatus::Damaged) << c.what;
}

TEST(SkipDat, NoFileIsEveryCheckMade) {
  qlv_test::TempDir dir;
  const auto none = qlv::ReadSkipDat(dir.path());
  EXPECT_TRUE(none.Ok());
  EXPECT_TRUE(none.Data.Recs.empty());
  qlv_test::write_text(dir.path() / "vnqskip.dat", "0,0,0,0,0,0,0,\"x\"\r\n");
  const auto one = qlv::ReadSkipDat(dir.path()); // the name matched without case
  ASSERT_TRUE(one.Ok());
  EXPECT_EQ(one.Data.Recs.size(), 1u);
}

} // namespace
