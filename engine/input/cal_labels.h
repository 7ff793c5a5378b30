// The labels by which the messages name the calculation-input files (UTF-8).
#pragma once

namespace eng {

inline constexpr const char* kJknLabel = "条件設定ファイル (VNQJKN.CAL)";
inline constexpr const char* kBlkLabel = "初期条件設定ファイル (VNQBLK.CAL)";
inline constexpr const char* kKntLabel = "初期条件設定ファイル (VNQKNT.CAL)";
inline constexpr const char* kDapLabel = "土圧強度ファイル (VNQDAP.CAL)";

} // namespace eng
