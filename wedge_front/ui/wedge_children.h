// Child programs of the trial-wedge form on QProcess, keeping what the child wrote to standard
// error: the calculation's failure message, which the form shows.
#pragma once

#include <QProcess>
#include <map>
#include <memory>
#include <string>

#include "platform/child_programs.h"
#include "wedge_front/wedge_commands.h"

namespace twq {

class QtWedgeChildPrograms : public plat::ChildPrograms, public ChildErrorText {
public:
  ~QtWedgeChildPrograms() override;
  int Start(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& work_dir) override;
  plat::ChildStatus Poll(int handle) override;
  void Release(int handle) override;
  std::string TakeErrorText() override;

private:
  struct Child {
    std::unique_ptr<QProcess> process;
    QByteArray err;
  };
  std::map<int, Child> children_;
  int next_ = 0;
  std::string last_error_;
};

} // namespace twq
