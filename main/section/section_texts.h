// Messages, questions and status-bar instructions of the wall-composition, study-point and
// dimension-line pages and their canvas editors.
#pragma once

#include <array>

namespace qlv {

// Keeps the wording of the section pages apart from their logic, as single texts and as arrays
// picked by index. An array position is the link to the code: option, mode and kind numbers serve
// directly as subscripts, so entries must keep their order. Subscripts are not range-checked by
// std::array, which leaves that check to the code that reads them.
inline constexpr const char* kDeleteConfirmCaption = "削除確認";

// Wall composition.
inline constexpr const char* kBlkLimitHead = "ﾌﾞﾛｯｸ数が最大値(";
// Closes the parenthesis that kBlkLimitHead opens; the maximum number belongs between the two.
inline constexpr const char* kBlkLimitTail = ")に達しています。これ以上の追加はできません。";
// Runs parallel to kBlkModeCaptions: entry 4, for example, asks for the block to delete and its
// caption is "削除". A mode added to one needs its entry at the same place in the other.
inline constexpr std::array<const char*, 7> kBlkModeInstructions = {
    "登録するブロックタイプを指定して詳細設定ボタンを押してください。",
    "編集する壁体ブロックを選択してください。",
    "移動する壁体ブロックを選択してください。",
    "複写する壁体ブロックを選択してください。",
    "削除する壁体ブロックを選択してください。",
    "No位置を移動する壁体ブロックを選択してください。",
    "天端位置をマウスで指定してください。"};
inline constexpr const char* kBlkEditRun = "左ボタンで編集／右ボタンで終了";
inline constexpr const char* kBlkMoveBase =
    "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)";
inline constexpr const char* kBlkMoveDest = "移動先を指定してください。(右ボタンで終了)";
inline constexpr const char* kBlkCopyBase =
    "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)";
inline constexpr const char* kBlkCopyDest = "複写先を指定してください。(右ボタンで終了)";
inline constexpr const char* kBlkDeleteRun = "左ボタンで削除／右ボタンで終了";
inline constexpr const char* kBlkLabelRun =
    "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)";
inline constexpr std::array<const char*, 7> kBlkTypeCaptions = {"任意形状ブロック",
                                                                "矩形形状ブロック",
                                                                "ケーソン",
                                                                "セルラー",
                                                                "Ｌ型ブロック",
                                                                "直立消波ブロック",
                                                                "直立消波ブロック（層別体積）"};
inline constexpr std::array<const char*, 7> kBlkModeCaptions = {
    "登録", "編集", "移動", "複写", "削除", " No 位置", "天端位置"};

// Study points.
inline constexpr const char* kKntLimitAdd =
    "検討点数が最大値( 15)に達しています。これ以上の追加はできません。";
// The limit is written out in the text, here and in kKntLimitAdd, so it does not follow a change
// of kKntMax.
inline constexpr const char* kKntLimitInsert =
    "検討点数が最大値( 15)に達しています。これ以上の挿入はできません。";
// The 15 repeats kApUsedMax of study_point_page.cpp and has to be changed together with it.
inline constexpr const char* kApLimit =
    "土圧作用点数が最大値(15)に達しています。これ以上の登録はできません。";
inline constexpr const char* kKntDeleteQuestion = "現在表示中の検討点を削除します。";
// Subscripted with es.opt_KT1, which is -1 while no option is chosen; the study-point page tests
// for 0 to 3 first.
inline constexpr std::array<const char*, 4> kKT1Instructions = {
    "登録する検討点位置を指定してください。",
    "挿入登録する検討点位置を指定してください。現在表示中の検討点の前に挿入します。",
    "検討点の移動先を指定してください。現在表示中の検討点が対象です。",
    "検討点に関連する壁体ブロックを選択してください。現在表示中の検討点が対象です。"};
inline constexpr std::array<const char*, 2> kKT2Instructions = {
    "登録する土圧作用点を指定してください。", "削除する土圧作用点を指定してください。"};
inline constexpr std::array<const char*, 2> kKT4Instructions = {
    "登録する前趾点を指定してください。", "登録する後趾点を指定してください。"};
inline constexpr const char* kCmbKT1Instruction =
    "摩擦係数を選択して下さい。（直接入力も可能です）";
inline constexpr const char* kFraTblKntInstruction =
    "設計条件-5で設定したアンカー張力を考慮するかどうか、検討点毎に指定して下さい";
inline constexpr const char* kKntOrderNote =
    "検討点は必ず上のレベルから指定し、最後の検討点が壁体底面のレベルとなるように指定して下さい。"
    "（最後の検討点の外力より、支持力計算を行うため）";
inline constexpr const char* kApOrderNote = "土圧作用点は必ず上のレベルから指定して下さい。";

// Dimension-line change points.
inline constexpr const char* kSpLimit =
    "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。";
// Entries come in pairs, an even index registering and the following odd one clearing. Kind k owns
// entries 2k and 2k + 1, so kind 4, the levels, has 8 and 9.
inline constexpr std::array<const char*, 10> kSpInstructions = {
    "ブロック分割図の上部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の上部に表示する寸法線の変化点を解除します。",
    "ブロック分割図の下部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の下部に表示する寸法線の変化点を解除します。",
    "ブロック分割図の左側に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の左側に表示する寸法線の変化点を解除します。",
    "ブロック分割図の右側に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の右側に表示する寸法線の変化点を解除します。",
    "ブロック分割図に表示する標高位置を登録してください。",
    "ブロック分割図に表示する標高位置を解除します。"};
inline constexpr std::array<const char*, 5> kSpClearQuestions = {
    "全ての上部構成点を削除します。", "全ての下部構成点を削除します。",
    "全ての左側構成点を削除します。", "全ての右側構成点を削除します。",
    "全ての標高位置構成点を削除します。"};
// Same pairing as kSpInstructions: the page builds options 2k and 2k + 1 for kind k from these
// captions.
inline constexpr std::array<const char*, 10> kSpOptionCaptions = {
    "上部登録",       "上部解除",       "下部登録",       "下部解除", "  右側内  登録",
    "  右側内  解除", "  右側外  登録", "  右側外  解除", "標高登録", "標高解除"};
// One caption for each kind, not for each option: the button of kind k takes entry k, beside
// options 2k and 2k + 1.
inline constexpr std::array<const char*, 5> kSpClearCaptions = {
    "上部全解除", "下部全解除", "   右側内     全解除", "   右側外     全解除", "標高全解除"};

} // namespace qlv
