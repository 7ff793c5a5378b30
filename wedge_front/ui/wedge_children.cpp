#include "wedge_front/ui/wedge_children.h"

#include "platform/qt/qt_ports.h"

namespace twq {

QtWedgeChildPrograms::~QtWedgeChildPrograms() {
  // A child still running when the form ends is left to run on its own.
  for (auto& [h, c] : children_)
    if (c.process->state() != QProcess::NotRunning)
      c.process->waitForFinished(0);
}

int QtWedgeChildPrograms::Start(const std::filesystem::path& program,
                                const std::vector<std::string>& args,
                                const std::filesystem::path& work_dir) {
  auto p = std::make_unique<QProcess>();
  QStringList list;
  for (const std::string& a : args)
    list << plat::to_qstring(a);
  p->setProgram(plat::path_to_qstring(program));
  p->setArguments(list);
  p->setWorkingDirectory(plat::path_to_qstring(work_dir));
  // Standard output goes where ours goes; standard error is read on every poll, so a full pipe
  // never stops the child.
  p->setProcessChannelMode(QProcess::ForwardedOutputChannel);
  p->setStandardInputFile(QProcess::nullDevice());
  p->start();
  if (!p->waitForStarted(-1))
    return -1;
  const int h = next_++;
  children_[h] = Child{std::move(p), {}};
  return h;
}

plat::ChildStatus QtWedgeChildPrograms::Poll(int handle) {
  auto it = children_.find(handle);
  if (it == children_.end())
    return {plat::ChildState::Crashed, -1};
  QProcess& p = *it->second.process;
  const bool running = p.state() != QProcess::NotRunning && !p.waitForFinished(0);
  it->second.err += p.readAllStandardError();
  if (running)
    return {plat::ChildState::Running, 0};
  last_error_ = it->second.err.toStdString();
  if (p.exitStatus() == QProcess::CrashExit)
    return {plat::ChildState::Crashed, p.exitCode()};
  return {plat::ChildState::Exited, p.exitCode()};
}

void QtWedgeChildPrograms::Release(int handle) {
  children_.erase(handle);
}

std::string QtWedgeChildPrograms::TakeErrorText() {
  std::string t;
  t.swap(last_error_);
  return t;
}

} // namespace twq
