// The splash window shown while the main window loads.
#pragma once

#include <QWidget>
#include <string>

namespace qlv {

class frmSplash : public QWidget {
public:
  explicit frmSplash(const std::string& sys_ver);

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qlv
