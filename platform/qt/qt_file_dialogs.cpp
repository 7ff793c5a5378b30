#include "platform/qt/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/qt_ports.h"

namespace plat {

QString qt_name_filters(const FileDialogRequest& request) {
  QStringList list;
  for (const FileFilter& f : request.filters)
    list << to_qstring(f.label + " (" + filter_patterns(f) + ")");
  return list.join(";;");
}

std::optional<std::string> QtFileDialogs::Choose(const FileDialogRequest& request) {
  QFileDialog dlg(owner_);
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
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return std::nullopt;
  return from_qstring(QDir::toNativeSeparators(dlg.selectedFiles().front()));
}

} // namespace plat
