// Every form template name a report writer places: the viewer's installed forms, the line
// templates the viewer lays out itself and the check list's pages written beside the report.
// A writer names a template only through this list (FormName has no constructor from a string),
// so a name joined from pieces or a new literal name does not compile; the tests enumerate the
// list against the installed forms folder.
#pragma once

#include <climits>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// A template name ("VXT_BK05.PFM") as CP932 bytes, made only by the list below.
class FormName {
public:
  constexpr std::string_view text() const { return {text_, size_}; }
  std::string str() const { return std::string(text()); }

private:
  friend struct forms;
  friend class FormFamily;
  constexpr explicit FormName(std::string_view text) : size_(0) { append(text); }
  constexpr void append(std::string_view s) {
    for (char c : s)
      text_[size_++] = c;
  }

  char text_[24]{};
  std::size_t size_;
};

// Where the viewer finds a template of the list.
enum class FormSource {
  Installed, // the forms folder installed with the viewer
  Viewer,    // laid out by the viewer itself (the line templates)
  Beside,    // written by the writer beside the report that places it
};

// A numbered family: prefix, the number with at least `width` digits, suffix. A writer takes a
// member by its number; a number the family does not have is a fault of the writer and is
// refused (std::out_of_range), at compile time where the number is a constant. Only the list
// makes a family, so no family of other numbers can make names.
class FormFamily {
public:
  // from > to: no number (a family of fewer ranges).
  struct Range {
    int from = 1, to = 0;
  };
  std::string_view prefix;
  int width;
  std::string_view suffix;
  Range ranges[3];
  FormSource source;

  constexpr bool has(int n) const {
    for (const Range& r : ranges)
      if (r.from <= n && n <= r.to)
        return true;
    return false;
  }
  // Member n; refuses a number the family does not have.
  constexpr FormName operator()(int n) const {
    if (!has(n))
      refuse(n);
    char digits[12]{};
    int count = 0;
    for (int v = n; v > 0 || count < width; v /= 10)
      digits[count++] = static_cast<char>('0' + v % 10);
    FormName name(prefix);
    while (count > 0)
      name.append(std::string_view(&digits[--count], 1));
    name.append(suffix);
    return name;
  }

private:
  friend struct forms;
  constexpr FormFamily(std::string_view prefix, int width, std::string_view suffix,
                       std::initializer_list<Range> numbers, FormSource source)
      : prefix(prefix), width(width), suffix(suffix), ranges{}, source(source) {
    int k = 0;
    for (const Range& r : numbers)
      ranges[k++] = r;
  }
  [[noreturn]] void refuse(int n) const;
};

// The list. An installed form is a constant named as its file without ".PFM"; a family is
// taken by number: forms::vxt_bk(n), forms::lines(3).
struct forms {
  // clang-format off
#define QLV_FORM_CONSTANT(name) static constexpr FormName name{#name ".PFM"};
#define QLV_INSTALLED_FORMS(X) \
  X(LOMVEX00) X(LOMVEX01) X(LOMVEX02) X(LOMVEX03) X(LOMVEX04) X(LOMVEX05) X(LOMVEX06) \
  X(LOMVEX07) X(LOMVEX08) X(LOMVEX09) \
  X(VNB_SB02) X(VNB_SB03) X(VNB_SB04) X(VNB_SB05) X(VNB_SB06) X(VNB_SB07) X(VNB_SB08) \
  X(VNB_SB09) X(VNB_SB10) X(VNB_SB11) X(VNB_SB12) X(VNB_SB13) X(VNB_SB14) \
  X(VNB_ZN00) X(VNB_ZN02) X(VNB_ZN04) X(VNB_ZN06) X(VNB_ZN07) \
  X(VNQ_AN00) X(VNQ_AN01) X(VNQ_AN02) X(VNQ_AN03) X(VNQ_AN04) X(VNQ_AN05) X(VNQ_AN06) \
  X(VNQ_AN10) X(VNQ_AN20) X(VNQ_AN21) X(VNQ_AN22) X(VNQ_AN23) \
  X(VNQ_ANK0) X(VNQ_ANK1) X(VNQ_ANK2) X(VNQ_ANK3) \
  X(VNQ_DAT) X(VNQ_DAT1) X(VNQ_DAT2) X(VNQ_DAT3) X(VNQ_DAT4) X(VNQ_DAT5) X(VNQ_DAT6) X(VNQ_DAT7) \
  X(VNQ_DHV1) X(VNQ_DHV2) X(VNQ_DHV3) X(VNQ_DHV4) X(VNQ_DHV5) X(VNQ_DHV6) X(VNQ_DHV7) \
  X(VNQ_DHV8) \
  X(VNQ_DK00) X(VNQ_DK01) \
  X(VNQ_DKK) X(VNQ_DKK3) X(VNQ_DKK4) X(VNQ_DKK5) X(VNQ_DKK6) \
  X(VNQ_DKS0) X(VNQ_DKS1) X(VNQ_DKS2) X(VNQ_DKS3) X(VNQ_DKS4) X(VNQ_DKS5) X(VNQ_DKS6) \
  X(VNQ_DV01) X(VNQ_DV02) X(VNQ_DV04) X(VNQ_DV05) X(VNQ_DV06) X(VNQ_DV07) \
  X(VNQ_FU00) X(VNQ_FU01) X(VNQ_FU02) X(VNQ_FU03) X(VNQ_FU05) X(VNQ_FU06) X(VNQ_FU07) \
  X(VNQ_FU08) X(VNQ_FU09) X(VNQ_FU10) X(VNQ_FU11) X(VNQ_FU12) X(VNQ_FU13) X(VNQ_FU14) \
  X(VNQ_FU15) X(VNQ_FU16) X(VNQ_FU17) X(VNQ_FU18) X(VNQ_FU19) \
  X(VNQ_HKG0) X(VNQ_HKG1) X(VNQ_HKG2) X(VNQ_HKG3) \
  X(VNQ_JBK0) X(VNQ_JBK1) X(VNQ_JBK2) X(VNQ_JBK3) X(VNQ_JBK4) X(VNQ_JBK5) X(VNQ_JBK6) \
  X(VNQ_JG20) X(VNQ_JG21) X(VNQ_JG22) X(VNQ_JG23) X(VNQ_JG24) X(VNQ_JG25) X(VNQ_JG26) \
  X(VNQ_JG27) X(VNQ_JG28) X(VNQ_JG29) X(VNQ_JG30) X(VNQ_JG32) X(VNQ_JG33) \
  X(VNQ_JK00) X(VNQ_JK01) X(VNQ_JK02) X(VNQ_JK03) X(VNQ_JK05) X(VNQ_JK06) X(VNQ_JK07) \
  X(VNQ_KE51) X(VNQ_KE52) X(VNQ_KE53) X(VNQ_KE61) X(VNQ_KE62) X(VNQ_KE63) X(VNQ_KE64) \
  X(VNQ_KE65) X(VNQ_KE66) X(VNQ_KE67) X(VNQ_KE68) X(VNQ_KE69) X(VNQ_KE70) \
  X(VNQ_MR00) X(VNQ_MR01) X(VNQ_MR02) X(VNQ_MR03) X(VNQ_MR05) X(VNQ_MR06) X(VNQ_MR07) \
  X(VNQ_MR08) X(VNQ_MR09) X(VNQ_MR10) X(VNQ_MR11) X(VNQ_MR12) \
  X(VNQ_SHI0) X(VNQ_SHI1) X(VNQ_SHI2) X(VNQ_SHI3) X(VNQ_SHI4) \
  X(VNQ_ZSU4) X(VNQ_ZSU5) X(VNQ_ZSU6) X(VNQ_ZSU7) \
  X(VXT_BH01) X(VXT_BH02) X(VXT_BH03) X(VXT_BH04) \
  X(VXT_BK04) X(VXT_BK05) X(VXT_BK06) X(VXT_BK07) X(VXT_BK18) X(VXT_BK19) X(VXT_BK20) \
  X(VXT_BK21) X(VXT_BK36) X(VXT_BK37) X(VXT_BK38) X(VXT_BK39) X(VXT_BK51) X(VXT_BK52) \
  X(VXT_BK53) X(VXT_BK54) X(VXT_BK55) \
  X(VXT_BV01) X(VXT_BV02) X(VXT_BV03) X(VXT_BV04) X(VXT_BV09) X(VXT_BV10) X(VXT_BV11) \
  X(VXT_BV12) X(VXT_BV13) X(VXT_BV14) X(VXT_BV15) X(VXT_BV16) X(VXT_BV17) \
  X(VXT_DS01) X(VXT_DS03) X(VXT_DS04) X(VXT_DS05) X(VXT_DS06) X(VXT_DS07) X(VXT_DS08) \
  X(VXT_GA21) X(VXT_GA22) X(VXT_GA23) X(VXT_GA24) X(VXT_GA25) X(VXT_GA26) \
  X(VXT_HK00) X(VXT_HK01) X(VXT_HK02) X(VXT_HK03) X(VXT_HK04) X(VXT_HK05) \
  X(VXT_HKK4) X(VXT_HKK5) \
  X(VXT_HT01) X(VXT_HT02) X(VXT_HT03) X(VXT_HT28) X(VXT_HT29) X(VXT_HT31) X(VXT_HT35) \
  X(VXT_HTB01) X(VXT_HTB02) X(VXT_HTB03) X(VXT_HTB04) X(VXT_HTB05) X(VXT_HTB06) X(VXT_HTB23) \
  X(VXT_HTB24) X(VXT_HTB25) X(VXT_HTB26) \
  X(VXT_JW01) X(VXT_JW02) X(VXT_JW03) X(VXT_JW04) X(VXT_JW05) X(VXT_JW06) \
  X(VXT_MT00) X(VXT_MT01) X(VXT_MT02) X(VXT_MT03) X(VXT_MT04) X(VXT_MT05) X(VXT_MT06) \
  X(VXT_MT07) X(VXT_MT14) X(VXT_MT15) X(VXT_MT16) X(VXT_MT17) X(VXT_MT21) X(VXT_MT25) \
  X(VXT_SJ00) X(VXT_SJ01) X(VXT_SJ02) X(VXT_SJ03) X(VXT_SJ04) X(VXT_SJ05) X(VXT_SJ06) \
  X(VXT_SJ11) X(VXT_SJ12) X(VXT_SJ13) X(VXT_SJ14) X(VXT_SJ15) X(VXT_SJ16) X(VXT_SJ17) \
  X(VXT_SJ18) X(VXT_SJ19) X(VXT_SJ20) X(VXT_SJ21) X(VXT_SJ22) X(VXT_SJ23) X(VXT_SJ24) \
  X(VXT_SJ25) X(VXT_SJ26) X(VXT_SJ27) X(VXT_SJ28) X(VXT_SJ29) X(VXT_SJ30) X(VXT_SJ31) \
  X(VXT_SJ32) X(VXT_SJ33) X(VXT_SJ34) X(VXT_SJ35) X(VXT_SJ36) X(VXT_SJ38) X(VXT_SJ51) \
  X(VXT_SJ52) X(VXT_SJ53) X(VXT_SJ61) \
  X(VXT_TBL11) X(VXT_TBL12) \
  X(VXT_WK00) X(VXT_WK01) X(VXT_WK02) X(VXT_WK03) X(VXT_WK04) X(VXT_WK05)
  // clang-format on
  QLV_INSTALLED_FORMS(QLV_FORM_CONSTANT)
#undef QLV_FORM_CONSTANT

  // A piece's forms, weight and buoyancy numbers (the weight report).
  static constexpr FormFamily vxt_bk{
      "VXT_BK", 2, ".PFM", {{0, 3}, {8, 17}, {22, 31}}, FormSource::Installed};
  // The N-value table: 62 + t, 64 + t, 66 + t for its forms t = 0, 1 (the bearing report).
  static constexpr FormFamily vxt_sj{"VXT_SJ", 2, ".PFM", {{62, 67}}, FormSource::Installed};
  // 20 and 30 + the states listed, 1 to 3 (the anchor report).
  static constexpr FormFamily vxt_tbl{
      "VXT_TBL", 2, ".PFM", {{21, 23}, {31, 33}}, FormSource::Installed};
  // 1 to 6 over the set of the states in use, 0, 10 and 20 (the partial-factor list).
  static constexpr FormFamily vnq_chk{
      "VNQ_CHK", 2, ".PFM", {{1, 6}, {11, 16}, {21, 26}}, FormSource::Installed};
  // The wall composition; the fill tables by chamber count (the check list).
  static constexpr FormFamily vnq_ib{
      "VNQ_IB", 2, ".PFM", {{0, 18}, {20, 29}}, FormSource::Installed};
  // Five forms from 1, 6, 11, 16 or 21 by the column count (the result tables).
  static constexpr FormFamily vnq_ke{"VNQ_KE", 2, ".PFM", {{1, 25}}, FormSource::Installed};
  // "<n>行.PFM": n text lines (行 in CP932 bytes, as every name here).
  static constexpr FormFamily lines{"", 1, "\x8d\x73.PFM", {{1, 9}}, FormSource::Viewer};
  // "<n>行Z.PFM": the same lines in the form the weight and conditions reports place.
  static constexpr FormFamily lines_z{"", 1, "\x8d\x73Z.PFM", {{1, 9}}, FormSource::Viewer};
  // "CHKLST<n>.PFM": the input check list's pages from 0, as many as the input has.
  static constexpr FormFamily chklst{"CHKLST", 1, ".PFM", {{0, INT_MAX}}, FormSource::Beside};

  // Every name above that is not in a family, and every family.
  static std::span<const FormName> singles();
  static std::span<const FormFamily* const> families();
};

} // namespace eng
