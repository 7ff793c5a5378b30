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

// The windows' message for a damaged list names the line and the item that fails with what it
// should hold, and says that a new calculation writes the list again; a sound first line before
// the damage does not hide it.
TEST(SkipDat, ADamagedListIsNamedByItsLineAndWhatItShouldHold) {
  const std::string sound = "0,4,0,1,1,2,1,\"x\"\r\n";
  const struct {
    const char* what;
    std::string text;
    const char* problem;
  } cases[] = {
      {"cut inside the second line", sound + "1,1,7,0",
       "2 行目（最後の行）に行末がなく、ファイルが途中で切れています。"},
      {"cut after a whole line end, the reason missing", sound + "1,1,7,0,0,0,0\r\n",
       "2 行目の 8 番目の項目（省略の理由）が正しくありません。二重引用符で囲んだ文が入ります（1 "
       "行に 7 つの整数と理由の 8 項目）。"},
      {"a stray value before the reason", sound + "1,1,7,0,0,0,0,5,\"x\"\r\n",
       "2 行目の 8 番目の項目（省略の理由）が正しくありません。二重引用符で囲んだ文が入ります（1 "
       "行に 7 つの整数と理由の 8 項目）。"},
      // The reason is sound: what follows it is named.
      {"a value more after the reason", sound + "1,1,7,0,0,0,0,\"x\",5\r\n",
       "2 行目の 9 番目の項目「5」は余分です（1 行に 7 つの整数と理由の 8 項目）。"},
      {"an empty value, then a value more", sound + "1,1,7,0,0,0,0,\"x\",,5\r\n",
       "2 行目の 10 番目の項目「5」は余分です（1 行に 7 つの整数と理由の 8 項目）。"},
      {"a line padded by a spreadsheet", sound + "1,1,7,0,0,0,0,\"x, y\",,,\r\n",
       "2 行目の 8 番目の項目（省略の理由）のあとに空の値が 3 個続いています。表計算ソフトで保存し"
       "たファイルと思われます（1 行に 7 つの整数と理由の 8 項目）。"},

      {"a check beyond the bearing check", sound + "0,0,0,0,0,0,4,\"x\"\r\n",
       "2 行目の 7 番目の項目（検討の番号）が正しくありません。0～3 の整数が入ります（1 行に 7 "
       "つの整数と理由の 8 項目）。"},
      {"a word for the case", "0,L,0,0,0,0,0,\"x\"\r\n",
       "1 行目の 2 番目の項目（荷重ケースの番号）が正しくありません。0～8 の整数が入ります（1 行に "
       "7 つの整数と理由の 8 項目）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = qlv::ParseSkipDat(plat::sj(c.text));
    ASSERT_EQ(r.Status, qlv::ExchangeStatus::Damaged);
    EXPECT_EQ(r.Problem, c.problem);
    EXPECT_EQ(qlv::SkipDatDamagedText(r),
              std::string(qlv::kSkipDatDamaged) + "\r\n" + c.problem +
                  "\r\n新しく計算を実行すると、このファイルは書き直されます。");
  }
}

// A list that is no CP932 text is refused naming its line, as the other readers refuse one: a
// reason written in UTF-8 rather than shown garbled, a byte-order mark rather than taken for a
// wrong table number. The same lines in CP932 are read.
TEST(SkipDat, AListThatIsNoCp932TextIsRefusedNamingItsLine) {
  const auto marked = qlv::ParseSkipDat("\xEF\xBB\xBF"
                                        "0,0,0,0,0,0,0,\"x\"\r\n");
  ASSERT_EQ(marked.Status, qlv::ExchangeStatus::Damaged);
  EXPECT_EQ(marked.Problem,
            "1 行目: ファイルの先頭に UTF-8 のバイト順マーク (BOM) があります。このフ"
            "ァイルは CP932 (Shift-JIS) のテキストではありません。CP932 で保存し直"
            "してください。");
  const std::string line = "0,4,0,1,1,2,1,\"転倒の検討を省略する\"\r\n";
  ASSERT_TRUE(qlv::ParseSkipDat(plat::sj(line)).Ok());
  const auto r = qlv::ParseSkipDat("0,0,0,0,0,0,0,\"x\"\r\n" + line);
  ASSERT_EQ(r.Status, qlv::ExchangeStatus::Damaged);
  EXPECT_EQ(r.Problem,
            "2 行目: 「0,4,0,1,1,2,1,\"転倒の検討を省略する\"」は UTF-8 で書かれています。"
            "このファイルは CP932 (Shift-JIS) のテキストではありません。CP932 で保存し"
            "直してください。");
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
