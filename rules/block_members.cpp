#include "rules/block_members.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "rules/blk_dv.h"
#include "rules/block_planes.h"
#include "rules/input_codes.h"
#include "rules/relations/blocks.h"
#include "rules/relations/relation.h"

namespace eng {
namespace {

constexpr const char* kBelow0 = kRuleBelow0;
constexpr const char* kNotAbove0 = "0 以下です";
constexpr const char* kBelowMin = "0.0001 未満です";
constexpr const char* kBottomHaunchApart =
    "0 ではありません（底版ハンチはケーソン詳細設定に表示されない値です。ケーソン詳細設定を開いて"
    "[終了]で閉じると底版ハンチがﾊﾝﾁ 幅と等しくなります）";

// A size below its bound: 0 by the members' noise, a bound above 0 by the sums' noise.
bool below(double v, double bound) {
  return v < bound - (bound == 0.0 ? kMemberSizeNoise : kSumNoise);
}

std::string numbered(const char* what, int i) {
  return what + std::to_string(i + 1);
}

template <class Item>
MemberFault<Item> fault_of(std::string what, double value, std::string rule,
                           std::vector<typename MemberFault<Item>::Ref> on) {
  MemberFault<Item> f;
  f.what = std::move(what);
  f.value = value;
  f.rule = std::move(rule);
  f.on = std::move(on);
  return f;
}

} // namespace

std::vector<KsnFault> ksn_member_faults(const KsnSizes& s) {
  using I = KsnItem;
  using Ref = KsnFault::Ref;
  std::vector<KsnFault> out;
  auto fault = [&out](std::string what, double v, const char* rule, std::vector<Ref> on) {
    out.push_back(fault_of<KsnItem>(std::move(what), v, rule, std::move(on)));
  };
  const bool footing = s.footing != Footing::none;
  const struct {
    const char* box;
    double v;
    I item;
    bool has;
  } sizes[] = {
      {"高さ方向 高さ", s.h, I::h, true},
      {"高さ方向 底版厚さ", s.slab, I::slab, s.caisson},
      {"ﾌｰﾁﾝｸﾞ 高さ", s.foot_h, I::foot_h, footing},
      {"横断方向 幅", s.b, I::b, true},
      {"ﾌｰﾁﾝｸﾞ 長さ", s.foot_l, I::foot_l, footing},
      {"横断方向 側壁厚さ", s.side_x, I::side_x, true},
      {"横断方向 隔壁厚さ", s.part_x, I::part_x, s.n_x >= 2},
      {"縦断方向 長さ", s.l, I::l, true},
      {"縦断方向 側壁厚さ", s.side_y, I::side_y, true},
      {"縦断方向 隔壁厚さ", s.part_y, I::part_y, s.n_y >= 2},
      {"ﾊﾝﾁ 幅", s.haunch, I::haunch, true},
      {"底版ハンチ", s.haunch_b, I::haunch_b, s.caisson},
      {"ﾌｰﾁﾝｸﾞ ﾊﾝﾁ", s.foot_haunch, I::foot_haunch, footing},
  };
  for (const auto& z : sizes)
    if (z.has && below(z.v, 0.0))
      fault(z.box, z.v, kBelow0, {{z.item}});
  // A footing of no height or length weighs nothing while its haunch is weighed on it.
  if (footing && !ksn_zero_sizes_admitted(s.caisson, s.zero_sizes))
    for (const auto& z : sizes)
      if ((z.item == I::foot_h || z.item == I::foot_l) && !below(z.v, 0.0) &&
          !ksn_footing_size_sound(z.v))
        fault(z.box, z.v, kNotAbove0, {{z.item}});
  // The slab and its haunch stand under the walls: at or above the top the weight forms no slab.
  if (s.caisson && s.h - s.slab < -kRelationTol) {
    fault("高さ − 底版厚さ", s.h - s.slab, kBelow0, {{I::h}, {I::slab}});
  } else if (s.caisson && ksn_has_height(s.h)) {
    const bool bottom = s.haunch_b > s.haunch;
    const double room = s.h - s.slab - (bottom ? s.haunch_b : s.haunch);
    if (below(room, kRelationTol))
      fault(bottom ? "高さ − 底版厚さ − 底版ハンチ" : "高さ − 底版厚さ − ﾊﾝﾁ 幅", room, kBelowMin,
            {{I::h}, {I::slab}, {bottom ? I::haunch_b : I::haunch}});
  }
  // Four wedges of the vertical haunch stand in the corners of every chamber, and the fill of a
  // caisson or a cellular block deducts them; a caisson's bottom haunches run along its walls.
  const struct {
    const char* box;
    const double* cells;
    int n;
    I item;
  } rows[] = {{"横断室", s.cell_x, s.n_x, I::cell_x}, {"縦断室", s.cell_y, s.n_y, I::cell_y}};
  const bool bottom = s.caisson && s.haunch_b > s.haunch;
  for (const auto& r : rows) {
    double net = 0;
    bool narrow = false;
    for (int i = 0; i < std::clamp(r.n, 0, 8); ++i) {
      const double c = r.cells[i];
      net += c - 2 * s.haunch;
      if (below(c - 2 * s.haunch, 0.0)) {
        fault(numbered(r.box, i) + " − 2 × ﾊﾝﾁ 幅", c - 2 * s.haunch, kBelow0,
              {{r.item, i}, {I::haunch}});
        narrow = true;
      } else if (bottom && below(c - 2 * s.haunch_b, 0.0)) {
        fault(numbered(r.box, i) + " − 2 × 底版ハンチ", c - 2 * s.haunch_b, kBelow0,
              {{r.item, i}, {I::haunch_b}});
        narrow = true;
      } else if (below(c, kRelationTol)) {
        fault(numbered(r.box, i), c, kBelowMin, {{r.item, i}});
        narrow = true;
      }
    }
    // The bottom haunches across are placed at the chambers' centres weighted by what the
    // haunches leave of them.
    if (r.item == I::cell_x && !narrow && r.n >= 1 && below(net, kRelationTol))
      fault("横断室の合計 − 2 × 室数 × ﾊﾝﾁ 幅", net, kBelowMin, {{I::cell_x}, {I::haunch}});
  }
  // The weight builds a caisson's chamber corners of one haunch, as its dialog stores it: the
  // bottom haunches run between the vertical ones and the fill deducts them there, so that two
  // sizes weigh the corners twice or leave them out. Only an older or hand-edited file holds a
  // bottom haunch of its own: the dialog shows no box of it.
  if (s.caisson && !below(s.haunch, 0.0) && !below(s.haunch_b, 0.0) &&
      std::fabs(s.haunch_b - s.haunch) >= kRelationTol)
    fault("底版ハンチ − ﾊﾝﾁ 幅", s.haunch_b - s.haunch, kBottomHaunchApart,
          {{I::haunch_b}, {I::haunch}});
  if (footing_horizontal(s.footing) && below(s.foot_l - s.foot_haunch, 0.0))
    fault("ﾌｰﾁﾝｸﾞ 長さ − ﾌｰﾁﾝｸﾞ ﾊﾝﾁ", s.foot_l - s.foot_haunch, kBelow0,
          {{I::foot_l}, {I::foot_haunch}});
  if (std::fabs(s.m_len) < kRelationTol && below(s.l, kBlockLengthMin))
    fault("縦断方向 長さ（m換算用延長）", s.l, kBelowMin, {{I::l}, {I::m_len}});

  if (s.caisson && s.band) {
    // The band's haunch ends above the bottom haunches; under it the fill would find no zone.
    const double a = std::max(s.haunch, s.haunch_b);
    const double room = s.h - s.band_top - s.band_h - s.band_haunch - s.slab - s.haunch_b;
    if (below(room, 0.0))
      fault("高さ − 鉢巻き部（天端から ＋ 高さ ＋ ハンチ高さ） − 底版厚さ − 底版ハンチ", room,
            kBelow0, {{I::h}, {I::band_top}, {I::band_h}, {I::band_haunch}, {I::slab}});
    // The band widens the side walls and the partitions of every chamber: the opening left
    // between the widenings and the haunches.
    for (const auto& r : rows) {
      const int n = std::clamp(r.n, 0, 8);
      double net = 0;
      bool shut = false;
      for (int i = 0; i < n; ++i) {
        const double lo = i == 0 ? s.band_side : s.band_part;
        const double hi = i == n - 1 ? s.band_side : s.band_part;
        const double open = r.cells[i] - 2 * a - lo - hi;
        net += r.cells[i] - 2 * s.haunch_b - lo - hi;
        if (below(open, 0.0)) {
          fault(numbered(r.box, i) + " − 2 × ﾊﾝﾁ 幅 − 鉢巻き部の拡幅（側壁部・隔壁部）", open,
                kBelow0, {{r.item, i}, {I::band_side}, {I::band_part}, {I::haunch}});
          shut = true;
        }
      }
      if (!shut && n >= 1 && below(net, kRelationTol))
        fault(std::string(r.box) + "の鉢巻き部の開口の合計", net, kBelowMin,
              {{r.item}, {I::band_side}, {I::band_part}, {I::haunch_b}});
    }
  }

  if (!s.caisson) {
    const char* const group_words[kKsnSlitGroups] = {"スリット 側壁港外側", "スリット 側壁港内側",
                                                     "", "スリット 隔壁横断方向",
                                                     "スリット 側壁横断方向"};
    for (int g = 0; g < kKsnSlitGroups; ++g) {
      const KsnSlit& sl = s.slit[g];
      if (g == 2 || sl.sw == 0 || !slit_group_read(s.side_opt, g))
        continue;
      const std::string w = group_words[g];
      if (below(sl.dist, 0.0))
        fault(w + " 天端からの距離", sl.dist, kBelow0, {{I::slit_dist, g}});
      if (below(sl.height, 0.0))
        fault(w + " 開口部の高さ", sl.height, kBelow0, {{I::slit_height, g}});
      else if (sl.dist >= 0 && below(s.h - sl.dist - sl.height, 0.0))
        fault("高さ − " + w + "（天端からの距離 ＋ 開口部の高さ）", s.h - sl.dist - sl.height,
              kBelow0, {{I::slit_height, g}, {I::slit_dist, g}, {I::h}});
      // The walls along face the chambers along, those across the chambers across; the
      // haunches in a chamber's corners take their width off the wall it shows.
      const bool along = g <= 1;
      const double* cells = along ? s.cell_y : s.cell_x;
      const int n = std::clamp(along ? s.n_y : s.n_x, 0, 8);
      const char* chamber = along ? "縦断室" : "横断室";
      for (int j = 0; j < n; ++j) {
        const double width = sl.width[j];
        const double wall = cells[j] - 2 * s.haunch;
        if (below(width, 0.0))
          fault(w + " 開口部の幅" + std::to_string(j + 1), width, kBelow0, {{I::slit_width, g, j}});
        else if (!below(wall, 0.0) && below(wall - width, 0.0))
          fault(numbered(chamber, j) + " − 2 × ﾊﾝﾁ 幅 − " + w + " 開口部の幅" +
                    std::to_string(j + 1),
                wall - width, kBelow0,
                {{I::slit_width, g, j}, {along ? I::cell_y : I::cell_x, j}, {I::haunch}});
      }
    }
  }
  return out;
}

bool ksn_footing_size_sound(double v) {
  return v > 0;
}

bool ksn_zero_sizes_admitted(bool caisson, bool zero_sizes) {
  return caisson && zero_sizes;
}

bool footing_below_top(double foot_h, double foot_haunch, double h) {
  return h - (foot_h + foot_haunch) >= kRelationTol;
}

bool ksn_has_height(double h) {
  return h > kMemberSizeNoise;
}

std::vector<std::string> lbk_box_captions(int shape) {
  std::vector<std::string> c = {" L：全奥行",  " H：全高",     " B：全幅",      "Tz：前壁厚",
                                "Tt：底版厚",  "Tf：扶壁厚",   "Lf:扶壁天端長", "Hf:扶壁背面高",
                                "Sh：ﾊﾝﾁ幅",   "La：ﾌｰﾁﾝｸﾞ長", "Ha：ﾌｰﾁﾝｸﾞ高",  "Sa：ﾌｰﾁﾝｸﾞﾊﾝﾁ",
                                "Bb：扶壁間隔"};
  if (shape == kLbkInclinedFront) {
    c[6] = "Lz:前壁水平距離";
    c[7] = "Ha:前壁鉛直部高";
    c[9] = "Fa：扶壁控除長さ";
    c[10] = "Fb：扶壁控除高さ";
  } else if (shape == 4) {
    c[6] = "Lf:扶壁頂長";
  }
  return c;
}

namespace {

// The L-shaped block's boxes, as its rules name and place them.
class LbkBoxes {
public:
  using I = LbkItem;
  using Ref = LbkFault::Ref;
  explicit LbkBoxes(const LbkSizes& s) : cap_(lbk_box_captions(s.shape)) {}
  // The caption without its leading blank, and the letters before its colon.
  std::string caption(int box) const {
    const std::string& c = cap_[static_cast<size_t>(box)];
    return c.substr(std::min(c.find_first_not_of(' '), c.size()));
  }
  std::string letters(int box) const {
    const std::string c = caption(box);
    return c.substr(0, std::min(c.find(':'), c.find("：")));
  }
  // Each box by its item in the record.
  static Ref ref(int box) {
    static constexpr Ref refs[12] = {{I::l, 0}, {I::h, 0}, {I::b, 0}, {I::l, 1},
                                     {I::h, 1}, {I::b, 1}, {I::l, 2}, {I::h, 2},
                                     {I::s, 0}, {I::l, 3}, {I::h, 3}, {I::s, 1}};
    return refs[box];
  }
  static double value(const LbkSizes& s, int box) {
    const double v[12] = {s.l[0], s.h[0], s.b[0], s.l[1], s.h[1], s.b[1],
                          s.l[2], s.h[2], s.s[0], s.l[3], s.h[3], s.s[1]};
    return v[box];
  }
  static void add(std::vector<LbkFault>& out, int box, std::string what, double value,
                  const char* rule, std::string words, std::vector<Ref> on) {
    LbkFault f = fault_of<LbkItem>(std::move(what), value, rule, std::move(on));
    f.box = box;
    f.words = std::move(words);
    out.push_back(std::move(f));
  }

private:
  std::vector<std::string> cap_;
};

bool lbk_footing(int shape) {
  return shape == 1 || shape == 2;
}

} // namespace

void lbk_place_counterforts(LbkSizes& s, double bb) {
  s.cf[0] = (s.b[0] - bb - s.b[1]) * 0.5;
  s.cf[1] = bb - s.b[1];
}

std::vector<LbkFault> lbk_size_faults(const LbkSizes& s) {
  using I = LbkItem;
  std::vector<LbkFault> out;
  const LbkBoxes boxes(s);
  const bool inclined = s.shape == kLbkInclinedFront, footing = lbk_footing(s.shape);
  if (inclined ? s.n != 1 : s.n != 1 && s.n != 2) {
    LbkBoxes::add(
        out, -1, "扶壁数", s.n, inclined ? "1 ではありません" : "1 または 2 ではありません",
        inclined ? "1 を入力して下さい。" : "1 または 2 を入力して下さい。", {{I::count}});
    out.back().whole = true;
  }
  // The main members above 0, the footing's height where the shape has a footing, a size below the
  // 0.0001 the weight works to being 0 there; the counterfort's height, the haunch and the
  // footing's length and haunch 0 or more. B divides the weight to one metre.
  for (int i = 0; i < 12; ++i) {
    const double v = LbkBoxes::value(s, i);
    const bool above0 = (i <= 6 && i != 2) || (footing && i == 10);
    const bool from0 = i == 7 || i == 8 || (footing && (i == 9 || i == 11));
    const std::string what = boxes.letters(i);
    if (i == 2 && below(v, kBlockLengthMin))
      LbkBoxes::add(out, i, what, v, kBelowMin, "0.0001以上の値を入力して下さい。",
                    {LbkBoxes::ref(i)});
    else if (above0 && !(v > 0))
      LbkBoxes::add(out, i, what, v, kNotAbove0, "0より大きい値を入力して下さい。",
                    {LbkBoxes::ref(i)});
    else if (above0 && below(v, kBlockLengthMin))
      LbkBoxes::add(out, i, what, v, kBelowMin, "0.0001以上の値を入力して下さい。",
                    {LbkBoxes::ref(i)});
    else if (from0 && below(v, 0.0))
      LbkBoxes::add(out, i, what, v, kBelow0, "0以上の値を入力して下さい。", {LbkBoxes::ref(i)});
  }
  return out;
}

std::vector<LbkFault> lbk_member_faults(const LbkSizes& s) {
  using I = LbkItem;
  using Ref = LbkFault::Ref;
  std::vector<LbkFault> out;
  const LbkBoxes boxes(s);
  auto caption = [&boxes](int box) { return boxes.caption(box); };
  auto letters = [&boxes](int box) { return boxes.letters(box); };
  auto ref = [](int box) { return LbkBoxes::ref(box); };
  const double L = s.l[0], H = s.h[0], B = s.b[0], Tz = s.l[1], Tt = s.h[1], Tf = s.b[1];
  const double Sh = s.s[0];
  // Sizes that add up beyond the one that holds them: the room left, the words of the dialog.
  auto exceed = [&](int whole, const std::vector<int>& parts, double room) {
    if (!below(room, 0.0))
      return;
    std::string what = letters(whole), words;
    std::vector<Ref> on = {ref(whole)};
    for (int p : parts) {
      what += " − " + letters(p);
      words += (words.empty() ? "" : "＋") + caption(p);
      on.push_back(ref(p));
    }
    LbkBoxes::add(out, whole, what, room, kBelow0,
                  words + "が" + caption(whole) + "を超えています。", on);
  };
  const int n = std::clamp(s.n, 0, 2);
  // The counterforts' stops name the sizes they are made of as typed: a rule's value alone is
  // no box of the dialog.
  auto typed = [&letters](std::initializer_list<std::pair<int, double>> sizes) {
    std::string t;
    for (const auto& [box, v] : sizes)
      t += (t.empty() ? "" : " ,   ") + letters(box) + " = " + plat::typed_number(v);
    return t;
  };
  const double strip = B - n * (2 * Sh + Tf);
  if (below(strip, 0.0)) {
    LbkBoxes::add(out, 2, "B − 扶壁数 × (2 × Sh + Tf)", strip, kBelow0,
                  "扶壁数×（2×" + caption(8) + "＋" + caption(5) + "）が" + caption(2) +
                      "を超えています。",
                  {ref(2), {I::count}, ref(8), ref(5)});
    out.back().given = typed({{2, B}, {5, Tf}, {8, Sh}}) + " ,   扶壁数 = " + std::to_string(n);
  }
  if (s.shape != kLbkInclinedFront && s.n == 2) {
    const Ref row[2] = {{I::cf, 0}, {I::cf, 1}};
    // Bb as the dialog shows it, from the gap between the counterforts.
    const double bb = s.cf[1] + Tf;
    if (below(s.cf[0], 0.0)) {
      LbkBoxes::add(out, kLbkBoxBb,
                    "(" + letters(2) + " − " + letters(kLbkBoxBb) + " − " + letters(5) + ") / 2",
                    s.cf[0], kBelow0,
                    caption(kLbkBoxBb) + "＋" + caption(5) + "が" + caption(2) + "を超えています。",
                    {row[0], ref(2), ref(5)});
      out.back().given = typed({{2, B}, {kLbkBoxBb, bb}, {5, Tf}});
    } else if (below(s.cf[1] - 2 * Sh, 0.0)) {
      LbkBoxes::add(
          out, kLbkBoxBb, letters(kLbkBoxBb) + " − " + letters(5) + " − 2 × " + letters(8),
          s.cf[1] - 2 * Sh, kBelow0,
          "2×" + caption(8) + "＋" + caption(5) + "が" + caption(kLbkBoxBb) + "を超えています。",
          {row[1], ref(5), ref(8)});
      out.back().given = typed({{kLbkBoxBb, bb}, {5, Tf}, {8, Sh}});
    }
  }
  if (s.shape != kLbkInclinedFront) {
    exceed(0, {3, 6}, L - Tz - s.l[2]);
    exceed(1, {4, 7}, H - Tt - s.h[2]);
    exceed(0, {3, 8}, L - Tz - Sh);
    exceed(1, {4, 8}, H - Tt - Sh);
    if (s.shape == 1)
      exceed(9, {11}, s.l[3] - s.s[1]);
    if (lbk_footing(s.shape))
      exceed(1, {10, 11}, H - s.h[3] - s.s[1]);
    return out;
  }
  // The heel deduction of the inclined front's counterfort ends above the slab.
  const LbkInclinedSection sec =
      lbk_inclined_section({H, Tt, s.h[2], s.h[3], L, Tz, s.l[2], s.l[3], Sh});
  if (sec.fault == LbkInclinedFault::none && sec.fb > 0 && below(sec.z4 - sec.fb - Tt, 0.0))
    LbkBoxes::add(out, 10, "扶壁の高さ − Fb", sec.z4 - sec.fb - Tt, kBelow0,
                  caption(10) + "が扶壁の高さ（前壁背面から" + caption(4) +
                      "まで）を超えています。",
                  {ref(10), ref(0), ref(1), ref(3), ref(4), ref(6), ref(7), ref(8)});
  return out;
}

std::vector<NinFault> nin_outline_faults(int kind, int count, std::span<const double> x,
                                         std::span<const double> y, int direction) {
  using I = NinItem;
  std::vector<NinFault> out;
  if (kind != blk_kind::polygon && kind != blk_kind::rect)
    return out;
  const int stored = static_cast<int>(std::min(x.size(), y.size()));
  if (kind == blk_kind::polygon) {
    const std::string counted = "頂点数 " + std::to_string(count);
    if (count < 3) {
      out.push_back(fault_of<I>(counted, count, "3 未満です", {{I::count}}));
      return out;
    }
    // A count beyond the vertices the record holds set reads the unset ones as corners.
    for (int i = 0; i < std::min(count, stored); ++i)
      if (x[i] == kVertexUnset && y[i] == kVertexUnset) {
        out.push_back(fault_of<I>(counted + " の " + std::to_string(i + 1) + " 番目の頂点", count,
                                  plat::fmt("未設定（%g）です", kVertexUnset),
                                  {{I::count}, {I::vertex, i}}));
        return out;
      }
  }
  const int n = kind == blk_kind::rect ? 4 : std::min(count, stored);
  const int first = kind == blk_kind::rect ? 10 : 0;
  if (first + n > stored)
    return out;
  // The outline divides into no piece (its vertices on one line): it weighs nothing. One that
  // crosses itself or runs the other way round is the crossing's or the winding's stop; one that
  // does not divide else is too narrow somewhere for a cut; beyond the capacities,
  // block_division_count's.
  const std::span<const double> ox = x.subspan(first, n), oy = y.subspan(first, n);
  thread_local BlkDvResult dv;
  const std::optional<BlkDvStop> stop = blk_dv(ox, oy, n, dv, direction);
  if (!stop && dv.piece_count == 0)
    out.push_back(fault_of<I>("外形線", 0.0, kNinNoArea, {{I::vertex, first}}));
  BlockOutline o;
  o.x.assign(ox.begin(), ox.end());
  o.y.assign(oy.begin(), oy.end());
  if (outline_crosses_itself(o) || outline_counter_clockwise(o))
    return out;
  if (stop && !stop->capacity)
    out.push_back(fault_of<I>("外形線", 0.0, kNinNarrow, {{I::vertex, first}}));
  if (!stop && negative_piece(dv))
    out.push_back(fault_of<I>("外形線", 0.0, kNinNegativePiece, {{I::vertex, first}}));
  return out;
}

bool negative_piece(const BlkDvResult& r) {
  for (int i = 0; i < std::clamp(r.piece_count, 0, kBlkDvMaxPieces); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (r.w[k] < -kMemberSizeNoise || r.h[k] < -kMemberSizeNoise)
      return true;
  }
  return false;
}

bool sho_box_sized(double b, double h, double l) {
  return b >= kBlockLengthMin && h >= kBlockLengthMin && l >= kBlockLengthMin;
}

} // namespace eng
