// Check dumps of the self weight and buoyancy: the piece sets with every member and division
// line, and the study-point sums, written to the current folder for checking by hand.
#pragma once

namespace eng {

// File names (UTF-8).
inline constexpr const char* kBlkJijyuCsv = "壁体重量.CSV";
inline constexpr const char* kBlkFuryokuCsv = "壁体浮力.CSV";
inline constexpr const char* kKntJijyuCsv = "検討点毎の自重.CSV";
inline constexpr const char* kKntFuryokuCsv = "検討点毎の浮力(通常).CSV";
inline constexpr const char* kKntJijyuFillCsv = "検討点毎の自重(中詰め控除).CSV";
inline constexpr const char* kKntFuryokuFillCsv = "検討点毎の浮力(中詰め控除).CSV";

// Writes "壁体重量.CSV" and "壁体浮力.CSV".
void write_blk_jijyu_csv();

// Writes the four per-study-point weight and buoyancy CSV files.
void write_knt_jijyu_csv();

} // namespace eng
