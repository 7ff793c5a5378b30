#include "main/conditions/ext_force_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "main/project/text_fields.h"
#include "platform/input_numbers.h"
#include "rules/input_codes.h"

namespace qlv {
namespace {

constexpr int kRows = 10;
constexpr const char* kCalc = "計算値";
constexpr const char* kGiven = "入力値";
constexpr const char* kKntHint =
    "登録済の各検討点で、1:考慮する or 0:考慮しない を設定して下さい。";

struct Column {
  const char* heading;
  int width;
  const char* format; // nullptr: not set
  const char* hint;   // nullptr: none
};
constexpr Column kColumns[kExtForceFirstKntCol] = {
    {"No.", 420, nullptr, nullptr}, // a little wider than drawn: the heading whole
    {"外力名称 (20文字まで)", 2490, "", "全角文字を入力する場合、セルをダブルクリックして下さい。"},
    {"鉛直力(kN/m)", 990, nullptr, "鉛直下向きに作用する場合(＋)で入力して下さい"},
    {"水平力(kN/m)", 990, nullptr, "主働方向（海側←陸側）に作用する場合(＋)で入力して下さい"},
    {" Ｘ座標    (m)", 840, nullptr, nullptr},
    {" Ｙ座標    (m)", 840, nullptr, nullptr},
    {"M計算\r\nSW", 900, nullptr, nullptr},
    {"MV\r\n(kN・m/m)", 1020, nullptr, nullptr},
    {"MH\r\n(kN・m/m)", 1020, nullptr, nullptr},
    {"部分係数\r\n滑動用", 900, "0.00", "滑動照査用の部分係数を入力して下さい"},
    {"部分係数\r\n転倒用", 900, "0.00", "転倒照査用の部分係数を入力して下さい"},
    {"平均値の\r\n偏り", 900, "0.000",
     "支持力(ビショップ)用の載荷重を計算する際の平均値の偏りを入力して下さい"},
    {"部分係数\r\n支持力用", 900, "0.00",
     "支持力(ビショップ)用の水平力を計算する際の部分係数を入力して下さい"},
};

int KntCount(const Project& prj) {
  return std::clamp(prj.KntCnt, 0, kKntMax);
}

std::string KntHeading(const Project& prj, int k) {
  return prj.KntNameSw == 0 ? std::string(1, static_cast<char>('a' + k)) : std::to_string(k + 1);
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos)
    return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A consider cell as the store keeps it: the nearest integer, a half to the even one.
int16_t UseOfCell(std::string_view text) {
  return plat::leading_int16(text);
}

void LayOut(plat::GridCells& g, const Project& prj) {
  const int knt = KntCount(prj);
  g.ClearAll();
  g.SetRowCount(kRows + 1);
  g.SetColCount(knt + kExtForceFirstKntCol);
  g.SetHeaderRows(1);
  g.SetHeaderCols(1);
  for (int c = 0; c < kExtForceFirstKntCol; ++c)
    g.SetCellText(0, c, kColumns[c].heading);
  g.SetColCellKind(6, 1);
  g.SetColListItems(6, "計算値|入力値");
  for (int k = 0; k < knt; ++k) {
    const int c = kExtForceFirstKntCol + k;
    g.SetCellText(0, c, KntHeading(prj, k));
    g.SetColWidth(c, 270);
    g.SetColFormat(c, "0");
    g.SetColStoreRule(
        c, [](std::string_view typed) { return plat::format_number(UseOfCell(typed), "0"); });
    g.SetColCodes(c, 0, 1);
    g.SetColCodeWords(c, "検討点 " + KntHeading(prj, k) + " の考慮SW", {"考慮しない", "考慮する"});
    g.SetColHint(c, kKntHint);
  }
  g.SetColLayoutCode(0, 4);
  g.SetLayoutCode(4);
  g.SetRowHeight(0, 435);
  g.SetDefaultRowHeight(250);
  for (int c = 0; c < kExtForceFirstKntCol; ++c) {
    g.SetColWidth(c, kColumns[c].width);
    if (kColumns[c].format)
      g.SetColFormat(c, kColumns[c].format);
    if (kColumns[c].hint)
      g.SetColHint(c, kColumns[c].hint);
  }
  for (int c : {2, 3, 4, 5, 7, 8})
    g.SetColNumbers(c, "###0.000");
  g.SetColMaxBytes(1, kGaiNameBytes);
  g.LockColumnWhen(7, 6, kCalc);
  g.LockColumnWhen(8, 6, kCalc);
}

// The list text of the moments' switch: none for a value outside the list (as a file may hold it).
const char* MswText(int msw) {
  return msw == 0 ? kCalc : msw == 1 ? kGiven : "";
}

} // namespace

void LoadExtForcePage(ExtForceForm& f, const Project& prj, int knt_revision) {
  const int knt = KntCount(prj);
  for (int i = 0; i < kCaseCnt; ++i) {
    plat::GridCells& g = f.Dflg_gm9[i];
    LayOut(g, prj);
    const int cnt = std::clamp(prj.GaiCnt[i], 0, kGaiMax);
    for (int r = 0; r < cnt; ++r) {
      const GaiRec& a = prj.GaiDat[r][i];
      // Each number in its column's pattern, as a commit shows it.
      auto n = [&](int c, double v) { return g.NumberText(c, v) + "\t"; };
      std::string row = std::to_string(r + 1) + "\t" + Trim(a.Name) + "\t" + n(2, a.V) + n(3, a.H) +
                        n(4, a.X) + n(5, a.Y) + MswText(a.MSw) + "\t" + n(7, a.MV) + n(8, a.MH) +
                        n(9, a.Psf[1]) + n(10, a.Psf[2]) + n(11, a.Psf[3]) +
                        g.NumberText(12, a.Psf[4]);
      for (int k = 0; k < knt; ++k)
        row += "\t" + std::to_string(a.Use[k]);
      g.RowText(r + 1, row);
    }
    // A force typed into a free row is stored with the factors its cells hold, and an empty
    // factor cell reads 0, which leaves the force out of its check: the free rows show the
    // factors of a cleared record, which a force typed there keeps.
    const GaiRec cleared;
    for (int r = cnt; r < kRows; ++r)
      for (int p = 1; p <= 4; ++p)
        g.SetCellNumber(r + 1, 8 + p, cleared.Psf[p]);
    f.enabled[i] = prj.CaseSw[i] != 0;
    g.SetEditEnabled(f.enabled[i]);
  }
  f.layout_revision = knt_revision;
  f.layout_knt_cnt = knt;
}

void StoreExtForcePage(ExtForceForm& f, Project& prj, int knt_revision, UserMessages& msg) {
  bool warn = false;
  bool relaid = false;
  const int knt_before = f.layout_knt_cnt;
  if (f.layout_revision != knt_revision) {
    LoadExtForcePage(f, prj, knt_revision);
    relaid = true;
  }
  // A row loaded with its M switch outside the list (shown empty) keeps the switch.
  const auto loaded = prj.GaiDat;
  const auto loaded_cnt = prj.GaiCnt;
  for (int i = 0; i < kCaseCnt; ++i)
    for (int r = 0; r < kRows; ++r)
      prj.GaiDat[r][i] = GaiRec{};
  const int knt = KntCount(prj);
  bool stored = false;
  for (int i = 0; i < kCaseCnt; ++i) {
    const plat::GridCells& g = f.Dflg_gm9[i];
    auto num = [&](int r, int c) { return plat::leading_number(g.CellText(r, c)); };
    int n = 0;
    for (int r = 1; r <= kRows; ++r) {
      const double V = num(r, 2), H = num(r, 3), MV = num(r, 7), MH = num(r, 8);
      const bool calc = g.CellText(r, 6) == kCalc;
      const bool used = std::fabs(V) > 0.0001 || std::fabs(H) > 0.0001 ||
                        (!calc && (std::fabs(MV) > 0.0001 || std::fabs(MH) > 0.0001));
      if (!used)
        continue;
      GaiRec& a = prj.GaiDat[n][i];
      a.Name = Trim(g.CellText(r, 1));
      a.V = V;
      a.H = H;
      a.X = num(r, 4);
      a.Y = num(r, 5);
      a.MSw = calc ? 0 : 1;
      if (g.CellText(r, 6).empty() && r <= std::clamp(loaded_cnt[i], 0, kGaiMax) &&
          !eng::code::gai_msw.holds(loaded[r - 1][i].MSw))
        a.MSw = loaded[r - 1][i].MSw;
      a.MV = MV;
      a.MH = MH;
      a.Psf[0] = 1;
      for (int p = 1; p <= 4; ++p)
        a.Psf[p] = num(r, 8 + p);
      for (int k = 0; k < knt; ++k) {
        if (kExtForceFirstKntCol + k < g.ColCount()) {
          a.Use[k] = UseOfCell(g.CellText(r, kExtForceFirstKntCol + k));
        } else {
          a.Use[k] = 0;
          warn = true;
        }
      }
      ++n;
      stored = true;
    }
    prj.GaiCnt[i] = n;
  }
  // Laid out again, every study point has its column; the study points added since the earlier
  // layout are still unset in the forces, which is what the message tells.
  if (relaid && knt > knt_before && stored)
    warn = true;
  if (warn)
    msg.Show(kExtForceCheckText, kExtForceCheckCaption, MsgIcon::None);
}

} // namespace qlv
