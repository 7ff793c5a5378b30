// Names of the check files the engine writes into the program folder with fixed names: tables for
// checking the calculation by hand. The main program removes them with the other results before
// a run, so the folder never holds one of an earlier run beside this run's.
#pragma once

namespace eng {

// UTF-8 names.
inline constexpr char kBlkJijyuCsv[] = "壁体重量.CSV";
inline constexpr char kBlkFuryokuCsv[] = "壁体浮力.CSV";
inline constexpr char kKntJijyuCsv[] = "検討点毎の自重.CSV";
inline constexpr char kKntFuryokuCsv[] = "検討点毎の浮力(通常).CSV";
inline constexpr char kKntJijyuFillCsv[] = "検討点毎の自重(中詰め控除).CSV";
inline constexpr char kKntFuryokuFillCsv[] = "検討点毎の浮力(中詰め控除).CSV";
inline constexpr char kKanrenCheckFile[] = "関連ブロックチェック.csv";
inline constexpr char kHaatsuCsv[] = "検討点毎の波圧・揚圧力.CSV";
inline constexpr char kDoatsuCsv[] = "検討点毎の土圧.CSV";
inline constexpr char kJskSurfaceCsv[] = "地表面形状の座標.CSV";
inline constexpr char kZansuiCsv[] = "検討点毎の残留水圧.CSV";
inline constexpr char kDosuiCsv[] = "検討点毎の動水圧.CSV";
inline constexpr char kJskajyuCsv[] = "検討点毎の上載荷重.CSV";
inline constexpr char kGairyokuCsv[] = "検討点毎の他外力.CSV";
inline constexpr char kCaseGairyokuCsv[] = "各ケースの外力.CSV";
inline constexpr char kKntKekaCsv[] = "検討点毎の結果.CSV";
inline constexpr char kAnkarCsv[] = "必要アンカー張力.CSV";
inline constexpr char kUragomeCsv[] = "受働土圧抵抗.CSV";
inline constexpr char kShijiCsv[] = "各ケースの支持力.CSV";
inline constexpr char kSnakaTxt[] = "中詰め抜け出し.TXT";
inline constexpr char kKtwakuCsv[] = "型枠の算定.CSV";
inline constexpr char kPsfCsv[] = "PSF.CSV";

inline constexpr const char* kCheckFiles[] = {
    kBlkJijyuCsv,       kBlkFuryokuCsv,   kKntJijyuCsv, kKntFuryokuCsv, kKntJijyuFillCsv,
    kKntFuryokuFillCsv, kKanrenCheckFile, kHaatsuCsv,   kDoatsuCsv,     kJskSurfaceCsv,
    kZansuiCsv,         kDosuiCsv,        kJskajyuCsv,  kGairyokuCsv,   kCaseGairyokuCsv,
    kKntKekaCsv,        kAnkarCsv,        kUragomeCsv,  kShijiCsv,      kSnakaTxt,
    kKtwakuCsv,         kPsfCsv,
};

} // namespace eng
