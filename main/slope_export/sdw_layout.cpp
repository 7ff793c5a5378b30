/*
 * Produces the text of the data file by walking one ordered table, kLines, whose rows hold either
 * a fixed text or an emitter function. SdwLines picks the rows whose version bits match the layout
 * and collects the lines in one vector through Out; emitters read the SdwData from the same Out
 * and may add several lines or none. WriteSdwFile passes the result through a LineWriter to the
 * disk. A row's place in the table is its place in the file, so headings and their values must
 * stay together.
 */
#include "main/slope_export/sdw_layout.h"

#include <cmath>

#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

// Bit flags: Both is V1 | V2, so a single & with the layout's mask decides whether a row belongs.
enum : unsigned { V1 = 1, V2 = 2, Both = 3 };

// What an emitter gets to work with. It holds references to the data and the line vector, so it
// must not outlive the SdwLines call that makes it.
struct Out {
  SdwLayout layout;
  const SdwData& d;
  std::vector<std::string>& lines;
  void Add(const std::string& l) { lines.push_back(l); }
  unsigned Mask() const { return layout == SdwLayout::Ver1 ? V1 : V2; }
};

using Emit = void (*)(Out&);

// A line of the layout: a fixed text, or the lines an emitter writes.
struct SdwLine {
  // Mask of the layouts that contain the row.
  unsigned ver;
  // May be null only where emit is set, since a row without an emitter has its text turned into a
  // std::string.
  const char* text;
  Emit emit = nullptr;
};

std::string N(double v) {
  return SdwNumber(v);
}
// The flag, not a test for empty output, decides on the comma, so an empty first item keeps its
// field: "" and "a" give ",a".
std::string Join(std::initializer_list<std::string> items) {
  std::string out;
  bool first = true;
  for (const std::string& s : items) {
    if (!first)
      out += ',';
    out += s;
    first = false;
  }
  return out;
}

// Constants are written with six decimals as fixed text; N would give the short form "1" instead.
constexpr const char* kOne = "1.000000";
constexpr const char* kZero = "0.000000";

// Writes 33 lines in either case, the switch and 32 factors, so the rows after it keep their
// position when partial factors are off.
void PartialFactors(Out& o) {
  const SdwData& d = o.d;
  o.Add(d.PsfSw == 1 ? "1" : "0");
  for (int pos = 1; pos <= 32; ++pos) {
    // With the switch off the Pf fields are ignored, so a caller may fill them without looking at
    // the method.
    if (d.PsfSw != 1) {
      o.Add(kOne);
      continue;
    }
    // The position alone tells which factor a line is. Nine of the 32 positions carry a value from
    // the data, with cohesion at two and weight at five; the other 23 stay at 1.
    if (pos == 8)
      o.Add(N(d.PfTanPhi));
    else if (pos == 9 || pos == 18)
      o.Add(N(d.PfCoh));
    else if (pos == 10)
      o.Add(N(d.PfStruct));
    else if ((pos >= 13 && pos <= 16) || pos == 19)
      o.Add(N(d.PfWeight));
    else
      o.Add(kOne);
  }
}

// Writes one record per region, in the order of d.Blocks: 20 lines in Ver1, 24 in Ver2. The
// layouts differ in the middle of the record, so a line added here must be weighed for each of
// them.
void BlockRecords(Out& o) {
  static const char* const colour[4] = {"-7311296", "-8388608", "-8355712", "-8355712"};
  const bool v2 = o.layout == SdwLayout::Ver2;
  for (const SdwBlock& b : o.d.Blocks) {
    const bool blk = b.IsBlock();
    o.Add(std::to_string(b.Number));
    if (v2) {
      o.Add("1," + std::to_string(b.Number));
      // A number outside 0 to 3 takes the third colour rather than reading past the array.
      o.Add(b.Number >= 0 && b.Number < 4 ? colour[b.Number] : colour[2]);
    }
    const std::string label = Join({N(b.LabelX), N(b.LabelY)});
    // Kept in a variable because the same position is written twice in the record, here and after
    // the "-1".
    o.Add(label);
    o.Add(N(b.GammaSat));
    o.Add(N(b.GammaWet));
    o.Add(N(b.GammaSub));
    // Blocks get zero for all three strength values, whatever the fields hold; only the soil
    // regions 0 and 1 pass theirs on.
    o.Add(blk ? kZero : N(b.CohGrad));
    o.Add(blk ? kZero : N(b.Coh));
    o.Add(blk ? kZero : N(b.Phi));
    // Ver2 has three more zero lines at this place than Ver1.
    for (int k = 0; k < (v2 ? 7 : 4); ++k)
      o.Add(kZero);
    o.Add("-1");
    o.Add(label);
    if (!v2) {
      // The upper end comes first in both range lines, and Ver2 has neither of them.
      o.Add(Join({N(b.XHi), N(b.XLo)}));
      o.Add(Join({N(b.YHi), N(b.YLo)}));
    }
    // The last lines depend on the region's number: the mound (0) gives 0, 4, 0, 1, the supporting
    // layer (1) gives 0, 3, 0, 1 and a foot-protection block gives 3, 4, 0, 0.
    o.Add(blk ? "3" : "0");
    o.Add(blk || b.Number == 0 ? "4" : "3");
    o.Add("0");
    o.Add(blk ? "0" : "1");
    if (v2)
      o.Add("1");
  }
}

// Every line of both layouts, in file order.
const SdwLine kLines[] = {
    {V1, "3200   $バージョン番号"},
    {V2, "3300   $バージョン番号"},
    {Both, "$   検討条件"},
    {Both, "1"},
    {Both, "$   データファイル(ファイルのみ)"},
    {Both, ""},
    {Both, "$   計算した   年/月/日"},
    {Both, nullptr,
     [](Out& o) {
       o.Add(Join({std::to_string(o.d.Date[0]), std::to_string(o.d.Date[1]),
                   std::to_string(o.d.Date[2])}));
     }},
    {Both, "$   計算した   時/分/秒"},
    {Both, nullptr,
     [](Out& o) {
       // The parts are not padded with zeros: nine hours, five minutes and no seconds give
       // "9,5,0".
       o.Add(Join({std::to_string(o.d.Time[0]), std::to_string(o.d.Time[1]),
                   std::to_string(o.d.Time[2])}));
     }},
    {Both, "$   業務名称"},
    {Both, nullptr, [](Out& o) { o.Add(o.d.Title); }},
    {Both, "$   検討方法 修正ﾌｪﾚ(0) ﾁｪﾎﾞ法(1),ﾋﾞｼｮｯﾌﾟ法(2),直線すべり法(3)"},
    {Both, "2"},
    {Both, "$   水平震度  (常時なら0.000,ビショップなら常に0.000)"},
    {Both, "0.000000,1"},
    // Loads.
    {Both, "$   上載荷重 Xmin(m) x 3"},
    {Both, nullptr,
     [](Out& o) {
       // The file has room for three surcharges; the one strip takes the first slot here and in
       // the rows below, and the other two stay 0.
       o.Add(Join({N(o.d.Xs), "0", "0"}));
     }},
    {Both, "$   上載荷重 Xmax(m) x 3"},
    {Both, nullptr,
     [](Out& o) {
       o.Add(Join({N(o.d.Xe), "0", "0"}));
     }},
    {Both, "$   上載荷重 荷重１(t/m2) x 3"},
    {Both, nullptr,
     [](Out& o) {
       o.Add(Join({N(o.d.Q), "0", "0"}));
     }},
    {Both, "$   上載荷重 荷重２(t/m2) x 3"},
    {Both, nullptr,
     [](Out& o) {
       // The same Q as in the row for load 1, so the two load values of the strip are equal.
       o.Add(Join({N(o.d.Q), "0", "0"}));
     }},
    {V2, "$   水平外力 X(m) x 3"},
    {V2, nullptr,
     [](Out& o) {
       // The horizontal force takes the third slot, unlike the surcharge, and its three rows must
       // agree on that. Xf is written only here, so a Ver1 file does not contain it.
       o.Add(Join({"0", "0", N(o.d.Xf)}));
     }},
    {Both, "$   水平外力,作用位置Y(m) x 3"},
    {Both, nullptr,
     [](Out& o) {
       o.Add(Join({"0", "0", N(o.d.Yf)}));
     }},
    {Both, "$   水平外力,外力H(t/m) x 3"},
    {Both, nullptr,
     [](Out& o) {
       o.Add(Join({"0", "0", N(o.d.H)}));
     }},
    // Settings.
    {Both, "$   粘着力基準高(0)線(1)"},
    {Both, "0"},
    {Both, "$   粘着力基準高(m)"},
    {Both, "0.000000"},
    {Both, "$   粘着力基準線　点数"},
    {Both, "0"},
    {Both, "$   粘着力基準線　折れ点"},
    {V1, "$   最大安全率(耐力作用比)"},
    {V1, "10.000000"},
    {V2, "$   安全率範囲(耐力作用比)"},
    {V2, "0.5000000,10.000000"},
    {Both, "$   砂杭の計算タイプスイッチ"},
    {Both, "0"},
    {Both, "$   安全率(耐力作用比)一覧表 0:安全率(耐力作用比) 1:安全率(耐力作用比)＋半径"},
    {Both, "0"},
    {Both, "$   許容安全率(耐力作用比)"},
    {Both, "1.000000,0.100000"},
    {Both, "$   起動力 0:全重量 1:有効重量,丸めスイッチ 0:規則A 1:規則B"},
    {Both, nullptr, [](Out& o) { o.Add("1," + std::to_string(o.d.RoundRule)); }},
    {Both, "$   残留水位線　点数"},
    {Both, "0"},
    {Both, "$   残留水位線　折れ点"},
    {Both, "$   水重量"},
    {Both, nullptr,
     [](Out& o) {
       // The sign is set by hand, with a blank in place of a plus and a blank at the end: 10.1
       // gives " 10.1 " and -1 gives "-1 ". The absolute value keeps N from adding a second minus.
       o.Add(std::string(o.d.GammaW < 0 ? "-" : " ") + N(std::fabs(o.d.GammaW)) + " ");
     }},
    // Modified Fellenius, switched off.
    {Both, "$   検討条件-修正フェレニウス法、チェボタリオフ法"},
    {Both, "$   検討条件が入力された(1)入力されてない(2)"},
    {Both, "2"},
    {Both, "$   円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ"},
    {Both, "0.000000,0.000000,1.000000"},
    {Both, "$   円弧中心 Yパラメータ(m) :同上"},
    {Both, "0.000000,0.000000,1.000000"},
    {Both, "$   円弧半径 Rパラメータ(m) :同上"},
    {Both, "1.000000,100.000000,1.000000"},
    {Both, "$   1次格子; 拡張あり(1), 拡張なし(2)"},
    {Both, "2"},
    {Both, "$   N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)"},
    {Both, "1"},
    {Both, "$   すべり方向 自動(1), 左→右(2), 右→左(3)"},
    {Both, "1"},
    {Both, "$   通過点スイッチ　指定しない(0)する(1)"},
    {Both, "0,0.000000,0.000000"},
    {Both, "$   計算式スイッチ　一般式(1)個別式(2)"},
    {Both, "2"},
    {Both, "$   重量計算スイッチ　全重量基本(1)水中重量基本(2)"},
    {Both, "1"},
    // Bishop.
    {Both, "$   検討条件-ビショップ法"},
    {Both, "$   検討条件が入力された(1)入力されてない(2)"},
    {Both, "1"},
    {Both, "$   円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ"},
    {Both, nullptr,
     [](Out& o) {
       // The grid step is fixed at 2 for both axes, so only the range varies: -10 to 4 gives
       // "-10,4,2".
       o.Add(Join({N(o.d.CxMin), N(o.d.CxMax), "2"}));
     }},
    {Both, "$   円弧中心 Yパラメータ(m) :同上"},
    {Both, nullptr,
     [](Out& o) {
       o.Add(Join({N(o.d.CyMin), N(o.d.CyMax), "2"}));
     }},
    {Both, "$   円弧半径 Rパラメータ(m) :同上"},
    {Both, "1.000000,100.000000,1.000000"},
    {Both, "$   1次格子; 拡張あり(1), 拡張なし(2)"},
    {Both, nullptr, [](Out& o) { o.Add(o.d.TrialForm ? "2" : "1"); }},
    {Both, "$   N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)"},
    {Both, "1"},
    {Both, "$   すべり方向 自動(1), 左→右(2), 右→左(3)"},
    {Both, "3"},
    {Both, "$   通過点スイッチ　指定しない(0)する(1)"},
    {Both, nullptr,
     [](Out& o) {
       // The leading 1 switches the passing point on in every file, so Xp and Yp must be set even
       // for a caller that cares only about the search range.
       o.Add(Join({"1", N(o.d.Xp), N(o.d.Yp)}));
     }},
    {Both, "$   計算式スイッチ　一般式(1)個別式(2)"},
    {Both, nullptr, [](Out& o) { o.Add(o.d.Receding ? "1" : "2"); }},
    {Both, "$   重量計算スイッチ　全重量基本(1)水中重量基本(2)"},
    {Both, "2"},
    // Straight slip, switched off.
    {V1, "$   検討条件-直線すべり法"},
    {V1, "$   検討条件が入力された(1)入力されてない(2) すべり線指定ＳＷ"},
    {V1, "2,0"},
    {V1, "$   すべり開始点 X(m)"},
    {V1, "0.000000,0.000000,0.000000,0.000000"},
    {V1, "$   すべり開始点 Y(m)"},
    {V1, "0.000000,0.000000,0.000000,0.000000"},
    {V1, "$   すべり角度 αパラメータ(度) :(0)Min,(1)Max,(2)Δ"},
    {V1, "1.000000,90.000000,1.000000"},
    {V1, "$   水平外力 作用位置 X(m)"},
    {V1, "0.000000"},
    {V1, "$   すべり方向, 下(1),上(2),上下(3)"},
    {V1, "2"},
    {V1, "$   すべり角の2次分割    行う(1), 行わない(2)"},
    {V1, "1"},
    {V1, "$   計算式スイッチ　一般式(1)個別式(2)"},
    {V1, "2"},
    {V1, "$   重量計算スイッチ　全重量基本(1)水中重量基本(2)"},
    {V1, "2"},
    {V2, "$   検討条件-直線すべり法"},
    {V2, "$   検討条件が入力(1)された(2)されていない, すべり線指定SW"},
    {V2, "2,0"},
    {V2, "$   1点固定　(0)しない,(1)する :(0)開始点,(1)終了点"},
    {V2, "0,0"},
    {V2, "$   すべり開始(終了)点 X(m)"},
    {V2, "0,0,0,0"},
    {V2, "$   すべり開始(終了)点 Y(m)"},
    {V2, "0,0,0,0"},
    {V2, "$   すべり線ピッチ ΔL(m) :(0)開始点,(1)終了点"},
    {V2, "1,90"},
    {V2, "$   2次分割    (1)行わない, (2)行う"},
    {V2, "1"},
    {V2, "$   計算式スイッチ　(1)一般式(2)個別式"},
    {V2, "2"},
    {V2, "$   重量計算スイッチ　(1)全重量基本(2)水中重量基本"},
    {V2, "2"},
    // Sheet pile, none.
    {Both, "$   矢板の計算方法 無視(0)不切り(1)受動土圧(2)せん断耐力(3)"},
    {Both, "0"},
    {Both, "$   矢板位置Ｘ座標値,矢板天端高,矢板根入れ高"},
    {Both, "0.000000,0.000000,0.000000"},
    {Both, "$   矢板受動土圧　データ数"},
    {Both, "0"},
    {Both, "$   矢板受動土圧　変化高さ、土圧強度、土圧強度配置位置、作図スイッチ"},
    {Both, "$   矢板　せん断許容応力度,断面積"},
    {Both, "0.000000,0.000000"},
    {Both, "$   矢板　Dummy、ｌｍ１"},
    {Both, "0,0.000000"},
    // Partial factors.
    {Both, "$   部分安全係数"},
    {Both, nullptr, PartialFactors},
    // Drawing.
    {Both, "$   作図条件"},
    {Both, "$   用紙   (1)A4横、(2)B4横、(3)A3横"},
    {Both, "3"},
    {V2, "$   余白　上、下、右、左"},
    {V2, "20,17,20,20"},
    {V2, "$   用紙サイズ(mm)"},
    {V2, "240,370"},
    {Both, "$   作図スケール分母"},
    {Both, "200.000000"},
    {Both, "$   文字サイズ(mm) "
           "業務名､土質条件､スケール､安全率､最大最小率､上載荷重スケール､水平外力スケール"},
    {Both, nullptr,
     [](Out& o) {
       // Both forms write two lines of eight values, so the rows below do not shift. They differ
       // in the last value of the first line and in the second and seventh of the second.
       if (o.d.TrialForm) {
         o.Add("3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,1.500000");
         o.Add("0.100000,0.000000,0.000000,0.000000,0.000000,0.000000,0.100000,-1.000000");
       } else {
         o.Add("3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,0.000000");
         o.Add("0.100000,2.500000,0.000000,0.000000,0.000000,0.000000,1.000000,-1.000000");
       }
     }},
    {Both, "$   枠中心の配置位置(m)"},
    {Both, "0.000000,0.000000"},
    {V1, "$   表示範囲のXmin,Ymin"},
    {V1, "0.000000,0.000000"},
    {V1, "$   表示範囲のXmax,Yman"},
    {V1, "0.000000,0.000000"},
    {V2,
     "$   作図図面　安全率一覧、コンター図、ブロック塗りつぶし、カラーコンター図　(0)作図しない"},
    {V2, "1,0,1,1"},
    {Both, "$   業務名称を作図 (1)する、(-1)しない"},
    {Both, "1"},
    {Both, "$   業務名称の配置位置(m)"},
    {V1, "-20.000000,22.000000"},
    {V2, "-36.000000,23.000000"},
    {Both, "$   上載荷重の作図方法"},
    {Both, "1,1,1"},
    {Both, "1,1,1"},
    {Both, "$   上載荷重の配置位置(m)"},
    {Both, "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},
    {Both, "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},
    {Both, "$   水平外力の作図方法"},
    {Both, "1,1,1"},
    {Both, "$   水平外力の配置位置(m)"},
    {Both, "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},
    {Both, "$   円弧次別作図スイッチ"},
    {Both, "1,-1,-1,-1"},
    {Both, "$   小数点以下桁数"},
    {Both, nullptr, [](Out& o) { o.Add(o.d.PsfSw == 1 ? "3,3,3,2,3,3,3,3" : "3,3,3,0,3,3,3,3"); }},
    {Both, "$   Ｃ、φ作図スイッチ"},
    {Both, "1"},
    // Terrain.
    {Both, "$   地形構成座標"},
    {Both, "$   点番号、Ｘ座標、Ｙ座標"},
    {Both, nullptr,
     [](Out& o) {
       // Points numbered -1 are written as well, not filtered out. An empty list leaves the
       // headings with no line under them.
       for (const SdwPoint& p : o.d.Points)
         o.Add(Join({std::to_string(p.No), N(p.X), N(p.Y)}));
     }},
    {Both, "$   地形構成線分"},
    {Both, "$   線分の種類、始点点番号、終点点番号"},
    {Both, nullptr,
     [](Out& o) {
       // Unused segments, Kind -1, are written too. From and To are point numbers, not indexes
       // into Points, and the closing 1 is the same for all segments.
       for (const SdwSegment& s : o.d.Segments)
         o.Add(Join({std::to_string(s.Kind), std::to_string(s.From), std::to_string(s.To), "1"}));
     }},
    {V2, "$   ブロック塗りつぶし色"},
    {V2, "-2968436,-5383962,-4144960,-989556"},
    {Both, "$   地形構成ブロック"},
    {Both, nullptr, BlockRecords},
    {V2, "$   プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横"},
    {V2, ",A3,True"},
    {V2, "$   表示スイッチ (0)しない(1)する"},
    {V2, "1,1,1,1,1,1,1,1,0,1,0,0,0,0,1,1,0,1"},
    {V2, "$   部分係数 (0)無効(1)有効、グリッド間隔(太線,細線)"},
    {V2, "1,0,10"},
    {Both, "$   データエンド"},
};

} // namespace

// The one place that sets the number form for values from the data; N is its short name inside the
// table. Counts and numbers of points go through std::to_string instead.
std::string SdwNumber(double v) {
  return plat::general_number(v, plat::kOtherProgramsForm);
}

// Leaves the data unchanged, so one SdwData can be written in either layout.
std::vector<std::string> SdwLines(SdwLayout layout, const SdwData& d) {
  std::vector<std::string> lines;
  Out o{layout, d, lines};
  for (const SdwLine& l : kLines) {
    // For Ver1 the mask is 1: a V2 row gives 2 & 1 = 0 and is passed over, a Both row gives 3 & 1
    // = 1 and stays.
    if ((l.ver & o.Mask()) == 0)
      continue;
    // The emitter is asked for first because such rows have no text.
    if (l.emit)
      l.emit(o);
    else
      o.Add(l.text);
  }
  return lines;
}

// The result is that of close_atomic alone: a line that utf8_checked turns down becomes "?" and
// does not make the write fail.
bool WriteSdwFile(SdwLayout layout, const SdwData& d, const std::filesystem::path& path) {
  plat::LineWriter w;
  for (const std::string& l : SdwLines(layout, d))
    if (!w.utf8_checked(l))
      w.raw("?"); // a title without CP932 form; the line stays in its place
  return w.close_atomic(path);
}

} // namespace qlv
