// QFileDialog adapter of the file-dialog port.
#pragma once

#include <QString>

#include "platform/file_dialogs.h"

class QWidget;

namespace plat {

// The Qt name filter list of a request: "label (*.tj2 *.TJ2);;...".
QString qt_name_filters(const FileDialogRequest& request);

class QtFileDialogs : public FileDialogs {
public:
  explicit QtFileDialogs(QWidget* owner = nullptr) : owner_(owner) {}
  void set_owner(QWidget* owner) { owner_ = owner; }
  std::optional<std::string> Choose(const FileDialogRequest& request) override;

private:
  QWidget* owner_;
};

} // namespace plat
