// The viewer's window: the report list, the page view with previous and next, printing, PDF
// export and closing.
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/viewdyl2/page_layout.h"
#include "platform/viewdyl2/report_list.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace viewdyl2 {

// One page of a layout, scaled to the widget with the page's proportions.
class PageView : public QWidget {
public:
  explicit PageView(QWidget* parent = nullptr);
  void set_page(const Layout* layout, int n);
  QSize sizeHint() const override { return {600, 848}; }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  const Layout* layout_ = nullptr;
  int page_ = 0;
};

class ViewerWindow : public QWidget {
public:
  ViewerWindow(std::filesystem::path folder, std::vector<ReportEntry> reports,
               QWidget* parent = nullptr);

  // Selects report k of the list and shows its first page.
  void open_report(int k);
  void show_page(int n);
  int page_count() const { return static_cast<int>(layout_.pages.size()); }
  int current_page() const { return page_; }
  PageView* page_view() const { return view_; }

private:
  void print();
  void export_pdf_file();

  std::filesystem::path folder_;
  std::vector<ReportEntry> reports_;
  FigureLibrary figures_;
  Layout layout_;
  int report_ = -1;
  int page_ = 0;
  QListWidget* list_ = nullptr;
  PageView* view_ = nullptr;
  QLabel* page_label_ = nullptr;
  QPushButton* prev_ = nullptr;
  QPushButton* next_ = nullptr;
};

} // namespace viewdyl2
