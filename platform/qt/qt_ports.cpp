#include "platform/qt/qt_ports.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace plat {

QString to_qstring(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string from_qstring(const QString& text) {
  return text.toStdString();
}

QString path_to_qstring(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

QtInstanceLock::QtInstanceLock(const std::filesystem::path& lock_file)
    : lock_(path_to_qstring(lock_file)) {
  // Only a lock whose process has died is stale, however long a copy runs.
  lock_.setStaleLockTime(0);
}

bool QtInstanceLock::TryLock() {
  if (lock_.tryLock(0))
    return true;
  // Only a lock held by a running copy refuses the start; a folder where no lock file can be
  // made says nothing about other copies.
  return lock_.error() != QLockFile::LockFailedError;
}

QtSettingsStore::QtSettingsStore(const std::string& app_key)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            to_qstring(app_key))) {}

QtSettingsStore::QtSettingsStore(const std::filesystem::path& ini_file)
    : settings_(std::make_unique<QSettings>(path_to_qstring(ini_file), QSettings::IniFormat)) {}

std::optional<std::string> QtSettingsStore::Get(const std::string& section,
                                                const std::string& key) const {
  const QString k = to_qstring(section) + "/" + to_qstring(key);
  if (!settings_->contains(k))
    return std::nullopt;
  return from_qstring(settings_->value(k).toString());
}

void QtSettingsStore::Set(const std::string& section, const std::string& key,
                          const std::string& value) {
  settings_->setValue(to_qstring(section) + "/" + to_qstring(key), to_qstring(value));
  settings_->sync();
}

void QtSettingsStore::RemoveSection(const std::string& section) {
  settings_->remove(to_qstring(section));
  settings_->sync();
}

QtChildPrograms::~QtChildPrograms() {
  // A child still running when the program ends is left to run on its own.
  for (auto& [h, p] : procs_) {
    if (p->state() != QProcess::NotRunning)
      p->waitForFinished(0);
  }
}

int QtChildPrograms::Start(const std::filesystem::path& program,
                           const std::vector<std::string>& args,
                           const std::filesystem::path& work_dir) {
  auto p = std::make_unique<QProcess>();
  QStringList list;
  for (const std::string& a : args)
    list << to_qstring(a);
  p->setProgram(path_to_qstring(program));
  p->setArguments(list);
  p->setWorkingDirectory(path_to_qstring(work_dir));
  // The child writes where the program writes; an unread pipe would stop a talkative child.
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->setStandardInputFile(QProcess::nullDevice());
  // Ctrl+C, Ctrl+\ and Ctrl+Z in the terminal that started the program go to its whole process
  // group: in a group of its own the child finishes its work, and the program acts on the key
  // once the child has ended.
  p->setChildProcessModifier([] { ::setpgid(0, 0); });
  p->start();
  if (!p->waitForStarted(-1))
    return -1;
  const int h = next_++;
  procs_[h] = std::move(p);
  return h;
}

ChildStatus QtChildPrograms::Poll(int handle) {
  auto it = procs_.find(handle);
  if (it == procs_.end())
    return {ChildState::Crashed, -1};
  QProcess& p = *it->second;
  if (p.state() != QProcess::NotRunning && !p.waitForFinished(0))
    return {ChildState::Running, 0};
  if (p.exitStatus() == QProcess::CrashExit)
    return {ChildState::Crashed, p.exitCode()};
  return {ChildState::Exited, p.exitCode()};
}

void QtChildPrograms::Release(int handle) {
  procs_.erase(handle);
}

namespace {

QMessageBox::Icon box_icon(qlv::MsgIcon icon) {
  switch (icon) {
  case qlv::MsgIcon::Info:
    return QMessageBox::Information;
  case qlv::MsgIcon::Warning:
    return QMessageBox::Warning;
  case qlv::MsgIcon::Error:
    return QMessageBox::Critical;
  case qlv::MsgIcon::Question:
    return QMessageBox::Question;
  case qlv::MsgIcon::None:
    break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton box_button(qlv::MsgAnswer a) {
  switch (a) {
  case qlv::MsgAnswer::Ok:
    return QMessageBox::Ok;
  case qlv::MsgAnswer::Cancel:
    return QMessageBox::Cancel;
  case qlv::MsgAnswer::Yes:
    return QMessageBox::Yes;
  case qlv::MsgAnswer::No:
    return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

} // namespace

void QtMessages::Show(const std::string& text, const std::string& caption, qlv::MsgIcon icon) {
  QMessageBox box(box_icon(icon), to_qstring(caption), to_qstring(text), QMessageBox::Ok, owner_);
  box.exec();
}

qlv::MsgAnswer QtMessages::Ask(const std::string& text, const std::string& caption,
                               qlv::MsgButtons buttons, qlv::MsgIcon icon,
                               std::optional<qlv::MsgAnswer> default_button) {
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  qlv::MsgAnswer on_close = qlv::MsgAnswer::Ok;
  switch (buttons) {
  case qlv::MsgButtons::Ok:
    break;
  case qlv::MsgButtons::OkCancel:
    set = QMessageBox::Ok | QMessageBox::Cancel;
    on_close = qlv::MsgAnswer::Cancel;
    break;
  case qlv::MsgButtons::YesNo:
    set = QMessageBox::Yes | QMessageBox::No;
    on_close = qlv::MsgAnswer::No;
    break;
  case qlv::MsgButtons::YesNoCancel:
    set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    on_close = qlv::MsgAnswer::Cancel;
    break;
  }
  QMessageBox box(box_icon(icon), to_qstring(caption), to_qstring(text), set, owner_);
  if (default_button)
    box.setDefaultButton(box_button(*default_button));
  switch (box.exec()) {
  case QMessageBox::Ok:
    return qlv::MsgAnswer::Ok;
  case QMessageBox::Yes:
    return qlv::MsgAnswer::Yes;
  case QMessageBox::No:
    return qlv::MsgAnswer::No;
  case QMessageBox::Cancel:
    return qlv::MsgAnswer::Cancel;
  default:
    return on_close;
  }
}

bool QtDesktopShell::Open(const std::string& target) {
  if (!shell_target_allowed(target))
    return false;
  const QString t = to_qstring(target);
  const bool web =
      t.startsWith("http://", Qt::CaseInsensitive) || t.startsWith("https://", Qt::CaseInsensitive);
  return QDesktopServices::openUrl(web ? QUrl(t) : QUrl::fromLocalFile(t));
}

} // namespace plat
