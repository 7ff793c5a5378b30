// The figures a report names, found in its folder, and the words on those that are not there.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "viewdyl2/report_reader.h"

namespace viewdyl2 {

// The figures a report may name: every figure of the folder's figure sets, and standalone
// figure files read when first named. Names match without regard to case.
class FigureLibrary {
public:
  explicit FigureLibrary(std::filesystem::path folder);
  const Figure* find(const std::string& name);

private:
  std::filesystem::path folder_;
  std::map<std::string, Figure> figures_;
  std::map<std::string, bool> tried_;
};

// The window's words on the figures of the report shown that are not here: its first line, then
// the figures, then where they come from.
inline constexpr const char* kMissingFiguresHead = "この帳票の図がこのフォルダーにありません:";
inline constexpr const char* kMissingFiguresWhy =
    "計算エンジンの図は、帳票(.PDT)と一緒にプログラムフォルダーに書き出される図のファイル(.PZA, "
    ".PZK)に入っています。帳票をほかのフォルダーに残すときは、これらのファイルも一緒にコピーして"
    "ください。";
// The figures of the report forms (VXT_, VNB_ and VNQ_), which are not supplied with the system:
// named apart, without the advice to copy them.
inline constexpr const char* kFormFiguresHead = "帳票様式の図 (提供されていません):";
bool is_form_figure(const std::string& name);

} // namespace viewdyl2
