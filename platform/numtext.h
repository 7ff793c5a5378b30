// Numbers as text, independent of the process locale (the Qt programs set it).
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

// plat::fmt, fmt_to and sjfmt_to of formats known when the program is built
#include "platform/built_format.h"

namespace plat {

// printf into a string with the "C" locale: "%8.3f" always writes a decimal point. One
// exception: a fixed conversion ("%f", "%F") whose digits, integer digits and decimals together
// without leading zeros, pass kFixedDigitsMax is written as exponent_text of the value, padded
// and signed as the conversion says ("%10.3f" of -1e300 is "   -1E+300"): past 15 digits the
// fixed text shows the binary value's noise, and a huge value ran to 309 digits in a report or a
// message.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline constexpr int kFixedDigitsMax = 15;

// fmt appended to out: the text goes straight into the caller's buffer (a file's lines), with no
// string of its own.
void fmt_to(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void vfmt_to(std::string& out, const char* format, va_list ap);

// fmt_to of a format kept as UTF-8 in the source, formatted in its CP932 form (made once per
// text), so that widths count CP932 bytes as the printed file does; %s arguments are CP932.
void sjfmt_to(std::string& out, const char* utf8_format, ...) __attribute__((format(printf, 2, 3)));
void vsjfmt_to(std::string& out, const char* utf8_format, va_list ap);

// The exponent form of the number texts: the shortest mantissa that reads back as v, "E", a
// signed exponent of at least two digits ("1E+308", "9.9999999999999E+13", "-2.5E-05").
std::string exponent_text(double v);

// fmt of a va_list. FixedForm::as_printf leaves the long fixed texts as printf writes them, for
// the comparison of the rest with printf itself.
enum class FixedForm { long_as_exponent, as_printf };
std::string vfmt(const char* format, va_list ap, FixedForm fixed);
// What fmt makes of a long fixed text in this process (long_as_exponent unless set): a program
// whose reports and files must never hold the exponent form writes them whole, its inputs being
// bounded so that no text runs long.
void set_long_fixed(FixedForm form);

// Called by fmt with the whole format and the "%" of the conversion when a real conversion meets
// a value that is not finite, before printf writes it as "inf" or "nan", text that no reader of
// the system takes. A program whose files must never hold it stops there; without a hook
// (nullptr, the default) the text is written as printf writes it.
using NonFiniteHook = void (*)(const char* format, const char* conversion);
void set_nonfinite_hook(NonFiniteHook hook);
// The item a hook's message names for that conversion: the label before it on its line of the
// format ("Kh=%1.3f" names "Kh"), as UTF-8; empty when there is none or only a report line code.
std::string nonfinite_item(const char* format, const char* conversion);

// Real values that were not finite met on this thread by the formatters of the system's files
// (fmt, format_number, general_number), whatever text they then made of them ("inf", or a 0
// standing for one). A writer that takes the watch when it starts and finds a value met when it
// ends has a file that would hold no valid number there, and writes nothing.
void note_nonfinite(const char* format = nullptr, const char* conversion = nullptr);
class NonFiniteWatch {
public:
  NonFiniteWatch();
  bool met() const; // a value that is not finite was formatted since the watch began
  // The item of the last such value as nonfinite_item names it ("" when its formatter knew none).
  std::string item() const;

private:
  unsigned long start_;
};

// The stop of a program at a result that is not finite: "「item」の値が有限の数値になりません。"
// and what to check; "出力する数値" stands for an unknown item.
std::string nonfinite_message(const std::string& item);

// scanf-like reading of one number at the start of text: leading blanks and tabs, an optional
// sign, digits; stops at the first character that does not belong. used (when given) receives
// the bytes consumed. False when no number starts there, or for a real number when the text is
// refused (see RealScan); out is then left unchanged.
bool scan_int(std::string_view text, long& out, size_t* used = nullptr);
bool scan_double(std::string_view text, double& out, size_t* used = nullptr);

// What stands where a real number is expected. A C scanner would also take "nan", "inf",
// "infinity" (any case, any sign), a hexadecimal number and a decimal beyond the type's range
// (as infinity); no file of the system means such a text as a value, so it is refused rather
// than read. An underflow ("1e-400") is a value: the nearest one, 0 or subnormal.
enum class RealScan { number, none, refused };
// Like scan_double, telling a refused text from no number; the float form parses straight into
// single precision (scanf's "%f"). With refused, used receives the length of the refused text
// up to the next comma or blank, for the message.
RealScan scan_double_checked(std::string_view text, double& out, size_t* used = nullptr);
RealScan scan_float_checked(std::string_view text, float& out, size_t* used = nullptr);

// The int / double at the start of a text, 0 when none (atoi / atof).
long to_int(std::string_view text);
double to_double(std::string_view text);

// Two values a message compares, each written with the same number of decimals: at least
// min_decimals, and more where that many print them alike though they differ (5.0004 against 5 at
// three decimals), up to the nine that the inputs' tolerances of 0.0001 and the shortest texts of
// the files need. decimals_apart gives that number, fmt_apart the value v written with it.
int decimals_apart(double a, double b, int min_decimals);
std::string fmt_apart(double v, double other, int min_decimals);
// A number in plain decimals, never in the exponent form: the shortest fixed text that reads back
// as v ("0.00005", "-12.5", "3"); a value that is not finite as fmt writes it.
std::string plain_number(double v);
// printf's "%W.Df" of a finite v whatever its size, right-aligned in at least width characters:
// never the exponent form that fmt turns a text past 15 significant digits into.
std::string fixed_wide(double v, int width, int decimals);
// The value that the text fixed_wide(v, 0, decimals) reads back as with to_double.
double fixed_value(double v, int decimals);
// A value as typed: at least min_decimals, and as many more (up to nine) as its shortest fixed
// text has, never in the exponent form ("64.2857", "0.00005", "-1.000").
std::string fmt_least(double v, int min_decimals);

// Shortest text that reads back to the same double, "." as decimal point, -0 written "0".
std::string shortest_double(double v);

// The general number form of the main program's records: at most 15 significant digits,
// "." as the decimal point, no trailing zeros and no bare point, a whole number without a
// point (28.000000000000007 is "28", 80.5 stays "80.5"); a magnitude below 1e-9 is "0". The files
// other programs read (slip, summary, slope data) take the form without the zero before the point
// and with the exponent (kOtherProgramsForm).
struct GeneralNumberForm {
  bool zero_before_point = true; // "0.5"; false writes ".5"
  // Magnitudes from 1e15 on and below 1e-4 as mantissa and exponent ("1.5E+20", "2.5E-05");
  // without it no exponent is ever written.
  bool exponent = false;
};
std::string general_number(double v, GeneralNumberForm form = {});
inline constexpr GeneralNumberForm kOtherProgramsForm{false, true};

} // namespace plat
