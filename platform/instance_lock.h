// Refusal of a second running copy of a program.
#pragma once

#include <filesystem>

namespace plat {

class InstanceLock {
public:
  virtual ~InstanceLock() = default;
  // True when this process now holds the lock (it keeps it until it ends); false when another
  // running copy holds it.
  virtual bool TryLock() = 0;
};

// The lock as an flock on a file: the system releases it when the process ends however it ends,
// so a program that crashed never leaves it held. A folder where the file can be neither made
// nor opened says nothing about other copies (TryLock is true without a lock).
class FileInstanceLock : public InstanceLock {
public:
  explicit FileInstanceLock(std::filesystem::path file) : file_(std::move(file)) {}
  ~FileInstanceLock() override { Release(); }
  FileInstanceLock(const FileInstanceLock&) = delete;
  FileInstanceLock& operator=(const FileInstanceLock&) = delete;
  bool TryLock() override;
  // Removes the file and lets the lock go; a file left behind by a crash is harmless.
  void Release();

private:
  std::filesystem::path file_;
  int fd_ = -1;
};

// Test double: held_elsewhere stands for a copy that already runs.
class FakeInstanceLock : public InstanceLock {
public:
  bool TryLock() override {
    if (held_elsewhere)
      return false;
    locked = true;
    return true;
  }
  bool held_elsewhere = false;
  bool locked = false;
};

} // namespace plat
