// Texts that are no CP932: a byte-order mark, and UTF-8 without one, whose kana and kanji would
// otherwise read as other, valid CP932 characters. CP932 names are read as CP932, those whose
// bytes happen to form UTF-8 included, and so is every file the system ships or writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/record_lines.h"
#include "platform/text_encoding.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

std::optional<plat::ForeignEncoding> Of(const std::vector<std::string>& lines) {
  return plat::foreign_encoding(lines);
}

TEST(ForeignEncoding, Utf8BeyondAsciiIsRefusedNamingItsLine) {
  const struct {
    const char* name;
    std::vector<std::string> lines; // as written to the file
    int line;
  } refused[] = {
      {"kana and kanji", {"3044", "\"船舶けん引力\",100"}, 2},
      {"half-width katakana", {"1", "2", "ｹｰｿﾝ"}, 3},
      {"a Greek letter whose bytes are no CP932", {"φ=30,1"}, 1},
      {"a sign among ASCII lines", {"a", "b", "c", "地盤Ａ"}, 4},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const auto e = Of(c.lines);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->line, c.line);
    EXPECT_EQ(e->text, "「" + c.lines[static_cast<size_t>(c.line) - 1] +
                           "」は UTF-8 で書かれています。このファイルは CP932 (Shift-JIS) の"
                           "テキストではありません。CP932 で保存し直してください。");
  }
  // A long line is shown cut before a character, not inside one.
  const std::string long_line = std::string(59, 'x') + "岸壁" + std::string(20, 'y');
  const auto cut = Of({long_line});
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->text.substr(0, cut->text.find("」")), "「" + std::string(59, 'x') + "...");
  const auto bom = Of({"\xEF\xBB\xBF"
                       "3044",
                       "x"});
  ASSERT_TRUE(bom);
  EXPECT_EQ(bom->line, 1);
  EXPECT_EQ(bom->text, plat::byte_order_mark_text({"\xEF\xBB\xBF"}));
}

// One line typed in a UTF-8 editor among CP932 lines is refused on its own, naming its line; a
// pure ASCII line is no sign either way, and a line whose UTF-8 reading holds nothing Japanese
// while its CP932 reading is sound (ﾃｽ, or ý typed as UTF-8: the same bytes) stays CP932.
TEST(ForeignEncoding, OneUtf8LineAmongCp932LinesIsRefusedNamingIt) {
  const std::string mixed_tail = "」は UTF-8 で書かれています。ほかの行は CP932 (Shift-JIS) で、"
                                 "この行だけ文字コードが違います。CP932 で保存し直してください。";
  const struct {
    const char* name;
    std::vector<std::string> lines; // as written to the file
    int line;                       // 0: read as CP932
  } cases[] = {
      {"a block name", {"3044", plat::sj("中詰砂"), "ケーソン", "1"}, 3},
      {"a quoted name on an item line", {plat::sj("ｹｰｿﾝ"), "1", "\"船舶けん引力\",100"}, 3},
      {"before the CP932 lines", {"untitled", "岸壁", plat::sj("岸壁")}, 2},
      {"half-width katakana pairs that read as UTF-8", {plat::sj("岸壁"), plat::sj("ﾃｽ")}, 0},
      {"a sign typed as UTF-8 that reads as CP932", {plat::sj("岸壁"), "ý"}, 0},
      {"ASCII lines", {plat::sj("岸壁"), "1,2", "untitled"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto e = Of(c.lines);
    ASSERT_EQ(e.has_value(), c.line != 0) << (e ? e->text : "");
    if (e) {
      EXPECT_EQ(e->line, c.line);
      EXPECT_EQ(e->text, "「" + c.lines[static_cast<size_t>(c.line) - 1] + mixed_tail);
    }
  }
}

// Names of the system's own words and of the ground, in CP932, with kanji of both levels and
// half-width katakana: never refused. ﾃｽ, ﾏｽ and ﾅｲ are valid UTF-8 by chance (ý, Ͻ, Ų), as about
// one pair of half-width katakana in four is; with nothing Japanese in that reading and a sound
// CP932 reading, they stay CP932. So does every single CP932 character, and text that is no
// valid UTF-8 or no valid CP932 either (its name's own check says so).
TEST(ForeignEncoding, Cp932NamesAreReadAsCp932) {
  const char* words[] = {
      "ケーソン", "上部工", "中詰砂", "蓋コンクリート", "船舶けん引力",   "裏込石", "捨石",
      "砂礫",     "浚渫土", "埠頭",   "擁壁",           "竪壁",           "岩盤",   "ﾃｽ",
      "ﾏｽ",       "ﾅｲ",     "ｹｰｿﾝ",   "ﾌﾞﾛｯｸ",          "ＳＣＰ改良地盤", "L.W.L."};
  for (const char* w : words) {
    SCOPED_TRACE(w);
    EXPECT_FALSE(Of({"3044", "\"" + plat::sj(w) + "\",1", plat::sj(w)}));
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead)
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string c{static_cast<char>(lead), static_cast<char>(trail)};
      if (plat::cp932_to_utf8(c)) {
        EXPECT_FALSE(Of({c})) << std::hex << lead << trail;
      }
    }
  for (int a = 0xA1; a <= 0xDF; ++a)
    for (int b = 0xA1; b <= 0xDF; ++b)
      EXPECT_FALSE(Of({std::string{static_cast<char>(a), static_cast<char>(b)}}))
          << std::hex << a << " " << b;
  EXPECT_FALSE(Of({"A\x82,"})); // a lead byte without its trail
  EXPECT_FALSE(Of({"ASCII only", ""}));
}

// Every file the system ships, the samples and the golden copies of what the programs write; the
// converter's parameter file aside, which names files in the file system's encoding and is read
// as bytes.
TEST(ForeignEncoding, NoShippedOrWrittenFileIsRefused) {
  int files = 0;
  for (const char* folder : {"examples", "data", "tests/e2e/golden", "tests/wedge_calc/golden"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QLV_SOURCE_DIR) / folder)) {
      if (!e.is_regular_file() || e.path().extension() == ".md" ||
          e.path().filename() == "DXF_CONV.TMP")
        continue;
      ++files;
      const auto lines = plat::read_lines(e.path());
      ASSERT_TRUE(lines) << e.path();
      const auto found = Of(*lines);
      EXPECT_FALSE(found) << e.path() << ": " << found->text;
    }
  EXPECT_GT(files, 100);
}

} // namespace
