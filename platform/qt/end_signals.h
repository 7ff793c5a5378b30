// SIGHUP (the terminal that started the program closed), SIGINT (Ctrl+C in that terminal) and
// SIGTERM (the session ends) would end a window program at once, unsaved input and all. While an
// EndSignals lives they are turned into a call on the event loop instead, where the program ends
// the way its own end command does.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace plat {

class EndSignals : public QObject {
public:
  // on_end runs on the event loop when a signal has arrived; signals that arrive while it runs
  // are dropped. One object at a time.
  explicit EndSignals(std::function<void()> on_end, QObject* parent = nullptr);
  // The dispositions from before come back.
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

private:
  void Drain();

  std::function<void()> on_end_;
  QSocketNotifier* notifier_ = nullptr;
  bool ending_ = false;
};

} // namespace plat
