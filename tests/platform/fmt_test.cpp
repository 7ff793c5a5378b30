// plat::fmt writes what snprintf writes in the "C" locale, byte for byte: the report and exchange
// files depend on every digit, sign and blank of it.
#include <gtest/gtest.h>

#include <locale.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/built_format.h"
#include "platform/constant_text.h"
#include "platform/cp932.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"

namespace {

// Compares against snprintf with the same arguments in the "C" locale, the exponent form of
// long fixed texts turned off (FmtLongFixed checks it): fmt itself, and each way of formatting
// straight into a buffer.
class FmtLikePrintf : public ::testing::Test {
protected:
  void SetUp() override {
    c_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    old_ = uselocale(c_);
    plat::set_long_fixed(plat::FixedForm::as_printf);
  }
  void TearDown() override {
    plat::set_long_fixed(plat::FixedForm::long_as_exponent);
    uselocale(old_);
    freelocale(c_);
  }
  // fmt with its long fixed texts left as printf writes them.
  static std::string as_printf(const char* f, ...) {
    va_list ap;
    va_start(ap, f);
    std::string s = plat::vfmt(f, ap, plat::FixedForm::as_printf);
    va_end(ap);
    return s;
  }

public:
  template <class... A> static std::string printf_text(const char* f, A... a) {
    const int n = std::snprintf(nullptr, 0, f, a...);
    if (n < 0)
      return "";
    std::string s(n + 1, '\0');
    std::snprintf(s.data(), s.size(), f, a...);
    s.resize(n);
    return s;
  }

protected:
  template <class... A> static void expect_same(const char* f, A... a) {
    const std::string want = printf_text(f, a...);
    EXPECT_EQ(as_printf(f, a...), want) << "format \"" << f << "\"";
    EXPECT_EQ(plat::fmt(f, a...), want) << "format \"" << f << "\"";
    // appended to what the buffer holds; an ASCII format is its own CP932 form
    std::string out = "x";
    plat::fmt_to(out, f, a...);
    EXPECT_EQ(out, "x" + want) << "fmt_to, format \"" << f << "\"";
    out = "y";
    plat::sjfmt_to(out, f, a...);
    EXPECT_EQ(out, "y" + want) << "sjfmt_to, format \"" << f << "\"";
    plat::LineWriter w;
    w.raw_no_eol("z");
    w.fmt_no_eol(f, a...);
    w.fmt(f, a...);
    w.sjfmt(f, a...);
    EXPECT_EQ(w.bytes(), "z" + want + want + "\r\n" + want + "\r\n")
        << "LineWriter, format \"" << f << "\"";
  }
  locale_t c_ = nullptr;
  locale_t old_ = nullptr;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

// Widths 31 and 32 lie on either side of the short fields most numbers go into.
const char* const kRealFormats[] = {
    "%f",       "%.0f",     "%.1f",     "%.2f",    "%1.3f",    "%8.3f",    "%+7.3f",
    "%+7.3fm",  "%-10.3f|", "%010.3f",  "%05.1f",  "% .3f",    "%+08.2f",  "% 08.2f",
    "%-+9.1f|", "%1.0f",    "%lf",      "%.20f",   "%.40f",    "%e",       "%.0e",
    "%.3e",     "%12.4E",   "%-14.2e|", "%+e",     "%010.2e",  "%g",       "%.0g",
    "%.1g",     "%.3g",     "%.10g",    "%.15g",   "%.17g",    "%G",       "%-12g|",
    "%+g",      "%08.3g",   "% g",      "%30.20g", "%F",       "%.14e",    "%.300f",
    "%400.3f",  "%.999e",   "%31.3f",   "%32.3f",  "%-31.9f|", "%-32.9f|", "%+31.0f",
};

const double kReals[] = {
    0.0, -0.0, 0.125, 0.375, -0.125, 2.5, 0.5, 1.5, -2.5, 3.5, 0.0625, 1.0005, 2.675,
    // a negative number that rounds to zero keeps its sign
    -0.0004, -0.4, -1e-9,
    // decade carries in the rounding
    9.9995, 9.9999999, 99.95, 0.95, 999999.5, 9.5, 0.000099999,
    // magnitudes where %g changes form and where the fixed digits run out
    1e-5, 0.0001, 0.00001234, 1e-7, 123456.0, 1234567.0, 1e15, 1e15 + 0.3, 999999999999999.9,
    123456789012345678.0, 1e16, 1e17, 1e22, 1e23, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN,
    std::numeric_limits<double>::denorm_min(), 5e-324, 1.0 / 3, -2.0 / 3, 0.1, 0.2, 0.3, 123.456,
    -12.3456, 4.35, 1.005, 100.0, 1e-300,
    // about 2^50 once scaled by the decimals: the largest products rounded without to_chars
    1125899906842.623, 1125899906842.625, -1125899.9068426239, 1125899.9068426241,
    1125899906842623.0, 1125899906842625.0};

TEST_F(FmtLikePrintf, RealsInEveryFormTheyAreWritten) {
  for (const char* f : kRealFormats)
    for (double v : kReals)
      expect_same(f, v);
}

// Random bit patterns and random decimals of every magnitude (the finite ones of count draws);
// seeded, so a failure repeats.
std::vector<double> random_reals(std::uint64_t seed, int count) {
  std::mt19937_64 rng(seed);
  std::uniform_int_distribution<int> exp10(-12, 20);
  std::uniform_int_distribution<long long> mant(-999999, 999999);
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    double v;
    if (i % 2 == 0) {
      const std::uint64_t bits = rng();
      std::memcpy(&v, &bits, sizeof v);
      if (!std::isfinite(v))
        continue;
    } else {
      // short decimals are where ties and near-ties of the rounding sit
      v = static_cast<double>(mant(rng)) * std::pow(10.0, exp10(rng)) / 1000.0;
    }
    values.push_back(v);
  }
  return values;
}

// Decimals that end in a half of the last of p decimals, and their neighbouring doubles: the
// binary value lies a hair above or below the half (or on it), and printf rounds that value.
std::vector<double> halves_of_last_digit(int p, long count) {
  std::vector<double> values;
  for (long k = 0; k < count; ++k) {
    const double half = (static_cast<double>(k * 7919 % 100000000) + 0.5) / std::pow(10.0, p);
    for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half})
      values.push_back(v);
  }
  return values;
}

TEST_F(FmtLikePrintf, RandomReals) {
  const char* const forms[] = {"%1.3f", "%8.3f", "%+7.3f", "%.0f",  "%.6e", "%.2e",
                               "%g",    "%.3g",  "%.15g",  "%.17g", "%.9f", "%12.1f"};
  for (double v : random_reals(20240611, 20000))
    for (const char* f : forms)
      expect_same(f, v);
}

TEST_F(FmtLikePrintf, HalvesOfTheLastDigit) {
  const char* const forms[] = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f",
                               "%.5f", "%.6f", "%.7f", "%.8f", "%.9f"};
  for (int p = 0; p <= 9; ++p)
    for (double v : halves_of_last_digit(p, 3000))
      expect_same(forms[p], v);
}

TEST_F(FmtLikePrintf, Integers) {
  const char* const forms[] = {"%d",    "%i",     "%4d",   "%-4d|", "%04d",    "%+d",
                               "% d",   "%+ d",   "%.3d",  "%8.3d", "%-8.3d|", "%08.3d",
                               "%.0d",  "%+.0d",  "%5.0d", "%02d",  "%1d",     "%-+6d|",
                               "%012d", "%3000d", "%31d",  "%32d",  "%-31d|",  "%-32d|"};
  const int values[] = {0, 1, -1, 7, -7, 42, 12345, -12345, 1000000, INT_MAX, INT_MIN};
  for (const char* f : forms)
    for (int v : values)
      expect_same(f, v);
  for (long v : {0L, -5L, LONG_MAX, LONG_MIN}) {
    expect_same("%ld", v);
    expect_same("%-22ld|", v);
    expect_same("%31ld|%-31ld|", v, v);
    expect_same("%+025ld", v);
  }
  for (long long v : {0LL, LLONG_MAX, LLONG_MIN})
    expect_same("%lld|%20lld", v, v);
  expect_same("%hd|%hhd|%hi", 70000, 300, -32769);
  expect_same("%zd|%jd|%td", static_cast<ssize_t>(-3), static_cast<intmax_t>(INTMAX_MIN),
              static_cast<ptrdiff_t>(12));
}

TEST_F(FmtLikePrintf, TextsAndCharacters) {
  const char* const forms[] = {"%s",   "%10s",  "%-10s|", "%.2s", "%10.2s", "%05s",
                               "%.0s", "%-3s|", "%+s",    "% s",  "%-.1s|"};
  // the last one is CP932 bytes: a text is copied byte by byte, widths count bytes
  const char* const texts[] = {"", "a", "abcdef", "abcdefghijklmn", "\x83\x75\x83\x8d\x83\x62"};
  for (const char* f : forms)
    for (const char* t : texts)
      expect_same(f, t);
  for (int c : {int{'A'}, int{' '}, 0xE0, 0x183})
    for (const char* f : {"%c", "%3c", "%-3c|", "%03c"})
      expect_same(f, c);
}

TEST_F(FmtLikePrintf, StarWidthsAndPrecisions) {
  expect_same("%*d|", 5, 3);
  expect_same("%*d|", -5, 3); // a negative width left-justifies
  expect_same("%-*d|", 5, 3);
  expect_same("%.*f", 3, 1.23456);
  expect_same("%.*f", -1, 1.5); // a negative precision is none
  expect_same("%*.*f|", 10, 2, 3.14159);
  expect_same("%*.*f|", -10, 0, 2.5);
  expect_same("%-*s|", 8, "ab");
  expect_same("%.*s|", 2, "abc");
  expect_same("%.*e", 14, 1.0 / 7);
  expect_same("%*.3f", 0, -1.0);
}

// A format built at run time may come again at the same address holding another text: each
// call is formatted by the text it holds.
TEST_F(FmtLikePrintf, AFormatRewrittenInPlace) {
  char format[32];
  std::strcpy(format, "%d");
  EXPECT_EQ(as_printf(format, 7), "7");
  std::strcpy(format, "%5d|");
  EXPECT_EQ(as_printf(format, 7), "    7|");
  std::strcpy(format, "x%+d%%");
  EXPECT_EQ(as_printf(format, 7), "x+7%");
  std::strcpy(format, "%8.3fm");
  EXPECT_EQ(as_printf(format, -2.5), "  -2.500m");
  // the same for a UTF-8 format and its CP932 form, and for a constant text in a buffer
  std::strcpy(format, "長さ%d");
  std::string out;
  plat::sjfmt_to(out, format, 7);
  std::strcpy(format, "%5d|高さ");
  plat::sjfmt_to(out, format, 7);
  EXPECT_EQ(out, plat::sj("長さ7    7|高さ"));
  std::strcpy(format, "幅");
  EXPECT_EQ(plat::sj_cached(format), plat::sj("幅"));
  std::strcpy(format, "奥行");
  EXPECT_EQ(plat::sj_cached(format), plat::sj("奥行"));
  std::strcpy(format, "");
  EXPECT_EQ(plat::sj_cached(format), "");
}

// A UTF-8 format is filled in its CP932 form: a width counts the CP932 bytes of a %s argument
// (CP932 already) as the printed file does, and the literal texts come out CP932.
TEST_F(FmtLikePrintf, Utf8FormatsFilledInTheirCp932Form) {
  const std::string name = plat::sj("岸壁"); // four bytes
  std::string out;
  plat::sjfmt_to(out, "名称=%-6s|%+7.3fm 面|%3d段", name.c_str(), -1.5, 12);
  EXPECT_EQ(out, plat::sj("名称=") + name + "  |" + " -1.500m" + plat::sj(" 面|") + " 12" +
                     plat::sj("段"));
  plat::LineWriter w;
  w.sjfmt("γ=%7.3f(kN/m$U3$Z)", 18.0);
  EXPECT_EQ(w.bytes(), plat::sj("γ= 18.000(kN/m$U3$Z)") + "\r\n");
  // a literal made CP932 once for the program
  EXPECT_EQ(plat::sj<"岸壁 (kN/m$U3$Z)">(), plat::sj("岸壁 (kN/m$U3$Z)"));
  EXPECT_EQ(plat::sj<"">(), "");
}

// Only the program's own read-only data counts as a constant text, whose address alone tells
// the text.
TEST(ConstantText, TheProgramsReadOnlyDataOnly) {
  static const char table[] = "定数";
  static char writable[] = "可変";
  char stack[] = "stack";
  const std::string heap(40, 'h');
  EXPECT_TRUE(plat::in_read_only_image("a literal"));
  EXPECT_TRUE(plat::in_read_only_image(table));
  EXPECT_FALSE(plat::in_read_only_image(writable));
  EXPECT_FALSE(plat::in_read_only_image(stack));
  EXPECT_FALSE(plat::in_read_only_image(heap.c_str()));
  EXPECT_FALSE(plat::in_read_only_image(nullptr));
}

TEST_F(FmtLikePrintf, WholeLines) {
  expect_same("x=%d y=%8.3f %s%%", -3, 2.0 / 3, "ok");
  expect_same("%%%d%%", 50);
  expect_same("no conversion at all");
  expect_same("");
  expect_same("%4d%+7.3f%+7.3f%10.3f%s%c", 12, -0.0005, 0.0005, 1234567.891, "\x82\xa0", 'k');
  expect_same("E%c%02d", '-', 5);
}

// Every real conversion that the report and file writers use, found in their sources, against
// snprintf: values near a half of the last written digit and their neighbouring doubles, small
// negatives that round to a negative zero, values that just fill the field or run past it.
TEST_F(FmtLikePrintf, EveryRealFormOfTheWriters) {
  std::set<std::string> forms;
  const std::regex conversion(R"(%[-+ 0]*[0-9*]*(\.[0-9*]+)?l?[fFeEgG])");
  for (const char* folder : {"engine", "wedge_calc", "report_files"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(QLV_SOURCE_DIR) / folder)) {
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h")
        continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string t = text.str();
      for (std::sregex_iterator m(t.begin(), t.end(), conversion), end; m != end; ++m) {
        std::string f = m->str();
        // a precision given at run time: the ones the writers pass
        if (const size_t star = f.find(".*"); star != std::string::npos) {
          for (int p = 0; p <= 9; ++p)
            forms.insert(f.substr(0, star + 1) + std::to_string(p) + f.substr(star + 2));
          continue;
        }
        if (f.find('*') == std::string::npos)
          forms.insert(f);
      }
    }
  ASSERT_TRUE(forms.count("%1.3f") && forms.count("%+7.3f") && forms.count("%.6g"));
  std::mt19937_64 rng(156);
  std::uniform_int_distribution<long> digits(0, 99999999);
  for (const std::string& form : forms) {
    const char* f = form.c_str();
    int width = 0, precision = 6;
    std::sscanf(f + std::strcspn(f, "123456789."), "%d", &width);
    if (const char* dot = std::strchr(f, '.'))
      precision = std::atoi(dot + 1);
    const double unit = std::pow(10.0, -std::min(precision, 15));
    std::vector<double> values = {0.0, -0.0, -0.4 * unit, -0.5 * unit, 0.5 * unit, unit};
    // the largest magnitudes that fit the field, and the next decades
    for (int d = std::max(1, width - precision - 2); d <= width - precision + 1; ++d)
      for (double m : {1.0, 9.999, 9.9999999, -1.0, -9.999, -9.9999999})
        values.push_back(m * std::pow(10.0, d - 1));
    for (int i = 0; i < 60; ++i) {
      const double half = (static_cast<double>(digits(rng)) + 0.5) * unit / (i % 3 == 0 ? 1e4 : 1);
      for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half})
        values.push_back(v);
    }
    for (double v : values)
      expect_same(f, v);
  }
}

// What the formatter leaves to printf must still come out as printf writes it.
TEST_F(FmtLikePrintf, FormsLeftToPrintf) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const char* f : {"%f", "%8.3f", "%-8.3f|", "%+e", "%G", "%08.3f", "%F"}) {
    expect_same(f, inf);
    expect_same(f, -inf);
    expect_same(f, nan);
    expect_same(f, -nan);
  }
  expect_same("%#.0f|%#g|%#x", 2.0, 1.5, 255);
  expect_same("%x|%X|%o|%u|%p", 255, 255, 8, 4000000000u, static_cast<void*>(nullptr));
  expect_same("%a|%A", 1.5, -0.25);
  expect_same("%Lf", 1.25L);
  expect_same("%5%|%d", 3);
  expect_same("%2$s-%1$s", "a", "b");
  expect_same("%'d", 1234567);
  expect_same("%70000d", 1);
  expect_same("%.1001f", 0.5);
  expect_same("%.2s|%s", "abc", static_cast<const char*>(nullptr));
  expect_same("%ls", L"wide");
  expect_same("%lc", static_cast<wint_t>(L'w'));
  expect_same("%d%", 1); // a lone percent sign at the end
}

// A format known when the program is built gives snprintf's bytes on every way into a buffer,
// and the same bytes as the format given at run time (a UTF-8 one in its CP932 form).
template <plat::Format F, class... A> void expect_built_same(A... a) {
  // the format as snprintf takes one given at run time
  const char* volatile format = F.text;
  const std::string want = FmtLikePrintf::printf_text(format, a...);
  std::string out = "x";
  plat::fmt_to<F>(out, a...);
  EXPECT_EQ(out, "x" + want) << "fmt_to<\"" << F.text << "\">";
  plat::LineWriter w;
  w.raw_no_eol("z");
  w.fmt_no_eol<F>(a...);
  w.fmt<F>(a...);
  EXPECT_EQ(w.bytes(), "z" + want + want + "\r\n") << "LineWriter, \"" << F.text << "\"";
  std::string sj_built = "y", sj_run = "y";
  plat::sjfmt_to<F>(sj_built, a...);
  plat::sjfmt_to(sj_run, F.text, a...);
  EXPECT_EQ(sj_built, sj_run) << "sjfmt_to<\"" << F.text << "\">";
  plat::LineWriter ws;
  ws.sjfmt<F>(a...);
  EXPECT_EQ(ws.bytes(), sj_run.substr(1) + "\r\n") << "LineWriter::sjfmt<\"" << F.text << "\">";
}

// Each value through each of the formats.
template <plat::Format... F> struct BuiltForms {
  template <class T> static void each(const std::vector<T>& values) {
    for (const T& v : values)
      (expect_built_same<F>(v), ...);
  }
};

// Every real conversion of the writers' formats known when built, with the flags and the
// widths on either side of the short fields (31 is the widest taken).
using BuiltRealForms =
    BuiltForms<"%f", "%1.3f", "%+7.3f", "%1.2f", "%8.3f", "%+7.3fm ", "%-10.3f|", "%010.3f",
               "%05.1f", "% .3f", "%+08.2f", "% 08.2f", "%-+9.1f|", "%.0f", "%1.0f", "%lf", "%F",
               "%.9f", "%31.3f", "%-31.9f|", "%+31.0f", "%031.4f">;

TEST_F(FmtLikePrintf, BuiltFormatsRealsInEveryForm) {
  BuiltRealForms::each(std::vector<double>(std::begin(kReals), std::end(kReals)));
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  BuiltRealForms::each(std::vector<double>{inf, -inf, nan, -nan});
  BuiltForms<"%f", "%1.3f">::each(std::vector<float>{1.5F, -0.1F, 3e9F});
}

// Random bit patterns and short random decimals, and the halves of the last digit with their
// neighbouring doubles at every precision the fast digits take; seeded, so a failure repeats.
TEST_F(FmtLikePrintf, BuiltFormatsRandomRealsAndHalves) {
  BuiltForms<"%1.3f", "%+7.3f", "%f", "%.0f", "%12.1f">::each(random_reals(20261218, 3000));
  BuiltForms<"%.0f">::each(halves_of_last_digit(0, 300));
  BuiltForms<"%.1f">::each(halves_of_last_digit(1, 300));
  BuiltForms<"%1.2f">::each(halves_of_last_digit(2, 300));
  BuiltForms<"%1.3f">::each(halves_of_last_digit(3, 300));
  BuiltForms<"%.4f">::each(halves_of_last_digit(4, 300));
  BuiltForms<"%.5f">::each(halves_of_last_digit(5, 300));
  BuiltForms<"%f">::each(halves_of_last_digit(6, 300));
  BuiltForms<"%.7f">::each(halves_of_last_digit(7, 300));
  BuiltForms<"%.8f">::each(halves_of_last_digit(8, 300));
  BuiltForms<"%.9f">::each(halves_of_last_digit(9, 300));
}

// The widened fixed form and the value its text reads back as, over every precision the fast
// digits take and a few beyond, against snprintf's digits (exact in the C library at every size)
// and strtod of them: random reals, halves of the last digit with their neighbours, both zeros,
// the largest doubles and the smallest.
TEST_F(FmtLikePrintf, FixedWideAndItsValueAtEveryPrecision) {
  std::vector<double> values = random_reals(20261219, 4000);
  for (int p = 0; p <= 9; ++p)
    for (double v : halves_of_last_digit(p, 200))
      values.push_back(v);
  for (double v : {0.0, -0.0, 0.0005, -0.0005, 0.0004999999, 1.0005, 2.675, 1e15, 0x1p50,
                   0x1p50 + 1, 1e300, -1e300, 5e-324, -5e-324, 1.5e-310})
    values.push_back(v);
  for (int d : {0, 1, 2, 3, 4, 6, 9, 10, 12})
    for (double v : values) {
      const std::string text = printf_text("%.*f", d, v);
      ASSERT_EQ(plat::fixed_wide(v, 0, d), text) << v << " " << d;
      ASSERT_EQ(plat::fixed_wide(v, 12, d), printf_text("%12.*f", d, v)) << v << " " << d;
      const double back = std::strtod(text.c_str(), nullptr);
      const double got = plat::fixed_value(v, d);
      ASSERT_EQ(std::memcmp(&got, &back, sizeof got), 0) << v << " " << d << " " << got;
    }
}

TEST_F(FmtLikePrintf, BuiltFormatsIntegersTextsAndCharacters) {
  BuiltForms<"%d", "%i", "%4d", "%-4d|", "%04d", "%+d", "% d", "%+ d", "%02d", "%1d", "%-+6d|",
             "%012d", "%31d", "%-31d|", "%+031d">::each(std::vector<int>{
      0, 1, -1, 7, -7, 42, 12345, -12345, 1000000, INT_MAX, INT_MIN});
  BuiltForms<"%ld", "%-22ld|", "%+025ld", "%31ld|">::each(
      std::vector<long>{0L, -5L, LONG_MAX, LONG_MIN});
  // the last two: CP932 bytes (widths count bytes), and a text past the room of one call
  const std::string longer(300, 'L');
  BuiltForms<"%s", "%10s", "%-10s|", "%-3s|", "[%31s]">::each(std::vector<const char*>{
      "", "a", "abcdef", "abcdefghijklmn", "\x83\x75\x83\x8d\x83\x62", longer.c_str(), nullptr});
  BuiltForms<"%c", "%3c", "%-3c|">::each(std::vector<int>{'A', ' ', 0xE0, 0x183});
  BuiltForms<"%c|">::each(std::vector<char>{'k', '\x82'});
}

TEST_F(FmtLikePrintf, BuiltFormatsWholeLines) {
  expect_built_same<"x=%d y=%8.3f %s%%">(-3, 2.0 / 3, "ok");
  expect_built_same<"%%%d%%">(50);
  expect_built_same<"no conversion at all">();
  expect_built_same<"">();
  expect_built_same<"%4d%+7.3f%+7.3f%10.3f%s%c">(12, -0.0005, 0.0005, 1234567.891, "\x82\xa0", 'k');
  expect_built_same<",%f,%f,%f,%d,%d,%f,%f,%f,%f,%f,%f,%f\n">(0.5, 1.25, -3.0, 2, -1, 1e-7, 18.0,
                                                              1e15, -0.0, 2.675, 1e300, 4.35);
  // a value the fast digits leave (not finite, a half) makes the whole line as at run time
  expect_built_same<"%1.3f,%5d,%s,%1.3f">(1.0005, 7, "t", 0.125);
  // UTF-8 formats: the texts CP932, widths counting CP932 bytes
  const std::string name = plat::sj("岸壁");
  expect_built_same<"名称=%-6s|%+7.3fm 面|%3d段">(name.c_str(), -1.5, 12);
  expect_built_same<"γ=%7.3f(kN/m$U3$Z)×%%">(18.0);
  expect_built_same<"【%s】%d">("x", 3);
}

#pragma GCC diagnostic pop

} // namespace

// A value that is not finite reaches the hook with its conversion, before printf writes "inf"
// or "nan"; the item is the label before the conversion on its line of the format.
// Past 15 digits, integer digits and decimals together, a fixed conversion writes the shortest
// exponent form, padded and signed as the conversion says; up to 15 it stays printf's text.
TEST(FmtLongFixed, PastFifteenDigitsTheExponentForm) {
  const struct {
    const char* format;
    double v;
    const char* text;
  } cases[] = {
      {"%1.3f", -1e300, "-1E+300"},
      {"L=%1.3f,", 1e308, "L=1E+308,"},
      {"%10.3f|", -1e300, "   -1E+300|"},
      {"%-10.3f|", 2.5e20, "2.5E+20   |"},
      {"%+1.3f", 1e300, "+1E+300"},
      {"%010.3f", -1e20, "-00001E+20"},
      {"%.0f", DBL_MAX, "1.7976931348623157E+308"},
      {"%F", 1e10, "1E+10"},
      // 1234567890.123457: 16 digits
      {"%f", 1234567890.1234567, "1.2345678901234567E+09"},
      {"%1.3f", 1234567890123.4565, "1.2345678901234565E+12"},
      // 15 digits stay fixed, leading zeros do not count, nor does a carry's shortfall
      {"%1.3f", 123456789012.3456, "123456789012.346"},
      {"%f", 123456789.1234564, "123456789.123456"},
      {"%.20f", 0.00000125, "0.00000125000000000000"},
      {"%.0f", 999999999999999.0, "999999999999999"},
      {"%.0f", 1e15, "1E+15"},
      {"%1.3f", -0.0004, "-0.000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::fmt(c.format, c.v), c.text) << c.format << " " << c.v;
}

// The widened fixed form of a result field: printf's "%8.3f" up to 15 digits, and past them the
// exact digits of the double rather than the exponent form.
TEST(FmtLongFixed, FixedWideKeepsTheFixedFormPastFifteenDigits) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {1.5, "   1.500"},
      {-0.0004, "  -0.000"},
      {123456789012.3456, "123456789012.346"},
      {2.9188704243954225e14, "291887042439542.250"},
      {-1e12, "-1000000000000.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::fixed_wide(c.v, 8, 3), c.text) << c.v;
    if (std::fabs(c.v) < 1e12) {
      EXPECT_EQ(plat::fixed_wide(c.v, 8, 3), plat::fmt("%8.3f", c.v));
    }
  }
}

TEST(FmtNonFinite, HookSeesTheConversionAndItsLabel) {
  static std::string item;
  plat::set_nonfinite_hook([](const char* format, const char* conversion) {
    item = "[" + plat::nonfinite_item(format, conversion) + "]";
  });
  // What the hook saw while the text was formatted ("" when it was not called).
  auto seen = [](const std::string&) {
    std::string got = item;
    item.clear();
    return got;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(seen(plat::fmt("Kh=%1.3f,", inf)), "[Kh]");
  EXPECT_EQ(seen(plat::fmt("%d Tus=%5.1f Tas=%5.1f", 3, 1.0, -inf)), "[Tas]");
  EXPECT_EQ(seen(plat::fmt(",,%f,%f\n", 1.0, nan)), "[]");
  EXPECT_EQ(seen(plat::fmt("07  %5.*f", 3, inf)), "[]"); // a report line code names nothing
  EXPECT_EQ(seen(plat::fmt("a\r\nW = %.2f kN", nan)), "[W]");
  EXPECT_EQ(seen(plat::fmt("%s: Pa=%g", "x", inf)), "[Pa]");
  // CP932 labels, whose second bytes may look like ASCII ("ー" ends in "[")
  EXPECT_EQ(seen(plat::fmt("\x83\x6e\x83\x5c\x81\x5b=%f", inf)), "[ハソー]");
  EXPECT_EQ(seen(plat::fmt("%s%d %e %f", "p", 1, 1e308, -DBL_MAX)), "");
  // a UTF-8 format is seen in the CP932 form it is filled in, on each way into a buffer
  std::string out;
  plat::sjfmt_to(out, "ハソー=%6.2f", inf);
  EXPECT_EQ(seen(out), "[ハソー]");
  plat::fmt_to(out, "GM=%8.3f,%d", nan, 1);
  EXPECT_EQ(seen(out), "[GM]");
  plat::LineWriter w;
  w.fmt("Kv=%+7.3f", -inf);
  EXPECT_EQ(seen(""), "[Kv]");
  w.sjfmt("水深=%5.1f", nan);
  EXPECT_EQ(seen(""), "[水深]");
  // and so on the formats known when built, which leave such a value to the general formatter
  plat::fmt_to<"GM=%8.3f,%d">(out, nan, 1);
  EXPECT_EQ(seen(out), "[GM]");
  w.sjfmt<"水深=%5.1f">(-inf);
  EXPECT_EQ(seen(""), "[水深]");
  EXPECT_EQ(seen(plat::sjfmt<"ハソー=%6.2f">(inf)), "[ハソー]");
  plat::set_nonfinite_hook(nullptr);
  // Without a hook the text is printf's.
  EXPECT_EQ(plat::fmt("%f %F", inf, -inf), "inf -INF");
  EXPECT_EQ(item, "");
}

// A writer's file refuses a value that is not finite, whichever formatter met it while the writer
// lived; a value met before the writer began does not count.
TEST(FmtNonFinite, AWriterRefusesItsFileAfterAValueThatIsNoNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::string (*format)(double);
    const char* item;
  } cases[] = {
      {"printf form", [](double v) { return plat::fmt("GM=%6.3f", v); }, "GM"},
      {"printf form known when built", [](double v) { return plat::fmt<"GM=%6.3f">(v); }, "GM"},
      {"pattern form", [](double v) { return plat::format_number(v, "0.000"); }, ""},
      {"general form", [](double v) { return plat::general_number(v); }, ""},
  };
  qlv_test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (double bad : {inf, -inf, nan}) {
      c.format(nan); // before the writer
      plat::LineWriter w;
      w.raw(c.format(1.5));
      EXPECT_FALSE(w.nonfinite().met());
      w.raw(c.format(bad));
      EXPECT_TRUE(w.nonfinite().met());
      EXPECT_EQ(w.nonfinite().item(), c.item);
      EXPECT_FALSE(w.close(dir.path() / "a.txt"));
      EXPECT_FALSE(w.close_atomic(dir.path() / "a.txt"));
      EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.txt"));
    }
  }
  plat::LineWriter sound;
  sound.raw(plat::fmt("%6.3f", 1e308));
  EXPECT_TRUE(sound.close(dir.path() / "a.txt"));
}

// The numbers of messages: compared values printed apart, values as typed, never the exponent
// form.
TEST(MessageNumbers, ApartAsTypedAndPlain) {
  struct Apart {
    double a, b;
    const char* a_text;
  };
  for (const Apart& c :
       {Apart{5.0004, 5.0, "5.0004"}, Apart{-0.0002, 0.0, "-0.0002"}, Apart{0.0, -0.0002, "0.0000"},
        Apart{90.0004, 90.0, "90.0004"}, Apart{5.5, 5.0, "5.500"}, Apart{5.0, 5.0, "5.000"},
        Apart{1.0, 1.0 + 1e-12, "1.000000000"}}) {
    SCOPED_TRACE(c.a_text);
    EXPECT_EQ(plat::fmt_apart(c.a, c.b, 3), c.a_text);
  }
  struct Typed {
    double v;
    const char *least3, *plain;
  };
  for (const Typed& c :
       {Typed{64.2857, "64.2857", "64.2857"}, Typed{-1.0, "-1.000", "-1"},
        Typed{0.00005, "0.00005", "0.00005"}, Typed{-5e-05, "-0.00005", "-0.00005"},
        Typed{64.29, "64.290", "64.29"}, Typed{1e-10, "0.000000000", "0.0000000001"}}) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(plat::fmt_least(c.v, 3), c.least3);
    EXPECT_EQ(plat::plain_number(c.v), c.plain);
  }
}
