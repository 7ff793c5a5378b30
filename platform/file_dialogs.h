// The open and save dialogs of the project files.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The environment variable in which the start script names the folder of the user's projects,
// where the programs' file dialogs start.
inline constexpr const char* kProjectFolderVariable = "QLV_PROJECT_DIR";

// One entry of a dialog's file-type list: its caption and the name patterns it shows ("*.tj2").
struct FileFilter {
  std::string label;
  std::vector<std::string> patterns;
};

struct FileDialogRequest {
  bool save = false;        // save dialog (else open)
  std::string caption;      // window title; empty: the dialog's own
  std::string initial_dir;  // UTF-8 folder
  std::string initial_name; // file name the dialog starts with
  std::vector<FileFilter> filters;
  bool must_exist = false;        // open: only an existing file
  bool confirm_overwrite = false; // save: ask before replacing a file
  std::string default_suffix;     // save: extension added to a name typed without one
  std::string note;               // a sentence shown in the dialog under its fields; "" none
};

// A pattern list for a case-sensitive file system: every pattern also in upper case
// ("*.tj2" gives "*.tj2 *.TJ2").
std::string filter_patterns(const FileFilter& filter);

// The chosen path of a save dialog with its extension: a name that does not end in an extension
// the dialog offers (a pattern "*.ext" of its filters, or its default_suffix, in any letter case)
// gets "." and default_suffix, though it holds a dot ("H6.5" becomes "H6.5.twq"). Any other
// request, or a request without default_suffix, gives the path as it is.
std::string with_dialog_extension(const std::string& path, const FileDialogRequest& request);

class FileDialogs {
public:
  virtual ~FileDialogs() = default;
  // The chosen path (UTF-8), or nullopt when the user cancelled.
  virtual std::optional<std::string> Choose(const FileDialogRequest& request) = 0;
};

// Test double: keeps every request and answers with the queued paths in order (nullopt:
// cancelled; cancelled too when none is queued).
class FakeFileDialogs : public FileDialogs {
public:
  std::optional<std::string> Choose(const FileDialogRequest& request) override {
    requests.push_back(request);
    if (answers.empty())
      return std::nullopt;
    std::optional<std::string> a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<FileDialogRequest> requests;
  std::deque<std::optional<std::string>> answers;
};

} // namespace plat
