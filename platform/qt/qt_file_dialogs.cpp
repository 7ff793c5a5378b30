#include "platform/qt/qt_file_dialogs.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "platform/qt/qt_ports.h"

namespace plat {

QString qt_name_filters(const FileDialogRequest& request) {
  QStringList list;
  for (const FileFilter& f : request.filters)
    list << to_qstring(f.label + " (" + filter_patterns(f) + ")");
  return list.join(";;");
}

namespace {

// The columns of the dialog's detail view (its file-system model's).
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
// The date of a file as the detail view shows it, in every locale.
constexpr const char* kDateForm = "yyyy/MM/dd HH:mm";

// The detail view's size, type and date in Japanese whatever the system's locale, which gives
// them in English under most ("12.06 KiB", "plain text document", "PM"): the size in whole
// kilobytes, rounded up, the type of a file by its extension ("TJ2 ファイル"), the date in figures.
class JapaneseColumns : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || !files ||
        (column != kSizeColumn && column != kTypeColumn && column != kDateColumn))
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (column == kDateColumn)
      return info.lastModified().toString(QString::fromUtf8(kDateForm));
    if (!info.isFile())
      return QIdentityProxyModel::data(index, role);
    if (column == kSizeColumn)
      return QString::number((info.size() + 1023) / 1024) + QStringLiteral(" KB");
    return info.suffix().isEmpty() ? QStringLiteral("ファイル")
                                   : info.suffix().toUpper() + QStringLiteral(" ファイル");
  }
};
// What a window manager adds around a window's width.
constexpr int kFrameReserveW = 16;

// Every column of the detail view shown whole: the size, type and date columns as wide as their
// texts (the date as wide as any date is), the name column as it was, the dialog widened for them
// within its screen. Called once the dialog is laid out, and again as the folder is read.
void ShowEveryColumn(QFileDialog& dlg) {
  auto* tree = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree || !dlg.isVisible())
    return;
  QHeaderView* head = tree->header();
  const QFontMetrics fm(tree->font());
  const int pad =
      2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1) +
      fm.averageCharWidth();
  const QString any_date =
      QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)).toString(QString::fromUtf8(kDateForm));
  int want = 0;
  for (int c = 0; c < head->count(); ++c) {
    if (head->isSectionHidden(c))
      continue;
    if (c > 0) {
      int w = std::max(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(c),
                       head->sectionSizeHint(c));
      if (c == kDateColumn)
        w = std::max(w, fm.horizontalAdvance(any_date) + pad);
      if (w > head->sectionSize(c))
        head->resizeSection(c, w);
    }
    want += head->sectionSize(c);
  }
  const int short_by = want - tree->viewport()->width();
  if (short_by <= 0)
    return;
  const QRect avail = dlg.screen()->availableGeometry();
  dlg.resize(std::min(dlg.width() + short_by, avail.width() - kFrameReserveW), dlg.height());
  const QRect frame = dlg.frameGeometry();
  if (frame.right() > avail.right())
    dlg.move(std::max(avail.left(), avail.right() + 1 - frame.width()), frame.top());
}

// Qt adds the default extension only to a name without a dot, so "H6.5" would be saved as typed,
// a file the dialog's own filter hides. The name typed gets the dialog's extension before Qt's
// accept, so that its question before replacing a file is about the file made.
void AddExtensionBeforeAccept(QFileDialog& dlg, const FileDialogRequest& request) {
  auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = dlg.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!edit || !buttons)
    return;
  auto accept = [&dlg, edit, &request] {
    // A folder's name typed opens the folder, as Qt's accept does.
    if (!edit->text().isEmpty() && !QFileInfo(dlg.directory(), edit->text()).isDir()) {
      const std::string typed = from_qstring(edit->text());
      const std::string named = with_dialog_extension(typed, request);
      if (named != typed)
        edit->setText(to_qstring(named));
    }
    static_cast<QDialog&>(dlg).accept(); // QFileDialog's own, protected there
  };
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dlg, nullptr);
  QObject::disconnect(edit, &QLineEdit::returnPressed, &dlg, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, accept);
  QObject::connect(edit, &QLineEdit::returnPressed, &dlg, accept);
}

} // namespace

std::optional<std::string> QtFileDialogs::Choose(const FileDialogRequest& request) {
  QFileDialog dlg(owner_);
  const bool add_extension = request.save && !request.default_suffix.empty();
  // Qt's own dialog, in Japanese whatever the desktop's language; the extension is added there
  // too, where a native one takes the name as typed.
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  if (!request.caption.empty())
    dlg.setWindowTitle(to_qstring(request.caption));
  dlg.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(request.save || !request.must_exist ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
  dlg.setNameFilters(qt_name_filters(request).split(";;"));
  if (!request.initial_dir.empty() && QDir(to_qstring(request.initial_dir)).exists())
    dlg.setDirectory(to_qstring(request.initial_dir));
  if (!request.initial_name.empty())
    dlg.selectFile(to_qstring(request.initial_name));
  if (!request.default_suffix.empty())
    dlg.setDefaultSuffix(to_qstring(request.default_suffix));
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
  if (!request.note.empty()) {
    // A note goes under the fields of the dialog.
    if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) {
      auto* note = new QLabel(to_qstring(request.note), &dlg);
      note->setObjectName(QStringLiteral("qlvNote"));
      note->setWordWrap(true);
      grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
    }
  }
  if (add_extension)
    AddExtensionBeforeAccept(dlg, request);
  dlg.setProxyModel(new JapaneseColumns(&dlg));
  QTimer::singleShot(0, &dlg, [&dlg] { ShowEveryColumn(dlg); });
  if (auto* files = dlg.findChild<QFileSystemModel*>())
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dlg,
                     [&dlg] { ShowEveryColumn(dlg); });
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return std::nullopt;
  return from_qstring(QDir::toNativeSeparators(dlg.selectedFiles().front()));
}

} // namespace plat
