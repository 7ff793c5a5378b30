/*
 * Prepares the pattern text for a file dialog and completes the path a save dialog returns. Both
 * functions work only on their arguments, without touching the disk.
 */
#include "platform/file_dialogs.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/file_lookup.h"

namespace plat {

std::string filter_patterns(const FileFilter& filter) {
  std::vector<std::string> all;
  auto add = [&all](const std::string& p) {
    if (std::find(all.begin(), all.end(), p) == all.end())
      all.push_back(p);
  };
  for (const std::string& p : filter.patterns)
    add(p);
  // A second pass keeps the given spellings first; add drops repeats, so "*.*" appears once.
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

std::string with_dialog_extension(const std::string& path, const FileDialogRequest& request) {
  if (!request.save || request.default_suffix.empty())
    return path;
  // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
  const std::string_view name = std::string_view(path).substr(path.find_last_of("/\\") + 1);
  // Patterns with a wildcard after "*." are skipped, as the comparison below is literal.
  std::vector<std::string_view> offered{request.default_suffix};
  for (const FileFilter& f : request.filters)
    for (const std::string& p : f.patterns)
      if (p.size() > 2 && p.compare(0, 2, "*.") == 0 &&
          p.find_first_of("*?[", 2) == std::string::npos)
        offered.push_back(std::string_view(p).substr(2));
  // Something must precede the dot: "a.TWQ" passes for "twq" (5 > 4), ".twq" does not.
  for (std::string_view ext : offered)
    if (name.size() > ext.size() + 1 && name[name.size() - ext.size() - 1] == '.' &&
        equal_nocase(name.substr(name.size() - ext.size()), ext))
      return path;
  return name.empty() ? path : path + "." + request.default_suffix;
}

} // namespace plat
