/*
 * Builds the grids, caption and note of one result tab from the parsed results. MakeResultStore
 * indexes the cases by number and settles what the tabs have in common, such as the order of the
 * bearing groups; BuildResultTab then lays out three grids and fills them if the tab has a case.
 * The fill functions count on the rows and columns set by their layout functions, so the two must
 * change together. The store holds pointers into the ResDat and the SkipDat, which must outlive it
 * and keep their cases in place.
 */
#include "main/results/result_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/input_numbers.h"

namespace qlv {
namespace {

using plat::DisplayCells;

// Serves both as the margin for "equal to the limit" and as the bound below which a pressure
// counts as zero.
constexpr double kTol = 0.0001;
// These two are the method blocks that ResSlot expects, so their values are tied to the order of
// ResKntRec::Stab.
constexpr int kSafety = 0;
constexpr int kPartial = 1;

const char* const kTabStates[3] = {"常  時", "地震時", "引波時"};

std::string F(double v, const char* pattern) {
  return plat::format_number(v, pattern);
}

bool RoadRiver(const ResDat& d) {
  return d.Kijun == 2;
}

// A case number is 3 x tide row + state, and state 1 is the seismic one: cases 1, 4 and 7.
bool Seismic(int i) {
  return i % 3 == 1;
}

void Put(DisplayCells& g, int r, int c, std::string text) {
  g.SetText(r, c, std::move(text));
}

void PutJudgement(DisplayCells& g, int r, int c, const Judgement& j) {
  g.SetText(r, c, j.text);
  g.SetForeColor(r, c, j.color);
}

void Row(DisplayCells& g, int r, std::initializer_list<const char*> texts, int first = 0) {
  int c = first;
  for (const char* t : texts)
    g.SetText(r, c++, t);
}

Judgement Ok() {
  return {"OK", kJudgeBlue};
}

Judgement Out() {
  return {"OUT", kJudgeRed};
}

// The five values of bearing group g (0 sand, 1 clay, 2 improved, 3 rock): the file puts a rock
// section's values in the first group.
std::array<double, 5> GroupValues(const ResShijiRec& s, int g) {
  const bool rock = s.GroundCode == 5;
  std::array<double, 5> q{};
  // -1 means the section has no such group, and the zeros returned make GroupApplies false. For a
  // rock section g = 3 reads the file's group 0 and g = 0 gives zeros; for other ground it is the
  // reverse.
  const int from = g == 3 ? (rock ? 0 : -1) : (g == 0 && rock ? -1 : g);
  if (from >= 0)
    for (int k = 0; k < 5; ++k)
      q[k] = s.Group[from][k];
  return q;
}

// The rows are the headings plus 30, enough for 15 study points with two variants each, so the
// size does not depend on the case shown.
void LayoutGrd1(const ResultStore& st, DisplayCells& g) {
  const bool psf = st.dat->PsfMethod != 0;
  g.SetCols(psf ? 15 : 9);
  g.SetRows(psf ? 33 : 32);
  g.SetFixedRows(psf ? 3 : 2);
  g.SetFixedCols(1);
  if (psf) {
    const int widths[] = {600, 780, 780, 795, 600, 600, 795, 600,
                          600, 795, 600, 600, 795, 600, 600};
    for (int c = 0; c < 15; ++c)
      g.SetColWidth(c, widths[c]);
    Row(g, 0, {" ", " ", " "});
    Row(g, 1, {" ", "検討点", "検討点"});
    Row(g, 2, {"No", "Ｘ座標", "Ｙ座標"});
    // Blocks 0 and 1 are the partial-factor method and 2 and 3 the safety-factor method, three
    // columns each: block 2 starts at column 9, where FillGrd1 puts the safety-factor values.
    for (int b = 0; b < 4; ++b) {
      const char* method = b < 2 ? "部分係数法" : "安全率法(参考)";
      const char* check = b % 2 == 0 ? "滑  動" : "転  倒";
      for (int k = 0; k < 3; ++k) {
        // The same text goes into neighbouring cells so that the merged heading row shows it once.
        Put(g, 0, 3 + 3 * b + k, method);
        Put(g, 1, 3 + 3 * b + k, check);
      }
      Row(g, 2, {"計算値", "許容", "判定"}, 3 + 3 * b);
    }
  } else {
    // The computed-value columns hold "99.999(99.999)" whole in the grid's font.
    const int widths[] = {550, 900, 900, 1350, 900, 650, 1350, 900, 650};
    for (int c = 0; c < 9; ++c)
      g.SetColWidth(c, widths[c]);
    Row(g, 0, {"", "検討点", "検討点", "滑  動", "滑  動", "滑  動", "転  倒", "転  倒", "転  倒"});
    // The blanks in columns 6 and 7 are filled by SetOverturningHeadings, as the wording depends
    // on the design standard and the case.
    Row(g, 1, {"No", "Ｘ座標", "Ｙ座標", "計算値", "安全率", "判定", "", "", "判定"});
  }
  g.SetMergeCells(true);
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, psf);
  for (int c = 0; c < 3; ++c)
    g.SetMergeCol(c, true);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetFixedAlignment(c, plat::kAlignCentre);
    // Centres the point name and the judgement columns 5, 8, 11 and 14. The test c >= 3 keeps
    // column 2, the Y coordinate, aligned right.
    const bool centred = c == 0 || (c >= 3 && c % 3 == 2);
    g.SetColAlignment(c, centred ? plat::kAlignCentre : plat::kAlignRight);
  }
}

// Two heading rows and one row for each of the two variants.
void LayoutGrd3(DisplayCells& g) {
  g.SetCols(6);
  g.SetRows(4);
  g.SetFixedRows(2);
  g.SetFixedCols(0);
  const int widths[] = {780, 900, 900, 780, 1050, 540};
  for (int c = 0; c < 6; ++c) {
    g.SetColWidth(c, widths[c]);
    Put(g, 0, c, "壁体底面反力");
    g.SetFixedAlignment(c, plat::kAlignCentre);
  }
  Row(g, 1, {"Level", "反力P1", "反力P2", "幅b", "許容端趾圧", "判定"});
  g.SetColAlignment(5, plat::kAlignCentre);
  g.SetMergeCells(true);
  g.SetMergeRow(0, true);
}

// Whether bearing group g has a value in row v of a section; a group without one shows dashes.
bool GroupApplies(const ResShijiRec& s, int g) {
  const std::array<double, 5> q = GroupValues(s, g);
  // Index 1 is qa and index 2 is P1'. Both must be practically zero for the group to count as
  // absent, so a group with a capacity but no pressure is still shown and judged.
  return !(q[1] < 0.00001 && q[2] < 0.00001);
}

void LayoutGrd2(const ResultStore& st, DisplayCells& g) {
  const int groups = st.GroupCnt;
  // Two heading rows, then 5 ground sections with two variants each.
  g.SetRows(12);
  g.SetCols(1 + 5 * groups);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetColWidth(0, 300);
  g.SetColAlignment(0, plat::kAlignCentre);
  const char* captions[] = {"砂質土地盤", "粘性土地盤", "改良地盤", "岩盤"};
  const char* heads[] = {"Level", "反力P1", "反力P2", "許容qa", "判定"};
  // Three groups and the letter column fit the grid's 12,000 twips beside its vertical bar.
  const int widths[] = {720, 840, 840, 840, 540};
  for (int gr = 0; gr < groups; ++gr)
    for (int k = 0; k < 5; ++k) {
      // Column 0 holds the section letter and each group takes five columns, so the judgement of
      // the third group (gr 2, k 4) is in column 15.
      const int c = 5 * gr + 1 + k;
      g.SetColWidth(c, widths[k]);
      Put(g, 0, c, captions[st.GroupOrder[gr]]);
      Put(g, 1, c, heads[k]);
      g.SetFixedAlignment(c, plat::kAlignCentre);
      g.SetColAlignment(c, k == 4 ? plat::kAlignCentre : plat::kAlignRight);
    }
  g.SetMergeCells(true);
  g.SetMergeRow(0, true);
  g.SetMergeCol(0, true);
}

std::string PointName(int p, int KntNameSw) {
  if (KntNameSw != 0)
    return "Sec." + std::to_string(p + 1);
  // Points 0, 1, 2 become a, b, c.
  return std::string(1, static_cast<char>('a' + p));
}

void FillGrd1(const ResultStore& st, const ResCaseRec& cs, bool snk, int KntNameSw,
              DisplayCells& g) {
  const ResDat& d = *st.dat;
  const bool psf = d.PsfMethod != 0;
  const char* allow_fmt = RoadRiver(d) ? "0.000" : "0.00";
  // Starts on the last heading row, because row is raised before each line is written.
  int row = psf ? 2 : 1;
  for (int p = 0; p < d.KntCnt; ++p) {
    const ResKntRec& k = cs.Knt[p];
    // The flag of the second variant decides for both rows of the point; MakeResultStore and
    // ShownInGrd1 test the same slot and must stay in step.
    const bool anka = k.AnkaSw[1] == 1;
    for (int v = 0; v < k.RowCnt; ++v) {
      ++row;
      Put(g, row, 0, PointName(p, KntNameSw));
      Put(g, row, 1, F(k.X, "##0.000"));
      Put(g, row, 2, F(k.Y, "##0.000"));
      for (int m = kSafety; m <= (psf ? kPartial : kSafety); ++m) {
        const int s = ResSlot(v, m);
        // The safety-factor block moves to column 9 only when the partial-factor block takes
        // columns 3 to 8.
        const int b = psf && m == kSafety ? 9 : 3;
        const ResStabLine& line = k.Stab[s];
        // The file carries values before the anchor tension for the safety-factor method only.
        const bool before = anka && m == kSafety;
        const int method = m == kSafety ? kSkipSafety : kSkipPartial;
        // Without skip data every check counts as made.
        const auto made = [&](int mth, int check) {
          return !(st.skip && st.skip->Find({kSkipTableRes, cs.CaseNo, 0, p, v, mth, check}));
        };
        // A check not made shows so, not its 0.000, and is judged neither OK nor OUT.
        const Judgement none{"---", kJudgeBlack};
        // The pull-out check borrows the overturning columns and the sliding columns show dashes.
        // A point whose flag is not 1 shows dashes in both.
        if (snk) {
          for (int c = b; c < b + 3; ++c)
            Put(g, row, c, "---");
          g.SetForeColor(row, b + 2, kJudgeBlack);
          if (k.SnkSw[v] == 1) {
            const double val = m == kSafety ? k.SnkSf[v] : k.SnkRatio[v];
            const double req = m == kSafety ? k.SnkSfAllow[v] : k.SnkRatioAllow[v];
            const bool pulled = made(method, kSkipPullOut);
            Put(g, row, b + 3, pulled ? F(val, "0.000") : kNotMadeWord);
            Put(g, row, b + 4, F(req, allow_fmt));
            PutJudgement(g, row, b + 5, pulled ? JudgeSnk(val, req) : none);
          } else {
            for (int c = b + 3; c < b + 6; ++c)
              Put(g, row, c, "---");
            g.SetForeColor(row, b + 5, kJudgeBlack);
          }
          continue;
        }
        // With an anchor, 1.5 and 1.2 before the tension become "1.500(1.200)". Each of the two is
        // looked up on its own, so one can show the not-made word while the other shows its value.
        const auto value = [&](double x, double plain, int check) {
          std::string t = made(method, check) ? F(x, "0.000") : kNotMadeWord;
          if (before)
            t += "(" + (made(kSkipBeforeAnchor, check) ? F(plain, "0.000") : kNotMadeWord) + ")";
          return t;
        };
        Put(g, row, b, value(line.Slide, k.NoAnka[v].Slide, kSkipSlide));
        Put(g, row, b + 1, F(line.SlideAllow, "0.00"));
        PutJudgement(g, row, b + 2,
                     made(method, kSkipSlide) ? JudgeSlide(line.Slide, line.SlideAllow) : none);
        Put(g, row, b + 3, value(line.Tento, k.NoAnka[v].Tento, kSkipOver));
        Put(g, row, b + 4, F(line.TentoAllow, allow_fmt));
        PutJudgement(g, row, b + 5,
                     made(method, kSkipOver)
                         ? JudgeTento(line.Tento, line.TentoAllow, d.Kijun, d.TentoDSw)
                         : none);
      }
    }
  }
}

// Why the bearing checks of the variants the tab shows were cancelled, each reason once.
void AddBearingReasons(const ResCaseRec& cs, std::vector<std::string>& reasons) {
  for (int v = 0; v < cs.HanryokuRowCnt && v < 2; ++v) {
    const std::string why = BearingCancelReason(cs.Hanryoku[v]);
    if (!why.empty() && std::find(reasons.begin(), reasons.end(), why) == reasons.end())
      reasons.push_back(why);
  }
}

// The variants go to rows 2 and 3, below the two heading rows.
void FillGrd3(const ResCaseRec& cs, DisplayCells& g) {
  for (int v = 0; v < cs.HanryokuRowCnt; ++v) {
    const ResHanryokuRec& h = cs.Hanryoku[v];
    const int row = 2 + v;
    Put(g, row, 0, F(h.Level, "##0.000"));
    // An allowable pressure of 0.0001 or less counts as not given and shows dashes; JudgeHanryoku
    // draws the same line.
    Put(g, row, 4, h.Allow > kTol ? F(h.Allow, "##0.000") : "----- ");
    if (BearingCancelled(h)) {
      // Not a reaction the ground takes: no value, no judgement; the note says why.
      Put(g, row, 1, kNotMadeWord);
      Put(g, row, 2, "----");
      Put(g, row, 3, "----");
      PutJudgement(g, row, 5, {"---", kJudgeBlack});
      continue;
    }
    Put(g, row, 1, F(h.P1, "##0.000"));
    Put(g, row, 2, F(h.P2, "##0.000"));
    Put(g, row, 3, F(h.B, "##0.000"));
    PutJudgement(g, row, 5, JudgeHanryoku(h.P1, h.Allow));
  }
}

void FillGrd2(const ResultStore& st, const ResCaseRec& cs, DisplayCells& g) {
  const int groups = st.GroupCnt;
  int row = 1;
  for (int s = 0; s < st.dat->JbCnt; ++s)
    for (int v = 0; v < cs.HanryokuRowCnt; ++v) {
      ++row;
      Put(g, row, 0, std::string(1, static_cast<char>('A' + s)));
      for (int gr = 0; gr < groups; ++gr) {
        // The group order comes from the store, not from this case, so that the values stand under
        // the captions LayoutGrd2 wrote.
        const std::array<double, 5> q = GroupValues(cs.Shiji[s][v], st.GroupOrder[gr]);
        const int c = 5 * gr + 1;
        if (!GroupApplies(cs.Shiji[s][v], st.GroupOrder[gr])) {
          for (int k = 0; k < 4; ++k)
            Put(g, row, c + k, " ----- ");
          Put(g, row, c + 4, " --- ");
          continue;
        }
        Put(g, row, c, F(q[0], "##0.000"));
        // The file holds qa second, at index 1, but the grid shows it fourth, after both
        // pressures; hence the order 0, 2, 3, 1.
        Put(g, row, c + 1, F(q[2], "##0.000"));
        Put(g, row, c + 2, F(q[3], "##0.000"));
        Put(g, row, c + 3, F(q[1], "##0.000"));
        // Compared without a margin: P1' equal to qa is OK, and the smallest excess is OUT.
        PutJudgement(g, row, c + 4, q[1] >= q[2] ? Ok() : Out());
      }
    }
}

// Whether grd1 has a cell for the check: the partial-factor block under that method, the value
// before the anchor tension where the point has the anchor, the second variant where it exists;
// the fill pull-out while its box is ticked (snk), sliding and overturning while it is not.
bool ShownInGrd1(const ResultStore& st, const ResCaseRec& cs, const SkipAt& a, bool snk) {
  // The last test drops a check whose kind does not match the box: pull-out while it is not
  // ticked, sliding and overturning while it is.
  if (a.Point >= st.dat->KntCnt || a.Check == kSkipBearing || (a.Check == kSkipPullOut) != snk)
    return false;
  const ResKntRec& k = cs.Knt[a.Point];
  return a.Variant < k.RowCnt && (a.Method != kSkipPartial || st.dat->PsfMethod != 0) &&
         (a.Method != kSkipBeforeAnchor || k.AnkaSw[1] == 1);
}

// Tabs 0 to 5 have a fixed tide and state text; from 6 on the case's own tide name is used,
// without the state. Tide 1.5 and residual level 0.8 read "1.500m   R.W.L.=0.800 m" after the
// prefix.
std::string CaptionLine(int i, const ResCaseRec& cs) {
  static const char* const kPrefix[6] = {"《 L.W.L. 常  時 ", "《 L.W.L. 地震時 ",
                                         "《 L.W.L. 引波時 ", "《 H.W.L. 常  時 ",
                                         "《 H.W.L. 地震時 ", "《 H.W.L. 引波時 "};
  const std::string prefix = i < 6 ? kPrefix[i] : "《 " + cs.TideNm;
  return prefix + F(cs.Tide, "0.000") + "m   R.W.L.=" + F(cs.Rwl, "0.000") + " m" + " 》";
}

} // namespace

Judgement JudgeSlide(double value, double required) {
  return std::fabs(value - required) < kTol || value > required ? Ok() : Out();
}

// A larger value is the good side under each standard. This also holds for eccentricity, because
// there value carries the limit and allowed carries |e|. Within the margin the two count as equal,
// which is OUT only for the road and river standard with the distance switch on.
Judgement JudgeTento(double value, double allowed, int kijun, int tento_d_sw) {
  if (std::fabs(value - allowed) < kTol)
    return kijun == 2 && tento_d_sw != 0 ? Out() : Ok();
  return allowed < value ? Ok() : Out();
}

// Unlike sliding, this has no margin: 1.19995 against 1.2 is OUT.
Judgement JudgeSnk(double value, double required) {
  return required <= value ? Ok() : Out();
}

// The order of the tests matters: without an allowable pressure there is nothing to judge, shown
// as black dashes, and only then does a P1 of practically zero give red dashes. P1 equal to the
// limit is OK.
Judgement JudgeHanryoku(double p1, double allow) {
  if (!(allow > kTol))
    return {"---", kJudgeBlack};
  if (!(p1 > kTol))
    return {"---", kJudgeRed};
  return p1 > allow ? Out() : Ok();
}

ResultStore MakeResultStore(const ResDat& dat, const SkipDat* skip) {
  ResultStore st;
  st.dat = &dat;
  st.skip = skip;
  // The header switches are the starting values; a case with a second variant can raise them to 1,
  // and nothing lowers them again.
  st.JskajyuBearingSw = dat.JskajyuBearingSw;
  st.JskajyuStabSw = dat.JskajyuStabSw;
  for (const ResCaseRec& cs : dat.Cases) {
    // Guards the index into cases, which has one slot for each of the tabs 0 to 8.
    if (cs.CaseNo < 0 || cs.CaseNo > 8)
      continue;
    st.cases[cs.CaseNo] = &cs;
    if (cs.HanryokuRowCnt == 2)
      st.JskajyuBearingSw = 1;
    for (int p = 0; p < dat.KntCnt; ++p) {
      if (cs.Knt[p].RowCnt == 2)
        st.JskajyuStabSw = 1;
      if (cs.Knt[p].AnkaSw[1] == 1)
        st.AnkaOn[cs.CaseNo] = 1;
    }
    // Rock in any case or variant gives every tab the fourth group, so that the tabs share one set
    // of columns.
    for (int s = 0; s < dat.JbCnt; ++s)
      for (int v = 0; v < 2; ++v)
        st.RockOn = st.RockOn || cs.Shiji[s][v].GroundCode == 5;
  }
  st.GroupCnt = st.RockOn ? 4 : 3;
  std::array<bool, 4> applies{};
  // Slots of missing cases are null and are passed over by the cs test. A group counts as applying
  // when one displayed variant of any case has a value in it.
  for (const ResCaseRec* cs : st.cases)
    for (int s = 0; cs && s < dat.JbCnt; ++s)
      for (int v = 0; v < cs->HanryokuRowCnt; ++v)
        for (int gr = 0; gr < st.GroupCnt; ++gr)
          applies[gr] = applies[gr] || GroupApplies(cs->Shiji[s][v], gr);
  int at = 0;
  // The first pass takes the groups that apply and the second the rest, each in rising order: if
  // clay alone applies among three, the order is 1, 0, 2. Every group is placed once, so at ends
  // at GroupCnt.
  for (bool first : {true, false})
    for (int gr = 0; gr < st.GroupCnt; ++gr)
      if (applies[gr] == first)
        st.GroupOrder[at++] = gr;
  return st;
}

// A tab from 6 on takes its tide name from its own case, so without that case the brackets stay
// empty.
std::array<std::string, 9> ResultTabCaptions(const ResultStore& store) {
  std::array<std::string, 9> caps;
  for (int i = 0; i < 9; ++i) {
    const char* state = kTabStates[i % 3];
    if (i < 3)
      caps[i] = std::string("L.W.L. ") + state;
    else if (i < 6)
      caps[i] = std::string("H.W.L. ") + state;
    else
      caps[i] = "任意(" + (store.cases[i] ? store.cases[i]->TideNm : std::string()) + ") " + state;
  }
  return caps;
}

// The -1 for a file without cases may be passed on to BuildResultTab, which then returns empty
// grids.
int FirstResultTab(const ResultStore& store) {
  for (int i = 0; i < 9; ++i)
    if (store.cases[i])
      return i;
  return -1;
}

bool ResultLegendShown(const ResultStore& store) {
  return store.JskajyuBearingSw != 0 || store.JskajyuStabSw != 0;
}

// Must run after LayoutGrd1, which blanks these two cells. The partial-factor layout has its own
// headings there and is left alone.
void SetOverturningHeadings(const ResultStore& store, int i, DisplayCells& grd1) {
  const ResDat& d = *store.dat;
  if (d.PsfMethod != 0)
    return;
  const char* first = "計算値";
  const char* second = "安全率";
  if (RoadRiver(d) && d.TentoDSw != 0) {
    first = "d";
    second = Seismic(i) ? "B/3" : "B/2";
  } else if (RoadRiver(d)) {
    // The limit takes the first column and |e| the second, the order in which JudgeTento compares
    // them.
    first = Seismic(i) ? "B/3" : "B/6";
    second = "|e|";
  }
  grd1.SetText(1, 6, first);
  grd1.SetText(1, 7, second);
}

ResultTab BuildResultTab(const ResultStore& store, int i, bool snk_ticked, int KntNameSw) {
  ResultTab tab;
  LayoutGrd1(store, tab.grd1);
  LayoutGrd3(tab.Grd3);
  LayoutGrd2(store, tab.grd2);
  SetOverturningHeadings(store, i, tab.grd1);
  // An index outside the tabs is treated like a tab without a case: the grids keep their headings,
  // and caption and note stay empty.
  const ResCaseRec* cs = i >= 0 && i < kResultTabCnt ? store.cases[i] : nullptr;
  if (!cs)
    return tab;
  FillGrd1(store, *cs, snk_ticked, KntNameSw, tab.grd1);
  FillGrd3(*cs, tab.Grd3);
  FillGrd2(store, *cs, tab.grd2);
  tab.caption = CaptionLine(i, *cs);
  std::vector<std::string> reasons;
  // The filter keeps the note to checks that have a cell in this tab, so ticking the pull-out box
  // changes the reasons listed.
  if (store.skip)
    reasons = SkipReasons(*store.skip, [&](const SkipAt& a) {
      return a.Table == kSkipTableRes && a.CaseNo == i && ShownInGrd1(store, *cs, a, snk_ticked);
    });
  // Comes after the skip reasons because it adds to that list, leaving out a reason already there.
  AddBearingReasons(*cs, reasons);
  tab.skip_note = SkipNote(reasons);
  return tab;
}

} // namespace qlv
