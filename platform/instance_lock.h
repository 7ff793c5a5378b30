// Refusal of a second running copy of a program.
#pragma once

namespace plat {

class InstanceLock {
public:
  virtual ~InstanceLock() = default;
  // True when this process now holds the lock (it keeps it until it ends); false when another
  // running copy holds it.
  virtual bool TryLock() = 0;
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
