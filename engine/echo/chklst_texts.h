// The fixed texts of the input check list, in UTF-8, page by page in the order the list prints
// them. Formats are printf formats whose widths count CP932 bytes (see chk_lines.h).
#pragma once

#include "engine/core/tables.h"

namespace eng::chk_text {

// --- files and the report
inline constexpr char kTmpFile[] = "CHKLIST.TMP";
inline constexpr char kCntFile[] = "CHKCNT.TMP";
inline constexpr char kReportWord[] = "CHKLST";
inline constexpr char kReportTitle[] = "入力データチェックリスト";
inline constexpr char kReportHeading[] = "入力チェックリスト";
// Takes one string, placed before the words for a failed open.
inline constexpr char kReportFailure[] = "帳票-入力チェックリスト  %s OPEN不可";

// Page marks: a section's first page, and the sections written only under a condition.
inline constexpr char kPageMark[] = "@-1";
// Opens the wave, embankment and given earth pressure pages, where the ground, study point, force
// and dimension pages use kPageMark.
inline constexpr char kPageMarkCond[] = "@-2";

// A caption followed by the choice of a switch: `off` when it is 0, `on` otherwise.
struct SwitchLine {
  // Printed without ending the line, so its trailing blanks decide the column where the choice
  // starts.
  const char* caption;
  const char* off;
  const char* on;
  // A pointer to a member, not a value: the entry can be a compile-time constant and the switch is
  // read from g at the moment of printing. The member must be an int.
  int EngineData::*sw;
};

// --- design conditions, page 1
inline constexpr char kJkn1[] = "【設計条件-1】";
// Pads the name to 64 bytes, that is 32 full-width characters, to hold the closing bracket in
// place. There is no precision, so a longer name is not cut and pushes the bracket right.
inline constexpr char kJobName[] = " ◎ 業務名称 [%-64s]";
// Captions on this page that wait for a choice are padded to 43 bytes, with 2 for each full-width
// character: here 1 + 2 + 1 + 8 + 31. A changed wording needs its blanks adjusted to match.
inline constexpr char kKijun[] = " ◎ 設計基準                               ";
inline constexpr const char* kKijunNames[] = {"港湾基準", "漁港基準", "道路、河川基準"};
inline constexpr char kPsfMethod[] = " ◎ 部分係数を考慮した検討                 ";
// Two trailing blanks bring this to 10 bytes, the width of the opposite choice, so whatever
// follows starts in the same column.
inline constexpr char kKentoSuru[] = "検討する  ";
inline constexpr char kKentoShinai[] = "検討しない";
inline constexpr char kCaseSwHead1[] = " ◎ 検討ＳＷ  1:検討する       ";
inline constexpr char kCaseSwHead2[] =
    "              0:検討しない      常時   地震時  引波時       潮位     R.W.L.";
// One row per tide, each taking three int switches for the ordinary, seismic and receding-wave
// states, then the tide level and the residual water level. The plus flag keeps the sign on levels
// above zero: 1.5 prints as +1.500.
inline constexpr const char* kCaseSwRows[kTideUsed] = {
    "  ◇ L.W.L.                       %1d       %1d       %1d       %+7.3f   %+7.3f",
    "  ◇ H.W.L.                       %1d       %1d       %1d       %+7.3f   %+7.3f",
    "  ◇ 任意潮位                     %1d       %1d       %1d       %+7.3f   %+7.3f",
};
inline constexpr char kTideName[] = "     任意潮位名称                 [%s]";
inline constexpr char kKh[] = " ◎ 設計震度";
inline constexpr char kKhDoatsu[] = "  ◇ 土圧用                                %8.3f";
inline constexpr char kKhKansei[] = "  ◇ 慣性力用                              %8.3f";
// One of three alternatives for the apparent seismic coefficient. This one takes the entered
// value; the two that name a proposed formula take no argument.
inline constexpr char kMikakeGiven[] =
    " ◎ 見かけの震度                           入力値を使用 [%6.3f]";
inline constexpr char kMikakeArayoko[] =
    " ◎ 見かけの震度                           荒井･横井の提案式使用";
inline constexpr char kMikakeNiken[] = " ◎ 見かけの震度                           二建の提案式使用";
inline constexpr char kDosui[] = " ◎ 地震時動水圧                           ";
inline constexpr char kKoryoSuru[] = "考慮する  ";
inline constexpr char kKoryoShinai[] = "考慮しない";
inline constexpr char kDosuiGround[] = " ◎ 動水圧計算時水深Ｈにおける地盤高       ";
// The choices for the ground level behind the water depth H: the wall base, which takes no
// argument, or an entered level, which takes one.
inline constexpr char kDosuiGroundBase[] = "壁体底面位置を使用";
inline constexpr char kDosuiGroundGiven[] = "入力位置を使用  %+8.3f";
// $U and $Z enclose the exponent of the unit, kN per cubic metre. To printf they are ordinary
// characters, so the format has a single argument.
inline constexpr char kGammaW[] = " ◎ 水の単位体積重量                       %8.2f (kN/m$U3$Z)";
inline constexpr char kTop[] = " ◎ 天端高                                 ";
inline constexpr char kTopAuto[] = "自動設定";
inline constexpr char kTopGiven[] = "入力位置を使用  [%+8.3f]";
inline constexpr char kBaseWidth[] = " ◎ 反力計算時底面幅                       ";
inline constexpr char kBaseWidthAuto[] = "自動(壁体底面幅)";
inline constexpr char kBaseWidthGiven[] = "入力幅を使用    [%8.3f] m";
// A note for the reader of the list: the entered width applies to the lowest study point, and
// other points take theirs from the corners of the related blocks, or the entered width if there
// are none.
inline constexpr char kBaseWidthGivenUse[] =
    "   入力幅は最下段の検討点、他の検討点は関連ブロックの角から（なければ入力幅）";
inline constexpr char kHatsuLow[] = " ◎ 波圧作用下限高                         ";
inline constexpr char kHatsuLowAuto[] = "自動(壁体底面)";
inline constexpr char kHatsuLowGiven[] = "入力位置を使用  [%8.3f] m";
inline constexpr char kDoatsuInput[] = " ◎ 土圧計算                               ";
// The order agrees with the codes chk_dap_page tests: entry 1 is given intensity and entry 2 given
// resultants, with calculated pressure at 0.
inline constexpr const char* kDoatsuInputNames[] = {"計算する", "土圧強度入力値を使用",
                                                    "土圧入力値を使用"};
inline constexpr char kTideTrial[] = " ◎ L.W.L.からH.W.L.まで検討               ";
inline constexpr char kTideTrialOff[] = "検討しない";
inline constexpr char kTideTrialOn[] = "指定ピッチで検討する %8.3f";
// The initialisers run caption, off, on, member, so swapping the two middle texts would invert the
// printed choice. For the rounding entry, rule A takes a tie to the even digit and rule B takes it
// up: 2.5 becomes 2 under A and 3 under B.
inline constexpr SwitchLine kPage1Tail[] = {
    {" ◎ 検討点表記                             ", "a点 , b点 ...", "Sec.1 , Sec.2 ...",
     &EngineData::knt_name_sw},
    {" ◎ 丸め方法                               ", "五捨五入（JIS Z8401 規則A）",
     "四捨五入（JIS Z8401 規則B）", &EngineData::marume_rule_sw},
};
// Zero stands for the check by eccentricity e, nonzero for the check by the distance d to the
// resultant.
inline constexpr SwitchLine kTento = {" ◎ 道路、河川基準での転倒照査方法         ",
                                      "偏心量 e による照査", "合力作用位置までの距離 d による照査",
                                      &EngineData::tento_d_sw};

// --- design conditions, page 2
inline constexpr char kJkn2[] = "【設計条件-2】";
inline constexpr char kSfHead[] = " ◎ 安 全 率                              常  時    地震時";
// Two numbers per row, ordinary then seismic. The last row is a pressure and not a factor; its
// fields are one character wider with one blank fewer before each, which keeps the decimal points
// in line.
inline constexpr const char* kSfRows[kSfRowMax] = {
    "  ◇ 滑    動                              %5.2f     %5.2f",
    "  ◇ 転    倒                              %5.2f     %5.2f",
    "  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f",
    "  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f",
    "  ◇ 支 持 力(SCP地盤:砂)                  %5.2f     %5.2f",
    "  ◇ 支 持 力(SCP地盤:粘)                  %5.2f     %5.2f",
    "  ◇ 許容端趾圧                           %6.2f    %6.2f",
};
inline constexpr char kSfHensin[] = "  ◇ 偏心傾斜荷重                          %5.2f     %5.2f";
inline constexpr char kSur[] = " ◎ 上載荷重";
// The heading for loads given once for all tides. Each row below it takes five numbers: the two
// ends of the loaded stretch, then the load in the three states.
inline constexpr const char* kSurByState[] = {
    "  ◇ ケースでまとめる",
    "                         作用位置(m)          作用力(kN/m$U2$Z)",
    "                                         常  時   地震時   引波時",
};
inline constexpr char kSurByStateRow[] = "                     %7.3f～%7.3f   %7.3f  %7.3f  %7.3f";
inline constexpr const char* kSurByCase[] = {
    "  ◇ ケース毎に設定する",
    "                   作用位置(m)                      作用力(kN/m$U2$Z)",
    "                                              常  時   地震時   引波時",
};
// The rows differ in their arguments: the first takes five numbers, with the loaded stretch in
// front, and the other two take the three loads only. Their 34 leading blanks replace the stretch,
// 15 + 7 + 2 + 7 + 3.
inline constexpr const char* kSurByCaseRows[kTideUsed] = {
    "               %7.3f～%7.3f   L.W.L. 時  %7.3f  %7.3f  %7.3f",
    "                                  H.W.L. 時  %7.3f  %7.3f  %7.3f",
    "                                 任意潮位時  %7.3f  %7.3f  %7.3f",
};
inline constexpr char kKeisanSuru[] = "計算する";
inline constexpr char kKeisanShinai[] = "計算しない";
inline constexpr char kSurBearing[] = " ◎ 壁体上の上載荷重を考慮した支持力計算        ";
inline constexpr char kSurStab[] = " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算   ";
// Unlike the split captions above, this and the next three texts hold caption and choice together
// and are complete lines.
inline constexpr char kMoriEmbank[] = " ◎ 盛土形状                               盛土形状";
inline constexpr char kMoriStraight[] = " ◎ 盛土形状                               直線形状";
inline constexpr char kMoriAngle90[] =
    " ◎ 盛土形状内の崩壊角                     90度(直上がり)を使用";
inline constexpr char kMoriAngleLayer[] =
    " ◎ 盛土形状内の崩壊角                     第１層の崩壊角を使用";

// --- design conditions, page 3
inline constexpr char kJkn3[] = "【設計条件-3】";
// The first entry decides how a pressure is split. By its texts, a pressure of 100 at 30 degrees
// gives 86.6 horizontal and 50 vertical when off, and 100 horizontal with 57.7 vertical when on.
// The last entry replaces a negative vertical force by 0.0 when on.
inline constexpr SwitchLine kPage3Head[] = {
    {" ◎ 土圧係数                           ", "土圧合力より水平(cos)／鉛直(sin)を計算",
     "土圧強度を水平力とし、鉛直力は(tan)で計算", &EngineData::doatsu_kei_sw},
    {" ◎ 地震時残留水位での土圧強度         ", "不連続", "連続", &EngineData::rwl_seis_cont},
    {" ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合     ", "－値で計算", "0.0として計算",
     &EngineData::doatsu_neg_zero},
};
inline constexpr char kSurW[] = " ◎ 上載荷重複数作用時                 ";
inline constexpr char kSurWLayer[] = "各土層の崩壊面で求めたＷを使用";
inline constexpr char kSurWPlane[] = "各検討面（最下土圧作用点）で求めたＷを使用";
// This choice runs over two lines: kSurWLowest2 has to follow it directly, and its leading blanks
// are as wide as the caption kSurW.
inline constexpr char kSurWLowest[] = "最下検討面の最下土圧作用点で求めたＷを";
inline constexpr char kSurWLowest2[] = "                                       全ての土層で使用";
// Zero carries the residual water pressure down to the study plane, nonzero stops it at the lowest
// earth pressure point.
inline constexpr SwitchLine kZansuiLow = {" ◎ 残留水圧下端                       ",
                                          "検討面まで作用", "最下土圧作用点まで作用",
                                          &EngineData::zansui_low_sw};

// --- design conditions, page 4
inline constexpr char kJkn4[] = "【設計条件-4】";
// In the angle entries the inclination counts when the switch is 0. With H = 20 and V = 100, the
// angle is about 11.3 degrees and the spread 41.3 and 18.7 degrees; a nonzero switch leaves 30 on
// both sides. The half-width degree mark takes one byte.
inline constexpr SwitchLine kPage4[] = {
    {" ◎ 偏心量 e<0 の場合の反力         ", "等分布とする", "偏心の方向を逆にする",
     &EngineData::e_neg_rev},
    {" ◎ 偏心量 e<0 の場合の分散角       ", "30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )", "30ﾟ   ,30ﾟ    (θ=0 )",
     &EngineData::e_neg_angle_sw},
    {" ◎ 背面側分散角                    ", "30ﾟ-θ (θ=tan-1(H/V) )", "30ﾟ    (θ=0 )",
     &EngineData::back_angle_sw},
    {" ◎ ２層目の地盤反力計算方法        ", "１層目の地盤反力より求める",
     "壁体底面の地盤反力より求める", &EngineData::jib2_reaction_sw},
};
inline constexpr char kPuRule[] = " ◎ 引き波時揚圧力                  ";
// Three rules for uplift under a receding wave: pu at the wall base with the local wave pressure
// elsewhere, pu on every study plane, or the wave pressure on every plane.
inline constexpr const char* kPuRuleNames[] = {"壁体底面はpuの値､底面以外ではその面の波圧強度",
                                               "全ての検討面でpuの値を使用",
                                               "全ての検討面で波圧強度を使用"};

// --- design conditions, page 5
inline constexpr char kJkn5[] = "【設計条件-5】";
inline constexpr char kSnaka[] = " ◎ セルラー抜け出しの検討                     ";
inline constexpr char kCheckSw[] = "  ◇ 検討SW                                ";
inline constexpr char kCheckOff[] = "検討しない";
inline constexpr char kCheckOn[] = "検討する";
inline constexpr char kSnakaK[] = "  ◇ 土圧係数 K                            %5.2f";
inline constexpr char kSnakaF[] = "  ◇ 摩擦係数 f                            %5.2f";
inline constexpr char kSnakaQ[] = "  ◇ 上載荷重                              %5.2f (kN/m2)";
inline constexpr char kSnakaLoad[] = "  ◇ 載荷重                                ";
inline constexpr char kSnakaLoadNone[] = "なし";
inline constexpr char kSnakaLoadHead[] = "                     標高        単重(水上)  単重(水中)";
// Takes an int number, then four values in heading order: the two levels of the layer and its unit
// weight above and under water.
inline constexpr char kSnakaLoadRow[] = "            %1d  %6.3f ～ %6.3f    %6.3f      %6.3f  ";
inline constexpr char kAnkar[] = " ◎ アンカー工法による検討                     ";
inline constexpr char kAnkarXy[] = "  ◇ 設置位置(x,y)                        (%7.3f,%7.3f)";
inline constexpr char kAnkarAlpha[] = "  ◇ 傾角 α                               %7.3f (度)";
inline constexpr char kAnkarPitch[] = "  ◇ 間隔 L                                %7.3f (m)";
// Three states here but two in kAnkarSf, which has no receding-wave entry, so one loop bound
// cannot serve both tables.
inline constexpr const char* kAnkarT[kJotaiMax] = {
    "  ◇ 設計アンカー張力(常  時)              %7.3f (kN/m)",
    "  ◇                 (地震時)              %7.3f (kN/m)",
    "  ◇                 (引波時)              %7.3f (kN/m)",
};
inline constexpr char kAnkarTauA[] = "  ◇ 許容付着応力度τa                     %7.3f (N/mm2)";
inline constexpr char kAnkarTau[] = "  ◇ アンカー周面の摩擦抵抗τ              %7.3f (N/mm2)";
inline constexpr const char* kAnkarSf[2] = {
    "  ◇ 安全率(常  時)                        %5.1f",
    "  ◇       (地震時)                        %5.1f",
};
inline constexpr char kAnkarLenUnit[] = "  ◇ 定着長丸め単位                        %7.3f (m)";
inline constexpr char kAnkarLenMin[] = "  ◇ 最小定着長                            %7.3f (m)";
// Zero means the blocks are divided by vertical cuts, nonzero by horizontal ones.
inline constexpr SwitchLine kBlkDiv = {" ◎ ブロック分割                           ", "縦切り",
                                       "横切り", &EngineData::blk_div_dir};

// --- ground sections
inline constexpr char kJib[] = "【地盤条件】";
inline constexpr char kJibCount[] = " ◎ 検討断面数                                  %d";
// Kind headings for ground types 1 to 6.
inline constexpr const char* kJibKinds[] = {
    " ◎ 砂質土地盤",     " ◎ 砂質土地盤＋粘性土地盤",
    " ◎ 粘性土地盤",     " ◎ 砂質土＋ＳＣＰ改良地盤",
    " ◎ ＳＣＰ改良地盤", " ◎ 岩盤",
};
inline constexpr char kJibDs[] =
    "  ◇ 基礎の根入れ深さ                           DS1  %6.3f    DS2  %6.3f";
// Rock has a single depth, so this form takes one value where kJibDs takes two.
inline constexpr char kJibDsRock[] = "  ◇ 基礎の根入れ深さ                           DS1  %6.3f";
inline constexpr char kJibDnClay[] =
    "  ◇ 基礎の根入れ深さ                           DN1  %6.3f    DN2  %6.3f";
inline constexpr char kJibDnBelow[] =
    "  ◇ 基礎下の根入れ深さ                         DN1  %6.3f    DN2  %6.3f";
// In this and the next two formats the plain weight comes first and the primed one second,
// matching index 0 and 1 of the stored pair.
inline constexpr char kJibGammaA[] =
    "  ◇ 基礎の単位体積重量                         γa  %6.3f    γa' %6.3f";
inline constexpr char kJibGammaB[] =
    "  ◇ 基礎下の単位体積重量                       γb  %6.3f    γb' %6.3f";
inline constexpr char kJibGammaC[] =
    "  ◇ 土かぶり用の単位体積重量                   γc  %6.3f    γc' %6.3f";
inline constexpr char kJibBeta[] = "  ◇ 基礎の形状係数                             β   %6.3f";
inline constexpr char kJibNAvg[] = "  ◇ 平均Ｎ値                                   Ｎ   %5.1f";
inline constexpr char kJibPhiFormula[] = "  ◇ φを求める式                               ";
// Formula codes 1 to 6; any other code is Meyerhof's formula.
inline constexpr const char* kJibPhiFormulas[] = {
    "φ = sqrt(12･N)+15ﾟ（港湾）", "φ = sqrt(12･N)+20ﾟ（港湾）",      "φ = sqrt(12･N)+25ﾟ（港湾）",
    "φ = sqrt(20･N)+15ﾟ（漁港）", "φ = sqrt(15･N)+15ﾟ（道路･河川）", "入力値を使用",
};
inline constexpr char kJibMeyerhof[] = "マイヤホフの式";
// With N = 10 and pvo' = 30 the formula reads 25 + 3.2 * sqrt(1000 / 100), about 35.1 degrees. The
// leading blanks set it under the column of choices.
inline constexpr char kJibMeyerhof2[] =
    "                                                φ = 25+3.2*sqrt(100N/(70+pvo'))";
inline constexpr char kJibPhi[] = "                                                φ   %6.3f";
inline constexpr char kJibFaiHead[] = "   □ N値→φ";
inline constexpr char kJibFaiCols[] =
    "                     標高     N値     単重     層厚       pvo'   φ   ";
inline constexpr char kJibFaiTop[] = "                   %+7.2f";
// Six values in heading order: level, N value, unit weight, thickness, pvo' and the angle.
// kJibFaiTop shares the start of this format, so the top level sits in the same column.
inline constexpr char kJibFaiRow[] =
    "                   %+7.2f   %5.1f   %6.2f   %6.2f   %7.2f  %5.1f";
inline constexpr char kJibFaiAvg[] =
    "                     平均N値 %5.1f                       平均φ %5.1f";
// Needs kJibNrNq after it to show the entered factors, whereas kJibNrNqCalc stands alone.
inline constexpr char kJibNrNqGiven[] = "  ◇ 支持力係数算出                             入力値使用";
inline constexpr char kJibNrNq[] =
    "                                                Nγ  %6.3f     Nq   %6.3f";
inline constexpr char kJibNrNqCalc[] = "  ◇ 支持力係数算出                             計算値使用";
inline constexpr char kJibFpMethod[] = "  ◇ 支持力検討方法                             ";
inline constexpr char kJibFpOld[] = "旧基準の方法";
inline constexpr char kJibFpLimit[] = "限界法肩幅より上層地盤が「有限」";
inline constexpr char kJibFpLimit2[] =
    "                                                か「無限」を判定して検討";
inline constexpr char kJibNqGamma[] = "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い ";
inline constexpr char kJibNqGammaRubble[] = " 基礎捨石のγを使用";
// The first half of a choice that ends in the next text: the smaller of the rubble's and the
// natural ground's unit weight.
inline constexpr char kJibNqGammaSmaller[] = "「基礎捨石のγ」と「在来地盤のγ」の";
inline constexpr char kJibNqGammaSmaller2[] =
    "                                                 小さい方を使用";
// The order is mound sea side, mound harbour side, excavation sea side, excavation harbour side,
// and mound_widths passes its pairs by these positions. The full-width letters make the mound
// labels as wide as the three-letter excavation labels, 2 + 1 = 3 bytes.
inline constexpr const char* kJibWidths[] = {
    "  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1  %6.3f    ｓ1  %6.3f",
    "  ◇ マウンド法肩幅、法面水平距離(港内側)       ｌ2  %6.3f    ｓ2  %6.3f",
    "  ◇ 床掘底面法肩幅、法面水平距離(港外側)       tl1  %6.3f    ts1  %6.3f",
    "  ◇ 床掘底面法肩幅、法面水平距離(港内側)       tl2  %6.3f    ts2  %6.3f",
};
// This coefficient, the cohesion at the reference plane and the level of that plane belong
// together: they describe a cohesion that changes with depth.
inline constexpr char kJibClayK[] = "  ◇ 粘着力増加係数                             ｋ   %6.3f";
inline constexpr char kJibClayC[] = "  ◇ 基準面における土の粘着力                   ｃ   %6.3f";
inline constexpr char kJibClayLv[] = "  ◇ 粘着力基準高                                    %6.3f";
inline constexpr char kJibScpAlpha[] = "  ◇ 置換率                                     α   %6.3f";
inline constexpr char kJibScpPhi[] = "  ◇ 砂杭         内部摩擦角                    φ   %6.3f";
inline constexpr char kJibScpGamma[] = "  ◇ 砂杭         単位体積重量                  γs  %6.3f";
inline constexpr char kJibScpNrNq[] =
    "  ◇ 砂杭         支持力係数                    Ｎr  %6.3f    Ｎq  %6.3f";
inline constexpr char kJibScpK[] = "  ◇ 砂杭間粘性土 粘着力増加係数                ｋ   %6.3f";
inline constexpr char kJibScpC[] = "  ◇ 砂杭間粘性土 粘着力                        ｃ   %6.3f";
inline constexpr char kJibScpLv[] = "  ◇ 砂杭間粘性土 粘着力基準高                       %6.3f";
inline constexpr char kJibRockQa[] =
    "  ◇ 岩盤の許容支持力 (kN/m$U2$Z)                   qa   %8.3f";

// --- study points
inline constexpr char kKnt[] = "【検討点】";
inline constexpr int kIndent = 19; // blanks as wide as the section captions
inline constexpr char kKntList[] = " ◎ 検討点一覧                                μ";
inline constexpr char kKntAnkarHead[] = "      アンカー張力";
inline constexpr char kKntRow[] = "%c点   (%7.3f,%7.3f)  %5.2f";
inline constexpr char kKntAnkarOn[] = "      考慮する";
inline constexpr char kKntAnkarOff[] = "      考慮しない";
// The half-width kana take one byte each, so the caption comes to 1 + 2 + 1 + 4 + 5 + 6 = 19, the
// value of kIndent. Rewording it means keeping that sum.
inline constexpr char kKntRelBlk[] = " ◎ 関連ﾌﾞﾛｯｸ      ";
inline constexpr char kKntLetter[] = "%c点  ";
inline constexpr char kKntRelBlkItem[] = " %c";
inline constexpr char kKntDap[] = " ◎ 土圧作用点     ";
// 19 for the caption plus 5 for kKntLetter, whose full-width character counts 2.
inline constexpr int kKntDapIndent = 24; // blanks as wide as a caption and a point letter
inline constexpr char kKntDapItem[] = " %d(%7.3f,%7.3f)";
inline constexpr char kKntBackfill[] = " ◎ 背面土条件";
inline constexpr char kKntBackfillType[] = "  ◇ タイプ                                ";
inline constexpr char kKntSingle[] = "単  層";
inline constexpr char kKntBeta[] = "  ◇ 地表面傾斜角 β (度)                  %6.3f";
// Each format takes one value, and the six positions are paired with the values array in
// chk_knt_page. Reordering either side alone would print numbers under wrong labels.
inline constexpr const char* kKntSingleRows[] = {
    "  ◇ 内部摩擦角   φ (度)                  %6.3f",
    "  ◇ 壁面摩擦角   δ (度)  常  時          %6.3f",
    "                  δe(度)  地震時          %6.3f",
    "  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          %6.3f",
    "                  (kN/m$U3$Z)  湿  潤          %6.3f",
    "                  (kN/m$U3$Z)  水  中          %6.3f",
};
inline constexpr char kKntMulti[] = "複数層";
inline constexpr char kKntLayCols[] =
    "                                           φ     δ    δe    飽和   湿潤   水中";
inline constexpr char kKntLayFirst[] = "                   %c点 ";
// As wide as kKntLayFirst: 19 blanks, a letter, a full-width character and one blank.
inline constexpr int kKntLayIndent = 23;
// The two levels that bound the layer, then six soil values in the order of kKntLayCols: friction
// angle, ordinary and seismic wall friction, saturated, moist and submerged weight.
inline constexpr char kKntLayRow[] = "%7.3f～%7.3f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f";
inline constexpr char kKntNegUplift[] = " ◎ 負の揚圧力     ";
inline constexpr char kKntNegUpliftRow[] = "%c点   前趾点(%7.3f,%7.3f)   後趾点(%7.3f,%7.3f)";

// --- other external forces
inline constexpr char kGai[] = "【その他の外力】";
inline constexpr char kGaiNone[] = "    その他の外力は作用しない";
// The tide comes first and the state second; kDapCase takes them the other way round.
inline constexpr char kGaiCase[] = " ◎ %s%s ";
inline constexpr const char* kGaiTides[kTideUsed] = {"L.W.L. ", "H.W.L. ", "任意潮位 "};
inline constexpr const char* kGaiStates[kJotaiMax] = {" 常  時 ", " 地震時 ", " 引波時 "};
inline constexpr char kGaiNoForce[] = "     その他の外力は登録されていません";
inline constexpr char kGaiCols1[] =
    "       名    称           鉛直力    水平力     位置X,Y      M計算   鉛直力M   水平力M";
inline constexpr char kGaiCols2[] =
    "                          滑動用    転倒用   平均値 支持力用  ";
// The name is padded to 20 bytes, or 10 full-width characters. A longer one is printed whole and
// shifts the numbers of its line.
inline constexpr char kGaiRow[] = "  %-20s %9.3f %9.3f %7.3f,%7.3f";
inline constexpr char kGaiMGiven[] = " 入力値";
inline constexpr char kGaiMValues[] = " %9.3f %9.3f";
// As wide as kGaiMGiven and kGaiMValues together, 7 + 20 = 27 bytes, so dashes stand where entered
// moments would be.
inline constexpr char kGaiMCalc[] = " 計算値     -----     -----";
// After the leading blanks this takes 6 + 4 + 6 + 3 + 6 + 3 + 6 + 2 = 36 bytes, the same as the
// headings in kGaiCols2. That puts the digits per study point under their letters.
inline constexpr char kGaiFactors[] = "                          %6.2f    %6.2f   %6.3f   %6.2f  ";

// --- dimension-line points
inline constexpr char kSunpo[] = "【寸法線用構成点】";
inline constexpr char kSunpoPair1[] = "       ◎ 上部用構成点                 ◎ 下部用構成点";
inline constexpr char kSunpoPair2[] = "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点";
inline constexpr char kSunpoLevel[] = "       ◎ 標高用構成点";
inline constexpr char kSunpoLeftXy[] = "           Ｘ       Ｙ";
// Padded to 22 bytes like kSunpoLeftXy, so the right-hand heading starts in the same column
// whether or not the left list has points.
inline constexpr char kSunpoLeftNone[] = "           未登録     ";
inline constexpr char kSunpoRightXy[] = "                     Ｘ       Ｙ";
inline constexpr char kSunpoRightNone[] = "                     未登録";
inline constexpr char kSunpoLeftRow[] = "       %7.3f  %7.3f";
// The width follows from kSunpoLeftRow: 7 + 7 + 2 + 7 = 23. It has to change together with that
// format.
inline constexpr int kSunpoLeftEmpty = 23; // blanks as wide as a left-column point
inline constexpr char kSunpoRightRow[] = "                %7.3f  %7.3f";

// --- wave conditions
inline constexpr char kWave[] = "【波条件】";
// The off text names a uniform pressure of half the water weight times the wave height, so w = 10
// and H = 2 give 10. The on text stands for the standing or breaking wave formulas.
inline constexpr SwitchLine kWaveFormula = {" ◎ 波圧公式                          ", "p'=0.5･w･H  ",
                                            "重複波or砕波", &EngineData::wave_formula};
inline constexpr char kWaveConds[] = " ◎ 諸条件";
// The 38 leading blanks are the 36 bytes of a row caption and the 2 blanks that open each cell,
// which sets the names over the values.
inline constexpr char kWaveTideNames[] = "                                      %12s  %12s  %12s";
inline constexpr char kWaveTides[] = "      潮  位                          %12.3f  %12.3f  %12.3f";
// Every cell text of this table is 14 bytes wide, like kWaveValue with 2 + 12. The six line
// characters here count 2 each.
inline constexpr char kWaveOff[] = "  ──────";
inline constexpr char kWaveValue[] = "  %12.3f";
inline constexpr char kWaveHd[] = "      設計波高 ＨD                  ";
inline constexpr char kWaveLenSw[] = "      波長ＳＷ                      ";
inline constexpr char kWaveLenGiven[] = "    Ｌ直接入力";
inline constexpr char kWaveLenFromT[] = "    Ｔより計算";
inline constexpr char kWaveT[] = "      周期   Ｔ                     ";
inline constexpr char kWaveL[] = "      波長   Ｌ                     ";
inline constexpr char kWaveZa[] = "      ｈでの海底高さ                ";
inline constexpr char kWaveZb[] = "      ｄでの海底高さ                ";
inline constexpr char kWaveUplift[] = "      揚圧力ＳＷ                    ";
inline constexpr char kWaveZansui[] = "      残留水圧ＳＷ                  ";
inline constexpr char kWaveNotConsidered[] = "    考慮しない";
// Two blanks more than the opposite text make up for its shorter wording, so both end at 14 bytes.
inline constexpr char kWaveConsidered[] = "      考慮する";

// --- embankment shape
inline constexpr char kMori[] = "【盛土形状】";
inline constexpr char kMoriPts[] = " ◎ 盛土形状構成点       No       Ｘ         Ｙ";
inline constexpr char kMoriPtRow[] = "                         %2d    %7.3f    %7.3f";
inline constexpr char kMoriLays[] = " ◎ 盛土土層         層上限       γ         γ' ";
// A layer is given by its upper limit alone, followed by the plain and the primed unit weight.
inline constexpr char kMoriLayRow[] = "                    %7.3f     %6.3f     %6.3f";

// --- given earth pressures
inline constexpr char kDapIntensity[] = "【土圧強度】";
inline constexpr char kDapResultant[] = "【土圧】";
// Sub-heading of one load case: state, then tide row.
inline constexpr char kDapCase[] = "   ◎ %s %s";
// Without the padding blanks of kGaiStates, since kDapCase sets the space between state and tide
// itself.
inline constexpr const char* kDapStates[kJotaiMax] = {"常  時", "地震時", "引波時"};
inline constexpr char kDapIntensityCols1[] =
    "                  作用レベル  作用レベル    土圧強度    土圧強度  ";
inline constexpr char kDapIntensityCols2[] =
    "        検討点       上限        下限         上限        下限    ";
// Levels show their sign even when positive, intensities do not. The arguments are the point
// letter, upper and lower level, then upper and lower intensity.
inline constexpr char kDapIntensityRow[] =
    "           %c       %+8.3f    %+8.3f     %8.3f    %8.3f  ";
inline constexpr char kDapResultantCols1[] =
    "                                           土圧水平力  土圧鉛直力  ";
inline constexpr char kDapResultantCols2[] =
    "        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  ";
// The point letter and four numbers: horizontal and vertical force, then the moments they cause.
inline constexpr char kDapResultantRow[] = "           %c      %9.3f   %9.3f    %9.3f   %9.3f   ";

// --- wall composition (record form)
// Weight classes 0 to 3; a class beyond them has no name and prints a dash.
inline constexpr const char* kPsfClassNames[] = {"γ$SRC$Z", "γ$SNC$Z", "γ$SSAND$Z", "γ$Setc$Z"};
inline constexpr char kPsfClassUnknown[] = "-";
inline constexpr char kBlkHeading[] = "00  【壁体構成】";
// Takes the block letter as a character and then a string. The leading digits here and in the
// texts below are literal characters, not part of a conversion.
inline constexpr char kBlkTitle[] = "01     %cブロック 《%s》";
inline constexpr const char* kLbkShapes[] = {"02  フーチング水平", "02  フーチング台形",
                                             "02  前 壁 傾 斜   ", "02  フーチングなし"};
inline constexpr char kLbkButtCnt[] = "13  %d";
// Takes no argument, unlike kLbkButtCnt, and prints dashes in place of the count.
inline constexpr char kLbkButtCntNone[] = "13  ---";
inline constexpr const char* kLbkButt[] = {"01  扶壁頂長     %6.3f", "02  扶壁背面高    %6.3f",
                                           "03  ハンチ幅        %6.3f"};
inline constexpr const char* kLbkFrontWall[] = {"01  前壁水平長さ %6.3f", "02  前壁鉛直部高  %6.3f",
                                                "03  ハンチ幅        %6.3f"};
inline constexpr const char* kLbkFooting[] = {"01  フーチング長 %6.3f", "02  フーチング高  %6.3f",
                                              "03  フーチングハンチ%6.3f"};
// The third text has no conversion, so this table shows two values where the other three-line
// tables show three.
inline constexpr const char* kLbkDeduct[] = {"01  扶壁控除長さ %6.3f", "02  扶壁控除高さ  %6.3f",
                                             "03  ----------------"};
inline constexpr char kLbkFill[] = "00     裏込め材";
// Shape changes fastest, then the number of sides: entry 3 = 2 * 1 + 1 is a trapezoid on one side.
// The last entry is for no footing at all.
inline constexpr const char* kKsnFootings[] = {"02  水平形状、両側", "02  台形形状、両側",
                                               "02  水平形状、片側", "02  台形形状、片側",
                                               "02  フーチングなし"};
inline constexpr char kKsnCell0X[] = "00  室寸法  %6.3f";
inline constexpr char kKsnCell0Y[] = "01  室寸法  %6.3f";
inline constexpr char kKsnFill[] = "00     中詰め材";
// A legend for the pull-out switch: 0 deducts nothing, 1 deducts without treating the part as a
// load, 2 deducts and counts it as a load.
inline constexpr char kCellularNote[] =
    "00     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする";
inline constexpr char kShbHeading[] = "00  【直立消波ブロック諸元】";
inline constexpr char kShbName[] = "00     名称[%s]";
inline constexpr char kShbText[] = "01     種別[%s]";
inline constexpr char kShbB[] = "00     幅  :%7.3f (m)        重心位置 X %6.3f (m)";
inline constexpr char kShbL[] = "01     奥行:%7.3f (m)                 Y %6.3f (m)";
// Left open after the label of the centre of gravity switch, so that one of the two choices below
// can complete the line.
inline constexpr char kShbH[] = "02     高さ:%7.3f (m)        重心位置 X Sw ";
inline constexpr char kShbGxPerLayer[] = "  層毎に設定";
inline constexpr char kShbGxOne[] = "  各層一定";
inline constexpr char kShbV[] = "03     体積:%7.3f (m$U3$Z)";
inline constexpr char kShbLayers[] = "00     層別体積";
// The column group appears twice, so two layers fit side by side on a line. This form has the Gx
// column; kShbLayerCols is the one without it.
inline constexpr char kShbLayerColsGx[] =
    "01      No  高さ(m)   ⊿V       V       Gx         No  高さ(m)   ⊿V       V       Gx";
inline constexpr char kShbLayerCols[] =
    "01      No  高さ(m)   ⊿V       V          No  高さ(m)   ⊿V       V";
inline constexpr char kShbPoints[] = "01     構成点座標";
// Three points share a line, each with its number, X and Y.
inline constexpr char kShbPointCols[] =
    "02      No      X        Y        No      X        Y        No      X        Y";
inline constexpr char kShbSegments[] = "01     構成線分";
// Four segments share a line, each with its number and the two columns Ps and Pe.
inline constexpr char kShbSegmentCols[] =
    "02      No   Ps   Pe       No   Ps   Pe       No   Ps   Pe       No   Ps   Pe";

} // namespace eng::chk_text
