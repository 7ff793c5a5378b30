#include "viewdyl2/ui/viewer_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/numtext.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/ui/page_output.h"
#include "viewdyl2/viewer_start.h"

namespace viewdyl2 {

namespace {

// Grey border around the page, in pixels.
constexpr int kPad = 4;
// A zoom step, and the largest scale: body text 40 pixels high.
constexpr double kZoomStep = 1.25;
constexpr double kMaxScale = 40.0 / kTextSize;
// Quiet time after the last change in the folder before the list is read again.
constexpr int kSettleMs = 700;

} // namespace

PageView::PageView(QWidget* parent) : QWidget(parent) {}

void PageView::set_page(const Layout* layout, int n) {
  layout_ = layout;
  page_ = n;
  update();
}

void PageView::set_scale(double pixels_per_unit) {
  scale_ = std::max(0.0, pixels_per_unit);
  // At a fixed scale the page sets the widget's least size, and the scroll area around it
  // brings its bars.
  setMinimumSize(scale_ > 0 ? page_size() + QSize(2 * kPad, 2 * kPad) : QSize(0, 0));
  updateGeometry();
  update();
}

double PageView::fit_scale(QSize viewport) {
  return std::max(1e-3, std::min((viewport.height() - 2 * kPad) / kPageHeight,
                                 (viewport.width() - 2 * kPad) / kPageWidth));
}

QSize PageView::page_size() const {
  const double s = scale_ > 0 ? scale_ : fit_scale(size());
  return {static_cast<int>(kPageWidth * s), static_cast<int>(kPageHeight * s)};
}

QSize PageView::sizeHint() const {
  return scale_ > 0 ? page_size() + QSize(2 * kPad, 2 * kPad) : QSize(600, 848);
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(128, 128, 128));
  if (!layout_)
    return;
  const QSize page = page_size();
  p.translate(std::max(kPad, (width() - page.width()) / 2),
              std::max(kPad, (height() - page.height()) / 2));
  paint_page_on(p, page, *layout_, page_);
}

ViewerWindow::ViewerWindow(std::filesystem::path folder, std::vector<ReportEntry> reports,
                           QWidget* parent)
    : ViewerWindow(std::move(folder), std::move(reports), own_messages_, own_dialogs_, parent) {}

ViewerWindow::ViewerWindow(std::filesystem::path folder, std::vector<ReportEntry> reports,
                           qlv::UserMessages& messages, plat::FileDialogs& dialogs, QWidget* parent)
    : QWidget(parent), messages_(messages), dialogs_(dialogs), folder_(std::move(folder)),
      reports_(std::move(reports)), figure_stamps_(folder_stamps(folder_, kFigureEndings)),
      figures_(folder_),
      forms_(forms_folder_beside(QCoreApplication::applicationDirPath().toStdString())) {
  plat::ReturnMovesOn(this);
  setWindowTitle(QStringLiteral("VIEWDYL2 - ") + plat::to_qstring(kViewerCaption));
  // Listed by the caller: a run may have replaced them since.
  if (reports_changed(folder_, reports_))
    reports_ = list_reports(folder_);
  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("notice"));
  notice_->setWordWrap(true);
  notice_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c0; padding: 4px; }"));
  notice_->hide();
  figures_notice_ = new QLabel(this);
  figures_notice_->setObjectName(QStringLiteral("figures_notice"));
  figures_notice_->setWordWrap(true);
  figures_notice_->setStyleSheet(notice_->styleSheet());
  figures_notice_->hide();
  list_ = new QListWidget(this);
  fill_list();
  // Wide enough for the longest entry: no file name, title or stamp is cut short.
  list_->setTextElideMode(Qt::ElideNone);
  // A damaged report may give an entry of any length: the list then scrolls sideways rather
  // than pushing the window off the screen.
  const QRect screen_area = screen()->availableGeometry();
  const int list_need = list_->sizeHintForColumn(0) + 2 * list_->frameWidth() +
                        list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
  list_->setMinimumWidth(
      std::min(std::max(320, list_need), std::max(320, screen_area.width() / 3)));
  view_ = new PageView;
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(view_);
  scroll_->setWidgetResizable(true);
  scroll_->setMinimumSize(300, 424);
  // The zoom controls are tool buttons, narrow enough that the window fits a small screen.
  auto zoom_button = [this](const char* text, const QKeySequence& key) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(text));
    b->setShortcut(key);
    return b;
  };
  auto* zoom_in_btn = zoom_button("拡大", QKeySequence::ZoomIn);
  auto* zoom_out_btn = zoom_button("縮小", QKeySequence::ZoomOut);
  auto* fit_btn = zoom_button("全体", QKeySequence(Qt::CTRL | Qt::Key_0));
  prev_ = new QPushButton(QStringLiteral("前頁"), this);
  next_ = new QPushButton(QStringLiteral("次頁"), this);
  page_label_ = new QLabel(this);
  auto* print_btn = print_ = new QPushButton(QStringLiteral("印刷"), this);
  auto* pdf_btn = pdf_ = new QPushButton(QStringLiteral("PDF出力"), this);
  auto* close_btn = new QPushButton(QStringLiteral("閉じる"), this);

  // Left: the reports and what is done with the one selected; right: its pages.
  auto* report_buttons = new QHBoxLayout;
  report_buttons->addWidget(print_btn);
  report_buttons->addWidget(pdf_btn);
  report_buttons->addStretch();
  report_buttons->addWidget(close_btn);
  // The notice under the list: as it appears, the entries stay where they are, under the cursor.
  auto* left = new QVBoxLayout;
  left->addWidget(list_, 1);
  left->addWidget(notice_);
  left->addLayout(report_buttons);
  auto* page_buttons = new QHBoxLayout;
  page_buttons->addWidget(prev_);
  page_buttons->addWidget(page_label_);
  page_buttons->addWidget(next_);
  page_buttons->addSpacing(12);
  page_buttons->addWidget(zoom_in_btn);
  page_buttons->addWidget(zoom_out_btn);
  page_buttons->addWidget(fit_btn);
  page_buttons->addStretch();
  auto* right = new QVBoxLayout;
  right->addLayout(page_buttons);
  right->addWidget(figures_notice_);
  right->addWidget(scroll_, 1);
  auto* main = new QHBoxLayout(this);
  main->addLayout(left);
  main->addLayout(right, 1);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int k) { open_report(k); });
  connect(prev_, &QPushButton::clicked, this, [this] { show_page(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { show_page(page_ + 1); });
  connect(zoom_in_btn, &QPushButton::clicked, this, [this] { zoom_in(); });
  connect(zoom_out_btn, &QPushButton::clicked, this, [this] { zoom_out(); });
  connect(fit_btn, &QPushButton::clicked, this, [this] { zoom_fit(); });
  connect(print_btn, &QPushButton::clicked, this, [this] { print(); });
  connect(pdf_btn, &QPushButton::clicked, this, [this] { export_pdf_file(); });
  connect(close_btn, &QPushButton::clicked, this, &QWidget::close);
  // A run in the folder (the engine empties it, then writes its reports) is noticed while the
  // window is open, not only when the user next picks a report.
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMs);
  connect(settle_, &QTimer::timeout, this, [this] {
    reload_if_changed(report_ >= 0 ? reports_[static_cast<size_t>(report_)].file_name : "");
  });
  watcher_ = new QFileSystemWatcher(this);
  watch_files();
  auto settle = [this] { settle_->start(); };
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, settle);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, settle);
  // Within the screen, leaving room for the window's frame.
  resize(std::min(1100, screen_area.width() - 16), std::min(820, screen_area.height() - 48));
  if (!reports_.empty())
    list_->setCurrentRow(0);
  else
    show_report(-1);
}

void ViewerWindow::fill_list() {
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const ReportEntry& r : reports_)
    list_->addItem(
        plat::to_qstring(r.file_name + "  " + r.title + "\n    " + r.stamp + "  " + r.name));
}

void ViewerWindow::watch_files() {
  if (!watcher_->files().isEmpty())
    watcher_->removePaths(watcher_->files());
  if (watcher_->directories().isEmpty())
    watcher_->addPath(QString::fromStdString(folder_.string()));
  // A report written again in place changes no entry of the folder.
  QStringList files;
  for (const ReportEntry& r : reports_)
    files << QString::fromStdString(r.path.string());
  if (!files.isEmpty())
    watcher_->addPaths(files);
}

void ViewerWindow::open_report(int k) {
  if (k < 0 || k >= static_cast<int>(reports_.size()))
    return;
  if (list_->currentRow() != k) {
    list_->setCurrentRow(k); // comes back here through the list's signal
    return;
  }
  if (reload_if_changed(reports_[static_cast<size_t>(k)].file_name))
    return;
  show_report(k);
}

void ViewerWindow::show_report(int k) {
  report_ = k;
  ++shown_;
  layout_ = Layout{};
  if (k >= 0)
    if (auto pdt = read_pdt(reports_[static_cast<size_t>(k)].path))
      layout_ = layout_report(*pdt, folder_, figures_, forms_);
  if (layout_.pages.empty())
    layout_.pages.emplace_back();
  // A button that loses its use hands the focus on to the next one, 閉じる, whose Return would
  // close the window: the list takes it instead (also while a dialog holds the keyboard).
  if (k < 0 && (focusWidget() == print_ || focusWidget() == pdf_))
    list_->setFocus();
  print_->setEnabled(k >= 0);
  pdf_->setEnabled(k >= 0);
  std::string run_figures, form_figures;
  for (const std::string& f : layout_.missing_figures) {
    std::string& to = is_form_figure(f) ? form_figures : run_figures;
    to += (to.empty() ? "    " : "  ") + f;
  }
  std::string text;
  if (!run_figures.empty())
    text = std::string(kMissingFiguresHead) + "\n" + run_figures + "\n" + kMissingFiguresWhy;
  if (!form_figures.empty())
    text += (text.empty() ? "" : "\n") + std::string(kFormFiguresHead) + "\n" + form_figures;
  figures_notice_->setText(plat::to_qstring(text));
  figures_notice_->setVisible(!text.empty());
  show_page(0);
}

bool ViewerWindow::reload_if_changed(std::string wanted, const std::string& what) {
  if (!reports_changed(folder_, reports_) &&
      folder_stamps(folder_, kFigureEndings) == figure_stamps_)
    return false;
  settle_->stop();
  // The pages point into the figures: they go first.
  layout_ = Layout{};
  view_->set_page(nullptr, 0);
  figure_stamps_ = folder_stamps(folder_, kFigureEndings);
  figures_ = FigureLibrary(folder_);
  reports_ = list_reports(folder_);
  fill_list();
  watch_files();
  std::string text =
      plat::fmt(kReportsReloaded,
                QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString().c_str());
  const auto again = std::find_if(reports_.begin(), reports_.end(),
                                  [&](const ReportEntry& r) { return r.file_name == wanted; });
  int k = again == reports_.end() ? -1 : static_cast<int>(again - reports_.begin());
  if (k < 0 && !wanted.empty())
    text += "\n" + plat::fmt(kReportGone, wanted.c_str());
  if (reports_.empty())
    text += std::string("\n") + kNoReports;
  folder_note_ = text;
  if (!what.empty())
    note_output(what);
  show_notice();
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(k);
  }
  show_report(k);
  return true;
}

void ViewerWindow::show_page(int n) {
  page_ = std::clamp(n, 0, std::max(0, page_count() - 1));
  // No report picked (the one picked is gone): no page, not a blank one.
  view_->set_page(report_ >= 0 ? &layout_ : nullptr, page_);
  page_label_->setText(report_ >= 0 ? QStringLiteral("%1 / %2").arg(page_ + 1).arg(page_count())
                                    : QString());
  prev_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < page_count());
}

void ViewerWindow::zoom_in() {
  const double now =
      view_->scale() > 0 ? view_->scale() : PageView::fit_scale(scroll_->viewport()->size());
  view_->set_scale(std::min(now * kZoomStep, std::max(now, kMaxScale)));
}

void ViewerWindow::zoom_out() {
  if (view_->scale() <= 0)
    return;
  const double next = view_->scale() / kZoomStep;
  // Smaller than the whole page in the view is of no use: that is the fit.
  view_->set_scale(next <= PageView::fit_scale(scroll_->viewport()->size()) ? 0 : next);
}

void ViewerWindow::zoom_fit() {
  view_->set_scale(0);
}

bool ViewerWindow::output_wanted() {
  // Not the page of a report that was replaced after it was read.
  return report_ >= 0 &&
         !reload_if_changed(reports_[static_cast<size_t>(report_)].file_name, kNotOutput);
}

bool ViewerWindow::still_output_wanted(int shown_before) {
  // A run may replace the reports while the print or file dialog is up, and the window then
  // reads them again: what it holds now is not what the user asked for.
  if (shown_ != shown_before) {
    note_output(kNotOutput);
    show_notice();
    return false;
  }
  return output_wanted();
}

void ViewerWindow::note_output(const std::string& what) {
  output_note_ =
      QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString() + " " + what;
}

void ViewerWindow::show_notice() {
  std::string text = folder_note_;
  if (!output_note_.empty())
    text += (text.empty() ? "" : "\n") + output_note_;
  notice_->setText(plat::to_qstring(text));
  notice_->setVisible(!text.empty());
}

void ViewerWindow::print() {
  if (!output_wanted())
    return;
  const int shown = shown_;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted || !still_output_wanted(shown))
    return;
  const std::string to = printer.outputFileName().isEmpty()
                             ? printer.printerName().toStdString()
                             : printer.outputFileName().toStdString();
  note_output(plat::fmt(paint_pages(layout_, printer) ? kPrinted : kPrintFailed,
                        reports_[static_cast<size_t>(report_)].file_name.c_str(), to.c_str()));
  show_notice();
}

void ViewerWindow::export_pdf_file() {
  if (!output_wanted())
    return;
  const int shown = shown_;
  const auto& r = reports_[static_cast<size_t>(report_)];
  plat::FileDialogRequest request;
  request.save = true;
  request.caption = "PDF出力";
  // Not the viewer's folder, which may be the engine's, emptied at its next run.
  request.initial_dir = pdf_start_folder(folder_).string();
  request.initial_name = pdf_offered_name(r, folder_);
  request.filters = {{"PDF", {"*.pdf"}}};
  request.default_suffix = "pdf";
  request.confirm_overwrite = true;
  if (is_engine_run_folder(folder_))
    request.note = plat::fmt(kEmptiedAtNextRun, folder_.string().c_str(), folder_.string().c_str());
  const std::optional<std::string> chosen = dialogs_.Choose(request);
  if (!chosen || chosen->empty() || !still_output_wanted(shown))
    return;
  const std::string file = plat::with_dialog_extension(*chosen, request);
  std::error_code why;
  const bool written = export_pdf(layout_, std::filesystem::path(file), &why);
  note_output(plat::fmt(written ? kPdfWritten : kPdfFailed, r.file_name.c_str(), file.c_str()));
  show_notice();
  if (!written)
    messages_.Show(pdf_not_written(file, why), kViewerCaption, qlv::MsgIcon::Warning);
}

} // namespace viewdyl2
