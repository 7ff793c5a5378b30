#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/run_child.h"
#include "platform/text_encoding.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"

namespace {

TEST(Cp932, RoundTripOfCp932OnlyCharactersAndHalfWidthKana) {
  for (const char* s : {"～∑⊿－≦", "ｱｲｳｴｵﾟ", "壁体重量の算定", "ABC 123"}) {
    auto sj = plat::utf8_to_cp932(s);
    ASSERT_TRUE(sj.has_value()) << s;
    auto back = plat::cp932_to_utf8(*sj);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, s);
  }
  EXPECT_EQ(plat::sj("ｱ").size(), 1u);
  EXPECT_EQ(plat::sj("～").size(), 2u);
}

TEST(Cp932, CharacterWithoutCp932FormIsAnError) {
  EXPECT_FALSE(plat::utf8_to_cp932("emoji \xF0\x9F\x98\x80").has_value());
  EXPECT_FALSE(plat::has_cp932_form("\xE2\x82\xAC"));        // euro sign
  EXPECT_FALSE(plat::utf8_to_cp932("\xFF\xFE").has_value()); // not UTF-8
}

// Straight glibc iconv of a whole text, strict as the converter is.
std::optional<std::string> iconv_whole(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  std::string out(utf8.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(utf8.data());
  size_t src_left = utf8.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  const size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (r != 0 || src_left != 0)
    return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}

std::string utf8_of(char32_t cp) {
  std::string s;
  if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  s += static_cast<char>(0x80 | (cp & 0x3F));
  return s;
}

// The converter takes a text character by character; for every character of the basic plane,
// met twice among ASCII and half-width kana, and for broken UTF-8, it must give what iconv gives
// for the whole text, a refusal included.
TEST(Cp932, SameAsIconvOfTheWholeText) {
  for (char32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF)
      continue;
    const std::string ch = utf8_of(cp);
    const std::string text = "a" + ch + "\xEF\xBD\xB1" + ch + "z";
    ASSERT_EQ(plat::utf8_to_cp932(text), iconv_whole(text))
        << "U+" << std::hex << static_cast<unsigned>(cp);
  }
  for (const char* text : {
           "\xC0\x80",         // overlong NUL
           "\xE0\x81\xBF",     // overlong
           "\xE0\x9F\xBF",     // overlong of a two-byte character
           "\xE0\x82\xB1",     // overlong plus-minus sign, which has a CP932 form
           "\xC1\xBF",         // overlong
           "\xE3\x81",         // cut short
           "\xE3\x81\x82\xE3", // cut short after a character
           "\x80 lone continuation",
           "\xED\xA0\x80",             // surrogate
           "\xEF\xBB\xBF\xE3\x81\x82", // byte order mark first
           "\xE3\x81\x82\xEF\xBB\xBF", // and after a character
           "\xF0\x9F\x98\x80",         // beyond the basic plane
           "\xF4\x90\x80\x80",         // beyond Unicode
           "\xFE\xFF",
           "\xE3\x81\x82\xC3",
           // long ASCII runs around characters and a broken sequence, at every alignment
           "0123456789abcdef\xE5\xA3\x81 ABCDEFGHIJKLMNOPQ\xEF\xBD\xB1 xyz 0123456789",
           "1234567\xE5\xA3\x81",
           "12345678\xE5\xA3\x81",
           "123456789\xE5\xA3\x81 \xE3\x81",
           "0123456789abcdef\x80",
       })
    EXPECT_EQ(plat::utf8_to_cp932(text), iconv_whole(text)) << text;
}

// Texts of many characters the converter has not met (in a thread of its own, whose table starts
// empty): every character of the basic plane with a CP932 form, forty at a time in a shuffled
// order among ASCII and half-width kana, each text as iconv gives it whole; some with a character
// that has no form, refused as a whole. Afterwards every character alone is still iconv's.
TEST(Cp932, TextsOfManyNewCharactersAsIconvGivesThem) {
  std::vector<std::string> with_form, without_form;
  for (char32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF)
      continue;
    (iconv_whole(utf8_of(cp)) ? with_form : without_form).push_back(utf8_of(cp));
  }
  ASSERT_GT(with_form.size(), 7000u);
  std::mt19937 rng(20261218);
  std::shuffle(with_form.begin(), with_form.end(), rng);
  std::thread([&] {
    for (std::size_t from = 0; from < with_form.size(); from += 40) {
      std::string text = "x";
      for (std::size_t k = from; k < std::min(from + 40, with_form.size()); ++k)
        text += with_form[k] + (k % 3 == 0 ? " " : k % 5 == 0 ? "\xEF\xBD\xB1" : "");
      if (from / 40 % 7 == 3)
        text += without_form[from % without_form.size()] + with_form[from / 2];
      ASSERT_EQ(plat::utf8_to_cp932(text), iconv_whole(text)) << from;
    }
    for (const std::string& ch : with_form)
      ASSERT_EQ(plat::utf8_to_cp932(ch), iconv_whole(ch)) << ch;
    for (const std::string& ch : without_form)
      ASSERT_FALSE(plat::utf8_to_cp932(ch).has_value()) << ch;
  }).join();
}

TEST(Cp932, ConstantTextMadeOnceAndLikeSj) {
  static constexpr const char* kNames[] = {"側壁  法平    ", "ＡＢ", "plain"};
  for (const char* n : kNames) {
    const std::string& once = plat::sj_const(n);
    EXPECT_EQ(once, plat::sj(n));
    EXPECT_EQ(&plat::sj_const(n), &once); // the same text, not made again
  }
  EXPECT_NE(plat::sj_const(kNames[0]), plat::sj_const(kNames[1]));
}

// A buffer given again with other text in it gets the other text's form, never the first's.
TEST(Cp932, CachedFormFollowsTheTextAtTheAddress) {
  char buf[32] = "側壁 %d";
  EXPECT_EQ(plat::sj_cached(buf), plat::sj(buf));
  std::strcpy(buf, "法平 %d");
  EXPECT_EQ(plat::sj_cached(buf), plat::sj("法平 %d"));
  std::strcpy(buf, "");
  EXPECT_EQ(plat::sj_cached(buf), "");
}

TEST(Cp932, ByteLength) {
  EXPECT_EQ(plat::byte_len_cp932("abc"), 3);
  EXPECT_EQ(plat::byte_len_cp932("土圧式"), 6);
  EXPECT_EQ(plat::byte_len_cp932("ｱｲ"), 2);
  EXPECT_EQ(plat::byte_len_cp932("a土"), 3);
}

TEST(Cp932, SjisLead) {
  EXPECT_EQ(plat::sjis_lead(0x81), 1);
  EXPECT_EQ(plat::sjis_lead(0x9F), 1);
  EXPECT_EQ(plat::sjis_lead(0xE0), 1);
  EXPECT_EQ(plat::sjis_lead(0xFC), 1);
  EXPECT_EQ(plat::sjis_lead(0xA1), 0); // half-width katakana
  EXPECT_EQ(plat::sjis_lead(0x80), 0);
  EXPECT_EQ(plat::sjis_lead(0xFD), 0);
  EXPECT_EQ(plat::sjis_lead('A'), 0);
}

TEST(Cp932, SjisCutNeverSplitsACharacter) {
  struct Case {
    const char* name;
    std::string text;
    size_t expect;
  };
  std::string a60(60, 'a'), a61(61, 'a'), a59(59, 'a');
  std::string kanji = plat::sj("土");
  std::vector<Case> cases = {
      {"exactly 60 stays", a60, 60},
      {"61 single bytes cut to 60", a61, 60},
      {"shorter unchanged", std::string(10, 'b'), 10},
      {"double byte straddling 60 dropped", a59 + kanji + "x", 59},
      {"double byte ending at 60 kept", std::string(58, 'a') + kanji + "x", 60},
      {"half-width kana is one byte", std::string(70, '\xB1'), 60},
  };
  for (auto& c : cases) {
    std::string t = c.text;
    plat::sjis_cut(t, 60);
    EXPECT_EQ(t.size(), c.expect) << c.name;
    char buf[256] = {};
    std::copy(c.text.begin(), c.text.end(), buf);
    plat::sjis_cut(buf, 256, 60);
    EXPECT_EQ(std::string(buf).size(), c.expect) << c.name;
    EXPECT_EQ(plat::sjis_cut_size(c.text, 60), c.expect) << c.name;
  }
}

TEST(TextFile, LongLineIsOneLineAndEndsAreHandled) {
  std::string long_line(300, 'x');
  auto lines = plat::split_lines(long_line + "\r\nsecond\r\n\r\nlast");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), 300u);
  EXPECT_EQ(lines[1], "second");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "last");
  EXPECT_EQ(plat::split_lines("a\r\n").size(), 1u);
  EXPECT_TRUE(plat::split_lines("").empty());
}

// The readers keep a file's lines as views into its bytes: the same lines, ends and findings on
// them as the lines kept as strings.
TEST(TextFile, LineViewsAreTheLinesAsStrings) {
  const std::string texts[] = {
      "",
      "one",
      "a,b\r\nc\r\n",
      "a\nb\r\n\r\n",
      "\r\n\r\nlast",
      "x\r\n\x1a",
      "x\r\n\x1a\r\n",
      "x\ry\r\n",
      "\xEF\xBB\xBF"
      "1,2\r\n",
      "1\r\n\xE5\xB2\xB8\xE5\xA3\x81\r\n",
      "1\r\n" + plat::sj("岸壁") + "\r\n",
  };
  for (const std::string& text : texts) {
    const std::vector<std::string> strings = plat::split_lines(text);
    const std::vector<std::string_view> views = plat::split_line_views(text);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), strings) << text;
    const plat::TextContent a = plat::file_content(strings), b = plat::file_content(views);
    EXPECT_EQ(std::pair(a.lines, a.last_size), std::pair(b.lines, b.last_size)) << text;
    const auto from_strings = plat::foreign_encoding(strings);
    const auto from_views = plat::foreign_encoding(views);
    ASSERT_EQ(from_strings.has_value(), from_views.has_value()) << text;
    if (from_strings) {
      EXPECT_EQ(std::pair(from_strings->line, from_strings->text),
                std::pair(from_views->line, from_views->text))
          << text;
    }
  }
}

TEST(TextFile, WriterWritesCp932WithCrLf) {
  qlv_test::TempDir dir;
  plat::LineWriter w;
  w.utf8("処理");
  w.raw("abc");
  EXPECT_FALSE(w.utf8_checked("\xF0\x9F\x98\x80"));
  ASSERT_TRUE(w.close(dir.path() / "out.txt"));
  EXPECT_EQ(qlv_test::read_text(dir.path() / "out.txt"), plat::sj("処理") + "\r\nabc\r\n");
  auto back = qlv_test::read_lines_utf8(dir.path() / "out.txt");
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[0], "処理");
}

// Records staged before they join the writer's bytes keep their place among every other way of
// writing, reading and rewriting: a seeded mix of records (past the stage's size many times),
// lines, formatted lines, rewrites and copies of the writer, against the bytes put together
// plainly, the size checked at every step and the bytes often.
TEST(TextFile, StagedRecordsKeepTheirPlaceAmongEveryOtherWrite) {
  std::mt19937 rng(20261218);
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  plat::LineWriter w;
  std::string ref;
  char record[120];
  for (int step = 0; step < 6000; ++step) {
    switch (pick(10)) {
    case 0:
    case 1:
    case 2:
    case 3: {
      const int n = pick(121);
      for (char& c : record)
        c = static_cast<char>('A' + pick(26));
      w.record(record, static_cast<std::size_t>(n));
      ref.append(record, static_cast<std::size_t>(n));
      break;
    }
    case 4:
      w.raw("line");
      ref += "line\r\n";
      break;
    case 5:
      w.raw_no_eol("x");
      ref += "x";
      break;
    case 6:
      w.fmt<"%4d,%8.3f">(step, step / 8.0);
      ref += plat::fmt("%4d,%8.3f", step, step / 8.0) + "\r\n";
      break;
    case 7:
      w.fmt("%d", step);
      ref += std::to_string(step) + "\r\n";
      break;
    case 8: {
      const std::size_t at = ref.size() - std::min<std::size_t>(ref.size(), pick(300));
      w.rewrite_from(at, "R");
      ref.resize(at);
      ref += "R";
      break;
    }
    default: {
      const plat::LineWriter copy = w;
      ASSERT_EQ(copy.bytes(), ref) << step;
      w = copy;
      break;
    }
    }
    ASSERT_EQ(w.size(), ref.size()) << step;
    if (step % 97 == 0) {
      ASSERT_EQ(w.bytes(), ref) << step;
    }
  }
  ASSERT_GT(ref.size(), 40000u);
  qlv_test::TempDir dir;
  w.record(record, 7);
  ref.append(record, 7);
  ASSERT_TRUE(w.close(dir.path() / "out.txt"));
  EXPECT_EQ(qlv_test::read_text(dir.path() / "out.txt"), ref);
}

TEST(TextFile, AtomicWriteLeavesOldFileWhenItCannotWrite) {
  qlv_test::TempDir dir;
  auto p = dir.path() / "sub" / "x.txt";
  EXPECT_FALSE(plat::write_file_atomic(p, "data"));
  auto q = dir.path() / "y.txt";
  ASSERT_TRUE(plat::write_file_atomic(q, "one"));
  ASSERT_TRUE(plat::write_file_atomic(q, "two"));
  EXPECT_EQ(qlv_test::read_text(q), "two");
}

TEST(TextFile, AtomicWriteBlockedAtItsTemporaryNameKeepsTheOldFileAndWhatBlocksIt) {
  qlv_test::TempDir dir;
  auto p = dir.path() / "x.txt";
  ASSERT_TRUE(plat::write_file_atomic(p, "old"));
  // A directory is in the way for root too; an empty one is not cleaned away as if it were ours.
  std::filesystem::create_directory(plat::atomic_temp_path(p));
  EXPECT_FALSE(plat::write_file_atomic(p, "new"));
  EXPECT_EQ(qlv_test::read_text(p), "old");
  EXPECT_TRUE(std::filesystem::is_directory(plat::atomic_temp_path(p)));
}

TEST(FileLookup, NameMatchesWithoutCase) {
  qlv_test::TempDir dir;
  qlv_test::write_text(dir.path() / "VNQJKN.CAL", "x");
  EXPECT_EQ(plat::find_nocase(dir.path(), "vnqjkn.cal").filename(), "VNQJKN.CAL");
  EXPECT_TRUE(plat::exists_nocase(dir.path(), "Vnqjkn.Cal"));
  EXPECT_EQ(plat::find_nocase(dir.path(), "none.dat").filename(), "none.dat");
  plat::remove_nocase(dir.path(), "vnqJKN.cal");
  EXPECT_FALSE(plat::exists_nocase(dir.path(), "VNQJKN.CAL"));
}

// While the listings are kept, every change the program makes through the platform is seen by
// the next lookup, whatever spelling of the folder it goes by; a child program's changes too.
TEST(FileLookup, KeptListingsFollowTheProgramsOwnChanges) {
  struct Case {
    const char* name;
    void (*change)(const std::filesystem::path& dir);
    const char* lookup;
    const char* found; // file name of the lookup's result
    bool there;        // whether a file is there under that name
  };
  static const std::filesystem::path* other_spelling = nullptr;
  const Case cases[] = {
      {"file written", [](const auto& d) { plat::write_file_bytes(d / "Made.Txt", "x"); },
       "MADE.TXT", "Made.Txt", true},
      {"file written atomically",
       [](const auto& d) { plat::write_file_atomic(d / "Atomic.Txt", "x"); }, "atomic.txt",
       "Atomic.Txt", true},
      {"file written through another spelling of the folder",
       [](const auto&) { plat::write_file_bytes(*other_spelling / "Other.Txt", "x"); }, "OTHER.TXT",
       "Other.Txt", true},
      {"file removed", [](const auto& d) { plat::remove_nocase(d, "old.dat"); }, "OLD.DAT",
       "OLD.DAT", false},
      {"file removed and made again in another case",
       [](const auto& d) {
         plat::remove_nocase(d, "old.dat");
         plat::write_file_bytes(d / "Old.Dat", "x");
       },
       "OLD.DAT", "Old.Dat", true},
      {"file made by a child program",
       [](const auto& d) {
         static std::filesystem::path folder;
         folder = d;
         plat::set_run_and_wait_hook([](const auto&, const auto&, const auto&) {
           qlv_test::write_text(folder / "Child.Out", "x");
           return 0;
         });
         plat::run_and_wait("/bin/true", {"true"}, d);
         plat::set_run_and_wait_hook(nullptr);
       },
       "CHILD.OUT", "Child.Out", true},
  };
  for (const Case& c : cases) {
    qlv_test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    const std::filesystem::path folder = dir.path() / "sub";
    const std::filesystem::path other = dir.path() / "sub" / ".." / "sub";
    other_spelling = &other;
    qlv_test::write_text(folder / "old.dat", "x");
    plat::KeptListings kept;
    // Both spellings listed before the change.
    EXPECT_EQ(plat::find_nocase(folder, "OLD.DAT").filename(), "old.dat") << c.name;
    EXPECT_EQ(plat::find_nocase(other, "OLD.DAT").filename(), "old.dat") << c.name;
    c.change(folder);
    EXPECT_EQ(plat::find_nocase(folder, c.lookup).filename(), c.found) << c.name;
    EXPECT_EQ(plat::find_nocase(other, c.lookup).filename(), c.found) << c.name;
    EXPECT_EQ(plat::known_missing(folder / c.found), !c.there) << c.name;
    EXPECT_EQ(std::filesystem::exists(folder / c.found), c.there) << c.name;
  }
  EXPECT_FALSE(plat::known_missing("no-such-file")) << "nothing is known without kept listings";
}

class NumText : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override { had_locale_ = std::setlocale(LC_ALL, GetParam()) != nullptr; }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
  bool had_locale_ = false;
};

TEST_P(NumText, FormatAndParseIgnoreTheLocale) {
  if (!had_locale_)
    GTEST_SKIP() << "locale not installed: " << GetParam();
  EXPECT_EQ(plat::fmt("%8.3f", 1.5), "   1.500");
  EXPECT_EQ(plat::fmt("%+7.3f", 12.3456), "+12.346");
  EXPECT_EQ(plat::fmt("%4d|%1.4f", 7, 0.25), "   7|0.2500");
  EXPECT_EQ(plat::fmt("%#8.3f", 1.5), "   1.500"); // a form left to printf
  double d = 0;
  size_t used = 0;
  ASSERT_TRUE(plat::scan_double("  -1.25xyz", d, &used));
  EXPECT_EQ(d, -1.25);
  EXPECT_EQ(used, 7u);
  ASSERT_TRUE(plat::scan_double("+3.5", d));
  EXPECT_EQ(d, 3.5);
  EXPECT_FALSE(plat::scan_double("x1", d));
  EXPECT_EQ(plat::to_double("1,5"), 1.0);
  long i = 0;
  ASSERT_TRUE(plat::scan_int(" -12ab", i, &used));
  EXPECT_EQ(i, -12);
  EXPECT_EQ(plat::to_int("abc"), 0);
  EXPECT_EQ(plat::shortest_double(0.1), "0.1");
  EXPECT_EQ(plat::shortest_double(-0.0), "0");
  EXPECT_EQ(plat::to_double(plat::shortest_double(1.0 / 3)), 1.0 / 3);
}

TEST(NumText, GeneralNumberForm) {
  struct Case {
    double v;
    const char* plain;
    const char* no_zero; // without a zero before the point
    const char* with_exponent;
  };
  const Case cases[] = {
      {28.000000000000007, "28", "28", "28"}, // 15 digits swallow the binary tail
      {80.5, "80.5", "80.5", "80.5"},
      {-1, "-1", "-1", "-1"},
      {0.25, "0.25", ".25", "0.25"},
      {-0.25, "-0.25", "-.25", "-0.25"},
      {1e-10, "0", "0", "0"},
      {-4e-10, "0", "0", "0"},
      {0.00002, "0.00002", ".00002", "2E-05"},
      {1234567890123456789.0, "1234567890123460000", "1234567890123460000", "1.23456789012346E+18"},
      {999.9999999999999, "1000", "1000", "1000"}, // the rounding carries into the next decade
      {12500, "12500", "12500", "12500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(plat::general_number(c.v), c.plain);
    EXPECT_EQ(plat::general_number(c.v, {.zero_before_point = false}), c.no_zero);
    EXPECT_EQ(plat::general_number(c.v, {.exponent = true}), c.with_exponent);
  }
}

// A decimal just above the midpoint between 1 and the next float: through a double it lands on
// the midpoint and rounds down to 1, parsed straight as a float it rounds up.
TEST(NumTextFloat, ParsesStraightIntoSinglePrecision) {
  const char* text = "1.000000059604644775390625001";
  float f = 0;
  size_t used = 0;
  ASSERT_EQ(plat::scan_float_checked(text, f, &used), plat::RealScan::number);
  EXPECT_EQ(f, std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(used, std::strlen(text));
  EXPECT_EQ(static_cast<float>(plat::to_double(text)), 1.0f);
  EXPECT_EQ(plat::scan_float_checked("+-1", f), plat::RealScan::none);
}

// Texts a C scanner takes as numbers although no file means them as values. Each row gives the
// double and the float reading; a refused row names the length of the text the message quotes.
struct RealCase {
  const char* name;
  std::string text;
  plat::RealScan as_double;
  double value; // when a number
  plat::RealScan as_float;
  size_t used;
};

TEST(NumTextRefused, NonFiniteAndHexadecimalAreRefusedUnderflowIsZero) {
  using plat::RealScan;
  const RealScan num = RealScan::number, ref = RealScan::refused, none = RealScan::none;
  // 1234567890 five hundred times: about 1.2e4999, far beyond either range.
  std::string huge;
  for (int k = 0; k < 500; ++k)
    huge += "1234567890";
  // 0.333... with 5,000 digits after the point: the nearest double to 1/3.
  const std::string third = "0." + std::string(5000, '3');
  const RealCase cases[] = {
      {"nan", "nan", ref, 0, ref, 3},
      {"NaN with payload", "NaN(12),1", ref, 0, ref, 7},
      {"inf", "inf", ref, 0, ref, 3},
      {"signed infinity word", " -Infinity", ref, 0, ref, 10},
      {"plus INF", "+INF", ref, 0, ref, 4},
      {"overflow", "1e400", ref, 0, ref, 5},
      {"negative overflow", "-1e400,2", ref, 0, ref, 6},
      {"beyond float only", "1e39", num, 1e39, ref, 4},
      {"hexadecimal float", "0x1p3", ref, 0, ref, 5},
      {"negative hexadecimal", "-0X10", ref, 0, ref, 5},
      {"5,000-digit overflow", huge, ref, 0, ref, huge.size()},
      {"5,000 decimals", third, num, 1.0 / 3, num, third.size()},
      {"underflow is zero", "1e-400", num, 0.0, num, 6},
      {"ordinary", "-2.5E-1x", num, -0.25, num, 7},
      {"no number", "x1", none, 0, none, 0},
      {"empty", "", none, 0, none, 0},
  };
  for (const RealCase& c : cases) {
    double d = 7;
    size_t used = 99;
    EXPECT_EQ(plat::scan_double_checked(c.text, d, &used), c.as_double) << c.name;
    if (c.as_double == num) {
      EXPECT_EQ(d, c.value) << c.name;
      EXPECT_EQ(used, c.used) << c.name;
    } else {
      EXPECT_EQ(d, 7.0) << c.name << ": the field keeps its value";
      if (c.as_double == ref) {
        EXPECT_EQ(used, c.used) << c.name;
      }
    }
    // The plain readers see no number in a refused text.
    EXPECT_EQ(plat::scan_double(c.text, d), c.as_double == num) << c.name;
    float f = 7;
    used = 99;
    EXPECT_EQ(plat::scan_float_checked(c.text, f, &used), c.as_float) << c.name;
    if (c.as_float == num)
      EXPECT_EQ(f, static_cast<float>(c.value)) << c.name;
    else
      EXPECT_EQ(f, 7.0f) << c.name;
  }
  EXPECT_EQ(plat::to_double("inf"), 0.0);
  EXPECT_TRUE(std::signbit(plat::to_double("-1e-400")));
}

INSTANTIATE_TEST_SUITE_P(Locales, NumText, ::testing::Values("C", "de_DE.UTF-8"));

} // namespace

// The general number form of the files other programs read: 15 digits at most, no zero before
// the point, exponent outside 0.0001 to 1E+15.
TEST(Numtext, GeneralNumber) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {5.254, "5.254"}, // never "5.2540000000000004"
      {0.5, ".5"},
      {-0.25, "-.25"},
      {1e-5, "1E-05"},
      {0.0001, ".0001"},
      {100, "100"},
      {-12.25, "-12.25"},
      {0.1 + 0.2, ".3"},
      {1e15, "1E+15"},
      {999999999999999, "999999999999999"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {0.9999999999999999, "1"}, // 15 digits carry into the next power
      {-0.0, "0"},
      {0, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::general_number(c.v, plat::kOtherProgramsForm), c.text) << c.v;
}
