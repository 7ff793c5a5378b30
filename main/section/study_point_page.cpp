/*
 * Moves values between the project and the form record of the study-point page, in both
 * directions. A refresh first sets the number captions, then sends each value through the same
 * Change method that a typed text uses, and that method finds its target record from the captions.
 * Captions therefore have to be right before any box is filled. The current study point and its
 * action point or layer are shared with the canvas through EditorState as 0-based indices, while
 * captions and the Refresh and Show arguments count from 1, with 0 for none.
 */
#include "main/section/study_point_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "main/section/section_texts.h"
#include "platform/check_state.h"
#include "platform/input_numbers.h"
#include "rules/relations/levels.h"
#include "rules/relations/relation.h"

namespace qlv {
namespace {

constexpr int kApUsedMax = 15; // action points a study point takes

std::string Fmt(double v, const char* pattern) {
  return plat::format_number(v, pattern);
}

double Num(const std::string& text) {
  return plat::leading_number(text);
}

bool Blank(const std::string& text) {
  // An empty text counts as blank too, since the search then finds nothing. Tabs do not.
  return text.find_first_not_of(' ') == std::string::npos;
}

int KntCount(const Project& prj) {
  // The stored count may lie outside the array, so loops and navigation take this clamped one.
  return std::clamp(prj.KntCnt, 0, kKntMax);
}

int ApCount(const KntRec& k) {
  return std::clamp(k.ApCnt, 0, kApUsedMax);
}

std::string Numbering(int n, const Project& prj) {
  return "<" + std::to_string(n) + "/" + std::to_string(prj.KntCnt) + ">";
}

// The six soil values of the boxes txt_KT3(0..5) in layer L: φ, δ, δe, γsat, γt, γ'. The single
// layer and the layers of a study point keep them in arrays of the same shape.
template <class Phi, class Delta, class Gamma>
auto SoilValues(Phi& phi, Delta& delta, Gamma& gamma, int L) {
  // The γ columns are stored as γt, γ', γsat while the boxes start with γsat, hence the order 2,
  // 0, 1. Pointers are returned so that one mapping serves reading and writing.
  return std::array{&phi[L], &delta[L][0], &delta[L][1], &gamma[L][2], &gamma[L][0], &gamma[L][1]};
}

const char* SoilPattern(int i) {
  return i < 3 ? "###0.00" : "###0.000";
}

// One step of a wrap-around navigation over 0..hi.
int Wrap(int v, int dir, int hi) {
  // With hi = 2, a step of 1 from 2 gives 3 and wraps to 0, and a step of -1 from 0 wraps to 2. An
  // index of -1 (nothing current) steps forward to 0.
  v += dir;
  if (v < 0)
    return hi;
  if (v > hi)
    return 0;
  return v;
}

} // namespace

std::string ActionPointOrderRefusal(const KntRec& k, int a) {
  const int n = ApCount(k);
  auto at = [&k](int i) {
    return "No." + std::to_string(i + 1) + " Y = " + Fmt(k.ApY[i], "0.000");
  };
  const eng::Relation& r = eng::rel::action_point_order;
  // j is the lower point of each neighbouring pair that a belongs to. For a = 1 of three points
  // the pairs 0-1 and 1-2 are tested; for a = 0 the first pair does not exist and j = 0 is passed
  // over, as is j = n after the last point.
  for (int j : {a, a + 1})
    if (j >= 1 && j < n && !eng::action_points_ordered(k.ApY[j - 1], k.ApY[j]))
      return std::string(r.head) + "\r\n   " + at(j) + " ,   " + at(j - 1) + "\r\n\r\n" + r.because;
  return {};
}

std::string BoxTextOnLeaving(const std::string& text, const char* pattern, bool keep_empty) {
  if (keep_empty && Blank(text))
    return "";
  return Fmt(Num(text), pattern);
}

int StudyPointPage::CaptionIndex(const std::string& caption) const {
  // "3" gives 2 and "0" gives -1, which the range checks of the callers take as no record.
  return plat::leading_int16(caption) - 1;
}

// --- Sub-page 0 ------------------------------------------------------------------------------

void StudyPointPage::RefreshPoints(int n) {
  Project& prj = c_.prj;
  EditorState& es = c_.es;
  // Set before the boxes: ChangeTxtKT1 and ChangeCmbKT1 read this caption to find the record they
  // write to. With the old number still in it, the values of this point would land in the previous
  // one.
  form.lbl_KT1 = std::to_string(n);
  // Both follow the design conditions as page 0 stored them.
  form.Fra_TblKnt_enabled = prj.AnkaOn == 1;
  form.Chk_KT3_enabled = prj.DosuiRwlSw != 0;
  if (n > 0 && n <= kKntMax) {
    es.CurKnt = n - 1;
    // The fourth tab, for the toe points, depends on the design conditions as well as on a study
    // point being there.
    form.tab_enabled = {true, true, true, prj.JknHikiOn == 1};
    form.opt_KT1_enabled = true;
    const KntRec& k = prj.KntDat[n - 1];
    // Shown texts are written back, so every value is kept as displayed.
    const double x = k.X, y = k.Y, incl = k.Incl, mu = k.Mu;
    ChangeTxtKT1(0, Fmt(x, "##0.000"));
    ChangeTxtKT1(1, Fmt(y, "##0.000"));
    ChangeTxtKT1(2, Fmt(incl, "0.000"));
    ChangeCmbKT1(Fmt(mu, "0.00"));
    // A switch outside the pair (as a file may hold it) shows neither button and is kept.
    const int anka = prj.KntAnkaSw[n - 1];
    form.Opt_TblKnt = anka == 0 || anka == 1 ? anka : -1;
    form.lbl_kno[0] = Numbering(n, prj);
    form.lbl_kno0_visible = true;
  } else {
    // Without a study point the defaults go straight into the form and not through the Change
    // methods, so no record is touched. Only the first tab stays open.
    form.tab_enabled = {true, false, false, false};
    form.txt_KT1 = {"0.000", "0.000", "0.000"};
    form.cmb_KT1 = "0.60";
    form.lbl_kno0_visible = false;
    form.opt_KT1_enabled = false;
    es.opt_KT1 = -1;
  }
}

void StudyPointPage::ChangeTxtKT1(int i, const std::string& text) {
  if (i < 0 || i > 2)
    return;
  form.txt_KT1[i] = text;
  // The target is the point named by the caption, not es.CurKnt. With caption "0" the text is kept
  // in the form alone.
  const int p = CaptionIndex(form.lbl_KT1);
  if (p < 0 || p >= kKntMax)
    return;
  KntRec& k = c_.prj.KntDat[p];
  (i == 0 ? k.X : i == 1 ? k.Y : k.Incl) = Num(text);
  Repaint();
}

void StudyPointPage::ChangeCmbKT1(const std::string& text) {
  form.cmb_KT1 = text;
  const int p = CaptionIndex(form.lbl_KT1);
  if (p >= 0 && p < kKntMax)
    c_.prj.KntDat[p].Mu = Num(text);
}

void StudyPointPage::ClickOptTblKnt(int index) {
  form.Opt_TblKnt = index == 0 ? 0 : 1;
  const int p = CaptionIndex(form.lbl_KT1);
  if (p >= 0 && p < kKntMax)
    c_.prj.KntAnkaSw[p] = form.Opt_TblKnt;
}

// --- Sub-page 1 ------------------------------------------------------------------------------

void StudyPointPage::RefreshActionPoints(int n) {
  const Project& prj = c_.prj;
  form.lbl_KT2[0] = std::to_string(n);
  const bool has = n > 0 && n <= kKntMax && ApCount(prj.KntDat[n - 1]) > 0;
  // ShowActionPoint then gets 1 for the first action point or 0 for none.
  c_.es.CurKntSub = has ? 0 : -1;
  ShowActionPoint(c_.es.CurKntSub + 1);
  form.lbl_kno[1] = Numbering(n, prj);
}

void StudyPointPage::ShowActionPoint(int m) {
  form.lbl_KT2[1] = std::to_string(m);
  // Values are read from es.CurKnt but written back by ChangeTxtKT2 to the point in lbl_KT2[0].
  // Both have to name the same study point, or showing an action point would copy it into another
  // record.
  const int p = c_.es.CurKnt;
  if (m > 0 && m <= kApUsedMax && p >= 0 && p < kKntMax) {
    const double x = c_.prj.KntDat[p].ApX[m - 1], y = c_.prj.KntDat[p].ApY[m - 1];
    ChangeTxtKT2(0, Fmt(x, "###0.000"));
    ChangeTxtKT2(1, Fmt(y, "###0.000"));
    // The starting level for KeepActionPointOrder, which goes back to it when a typed level is
    // refused.
    ap_y_kept_ = y;
  } else {
    form.txt_KT2 = {"0.000", "0.000"};
  }
  c_.es.CurKntSub = m - 1;
}

void StudyPointPage::ChangeTxtKT2(int i, const std::string& text) {
  if (i < 0 || i > 1)
    return;
  form.txt_KT2[i] = text;
  const int p = CaptionIndex(form.lbl_KT2[0]), a = CaptionIndex(form.lbl_KT2[1]);
  // The bound is the largest usable number of points, not the count of this study point.
  if (p < 0 || p >= kKntMax || a < 0 || a >= kApUsedMax)
    return;
  (i == 0 ? c_.prj.KntDat[p].ApX : c_.prj.KntDat[p].ApY)[a] = Num(text);
  Repaint();
}

void StudyPointPage::NudgeActionPoints(int dir) {
  Project& prj = c_.prj;
  const double dx = dir == 2 ? 0.1 : dir == 3 ? -0.1 : 0;
  const double dy = dir == 0 ? 0.1 : dir == 1 ? -0.1 : 0;
  std::vector<KntRec*> moved;
  // A tick alone is not enough: a record with a negative No is left out.
  for (int i = 0; i < KntCount(prj); ++i)
    if (form.Chk_Knt[i] && prj.KntDat[i].No >= 0)
      moved.push_back(&prj.KntDat[i]);
  // The points move together or not at all: where one would end out of order, none moves.
  for (const KntRec* k : moved) {
    // The shift is tried on a copy, so a refusal at a later study point leaves the earlier ones
    // unmoved.
    KntRec to = *k;
    for (int a = 0; a < ApCount(to); ++a)
      to.ApY[a] += dy;
    // A loop of its own, because the levels are comparable only once all of them have shifted.
    // Lowering 2.00 and 1.95 by 0.1 in a single loop would compare 1.90 with 1.95 and refuse a
    // valid move.
    for (int a = 0; a < ApCount(to); ++a)
      if (const std::string refusal = ActionPointOrderRefusal(to, a); !refusal.empty()) {
        c_.msg.Warning(refusal);
        return;
      }
  }
  for (KntRec* k : moved)
    for (int a = 0; a < ApCount(*k); ++a) {
      k->ApX[a] += dx;
      k->ApY[a] += dy;
    }
  // The boxes of the action point in view show where it went, so that a later edit of one box
  // does not write the old value of the other back.
  const int shown = CaptionIndex(form.lbl_KT2[1]);
  // ShowActionPoint reads from es.CurKnt, so the boxes are refreshed only while they belong to
  // that study point.
  if (shown >= 0 && CaptionIndex(form.lbl_KT2[0]) == c_.es.CurKnt)
    ShowActionPoint(shown + 1);
  Repaint();
}

void StudyPointPage::KeepActionPointOrder() {
  const int p = CaptionIndex(form.lbl_KT2[0]), a = CaptionIndex(form.lbl_KT2[1]);
  if (p < 0 || p >= kKntMax || a < 0 || a >= ApCount(c_.prj.KntDat[p]))
    return;
  KntRec& k = c_.prj.KntDat[p];
  // The typed level is already in the project here, since ChangeTxtKT2 stores each edit at once.
  // The test therefore looks at the record and not at the box.
  const std::string refusal = ActionPointOrderRefusal(k, a);
  if (refusal.empty()) {
    // An accepted level becomes the one to go back to at the next refusal.
    ap_y_kept_ = k.ApY[a];
    return;
  }
  c_.msg.Warning(refusal);
  // Going through ChangeTxtKT2 puts the kept level back into the record as well as into the box.
  ChangeTxtKT2(1, Fmt(ap_y_kept_, "###0.000"));
}

void StudyPointPage::ClearNudgeTicks() {
  form.Chk_Knt = {};
}

// --- Sub-page 2 ------------------------------------------------------------------------------

bool StudyPointPage::LayerHasNoThickness(int knt, int layer) const {
  // Layer L lies between action points L and L + 1, so the lower one has to exist in the array
  // too.
  if (knt < 0 || knt >= kKntMax || layer < 0 || layer + 1 >= kApMax)
    return false;
  const KntRec& k = c_.prj.KntDat[knt];
  // Levels are shown to three decimals: 2.000 over 2.000 is no layer, while 2.000 over 1.999 is
  // one.
  return std::fabs(k.ApY[layer] - k.ApY[layer + 1]) < 0.0001;
}

void StudyPointPage::RefreshLayers(int n) {
  const Project& prj = c_.prj;
  form.lbl_KT3[0] = std::to_string(n);
  // With no study point the caption becomes "0", while the boxes and CurKntSub stay as they were.
  if (n <= 0 || n > kKntMax)
    return;
  EditorState& es = c_.es;
  es.CurKntSub = -1;
  form.lbl_kno[2] = Numbering(n, prj);
  if (ApCount(prj.KntDat[n - 1]) > 0)
    es.CurKntSub = 0;
  // With neither button on (a stored switch outside them) the single layer shows.
  if (form.opt_KT3 != 1) {
    // The single layer belongs to the project and not to a study point, so these values are the
    // same for each n.
    const auto v = SoilValues(prj.HaimenPhi, prj.HaimenDelta, prj.HaimenGamma, 0);
    for (int i = 0; i < 6; ++i)
      ChangeTxtKT3(i, Fmt(*v[i], SoilPattern(i)));
    ChangeChkKT3(plat::CheckOf(prj.HaimenLaySw[0]));
  } else {
    ShowLayer(es.CurKntSub + 1);
  }
}

void StudyPointPage::ShowLayer(int m) {
  EditorState& es = c_.es;
  const int p = CaptionIndex(form.lbl_KT3[0]);
  // The highest layer index: n action points bound n - 1 layers, so four points give layers 0 to
  // 2. It is negative with fewer than two points.
  const int hi = p >= 0 && p < kKntMax ? ApCount(c_.prj.KntDat[p]) - 2 : -1;
  // A layer without thickness is passed over in the direction of the default button; the skip
  // ends where it started when every layer is so.
  if (m > 0 && LayerHasNoThickness(p, m - 1)) {
    const int start = m;
    // Only "<" searches upwards; with no default button the search goes down the layers.
    const int dir = form.lyr_default == -1 ? -1 : 1;
    int sub = m - 1;
    for (int guard = 0; guard < kApMax; ++guard) {
      // With levels 5, 3, 3, 1 layer 1 has no thickness. Reaching it by ">" goes on to layer 2 and
      // shows number 3; reaching it by "<" goes to layer 0 and shows number 1.
      sub = Wrap(sub, dir, hi);
      if (sub + 1 == start || !LayerHasNoThickness(p, sub))
        break;
    }
    m = sub + 1;
    form.lyr_default = 0;
  }
  // Needed before ShowLayerValues, whose Change calls take the layer to write from this caption.
  form.lbl_KT3[1] = std::to_string(m);
  // The first layer has none above it to copy from.
  form.copy_enabled = m > 1;
  es.CurKntSub = m - 1;
  // m itself is also used as an index, for the lower level of the range, so it has to stay below
  // kApMax.
  if (m > 0 && m < kApMax && p >= 0 && p < kKntMax) {
    ShowLayerValues(p, m - 1);
  } else {
    // Blank values go into the form only; the Change methods would store them as real soil values.
    for (int i = 0; i < 6; ++i)
      form.txt_KT3[i] = i < 3 ? "0.00" : "0.000";
    form.lbl_KT3[2] = "0.000～0.000";
    form.Chk_KT3 = 0;
  }
  es.kt_mode = 0;
  Repaint();
}

void StudyPointPage::ShowLayerValues(int p, int layer) {
  const KntRec& k = c_.prj.KntDat[p];
  const int liq = plat::CheckOf(k.LyrLiq[layer]);
  const auto v = SoilValues(k.LyrPhi, k.LyrDelta, k.LyrGamma, layer);
  for (int i = 0; i < 6; ++i)
    ChangeTxtKT3(i, Fmt(*v[i], SoilPattern(i)));
  form.lbl_KT3[2] = Fmt(k.ApY[layer], "###0.000") + "～ " + Fmt(k.ApY[layer + 1], "###0.000");
  ChangeChkKT3(liq);
}

void StudyPointPage::ChangeTxtKT3(int i, const std::string& text) {
  // Seven boxes, but only the first six have a target in SoilValues; β, box 6, leaves below.
  if (i < 0 || i > 6)
    return;
  form.txt_KT3[i] = text;
  // β is stored when the page is left.
  if (i == 6) {
    Repaint();
    return;
  }
  Project& prj = c_.prj;
  const double v = Num(text);
  std::array<double*, 6> target;
  // A mode of -1 is treated like the single layer, matching what RefreshLayers shows.
  if (form.opt_KT3 != 1) {
    target = SoilValues(prj.HaimenPhi, prj.HaimenDelta, prj.HaimenGamma, 0);
  } else {
    const int p = CaptionIndex(form.lbl_KT3[0]), L = CaptionIndex(form.lbl_KT3[1]);
    if (p < 0 || p >= kKntMax || L < 0 || L >= kApMax)
      return;
    KntRec& k = prj.KntDat[p];
    target = SoilValues(k.LyrPhi, k.LyrDelta, k.LyrGamma, L);
  }
  *target[i] = v;
  Repaint();
}

void StudyPointPage::ChangeChkKT3(int state) {
  form.Chk_KT3 = state;
  if (form.opt_KT3 != 1) {
    plat::StoreCheck(state, c_.prj.HaimenLaySw[0]);
  } else {
    const int p = CaptionIndex(form.lbl_KT3[0]), L = CaptionIndex(form.lbl_KT3[1]);
    if (p < 0 || p >= kKntMax || L < 0 || L >= kApMax)
      return;
    plat::StoreCheck(state, c_.prj.KntDat[p].LyrLiq[L]);
  }
  Repaint();
}

void StudyPointPage::SetSoilLayerMode(int index) {
  // The mode has to be set before the refresh, which uses it to choose the values shown and,
  // through the Change methods, the place they are written to.
  form.opt_KT3 = index == 0 || index == 1 ? index : -1;
  RefreshLayers(c_.es.CurKnt + 1);
  Repaint();
}

void StudyPointPage::CopyLayerAbove() {
  const int p = c_.es.CurKnt;
  if (p < 0 || p >= kKntMax)
    return;
  // Starts one above the current layer: with CurKntSub = 3 it tries 2, 1, 0 and stops at the first
  // with a thickness. At the top layer, or where none qualifies, nothing is copied.
  for (int L = std::min(c_.es.CurKntSub, kApMax) - 1; L >= 0; --L) {
    if (LayerHasNoThickness(p, L))
      continue;
    const KntRec& k = c_.prj.KntDat[p];
    const auto v = SoilValues(k.LyrPhi, k.LyrDelta, k.LyrGamma, L);
    const int liq = plat::CheckOf(k.LyrLiq[L]);
    const std::array<double, 6> copied{*v[0], *v[1], *v[2], *v[3], *v[4], *v[5]};
    // The Change methods write to the layer in the captions, so the copy is stored as well as
    // shown.
    for (int i = 0; i < 6; ++i)
      ChangeTxtKT3(i, Fmt(copied[i], "###0.000"));
    ChangeChkKT3(liq);
    return;
  }
}

// --- Sub-page 3 ------------------------------------------------------------------------------

void StudyPointPage::RefreshToes(int n) {
  const Project& prj = c_.prj;
  form.lbl_KT4 = std::to_string(n);
  c_.es.CurKnt = n - 1;
  if (n > 0 && n <= kKntMax) {
    const KntToeRec t = prj.KntToe[n - 1];
    for (int e = 0; e < 2; ++e) {
      // A pair with one coordinate unset shows two empty boxes, and ChangeTxtKT4 then unsets both.
      // After a refresh a toe point is either complete or unset.
      const bool set = t.X[e] != kUnset && t.Y[e] != kUnset;
      ChangeTxtKT4(2 * e, set ? Fmt(t.X[e], "##0.000") : "");
      ChangeTxtKT4(2 * e + 1, set ? Fmt(t.Y[e], "##0.000") : "");
    }
  }
  form.lbl_kno[3] = Numbering(n, prj);
}

void StudyPointPage::ChangeTxtKT4(int i, const std::string& text) {
  if (i < 0 || i > 3)
    return;
  form.txt_KT4[i] = text;
  const int p = CaptionIndex(form.lbl_KT4);
  if (p < 0 || p >= kKntMax)
    return;
  // i % 2 picks the coordinate and i / 2 the toe: box 3 gives Y[1], the back toe's level. A blank
  // text stores kUnset, not 0, which would be a real coordinate.
  KntToeRec& t = c_.prj.KntToe[p];
  (i % 2 == 0 ? t.X : t.Y)[i / 2] = Blank(text) ? kUnset : Num(text);
  Repaint();
}

void StudyPointPage::DeleteToes() {
  const int p = c_.es.CurKnt;
  if (p < 0 || p >= kKntMax)
    return;
  c_.prj.KntToe[p] = KntToeRec{};
  c_.es.kt_mode = 0;
  // Shows the emptied record, so that the old box texts cannot be stored again on leaving a box.
  RefreshToes(p + 1);
  Repaint();
}

// --- Navigation, leaving boxes, page procedures ----------------------------------------------

void StudyPointPage::NavigateKnt(int sub, int dir) {
  EditorState& es = c_.es;
  const int cnt = KntCount(c_.prj);
  if (cnt == 0)
    return;
  // All sub-pages share this index, so a step on one carries over to the others.
  es.CurKnt = Wrap(es.CurKnt, dir, cnt - 1);
  switch (sub) {
  case 0:
    RefreshPoints(es.CurKnt + 1);
    break;
  case 1:
    RefreshActionPoints(es.CurKnt + 1);
    break;
  case 2:
    RefreshLayers(es.CurKnt + 1);
    break;
  default:
    RefreshToes(es.CurKnt + 1);
    break;
  }
  es.kt_mode = 0;
  Repaint();
}

void StudyPointPage::NavigateAp(int dir) {
  EditorState& es = c_.es;
  if (es.CurKnt < 0 || es.CurKnt >= kKntMax)
    return;
  const int cnt = ApCount(c_.prj.KntDat[es.CurKnt]);
  if (cnt == 0)
    return;
  es.CurKntSub = Wrap(es.CurKntSub, dir, cnt - 1);
  ShowActionPoint(es.CurKntSub + 1);
  es.kt_mode = 0;
}

void StudyPointPage::NavigateLayer(int dir) {
  EditorState& es = c_.es;
  if (es.CurKnt < 0 || es.CurKnt >= kKntMax)
    return;
  const int cnt = ApCount(c_.prj.KntDat[es.CurKnt]);
  if (cnt == 0)
    return;
  // ShowLayer reads the direction to pass over layers without thickness and may reset it to 0,
  // which is why it is set again at the end.
  form.lyr_default = dir;
  // The last layer index is cnt - 2, one less than the last action point.
  es.CurKntSub = Wrap(es.CurKntSub, dir, cnt - 2);
  ShowLayer(es.CurKntSub + 1);
  es.kt_mode = 0;
  form.lyr_default = dir;
}

void StudyPointPage::LeaveBox(int box, int i) {
  switch (box) {
  case 0:
    // Formatting goes back through the Change method, so the record holds the value as displayed.
    ChangeCmbKT1(BoxTextOnLeaving(form.cmb_KT1, "0.00", false));
    break;
  case 1:
    if (i >= 0 && i < 3)
      ChangeTxtKT1(i, BoxTextOnLeaving(form.txt_KT1[i], "###0.000", false));
    break;
  case 2:
    if (i >= 0 && i < 2)
      ChangeTxtKT2(i, BoxTextOnLeaving(form.txt_KT2[i], "###0.000", false));
    // Tested on leaving and not while typing: on the way to 12.5 the box holds 1, which could
    // break the order. The formatted level has to be stored first, because the test reads the
    // record.
    if (i == 1)
      KeepActionPointOrder();
    break;
  case 3:
    if (i >= 0 && i < 6)
      ChangeTxtKT3(i, BoxTextOnLeaving(form.txt_KT3[i], i < 3 ? "###0.00" : "###0.000", false));
    break;
  case 4:
    // The toe boxes alone may stay empty; elsewhere an empty box is turned into a number.
    if (i >= 0 && i < 4)
      ChangeTxtKT4(i, BoxTextOnLeaving(form.txt_KT4[i], "###0.000", true));
    break;
  default:
    break;
  }
}

void StudyPointPage::LoadKntPage() {
  EditorState& es = c_.es;
  const Project& prj = c_.prj;
  es.ed_mode = -1;
  es.kt_mode = 0;
  es.sn_mode = -1;
  es.CurKnt = KntCount(prj) > 0 ? 0 : -1;
  RefreshPoints(es.CurKnt + 1);
  Repaint();
  form.txt_KT3[6] = Fmt(prj.HaimenBeta, "###0.000");
  // Stored 1 and 2 become modes 0 and 1. A stored 5 becomes 4, which SetSoilLayerMode turns into
  // -1.
  const int mode = prj.HaimenSw - 1; // 単層 1, 複数層 2; none on outside them
  if (mode != form.opt_KT3)
    SetSoilLayerMode(mode);
  if (es.opt_KT1 >= 0 && es.opt_KT1 < 4)
    SetPanel1(es, c_.host, kKT1Instructions[es.opt_KT1]);
}

void StudyPointPage::StoreKntPage() {
  Repaint();
  c_.prj.HaimenBeta = Num(form.txt_KT3[6]);
  // With neither button on, the stored switch is left as it was read.
  if (form.opt_KT3 == 0 || form.opt_KT3 == 1)
    c_.prj.HaimenSw = form.opt_KT3 + 1;
}

void StudyPointPage::ShowKntSubPage(int sub) {
  EditorState& es = c_.es;
  es.kt_mode = 0;
  const int n = es.CurKnt + 1;
  switch (sub) {
  case 0:
    RefreshPoints(n);
    // Tested after the refresh, since RefreshPoints sets opt_KT1 to -1 when there is no study
    // point.
    if (es.opt_KT1 >= 0 && es.opt_KT1 < 4)
      SetPanel1(es, c_.host, kKT1Instructions[es.opt_KT1]);
    break;
  case 1:
    RefreshActionPoints(n);
    if (es.opt_KT2 >= 0 && es.opt_KT2 < 2)
      SetPanel1(es, c_.host, kKT2Instructions[es.opt_KT2]);
    break;
  case 2:
    RefreshLayers(n);
    break;
  case 3:
    RefreshToes(n);
    if (es.opt_KT4 >= 0 && es.opt_KT4 < 2)
      SetPanel1(es, c_.host, kKT4Instructions[es.opt_KT4]);
    break;
  default:
    break;
  }
  Repaint();
}

} // namespace qlv
