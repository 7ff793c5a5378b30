/*
 * Checks plat::break_at_blank_runs against a table of notes: two or more blanks in a row, ASCII,
 * ideographic or mixed, become one newline, while a single blank stays.
 */
#include <gtest/gtest.h>

#include "platform/note_text.h"

namespace {

TEST(BreakAtBlankRuns, ARunOfBlanksBreaksTheLineAndASingleBlankStays) {
  const struct {
    const char* name;
    const char* note;
    // The whole expected text. Leading blanks survive after a given newline too, not only at the
    // start.
    const char* lines;
  } cases[] = {
      {"ascii runs", "※任意・矩形ブロックが対象。     矩形ブロックは任意ブロック    に変換します。",
       "※任意・矩形ブロックが対象。\n矩形ブロックは任意ブロック\nに変換します。"},
      {"ideographic runs", "1.5m以　　下の場合、付　　着力", "1.5m以\n下の場合、付\n着力"},
      {"mixed run", "作用す　 ることになります。", "作用す\nることになります。"},
      {"single blanks stay", "※アンカー傾角　水平となす角度 (下向き＋)",
       "※アンカー傾角　水平となす角度 (下向き＋)"},
      {"indent stays, tail goes", "  「土圧強度」 に設定して下さい。  ",
       "  「土圧強度」 に設定して下さい。"},
      {"given breaks kept", "一行目\n  二行目　　三行目", "一行目\n  二行目\n三行目"},
      {"empty", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::break_at_blank_runs(c.note), c.lines) << c.name;
}

} // namespace
