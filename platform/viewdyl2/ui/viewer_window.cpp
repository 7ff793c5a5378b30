/*
 * Shows a folder's reports in a list beside a scaled page, with paging, printing and PDF export. A
 * change of the list's row drives the loading: the report is read and laid out into the window's
 * one layout, and its first page is shown. The page view, the printer and the PDF export all draw
 * from that same layout, so they follow the report opened last. The view holds only a pointer to
 * it, so a new layout must be followed by a call that sets the page again.
 */
#include "platform/viewdyl2/ui/viewer_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_ports.h"
#include "platform/viewdyl2/ui/page_output.h"
#include "platform/viewdyl2/viewer_start.h"

namespace viewdyl2 {

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(300, 424);
}

// Only the pointer is kept, so the layout must outlive its use here; update() asks for a repaint
// even when the pointer is the same and only the contents changed.
void PageView::set_page(const Layout* layout, int n) {
  layout_ = layout;
  page_ = n;
  update();
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(128, 128, 128));
  if (!layout_)
    return;
  // The largest A4 page that fits, centred.
  double h = height() - 8, w = h * kPageWidth / kPageHeight;
  // The height was tried first; when the width it needs is too great, the width decides instead.
  // Either way at least 4 pixels stay free on each side.
  if (w > width() - 8) {
    w = width() - 8;
    h = w * kPageHeight / kPageWidth;
  }
  p.translate((width() - w) / 2, (height() - h) / 2);
  paint_page_on(p, QSize(static_cast<int>(w), static_cast<int>(h)), *layout_, page_);
}

// figures_ is built from the member folder_, not the parameter, which has been moved from by then;
// this relies on folder_ being declared before figures_.
ViewerWindow::ViewerWindow(std::filesystem::path folder, std::vector<ReportEntry> reports,
                           QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)), reports_(std::move(reports)), figures_(folder_) {
  setWindowTitle(QStringLiteral("VIEWDYL2 - ") + plat::to_qstring(kViewerCaption));
  list_ = new QListWidget(this);
  for (const ReportEntry& r : reports_)
    list_->addItem(
        plat::to_qstring(r.file_name + "  " + r.title + "\n    " + r.stamp + "  " + r.name));
  // Wide enough for the longest entry: no file name, title or stamp is cut short.
  list_->setTextElideMode(Qt::ElideNone);
  list_->setMinimumWidth(std::max(320, list_->sizeHintForColumn(0) + 2 * list_->frameWidth() +
                                           list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                           8));
  view_ = new PageView(this);
  prev_ = new QPushButton(QStringLiteral("前頁"), this);
  next_ = new QPushButton(QStringLiteral("次頁"), this);
  page_label_ = new QLabel(this);
  auto* print_btn = new QPushButton(QStringLiteral("印刷"), this);
  auto* pdf_btn = new QPushButton(QStringLiteral("PDF出力"), this);
  auto* close_btn = new QPushButton(QStringLiteral("閉じる"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(prev_);
  buttons->addWidget(page_label_);
  buttons->addWidget(next_);
  buttons->addStretch();
  buttons->addWidget(print_btn);
  buttons->addWidget(pdf_btn);
  buttons->addWidget(close_btn);
  auto* right = new QVBoxLayout;
  right->addLayout(buttons);
  right->addWidget(view_, 1);
  auto* main = new QHBoxLayout(this);
  main->addWidget(list_);
  main->addLayout(right, 1);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int k) { open_report(k); });
  connect(prev_, &QPushButton::clicked, this, [this] { show_page(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { show_page(page_ + 1); });
  connect(print_btn, &QPushButton::clicked, this, [this] { print(); });
  connect(pdf_btn, &QPushButton::clicked, this, [this] { export_pdf_file(); });
  connect(close_btn, &QPushButton::clicked, this, &QWidget::close);
  resize(1100, 820);
  // The row signal is connected by now, so this selection also loads the first report.
  if (!reports_.empty())
    list_->setCurrentRow(0);
}

void ViewerWindow::open_report(int k) {
  if (k < 0 || k >= static_cast<int>(reports_.size()))
    return;
  // Selecting the row first keeps list and page in step; the nested call finds the row equal to k
  // and does the loading.
  if (list_->currentRow() != k) {
    list_->setCurrentRow(k); // comes back here through the list's signal
    return;
  }
  report_ = k;
  auto pdt = read_pdt(reports_[static_cast<size_t>(k)].path);
  layout_ = pdt ? layout_report(*pdt, folder_, figures_) : Layout{};
  // An unreadable or empty report gets one blank page, so the label reads "1 / 1" and both paging
  // buttons are off.
  if (layout_.pages.empty())
    layout_.pages.emplace_back();
  show_page(0);
}

void ViewerWindow::show_page(int n) {
  // The inner max keeps the upper bound at 0 when there are no pages, since clamp needs a range
  // that is not reversed.
  page_ = std::clamp(n, 0, std::max(0, page_count() - 1));
  view_->set_page(&layout_, page_);
  page_label_->setText(QStringLiteral("%1 / %2").arg(page_ + 1).arg(page_count()));
  prev_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < page_count());
}

void ViewerWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted)
    paint_pages(layout_, printer);
}

void ViewerWindow::export_pdf_file() {
  if (report_ < 0)
    return;
  const auto& r = reports_[static_cast<size_t>(report_)];
  // For 08JIJYU.PDT the proposal is 08JIJYU.pdf in the report folder.
  const QString proposed = plat::path_to_qstring(folder_ / (r.path.stem().string() + ".pdf"));
  const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("PDF出力"), proposed,
                                                    QStringLiteral("PDF (*.pdf)"));
  // A cancelled dialog returns an empty name, and nothing is written.
  if (file.isEmpty())
    return;
  if (!export_pdf(layout_, plat::from_qstring(file)))
    plat::QtMessages(this).Show("PDFファイルを書き込めません。", kViewerCaption,
                                qlv::MsgIcon::Warning);
}

} // namespace viewdyl2
