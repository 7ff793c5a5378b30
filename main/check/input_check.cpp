#include "main/check/input_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "main/check/anchor_catalogue.h"
#include "main/check/check_common.h"
#include "main/check/input_domains.h"
#include "main/check/relation_check.h"
#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "main/project/plane_geometry.h"
#include "main/project/record_io.h"
#include "main/project/strtool.h"
#include "main/section/hit_test.h"
#include "main/section/view_state.h"
#include "platform/input_numbers.h"
#include "platform/pi.h"
#include "rules/input_domains.h"
#include "rules/load_cases.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/relation.h"
#include "rules/surcharge_rows.h"
#include "rules/tide_trial_steps.h"

namespace qlv {
namespace {

using namespace check;

// Messages and captions of the rules.
constexpr const char* kCapJkn = eng::dom::kJkn1;
constexpr const char* kCapSurcharge = eng::dom::kSurchargePage;
constexpr const char* kCapEmbLayer = eng::dom::kEmbankmentPage;

std::string Join(std::initializer_list<std::string> pieces) {
  std::string s;
  bool first = true;
  for (const std::string& p : pieces) {
    if (!first)
      s += kCrLf;
    s += p;
    first = false;
  }
  return s;
}

// Lines each followed by a line break, for a list between other pieces.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (size_t i = 0; i < lines.size(); ++i)
    s += (i ? kCrLf : "") + lines[i];
  return s;
}

std::string PointText(double x, double y) {
  return "(" + FormatFixed(x, 8, 3, 1, 0) + "," + FormatFixed(y, 8, 3, 1, 0) + ")";
}

bool RowEmpty(const Project& prj, int r) {
  return !eng::surcharge_row_typed(prj.JskajyuX1[r], prj.JskajyuX2[r]);
}

int ApCount(const KntRec& k) {
  return std::clamp(k.ApCnt, 0, kApMax);
}

class Checker {
public:
  Checker(Project& prj, UserMessages& msg) : prj_(prj), msg_(msg), outcome_(msg) {}

  int Run() {
    CheckPattern();
    CheckLoadCases();
    CheckBaseWidth();
    CheckTidePitch();
    CheckApparentKh();
    CheckValueDomains();
    CheckDeletedStudyPoints();
    CheckStudyPointOrder();
    CheckInputRelations(prj_, outcome_, stopped_);
    CheckRelatedBlocks();
    CheckActionPointCount();
    CheckFriction();
    CheckRecedingTide();
    CheckToePoints();
    CheckSurchargeSwapped();
    CheckSurchargeOverlap();
    CheckSurchargeOrder();
    CheckSurchargeStart();
    CheckEmbankment();
    AskWallSlope();
    CheckMoundShape();
    AskStudyPointsOffBlocks();
    AskActionPointsOffBlocks();
    AskUnrelatedBlocks();
    AskAnchorTension();
    CheckAnchorCatalogue();
    AskAnchorTensionWithoutCase();
    return outcome_.result();
  }

private:
  void Stop(const std::string& text, const char* caption) { outcome_.Stop(text, caption); }
  // A fixed rule the engine judges too: its head and its reason, one line each.
  void Stop(const eng::Relation& r) { Stop(Join({r.head, r.because}), r.caption); }
  // Questions 17 to 20: No is the default; No ends the request.
  // finding: what the question found; ask: the lines that ask.
  void Ask(const std::string& finding, const std::string& ask, const char* caption) {
    outcome_.Ask(finding, ask, caption);
  }

  // 1
  void CheckPattern() {
    const auto& f = prj_.JknPtnOld;
    if (std::none_of(f.begin(), f.end(), [](int v) { return v == 1; }))
      Stop("検討パターンが未設定です。設定を確認して下さい。", kCapJkn);
  }
  // After 1: the legacy flags of current data stay 1, 1, 0, 0 whatever the load cases say.
  void CheckLoadCases() {
    if (!eng::load_case_computed(prj_.CaseSw.data(), prj_.TideTrialSw))
      Stop(eng::fixed_rule::load_cases);
  }
  // 2
  void CheckBaseWidth() {
    if (BaseWidthUnset(prj_, prj_.BaseWidth))
      Stop("反力計算時の底面幅が" + eng::unset_value_text(prj_.BaseWidth) +
               "に設定されています。値を確認して下さい。",
           kCapJkn);
  }
  // 3: the engine's tide-level trial needs a positive pitch to end.
  void CheckTidePitch() {
    if (prj_.TideTrialSw == 1 && !(prj_.TideTrialPitch > kTol))
      Stop(eng::tide_trial_pitch_text(prj_.TideTrialPitch), kCapJkn);
  }
  // 4
  void CheckApparentKh() {
    if (ApparentKhUnset(prj_, prj_.JknKh[1]))
      Stop("見かけの震度 k' 入力値が" + eng::unset_value_text(prj_.JknKh[1]) +
               "に設定されています。値を確認して下さい。",
           kCapJkn);
  }
  // Values outside their rows of the table of input domains, which the engine's readers share:
  // the engine would stop naming a line of a file the user never sees. One message per page,
  // each value on a line of its own.
  void CheckValueDomains() {
    if (StopOnInputDomains(prj_, msg_, stopped_))
      outcome_.Fail();
  }
  // A question waits on the values a stop has named: of the input domains, of the rules that stop
  // in their place and of the relations.
  template <class... T> bool Stopped(const T&... v) const {
    return (stopped_.Holds(StoppedValues::Of(v)) || ...);
  }
  // A deleted point still counted before the last one (a hand-edited file): the calculation takes
  // it with whatever its record holds. Each with its place among the counted points.
  void CheckDeletedStudyPoints() {
    const std::vector<int> deleted = eng::deleted_points(PointViews(prj_));
    if (deleted.empty())
      return;
    const eng::Relation& r = eng::fixed_rule::study_point_deleted;
    std::vector<std::string> lines;
    for (int k : deleted) {
      lines.push_back("  " + KntName(prj_, k, true) + "   検討点数 " +
                      std::to_string(KntCount(prj_)) + " のうち " + std::to_string(k + 1) +
                      " 番目 ,   Y = " + F3(prj_.KntDat[k].Y));
      stopped_.Add(StoppedValues::Of(prj_.KntDat[k]));
    }
    Stop(Join({r.head, Lines(lines), "", r.because}), r.caption);
  }
  // The later stages take the last study point as the wall base, and so do relation rows: shown
  // before them, each point with its level and the last one's.
  void CheckStudyPointOrder() {
    const std::vector<int> below = PointsBelowLast(prj_);
    if (below.empty())
      return;
    const eng::Relation& r = eng::fixed_rule::study_point_order;
    const int last = KntCount(prj_) - 1;
    std::vector<std::string> lines;
    for (int k : below) {
      lines.push_back("  " + KntName(prj_, k, true) + "   Y = " + F3(prj_.KntDat[k].Y) +
                      " ,   最後の検討点 " + KntName(prj_, last, true) +
                      "   Y = " + F3(prj_.KntDat[last].Y));
      stopped_.Add(StoppedValues::Of(prj_.KntDat[k].Y));
    }
    stopped_.Add(StoppedValues::Of(prj_.KntDat[last].Y));
    Stop(Join({r.head, Lines(lines), "", r.because}), r.caption);
  }
  // 5: the count goes with the calculation-input file written right after the check.
  void CheckRelatedBlocks() {
    bool fail = false;
    for (int k = 0; k < KntCount(prj_); ++k) {
      KntRec& p = prj_.KntDat[k];
      if (!PointComputed(prj_, k))
        continue;
      p.RelBlkCnt = static_cast<int>(PlaneBlocksOf(prj_, k).related.size());
      fail = fail || p.RelBlkCnt == 0;
    }
    if (fail)
      Stop(eng::fixed_rule::related_blocks);
  }
  // 6
  void CheckActionPointCount() {
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (PointComputed(prj_, k) && p.ApCnt <= 1) {
        Stop(eng::fixed_rule::action_points);
        return;
      }
    }
  }
  // 7
  void CheckFriction() {
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (PointComputed(prj_, k) && FrictionUnset(p.Mu)) {
        Stop("摩擦係数が未設定です。設定を行ってください。", eng::dom::kFrictionPage);
        return;
      }
    }
  }
  // 8: the wall base is the lowest point of the current data, not of the last fit of the view.
  void CheckRecedingTide() {
    if (prj_.JknHikiOn != 1)
      return;
    const double base = SectionDataExtent(prj_).Ymin;
    std::vector<std::string> lines;
    for (int t = 0; t < kTideCnt; ++t)
      if (eng::case_on(prj_.CaseSw.data(), t, 2) && prj_.CaseTide[t] < base)
        lines.push_back("  検討潮位(" + prj_.CaseTideNm[t] + ") = " + F3(prj_.CaseTide[t]) +
                        " ,   壁体底面高 = " + F3(base));
    if (!lines.empty())
      Stop(
          Join(
              {"引き波時の検討潮位が壁体設置高より下にあります。", Lines(lines), "",
               "この検討潮位では引き波波圧が作用しません。引き波時の検討チェックを外して下さい。"}),
          "引き波時：検討潮位");
  }
  // 9
  void CheckToePoints() {
    bool uplift = false;
    for (int t = 0; t < kTideCnt; ++t)
      uplift = uplift || (eng::case_on(prj_.CaseSw.data(), t, 2) && prj_.UpliftOff[t] == 0);
    if (!uplift)
      return;
    auto unset = [](const KntToeRec& r, int e) { return r.X[e] == kUnset && r.Y[e] == kUnset; };
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntToeRec& toe = prj_.KntToe[k];
      if (unset(toe, 0) || unset(toe, 1)) {
        Stop("引波時の揚圧力作用点(前趾または後趾点)が設定されていません。設定を確認して下さい。",
             eng::dom::kToePage);
        return;
      }
    }
  }
  // 10
  void CheckSurchargeSwapped() {
    for (int r = 0; r < 5; ++r) {
      const double a = prj_.JskajyuX1[r], b = prj_.JskajyuX2[r];
      if (std::fabs(a - b) >= kTol && a > b) {
        Stop(eng::fixed_rule::surcharge_ends);
        return;
      }
    }
  }
  // 11
  void CheckSurchargeOverlap() {
    const auto& x1 = prj_.JskajyuX1;
    const auto& x2 = prj_.JskajyuX2;
    for (int h = 0; h <= 3; ++h)
      for (int m = h + 1; m <= 4; ++m)
        if (!RowEmpty(prj_, m) && x1[h] < x1[m] && x1[m] < x2[h]) {
          Stop(Join({"上載荷重の作用範囲がオーバーラップして設定されています。",
                     "オーバーラップしないように設定して下さい。"}),
               kCapSurcharge);
          return;
        }
  }
  // 12: one message per pair out of order.
  void CheckSurchargeOrder() {
    for (int g = 0; g <= 3; ++g) {
      if (RowEmpty(prj_, g + 1))
        return;
      if (prj_.JskajyuX2[g] > prj_.JskajyuX1[g + 1])
        Stop(Join({"上載荷重の設定順が逆になっています。", "海側から順番に設定して下さい。"}),
             kCapSurcharge);
    }
  }
  // 13: only the first three rows take part.
  void CheckSurchargeStart() {
    double start = 99999;
    bool set = false;
    for (int r = 0; r <= 2; ++r)
      if (!RowEmpty(prj_, r)) {
        set = true;
        start = std::min(start, prj_.JskajyuX1[r]);
      }
    if (!set)
      return;
    std::vector<std::string> lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const double ax = prj_.KntDat[k].ApX[0];
      if (ax < start)
        lines.push_back("上載荷重開始点=" + F3(start) +
                        (prj_.KntNameSw == 1 ? " , Sec." + std::to_string(k + 1)
                                             : " , 検討点" + Letter('a' + k)) +
                        " 土圧作用点X=" + F3(ax));
    }
    if (!lines.empty())
      Stop(Join({"上載荷重開始位置は土圧作用点より海側に設定する必要があります。",
                 "上載荷重の開始位置をチェックして下さい。", Lines(lines)}),
           kCapSurcharge);
  }
  // 14
  void CheckEmbankment() {
    if (prj_.MoritsuchiSw != 1)
      return;
    const int n = std::clamp(prj_.MoritsuchiCnt, 0, kMoritsuchiMax);
    double ymax = -1e300, ymin = 1e300;
    for (int i = 0; i < n; ++i) {
      ymax = std::max(ymax, prj_.MoritsuchiY[i]);
      ymin = std::min(ymin, prj_.MoritsuchiY[i]);
    }
    if (n > 0 && ymax - ymin > kTol && prj_.MoritsuchiLayCnt == 0)
      Stop("盛土部分の土層条件が設定されていません。", kCapEmbLayer);
    const double top = prj_.MoritsuchiLayTop[0];
    if (n > 0 && prj_.MoritsuchiLayCnt > 0 && std::fabs(ymax - top) >= kTol && ymax > top)
      Stop(Join({"盛土部分の指定土層が盛土形状の構成点Ｙｍａｘより下に設定されています。",
                 "  構成点のＹｍａｘ = " + NumberText(ymax),
                 "  土層条件の層上限 = " + NumberText(top)}),
           kCapEmbLayer);
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      bool found = false;
      for (int i = 0; i < n && !found; ++i)
        found = std::fabs(prj_.MoritsuchiX[i] - p.ApX[0]) < kTol &&
                std::fabs(prj_.MoritsuchiY[i] - p.ApY[0]) < kTol;
      if (!found) {
        Stop("盛土形状の構成点は、各検討点の開始土圧作用点を含めて設定して下さい。",
             eng::dom::kEmbankmentPointPage);
        return;
      }
    }
  }
  // 15: at most one question. A pair of coincident points has had its warning from funAtn2 and
  // is passed over: its angle means nothing.
  void AskWallSlope() {
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      for (int j = 0; j + 1 < ApCount(p); ++j) {
        const double dx = p.ApX[j + 1] - p.ApX[j];
        const double dy = p.ApY[j + 1] - p.ApY[j];
        if (!(std::fabs(dy) > kTol))
          continue;
        const double a = funAtn2(dx, dy, msg_);
        if (a == -100)
          continue;
        const double psi = RoundValue((a + plat::kPiMainProgram / 2) * 180 / plat::kPiMainProgram,
                                      0.1, 0, prj_.MarumeRuleSw, prj_.MarumeSw);
        const double& phi = prj_.HaimenSw == 1 ? prj_.HaimenPhi[0] : p.LyrPhi[j];
        if (Stopped(p.ApX[j], p.ApX[j + 1], p.ApY[j], p.ApY[j + 1], phi))
          continue;
        if (psi + 90 < phi) {
          outcome_.Ask("壁面が傾斜しすぎているためψ=" + plat::format_number(psi, "0.0") +
                           " 土圧係数の計算範囲を超えます。",
                       Join({"処理を選択して下さい。", "", "計算を続行する。[はい(Y)] ",
                             "土圧作用点の位置を変更する等データを修正する。[いいえ(N)]"}),
                       eng::dom::kApPage, MsgIcon::Warning, MsgAnswer::Yes);
          return;
        }
      }
    }
  }
  // 16
  void CheckMoundShape() {
    if (prj_.Kijun != 2)
      return;
    std::vector<std::string> lines;
    for (int i = 0; i < std::clamp(prj_.JbCnt, 0, kJbMax); ++i) {
      const JbRec& jb = prj_.JbDat[i];
      if (jb.FpBearingSw != 1 || (jb.Type != 1 && jb.Type != 3))
        continue;
      const double p = jb.Type == 1 ? jb.Ds[0] : jb.Dn[0];
      const double q = jb.Type == 1 ? jb.Ds[1] : jb.Dn[1];
      const bool mound = p - q >= kTol;
      const bool excav = !mound || q != 0.0;
      const std::string letter = Letter('A' + i);
      auto any_zero = [](std::initializer_list<double> w) {
        return std::any_of(w.begin(), w.end(), [](double v) { return v == 0.0; });
      };
      if (mound && any_zero({jb.MoundL1, jb.MoundS1, jb.MoundL2, jb.MoundS2}))
        lines.push_back("  マウンド幅（" + letter + "断面）");
      if (excav && any_zero({jb.ExcTl1, jb.ExcTs1, jb.ExcTl2, jb.ExcTs2}))
        lines.push_back("  床掘り幅（" + letter + "断面）");
    }
    if (!lines.empty())
      Stop(Join({"マウンド形状または床掘り形状を設定して下さい。", Lines(lines)}),
           eng::dom::kGroundPage);
  }
  // 17
  void AskStudyPointsOffBlocks() {
    std::vector<std::string> lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (IsOnBlkVertex(prj_, p.X, p.Y) == 0 && !Stopped(p.X, p.Y, prj_.BlkDat))
        lines.push_back("  " + KntName(prj_, k, true) + " " + PointText(p.X, p.Y));
    }
    if (!lines.empty())
      Ask(Join({"以下の検討点がブロック構成点からずれています。", "", Lines(lines)}),
          Join({"", kContinue}), eng::dom::kKntPage);
  }
  // 18: an empty line closes the lines of each study point.
  void AskActionPointsOffBlocks() {
    std::vector<std::string> lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      bool any = false;
      for (int a = 0; a < ApCount(p); ++a)
        if (IsOnBlkVertex(prj_, p.ApX[a], p.ApY[a]) == 0 &&
            !Stopped(p.ApX[a], p.ApY[a], prj_.BlkDat)) {
          lines.push_back("   検討 " + KntName(prj_, k, true) + "   No." + std::to_string(a + 1) +
                          PointText(p.ApX[a], p.ApY[a]));
          any = true;
        }
      if (any)
        lines.push_back("");
    }
    if (!lines.empty())
      Ask(Join({"以下の土圧作用点がブロック構成点からずれています。", "", Lines(lines)}),
          Join({"", kContinue}), "検討点：土圧作用点位置");
  }
  // 19
  void AskUnrelatedBlocks() {
    std::vector<std::string> lines;
    for (int j = 0; j < kBlkMax; ++j)
      if (prj_.BlkDat[j].Kind >= 0 && !Related(prj_, j))
        lines.push_back("   " + BlockName(prj_, j));
    if (!lines.empty())
      Ask(Join({"検討点に関連付けられていないブロックがあります。", Lines(lines), "",
                "これらのブロックは重量計算に考慮されません。"}),
          Join({kContinue, "",
                " ※重量を考慮するには[いいえ]"
                "をクリックし、検討点の関連ブロック設定を行って下さい。"}),
          "検討点：関連ブロック設定");
  }
  // 20
  void AskAnchorTension() {
    if (prj_.AnkaOn != 1)
      return;
    std::vector<std::string> lines;
    for (int k = 0; k < KntCount(prj_); ++k)
      if (prj_.KntAnkaSw[k] == 0)
        lines.push_back("    検討点 " + KntName(prj_, k, false));
    if (!lines.empty())
      Ask(Join({"アンカー工法による検討を行う設定（設計-5）ですが、アンカー張力を考慮しない検討点"
                "があります。",
                "", Lines(lines)}),
          Join({"", " このまま処理を続けますか？", "",
                "※アンカー張力を考慮するには[いいえ]をクリックし、検討点の「アンカー張力の考慮」"
                "設定を行って下さい。"}),
          "検討点：アンカー張力の考慮設定");
  }

  // A design anchor tension typed for a state that no anchor of the catalogue carries: its
  // tension per anchor, L·T, not below the largest allowable load Tas of the state (an anchor
  // carries a tension strictly below its Tas). The calculation would search the catalogue in
  // vain and stop.
  void CheckAnchorCatalogue() {
    if (prj_.AnkaOn != 1)
      return;
    const auto catalogue = ReadAnchorCatalogue(prj_);
    if (!catalogue)
      return;
    std::vector<std::string> lines;
    for (int s = 0; s < 3; ++s) {
      const double t = prj_.AnkaT[s];
      if (!(t > kTol) || Stopped(prj_.AnkaT[s], prj_.AnkaPitch, prj_.AnkaTasFs))
        continue;
      const CatalogueAnchor* largest = nullptr;
      for (const CatalogueAnchor& a : *catalogue)
        if (!largest || a.tas[s] > largest->tas[s])
          largest = &a;
      const double tt = TensionPerAnchor(prj_, t);
      if (largest && tt < largest->tas[s])
        continue;
      std::string line = "  " + std::string(eng::dom::ankar_t.box) + "（" +
                         eng::kCaseStateNames[s] + "） " + F3(t) + " kN/m × " +
                         eng::dom::ankar_pitch.box + " " + F3(prj_.AnkaPitch) + " m = " + F3(tt) +
                         " kN";
      line += largest ? " ≧ 最大の Tas " + plat::format_number(largest->tas[s], "0.0") + " kN（" +
                            largest->name + "）"
                      : "（アンカー一覧にアンカーがありません）";
      lines.push_back(line);
      stopped_.Add(StoppedValues::Of(prj_.AnkaT[s]));
    }
    if (!lines.empty())
      Stop(
          Join(
              {"次の設計アンカー張力を満たすアンカーが、アンカー一覧 (TIBULANK.DAT) にありません。",
               Lines(lines), "",
               "アンカー1本あたりの張力（設計アンカー張力 × アンカー設置間隔 L）が許容荷重 Tas "
               "の最大以上では、計算はアンカーを選べずに止まります。設計アンカー張力、アンカー設置"
               "間隔、許容荷重 Tas の安全率を確認して下さい。"}),
          eng::dom::kJkn5);
  }
  // A design anchor tension typed for a state that no computed load case has: the anchor chosen
  // still has to carry it.
  void AskAnchorTensionWithoutCase() {
    if (prj_.AnkaOn != 1)
      return;
    std::vector<std::string> lines;
    for (int s = 0; s < 3; ++s)
      if (prj_.AnkaT[s] > kTol && !eng::state_on(prj_.CaseSw.data(), s) && !Stopped(prj_.AnkaT[s]))
        lines.push_back("  " + std::string(eng::dom::ankar_t.box) + "（" + eng::kCaseStateNames[s] +
                        "） " + F3(prj_.AnkaT[s]) + " kN/m");
    if (!lines.empty())
      Ask(Join(
              {"次の状態には計算する荷重ケースがありませんが、設計アンカー張力が入力されています。",
               Lines(lines), "",
               "入力された張力は、その状態の荷重ケースがなくても、アンカーの選定に使われます。"}),
          Join({"", kContinue}), eng::dom::kJkn5);
  }

  Project& prj_;
  UserMessages& msg_;
  StoppedValues stopped_;
  CheckOutcome outcome_;
};

} // namespace

int CheckInputData(Project& prj, UserMessages& msg) {
  // The outline the calculation takes: a record set in code may lag behind its sizes.
  RebuildDepartingOutlines(prj, nullptr);
  return Checker(prj, msg).Run();
}

int IsOnBlkVertex(const Project& prj, double x, double y) {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    if (prj.BlkDat[slot].Kind < 0)
      continue;
    int first = 0, end = 0;
    if (!GetBlkVertexRange(prj, slot, first, end))
      continue;
    for (int i = first; i < end; ++i) {
      double vx = kUnset, vy = kUnset;
      if (!GetBlkVertex(prj, slot, i, vx, vy) || vx == kUnset || vy == kUnset)
        continue;
      if (std::fabs(vx - x) < kTol && std::fabs(vy - y) < kTol)
        return 1;
    }
  }
  return 0;
}

} // namespace qlv
