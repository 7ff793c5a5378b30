// The viewer's window: the report list, the page view with previous and next, printing, PDF
// export and closing.
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ports.h"
#include "viewdyl2/page_layout.h"
#include "viewdyl2/report_list.h"

class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTimer;

namespace viewdyl2 {

// One page of a layout: the largest that fits the widget, or at a fixed scale that may be
// larger than the widget's view, centred on a grey ground.
class PageView : public QWidget {
public:
  explicit PageView(QWidget* parent = nullptr);
  void set_page(const Layout* layout, int n);
  // Pixels per page unit; 0 fits the page into the widget.
  void set_scale(double pixels_per_unit);
  double scale() const { return scale_; }
  // The scale at which the page fits a viewport of the given size.
  static double fit_scale(QSize viewport);
  // Size of the page on the screen at the scale in use (the fit scale in the widget's size).
  QSize page_size() const;
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent*) override;

private:
  const Layout* layout_ = nullptr;
  int page_ = 0;
  double scale_ = 0;
};

class ViewerWindow : public QWidget {
public:
  // Message boxes and the file dialog of the window's own, owned by it.
  ViewerWindow(std::filesystem::path folder, std::vector<ReportEntry> reports,
               QWidget* parent = nullptr);
  // Messages and file dialogs through the given ports (tests pass their doubles).
  ViewerWindow(std::filesystem::path folder, std::vector<ReportEntry> reports,
               qlv::UserMessages& messages, plat::FileDialogs& dialogs, QWidget* parent = nullptr);

  // Selects report k of the list and shows its first page. When the folder's reports are no
  // longer those listed (a run replaced them), the list is read again instead, saying so, and
  // the report of that file name is shown only as it is now.
  void open_report(int k);
  void show_page(int n);
  // The preview's zoom: larger and smaller by a step, or the whole page in the view.
  void zoom_in();
  void zoom_out();
  void zoom_fit();
  int page_count() const { return static_cast<int>(layout_.pages.size()); }
  // The report shown, as laid out.
  const Layout& layout() const { return layout_; }
  int current_page() const { return page_; }
  PageView* page_view() const { return view_; }

private:
  void print();
  void export_pdf_file();
  // Whether the report shown may be printed or saved: not when it was replaced since it was
  // read (the list is then read again, saying so). The second form is asked once the printer or
  // file is chosen, with the count of reports shown taken before the dialog opened.
  bool output_wanted();
  bool still_output_wanted(int shown_before);
  // Reads the list again when the folder's reports or figures changed since they were read,
  // then shows the report of the file name wanted if it is still there; `what` is added to the
  // notice. True when it did.
  bool reload_if_changed(std::string wanted, const std::string& what = {});
  // What an output did, with the time, as the notice's last line: the last output's word
  // replaces the one before.
  void note_output(const std::string& what);
  void show_notice();
  void fill_list();
  void show_report(int k);
  void watch_files();

  plat::QtMessages own_messages_{this};
  plat::QtFileDialogs own_dialogs_{this};
  qlv::UserMessages& messages_;
  plat::FileDialogs& dialogs_;
  std::filesystem::path folder_;
  std::vector<ReportEntry> reports_;
  FolderStamps figure_stamps_; // taken before figures_ read them
  FigureLibrary figures_;
  // The installed form templates: beside the viewer's program, wherever it was started.
  std::filesystem::path forms_;
  Layout layout_;
  int report_ = -1;
  int shown_ = 0; // reports shown so far: a change tells that the layout was read again
  int page_ = 0;
  QListWidget* list_ = nullptr;
  PageView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* page_label_ = nullptr;
  QPushButton* prev_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* pdf_ = nullptr;
  QLabel* notice_ = nullptr; // what changed in the folder, and what the last output did
  std::string folder_note_, output_note_;
  QLabel* figures_notice_ = nullptr; // the figures of the report shown that are not here
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* settle_ = nullptr; // a run writes many files: the list is read once they settle
};

} // namespace viewdyl2
