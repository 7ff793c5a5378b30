#include "main/summary/summary_csv.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "main/project/strtool.h"
#include "main/summary/summary_cases.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

constexpr const char* kDash4 = "────";

// A line of fields: every text quoted, an empty caption too (a quote inside doubled, so the
// table stays valid); only the fields the table leaves blank are empty. A missing last field
// leaves the trailing comma.
class CsvLine {
public:
  CsvLine& Field(const std::string& text) {
    fields_.push_back(text);
    return *this;
  }
  CsvLine& Empty() {
    fields_.push_back(std::nullopt);
    return *this;
  }
  // The text, or an empty field when there is none.
  CsvLine& FieldOrEmpty(const std::optional<std::string>& text) {
    fields_.push_back(text);
    return *this;
  }
  // The fourth field, or nothing (a trailing comma) when the record has no column 1.
  CsvLine& Last(const std::optional<std::string>& text) {
    if (text)
      fields_.push_back(*text);
    else
      trailing_ = true;
    return *this;
  }
  std::string Text() const {
    std::string out;
    for (size_t i = 0; i < fields_.size(); ++i) {
      if (i)
        out += ',';
      if (!fields_[i])
        continue;
      out += '"';
      for (char c : *fields_[i])
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += '"';
    }
    return trailing_ ? out + "," : out;
  }

private:
  std::vector<std::optional<std::string>> fields_;
  bool trailing_ = false;
};

class Csv {
public:
  Csv(plat::LineWriter& w, const MtmData& m, const MtmRec& r)
      : w_(w), m_(m), r_(r), two_(r.CaseNo[1] != -1) {}

  std::string V(double v, int width) const { return FormatFixed(v, width, m_.MtmDecimals, 0, 0); }
  std::string Cmp(double a, double b) const {
    return V(a, 8) + (a >= b ? " ≧ " : " ＜ ") + V(b, 5);
  }
  // A check: its comparison, or the reason the engine did not make it.
  std::string Check(const std::string& skip, double a, double b) const {
    return skip.empty() ? Cmp(a, b) : skip;
  }
  // An eccentric-load or slip value against its required value, named as the method has them.
  std::string CmpF(bool slip, double a, double b) const {
    const MtmFactorNames names = MtmFactorNamesOf(m_.MtmPf);
    return std::string(slip ? names.min_value : names.value) + "=" + V(a, 6) +
           (a >= b ? " ≧ " : " ＜ ") + names.required + "=" + V(b, 6);
  }
  std::string Caption(int k) const {
    const std::string level = FormatFixed(r_.KntY[k], 7, 3, 1, 0);
    if (m_.MtmNameSw != 0)
      return m_.MtmPrefix + std::to_string(k + 1) + " (" + level + "m)";
    return std::string(1, char('a' + k)) + "点 (" + level + "m) ";
  }
  std::string Bearing(int j, int col) const {
    if (r_.ShijiCancel[col] != eng::BearingCancel::made)
      return std::string(eng::kBearingCancelHead) + " " +
             eng::bearing_cancel_cause(r_.ShijiCancel[col]);
    std::string t = j > 0 && r_.QgSw == 1
                        ? "qG=" + V(r_.ShijiP1[j][col], 8)
                        : "P1=" + V(r_.ShijiP1[j][col], 8) + " , P2=" + V(r_.ShijiP2[j][col], 8);
    return t + (r_.ShijiP1[j][col] > r_.ShijiQa[j][col] ? " ＞ qa =" : " ≦ qa =") +
           V(r_.ShijiQa[j][col], 8);
  }
  // Column 1 of a line: its text when present, "────" in a two-column record, else nothing.
  std::optional<std::string> Col1(bool present, const std::string& text) const {
    if (present)
      return text;
    if (two_)
      return std::string(kDash4);
    return std::nullopt;
  }
  void Put(const CsvLine& l) { w_.utf8(l.Text()); }
  // A field that the table fills only on some lines (the kind on the first line of its group).
  static std::optional<std::string> Kind(bool present, const std::string& text) {
    return present ? std::optional<std::string>(text) : std::nullopt;
  }

  void Block(const std::string& case_name, int s) {
    CsvLine head;
    head.Field(case_name);
    if (m_.MtmSecCnt >= 2)
      head.Field(std::string(1, char('A' + s)) + " 断面");
    else
      head.Last(std::nullopt);
    Put(head);
    Put(CsvLine()
            .Empty()
            .Empty()
            .Field("壁体上の上載荷重を考慮しない場合")
            .Last(two_ ? std::optional<std::string>("壁体上の上載荷重を考慮した場合")
                       : std::nullopt));
    const int n = m_.MtmKntCnt;
    for (int k = 0; k < n; ++k)
      Put(CsvLine()
              .FieldOrEmpty(Kind(k == 0, "滑  動"))
              .Field(Caption(k))
              .Field(Check(r_.KatsudoSkip[k][0], r_.KatsudoF[k][0], r_.KatsudoFa[k][0]))
              .Last(Col1(r_.StabOn[k][1] == 1,
                         Check(r_.KatsudoSkip[k][1], r_.KatsudoF[k][1], r_.KatsudoFa[k][1]))));
    bool nuke_written = false;
    for (int k = 0; k < n; ++k) {
      Put(CsvLine()
              .FieldOrEmpty(Kind(k == 0, "転  倒"))
              .Field(Caption(k))
              .Field(Check(r_.TentoSkip[k][0], r_.TentoF[k][0], r_.TentoFa[k][0]))
              .Last(Col1(r_.StabOn[k][1] == 1,
                         Check(r_.TentoSkip[k][1], r_.TentoF[k][1], r_.TentoFa[k][1]))));
      if (r_.NukeOn[k][0] == 1 || r_.NukeOn[k][1] == 1) {
        nuke_written = true;
        Put(CsvLine()
                .Empty()
                .Empty()
                .FieldOrEmpty(
                    Kind(r_.NukeOn[k][0] == 1,
                         Check(r_.NukeSkip[k][0], r_.NukeF[k][0], r_.NukeFa[k][0]) + " *"))
                .Last(Col1(r_.StabOn[k][1] == 1 && r_.NukeOn[k][1] == 1,
                           Check(r_.NukeSkip[k][1], r_.NukeF[k][1], r_.NukeFa[k][1]) + " *")));
      }
    }
    for (int j = 0; j < r_.ShijiCnt && j < kMtmShijiMax; ++j)
      Put(CsvLine()
              .FieldOrEmpty(Kind(j == 0, "支持力"))
              .Field(r_.ShijiNm[j] + r_.ShijiLvTxt[j])
              .Field(Bearing(j, 0))
              .Last(Col1(r_.ShijiOn[1] == 1, Bearing(j, 1))));
    // F, or the reason the engine made no eccentric-load check.
    auto ecc = [&](int col) {
      return !r_.HskSkip[col].empty() ? r_.HskSkip[col] : CmpF(false, r_.HskF[col], r_.HskFa[col]);
    };
    if (HskShown(r_, 0) || HskShown(r_, 1))
      Put(CsvLine()
              .Empty()
              .Field(r_.HskNm)
              .Field(HskShown(r_, 0) ? ecc(0) : std::string(kDash4))
              .Last(Col1(HskShown(r_, 1), ecc(1))));
    int counts[kMtmSbrRows];
    for (int u = 0; u < kMtmSbrRows; ++u)
      counts[u] = SlipCount(r_, u);
    // Fmin, or why the slip left the row out.
    auto slip = [&](int u, int col) {
      return !r_.SbrSkip[u][col].empty() ? r_.SbrSkip[u][col]
                                         : CmpF(true, r_.SbrF[u][col], r_.SbrFa[u][col]);
    };
    for (int u = 0; u < kMtmSbrRows; ++u) {
      if (counts[u] == 0)
        continue;
      const char* kind = u == 0 ? "直線すべり" : u == 1 || counts[1] == 0 ? "円形すべり" : nullptr;
      Put(CsvLine()
              .FieldOrEmpty(Kind(kind != nullptr, kind ? kind : ""))
              .Field(r_.SbrNm[u])
              .Field(counts[u] == 2 ? std::string(kDash4) : slip(u, 0))
              .Last(Col1(counts[u] >= 2, slip(u, 1))));
    }
    if (nuke_written)
      Put(CsvLine().Field(" * セルラー中詰め抜け出しの検討結果"));
    w_.raw("");
    w_.raw("");
  }

private:
  plat::LineWriter& w_;
  const MtmData& m_;
  const MtmRec& r_;
  bool two_;
};

} // namespace

bool WriteSummaryCsv(const MtmData& m, const Project& prj) {
  const auto names = SummaryCaseNames(prj);
  plat::LineWriter w;
  for (int c = 0; c < m.MtmCaseCnt; ++c)
    for (int s = 0; s < m.MtmSecCnt; ++s) {
      const MtmRec& r = m.Rec(c, s);
      if (r.CaseNo[0] == -1 && r.CaseNo[1] == -1)
        continue;
      Csv(w, m, r).Block(names[c], s);
    }
  return w.close_atomic(std::filesystem::path(prj.WorkDir) / kSummaryCsvName);
}

} // namespace qlv
