#include "platform/qt/end_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace plat {
namespace {

constexpr int kEndSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr int kEndSignalCount = sizeof kEndSignals / sizeof kEndSignals[0];

// The handler may only write: one byte per signal into the pair, read on the event loop.
int g_pair[2] = {-1, -1};
struct sigaction g_before[kEndSignalCount];

extern "C" void note_end_signal(int) {
  const int saved = errno;
  const char byte = 1;
  (void)!::write(g_pair[0], &byte, 1);
  errno = saved;
}

} // namespace

EndSignals::EndSignals(std::function<void()> on_end, QObject* parent)
    : QObject(parent), on_end_(std::move(on_end)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0) {
    g_pair[0] = g_pair[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
  struct sigaction note {};
  note.sa_handler = note_end_signal;
  sigemptyset(&note.sa_mask);
  note.sa_flags = SA_RESTART;
  for (int i = 0; i < kEndSignalCount; ++i)
    sigaction(kEndSignals[i], &note, &g_before[i]);
}

EndSignals::~EndSignals() {
  if (notifier_ == nullptr)
    return;
  for (int i = 0; i < kEndSignalCount; ++i)
    sigaction(kEndSignals[i], &g_before[i], nullptr);
  delete notifier_;
  for (int& fd : g_pair) {
    ::close(fd);
    fd = -1;
  }
}

void EndSignals::Drain() {
  char bytes[16];
  bool arrived = false;
  while (::read(g_pair[1], bytes, sizeof bytes) > 0)
    arrived = true;
  // Signals that come while the program is ending (its question open) ask nothing more.
  if (!arrived || ending_)
    return;
  ending_ = true;
  on_end_();
  ending_ = false;
}

} // namespace plat
