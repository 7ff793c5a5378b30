// A program folder and a data folder for the tests of saving and loading a project.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "main/project/save_project.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

// The four kinds in saving order.
inline const std::array<std::string, 4> kProjectExts = {".TJ2", ".TB2", ".TK2", ".TD2"};
inline const std::array<std::string, 4> kWorkDirPrefixes = {"VNQJKN.", "VNQBLK.", "VNQKNT.",
                                                            "VNQDAP."};

struct ProjectFolders {
  TempDir work, data;
  std::filesystem::path base = data.path() / "岸壁A"; // the project's path without extension

  // Projects whose program folder is `work`.
  std::unique_ptr<Project> New() const {
    auto p = NewProject();
    p->WorkDir = work.path().string();
    return p;
  }
  std::unique_ptr<Project> Filled(int DoatsuInput = 1) const {
    auto p = FilledProject(DoatsuInput);
    p->WorkDir = work.path().string();
    return p;
  }

  std::filesystem::path File(const std::string& ext) const {
    std::filesystem::path p = base;
    p += ext;
    return p;
  }
  std::filesystem::path Work(int kind, const std::string& ext) const {
    return work.path() / (kWorkDirPrefixes[kind] + ext);
  }

  // Saves without a message, as project files or as the program-folder set of ext.
  void Save(Project& p) const { Save(p, base.string(), qlv::kSaveProject); }
  void SaveSet(Project& p, const std::string& ext) const { Save(p, ext, qlv::kSaveWorkDir); }

private:
  void Save(Project& p, const std::string& text, int mode) const {
    qlv::MessageRecorder msg;
    EXPECT_TRUE(qlv::SaveProjectFiles(p, text, mode, msg));
    EXPECT_TRUE(msg.entries.empty());
  }
};

} // namespace qlv_test
