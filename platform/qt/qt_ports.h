// Qt adapters of the platform ports: a lock file, the INI settings store, child processes,
// message boxes and the desktop shell.
#pragma once

#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/child_programs.h"
#include "platform/desktop_shell.h"
#include "platform/instance_lock.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

class QWidget;

namespace plat {

QString to_qstring(const std::string& utf8);
std::string from_qstring(const QString& text);
QString path_to_qstring(const std::filesystem::path& path);

// A lock file of the program folder; a stale lock of a crashed copy is taken over.
class QtInstanceLock : public InstanceLock {
public:
  explicit QtInstanceLock(const std::filesystem::path& lock_file);
  bool TryLock() override;

private:
  QLockFile lock_;
};

// INI file in the user's configuration folder under the application key, or at a given path.
class QtSettingsStore : public SettingsStore {
public:
  explicit QtSettingsStore(const std::string& app_key);
  explicit QtSettingsStore(const std::filesystem::path& ini_file);
  std::optional<std::string> Get(const std::string& section, const std::string& key) const override;
  void Set(const std::string& section, const std::string& key, const std::string& value) override;
  void RemoveSection(const std::string& section) override;

private:
  std::unique_ptr<QSettings> settings_;
};

class QtChildPrograms : public ChildPrograms {
public:
  ~QtChildPrograms() override;
  int Start(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& work_dir) override;
  ChildStatus Poll(int handle) override;
  void Release(int handle) override;

private:
  std::map<int, std::unique_ptr<QProcess>> procs_;
  int next_ = 0;
};

// Message boxes owned by a window (nullptr: no owner).
class QtMessages : public qlv::UserMessages {
public:
  explicit QtMessages(QWidget* owner = nullptr) : owner_(owner) {}
  void set_owner(QWidget* owner) { owner_ = owner; }
  void Show(const std::string& text, const std::string& caption, qlv::MsgIcon icon) override;
  qlv::MsgAnswer Ask(const std::string& text, const std::string& caption, qlv::MsgButtons buttons,
                     qlv::MsgIcon icon = qlv::MsgIcon::Question,
                     std::optional<qlv::MsgAnswer> default_button = std::nullopt) override;

private:
  QWidget* owner_;
};

class QtDesktopShell : public DesktopShell {
public:
  bool Open(const std::string& target) override;
};

} // namespace plat
