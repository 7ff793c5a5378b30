#include "platform/qt/qt_ports.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

#include "platform/qt/message_dialog.h"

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

void QtMessages::Show(const std::string& text, const std::string& caption, qlv::MsgIcon icon) {
  MessageDialog box(icon, to_qstring(caption), to_qstring(text), {qlv::MsgAnswer::Ok}, std::nullopt,
                    qlv::MsgAnswer::Ok, owner_);
  box.exec();
}

qlv::MsgAnswer QtMessages::Ask(const std::string& text, const std::string& caption,
                               qlv::MsgButtons buttons, qlv::MsgIcon icon,
                               std::optional<qlv::MsgAnswer> default_button) {
  using A = qlv::MsgAnswer;
  std::vector<A> set{A::Ok};
  A on_close = A::Ok;
  switch (buttons) {
  case qlv::MsgButtons::Ok:
    break;
  case qlv::MsgButtons::OkCancel:
    set = {A::Ok, A::Cancel};
    on_close = A::Cancel;
    break;
  case qlv::MsgButtons::YesNo:
    set = {A::Yes, A::No};
    on_close = A::No;
    break;
  case qlv::MsgButtons::YesNoCancel:
    set = {A::Yes, A::No, A::Cancel};
    on_close = A::Cancel;
    break;
  }
  // A default the set does not offer leaves the first button the default.
  if (default_button && std::find(set.begin(), set.end(), *default_button) == set.end())
    default_button.reset();
  MessageDialog box(icon, to_qstring(caption), to_qstring(text), set, default_button, on_close,
                    owner_);
  box.exec();
  return box.Answer();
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
