// Handing a document or a web address to the desktop (the application the user associates with
// it opens it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A file path, or an http or https address. Any other scheme ("file:", "javascript:", a
// program's own scheme) is refused, so text from a file can never make the shell run something.
bool shell_target_allowed(std::string_view target);

class DesktopShell {
public:
  virtual ~DesktopShell() = default;
  // Opens an allowed target; false when it was refused or the desktop could not open it.
  virtual bool Open(const std::string& target) = 0;
};

// Test double: keeps every allowed target and answers `result`.
class RecordingShell : public DesktopShell {
public:
  bool Open(const std::string& target) override {
    if (!shell_target_allowed(target))
      return false;
    opened.push_back(target);
    return result;
  }
  std::vector<std::string> opened;
  bool result = true;
};

} // namespace plat
