/*
 * Finds the widget classes and Qt windows of a program by reading its source text, without a
 * compiler. scan_widget_sources takes the files in sorted order, blanks their comments, and
 * collects each class head that has a base list together with its body, as well as the Qt windows
 * each file names. Only after the last file does it settle which classes are widgets, because a
 * base may stand in a file read later. Classes are matched by bare name, without namespace;
 * unqualified gives that form, also for the run-time type names that demangled makes readable.
 */
#include "tests/support/window_sources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

namespace qlv_test {

namespace fs = std::filesystem;

namespace {

// Qt's widget classes that a class of the programs may derive from.
const std::set<std::string> kQtWidgets = {"QWidget",
                                          "QDialog",
                                          "QMainWindow",
                                          "QFrame",
                                          "QLabel",
                                          "QLineEdit",
                                          "QPushButton",
                                          "QTabWidget",
                                          "QTableWidget",
                                          "QTableView",
                                          "QAbstractScrollArea",
                                          "QScrollArea",
                                          "QAbstractItemView",
                                          "QListWidget",
                                          "QListView",
                                          "QTreeWidget",
                                          "QTreeView",
                                          "QComboBox",
                                          "QTextEdit",
                                          "QPlainTextEdit",
                                          "QGroupBox",
                                          "QCheckBox",
                                          "QRadioButton",
                                          "QToolButton",
                                          "QAbstractButton",
                                          "QSpinBox",
                                          "QDoubleSpinBox",
                                          "QAbstractSpinBox",
                                          "QSlider",
                                          "QScrollBar",
                                          "QAbstractSlider",
                                          "QProgressBar",
                                          "QSplitter",
                                          "QStackedWidget",
                                          "QStatusBar",
                                          "QMenuBar",
                                          "QMenu",
                                          "QToolBar",
                                          "QDockWidget",
                                          "QHeaderView",
                                          "QGraphicsView",
                                          "QSplashScreen",
                                          "QTabBar",
                                          "QToolBox",
                                          "QDialogButtonBox",
                                          "QCalendarWidget",
                                          "QDateTimeEdit",
                                          "QMdiArea",
                                          "QMdiSubWindow",
                                          "QRubberBand",
                                          "QSizeGrip",
                                          "QFocusFrame",
                                          "QLCDNumber",
                                          "QKeySequenceEdit",
                                          "QPrintPreviewWidget",
                                          "QOpenGLWidget"};

// Qt's own windows, opened where the code names them.
const std::set<std::string> kQtWindows = {
    "QMessageBox",      "QFileDialog",   "QPrintDialog",    "QPrintPreviewDialog",
    "QPageSetupDialog", "QInputDialog",  "QProgressDialog", "QColorDialog",
    "QFontDialog",      "QErrorMessage", "QWizard",         "QSplashScreen"};

// Qt classes the programs derive from that are no widgets.
const std::set<std::string> kQtNonWidgets = {"QObject",
                                             "QStyledItemDelegate",
                                             "QItemDelegate",
                                             "QAbstractItemDelegate",
                                             "QValidator",
                                             "QIntValidator",
                                             "QDoubleValidator",
                                             "QRegularExpressionValidator",
                                             "QAbstractItemModel",
                                             "QAbstractTableModel",
                                             "QAbstractListModel",
                                             "QStandardItemModel",
                                             "QSortFilterProxyModel",
                                             "QIdentityProxyModel",
                                             "QProxyStyle",
                                             "QEvent",
                                             "QThread",
                                             "QRunnable",
                                             "QSyntaxHighlighter",
                                             "QTimer",
                                             "QProcess",
                                             "QIODevice",
                                             "QTranslator",
                                             "QTableWidgetItem",
                                             "QListWidgetItem",
                                             "QTreeWidgetItem",
                                             "QStandardItem",
                                             "QWindow",
                                             "QRasterWindow",
                                             "QLayout",
                                             "QAction",
                                             "QUndoCommand",
                                             "QAbstractNativeEventFilter",
                                             "QPaintEngine",
                                             "QPaintDevice"};

// The text of a source file with its comments blanked, strings and line breaks kept.
std::string code_of(const fs::path& file) {
  // A file that cannot be opened gives an empty text, and so no classes, rather than an error.
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string s = ss.str();
  // A small state machine over the characters. Strings and character literals need states of their
  // own so that a "//" inside them, as in a web address, does not start a comment.
  enum { Code, Line, Block, String, Char } at = Code;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i], next = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (at) {
    case Code:
      if (c == '/' && next == '/')
        at = Line;
      else if (c == '/' && next == '*')
        at = Block;
      else if (c == '"')
        at = String;
      else if (c == '\'')
        at = Char;
      // The opening slash is blanked here, and the character after it on the next turn, in its new
      // state. Each comment character becomes one space and line breaks stay, so the text keeps
      // its length and its lines.
      if (at == Line || at == Block)
        s[i] = ' ';
      break;
    case Line:
      if (c == '\n')
        at = Code;
      else
        s[i] = ' ';
      break;
    case Block:
      if (c == '*' && next == '/') {
        s[i] = s[i + 1] = ' ';
        ++i;
        at = Code;
      } else if (c != '\n') {
        s[i] = ' ';
      }
      break;
    case String:
    case Char:
      // The character after a backslash is skipped, so the escaped quote in "a\"b" does not end
      // the string.
      if (c == '\\')
        ++i;
      else if (c == (at == String ? '"' : '\''))
        at = Code;
      break;
    }
  }
  return s;
}

std::vector<fs::path> sources_under(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<fs::path> out;
  for (const std::string& f : folders) {
    // A folder that does not exist is passed over; the recursive iterator would throw on it.
    if (!fs::exists(root / f))
      continue;
    for (const auto& e : fs::recursive_directory_iterator(root / f)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
        out.push_back(e.path());
    }
  }
  // Directory iteration has no fixed order; sorting gives the same scan result on each run.
  std::sort(out.begin(), out.end());
  return out;
}

std::string relative_name(const fs::path& p, const fs::path& root) {
  return p.lexically_relative(root).generic_string();
}

// Where the next word "class" or "struct" of the code starts at or after `from`.
size_t next_class_word(const std::string& code, size_t from) {
  auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t i = from; i < code.size(); ++i) {
    // A match may start only where a word starts, so the "class" in "subclass" is passed over; the
    // test after the word does the same for "classes".
    if (i > 0 && ident(code[i - 1]))
      continue;
    for (const char* w : {"class", "struct"}) {
      const size_t n = std::char_traits<char>::length(w);
      if (code.compare(i, n, w) == 0 && (i + n >= code.size() || !ident(code[i + n])))
        return i;
    }
  }
  return std::string::npos;
}

// The text between the brace at `open` and the brace that closes it.
std::string body_at(const std::string& code, size_t open) {
  // `open` must be the index of a brace: it raises the depth to 1, and the brace that brings it
  // back to 0 ends the body. For "{a{b}c}" the depth runs 1, 2, 1, 0 and the result is "a{b}c".
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    if (code[i] == '{')
      ++depth;
    else if (code[i] == '}' && --depth == 0)
      return code.substr(open + 1, i - open - 1);
  }
  // The braces never balanced, so all the text after the opening one is taken as the body.
  return code.substr(open + 1);
}

// The line with the text of its strings blanked: a string's words (a translation's context
// "QFileDialog") name no class the code uses.
std::string without_strings(const std::string& line) {
  std::string out = line;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\'') { // a character, '"' or '\"' among them
      // Jumps to the closing quote, 2 characters on for '"' and 3 for '\"', and the loop then
      // steps past it. Otherwise the double quote inside would open a string and blank the code
      // after it.
      i += i + 1 < out.size() && out[i + 1] == '\\' ? 3 : 2;
      continue;
    }
    if (out[i] != '"')
      continue;
    for (++i; i < out.size() && out[i] != '"'; ++i) {
      // A backslash and the character it escapes are blanked as a pair, so an escaped quote does
      // not end the string. The enclosing quotes themselves stay.
      if (out[i] == '\\' && i + 1 < out.size())
        out[i++] = ' ';
      out[i] = ' ';
    }
  }
  return out;
}

// The identifiers of a line of code.
std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> out;
  auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  // Anything but letters, digits and underscores separates words: "QMessageBox::warning(this)"
  // gives "QMessageBox", "warning" and "this". A number counts as a word too.
  for (size_t i = 0; i < line.size();) {
    if (!ident(line[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < line.size() && ident(line[j]))
      ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// "public plat::TextBox" gives "TextBox"; template arguments are dropped.
std::string base_name(std::string b) {
  b = std::regex_replace(b, std::regex("<.*"), "");
  // This has to come before the spaces are removed: in "publicplat::TextBox" the word boundary
  // after "public" would be gone and the access word would stay in the name.
  b = std::regex_replace(b, std::regex("\\b(public|protected|private|virtual)\\b"), "");
  b = std::regex_replace(b, std::regex("\\s+"), "");
  return unqualified(b);
}

} // namespace

std::string demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, which the caller owns, hence std::free as the
  // deleter. On failure the status is not 0 and the raw type name is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string unqualified(const std::string& type_name) {
  // The last "::" counts, so nested scopes go at once: "a::b::Form" gives "Form". A name without
  // one comes back unchanged.
  const size_t at = type_name.rfind("::");
  return at == std::string::npos ? type_name : type_name.substr(at + 2);
}

SourceScan scan_widget_sources(const fs::path& root, const std::vector<std::string>& folders) {
  struct Found {
    std::string file;
    std::vector<std::string> bases;
    std::string body;
  };
  // A multimap, because classes in different files or namespaces may share a bare name; each keeps
  // its own file, bases and body.
  std::multimap<std::string, Found> classes;
  SourceScan scan;
  // Group 1 is the class name and group 2 the base list up to the brace. A class without bases
  // does not match, nor does a forward declaration, which ends in a semicolon. An "enum class X :
  // int {" does match, but its base int makes it no widget.
  static const std::regex klass(R"((?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{)");
  // Finds plain dialogs and main windows that are opened without a class of their own: "new
  // QDialog" or "new QMainWindow", and a QDialog variable such as "QDialog dlg(this)". Group 1 is
  // set only in the "new" form, so a match without it means QDialog.
  static const std::regex bare_dialog(R"(\bnew\s+(QDialog|QMainWindow)\b|\bQDialog\s+\w+\s*[({;])");
  for (const fs::path& file : sources_under(root, folders)) {
    const std::string code = code_of(file);
    const std::string rel = relative_name(file, root);
    // Each "class" or "struct" up to the first brace or semicolon after it.
    for (size_t at = 0; (at = next_class_word(code, at)) != std::string::npos;) {
      const size_t end = code.find_first_of("{;", at);
      if (end == std::string::npos)
        break;
      const std::string head = code.substr(at, end + 1 - at);
      // The search goes on from the brace and not from the end of the body, so classes nested in
      // this one are found as well.
      at = end;
      std::smatch m;
      if (!std::regex_match(head, m, klass))
        continue;
      Found f{rel, {}, body_at(code, end)};
      std::stringstream bases(m[2].str());
      for (std::string b; std::getline(bases, b, ',');)
        if (const std::string n = base_name(b); !n.empty())
          f.bases.push_back(n);
      classes.emplace(m[1].str(), f);
    }
    // A set, so a window that a file names several times is listed once for that file.
    std::set<std::string> used;
    std::stringstream lines(code);
    for (std::string line; std::getline(lines, line);) {
      // Including a window's header does not open the window.
      if (line.find("#include") != std::string::npos)
        continue;
      for (const std::string& w : words_of(without_strings(line)))
        if (kQtWindows.count(w))
          used.insert(w);
      std::smatch m;
      // Neither form of the pattern can match without one of these two words, so the regex is
      // spared on all other lines.
      if ((line.find("QDialog") != std::string::npos ||
           line.find("QMainWindow") != std::string::npos) &&
          std::regex_search(line, m, bare_dialog))
        used.insert(m[1].matched ? m[1].str() : "QDialog");
    }
    // The flag is true for Qt's own windows and false for the programs' classes added below; Qt's
    // have no bases or body to give.
    for (const std::string& q : used)
      scan.widgets.push_back({q, rel, true, {}, {}});
  }
  // A class is a widget when a base is Qt's widget or one of the programs' widgets.
  std::set<std::string> widget_names;
  // Repeats until a pass adds nothing, as a class may come before its base in name order. With
  // Alpha : Beta and Beta : QDialog, the first pass adds only Beta, the second adds Alpha, and the
  // third finds nothing and ends the loop. The set only grows and is bounded by the class names,
  // so the loop ends even if bases form a circle.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, f] : classes) {
      if (widget_names.count(name))
        continue;
      for (const std::string& b : f.bases)
        if (kQtWidgets.count(b) || widget_names.count(b)) {
          widget_names.insert(name);
          grew = true;
          break;
        }
    }
  }
  for (const auto& [name, f] : classes) {
    bool widget = false;
    for (const std::string& b : f.bases) {
      // Decided from the entry's own bases and not by looking up its name: of two classes sharing
      // a name, one that derives from no widget is left out.
      widget = widget || kQtWidgets.count(b) || widget_names.count(b);
      // A base that looks like a Qt class, a Q followed by a capital, but stands in neither list
      // cannot be classed. It is reported with the class and file that use it, so that a gap in
      // the lists shows up instead of silently dropping a widget.
      if (b.size() > 1 && b[0] == 'Q' && std::isupper(static_cast<unsigned char>(b[1])) &&
          !kQtWidgets.count(b) && !kQtNonWidgets.count(b))
        scan.unknown_qt_bases.insert(b + " (base of " + name + " in " + f.file + ")");
    }
    if (widget)
      scan.widgets.push_back({name, f.file, false, f.bases, f.body});
  }
  return scan;
}

bool names_word(const std::string& code, const std::string& word) {
  // A quick way out: a word that does not occur in the text at all cannot be one of its
  // identifiers. Finding it is not enough, since "QLabel" also occurs within "MyQLabelBox", so the
  // whole identifiers are compared next.
  if (code.find(word) == std::string::npos)
    return false;
  // Strings are not blanked here, so a word inside one counts. `word` must be a single identifier:
  // "plat::TextBox" is split at the colons and would never be found.
  const std::vector<std::string> words = words_of(code);
  return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace qlv_test
