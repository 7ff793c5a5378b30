#include "platform/file_dialogs.h"

#include <algorithm>
#include <cctype>

namespace plat {

std::string filter_patterns(const FileFilter& filter) {
  std::vector<std::string> all;
  auto add = [&all](const std::string& p) {
    if (std::find(all.begin(), all.end(), p) == all.end())
      all.push_back(p);
  };
  for (const std::string& p : filter.patterns)
    add(p);
  for (const std::string& p : filter.patterns) {
    std::string upper = p;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    add(upper);
  }
  std::string text;
  for (const std::string& p : all)
    text += (text.empty() ? "" : " ") + p;
  return text;
}

} // namespace plat
