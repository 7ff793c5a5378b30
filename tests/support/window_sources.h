// What the sources of the programs say about their windows, read from the source files: every
// widget class they define (deriving from a Qt widget class, directly or through another of
// theirs), and every place that opens one of Qt's own windows (a message box, a file or print
// dialog, a bare QDialog). The screen tests compare what they open with this, so that a window
// added later is not left out.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace qlv_test {

struct SourceWidget {
  std::string name; // the class as written ("frmHarbors"), or Qt's window class ("QMessageBox")
  std::string file; // the source file, relative to the source root ("main/eccload/ui/x.h")
  bool qt_window = false;         // one of Qt's own window classes, opened by code in `file`
  std::vector<std::string> bases; // a class's bases, without their namespaces
  std::string body;               // a class's declaration between its braces, comments blanked

  // "file:name", the key the tests list windows and controls under.
  std::string Key() const { return file + ":" + name; }
};

struct SourceScan {
  std::vector<SourceWidget> widgets;
  // Qt classes named as bases that the scan does not know to be widgets or not: each must be
  // added to one of its lists before the scan can be trusted.
  std::set<std::string> unknown_qt_bases;
};

// Scans the .h and .cpp files under each folder (relative to root).
SourceScan scan_widget_sources(const std::filesystem::path& root,
                               const std::vector<std::string>& folders);

// The code names `word` as a whole word.
bool names_word(const std::string& code, const std::string& word);

// The demangled name of a type ("qlv::frmHarbors").
std::string demangled(const std::type_info& type);

// The class name of a demangled type name: "qlv::frmHarbors" gives "frmHarbors".
std::string unqualified(const std::string& type_name);

} // namespace qlv_test
