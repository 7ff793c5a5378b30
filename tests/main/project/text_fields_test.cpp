/*
 * Checks that SetText stores a text whole or not at all, and that TextFits gives the same answer
 * for the same text and limit. Lengths count CP932 bytes.
 */
#include "main/project/text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SetText, RefusedTextLeavesTheFieldUnchanged) {
  struct Case {
    const char* name;
    std::string text;
    int max_bytes;
    bool stored;
  };
  // The cases stand in pairs around a limit: 58 letters and one kanji make 60 bytes and are
  // stored, 59 and one make 61 and are refused.
  const std::vector<Case> cases = {
      {"ascii at the limit", std::string(20, 'a'), qlv::kGaiNameBytes, true},
      {"ascii one over", std::string(21, 'a'), qlv::kGaiNameBytes, false},
      {"kanji count two bytes: 10 fit in 20", "上載荷重上載荷重上載", qlv::kGaiNameBytes, true},
      {"kanji 11 are 22 bytes", "上載荷重上載荷重上載荷", qlv::kGaiNameBytes, false},
      {"half-width kana count one byte", "ｹｰｿﾝｹｰｿﾝｹｰｿﾝｹｰｿﾝｹｰｿﾝｹｰｿ", qlv::kBlkNameBytes, true},
      {"job name of 60 bytes", std::string(58, 'x') + "岸", qlv::kGyomuNmBytes, true},
      {"job name of 61 bytes", std::string(59, 'x') + "岸", qlv::kGyomuNmBytes, false},
      {"tide name of 16 bytes", "L.W.L.(朔望平均)", qlv::kTideNmBytes, false},
      {"empty text", "", qlv::kTideNmBytes, true},
      {"character without CP932 form", "ブロック\xF0\x9F\x98\x80", qlv::kBlkNameBytes, false},
      {"euro sign", "\xE2\x82\xAC", qlv::kBlkNameBytes, false},
      {"not UTF-8", "\xFF\xFE", qlv::kBlkNameBytes, false},
      {"line break would split the file line", "A\r\nB", qlv::kBlkNameBytes, false},
  };
  for (const auto& c : cases) {
    // A known starting text shows whether a refusal cut, cleared or replaced the field.
    std::string field = "before";
    EXPECT_EQ(qlv::SetText(field, c.text, c.max_bytes), c.stored) << c.name;
    EXPECT_EQ(field, c.stored ? c.text : "before") << c.name;
    EXPECT_EQ(qlv::TextFits(c.text, c.max_bytes), c.stored) << c.name;
  }
}

} // namespace
