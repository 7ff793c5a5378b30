/*
 * Runs a program again and again under different file-size limits and checks that no run leaves a
 * half-written file behind. The first run has no limit and gives the reference bytes; the sizes of
 * those files give the limits, and the directory is put back to its starting files before each
 * run. What a limited run leaves is then compared by name with the reference and the starting
 * files. The thinning and sharding helpers work on plain lists of limits and are not used by the
 * sweep itself.
 */
#include "tests/support/file_size_sweep.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

std::vector<long long> limits_around(const std::vector<std::uintmax_t>& sizes) {
  // The set sorts and merges overlapping neighbours: sizes 0 and 1 give 0, 1 and 2, with -1 left
  // out.
  std::set<long long> out;
  for (std::uintmax_t s : sizes)
    for (long long d : {-1LL, 0LL, 1LL})
      if (static_cast<long long>(s) + d >= 0)
        out.insert(static_cast<long long>(s) + d);
  return {out.begin(), out.end()};
}

std::vector<long long> distinct_limits(const std::vector<long long>& limits,
                                       const std::vector<std::uintmax_t>& sizes) {
  // A limit is known by which sizes fit under it. For sizes 10 and 20 the limits 9, 10, 11, 19,
  // 20, 21 shrink to 9, 10 and 20, the first of each pattern.
  std::set<std::vector<bool>> seen;
  std::vector<long long> out;
  for (long long limit : limits) {
    std::vector<bool> fits;
    for (std::uintmax_t s : sizes)
      fits.push_back(static_cast<long long>(s) <= limit);
    if (seen.insert(fits).second)
      out.push_back(limit);
  }
  return out;
}

FileBytes files_in(const std::filesystem::path& dir) {
  FileBytes out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file() && !e.is_symlink())
      out[e.path().filename().string()] = read_text(e.path());
  return out;
}

std::vector<std::string> cut_files(const FileBytes& after, const FileBytes& full,
                                   const FileBytes& before,
                                   const std::vector<std::string>& names_only) {
  std::vector<std::string> out;
  for (const auto& [name, bytes] : after) {
    if (std::find(names_only.begin(), names_only.end(), name) != names_only.end())
      continue;
    const auto whole = full.find(name);
    const auto older = before.find(name);
    // Either match is enough: a limited run may finish a file or leave the old one, but not mix
    // them.
    if ((whole != full.end() && whole->second == bytes) ||
        (older != before.end() && older->second == bytes))
      continue;
    out.push_back(name + ": " + std::to_string(bytes.size()) + " bytes, " +
                  (whole == full.end()
                       ? std::string("not written by the full run")
                       : "the full run wrote " + std::to_string(whole->second.size())));
  }
  return out;
}

namespace {

std::string lines_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += l + "\n";
  return out;
}

} // namespace

void sweep_program(const std::string& program, const FileBytes& before,
                   const std::function<std::string(const std::string& name)>& key,
                   const Normalise& normalise) {
  const auto files_now = [&](const std::filesystem::path& dir) {
    // Sizes are later taken from these normalised bytes, so the limits meet the written sizes only
    // if normalise keeps the length. The files of before are compared as given.
    FileBytes files = files_in(dir);
    if (normalise)
      for (auto& [name, bytes] : files)
        bytes = normalise(name, bytes);
    return files;
  };
  TempDir dir;
  // files_in skips links, so reset keeps the program and no comparison sees it.
  std::filesystem::create_symlink(std::filesystem::path(QLV_BIN_DIR) / program,
                                  dir.path() / program);
  const auto reset = [&] {
    for (const auto& [name, bytes] : files_in(dir.path()))
      std::filesystem::remove(dir.path() / name);
    for (const auto& [name, bytes] : before)
      write_text(dir.path() / name, bytes);
  };
  reset();
  const ProgramEnd first = run_program_limited(dir.path(), program);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  const FileBytes full = files_now(dir.path());
  ASSERT_NE(full, before) << "the run wrote nothing";
  std::vector<std::uintmax_t> sizes;
  for (const auto& [name, bytes] : full)
    sizes.push_back(bytes.size());
  for (long long limit : limits_around(sizes)) {
    SCOPED_TRACE(program + " under a limit of " + std::to_string(limit));
    reset();
    const ProgramEnd r = run_program_limited(dir.path(), program, {}, {}, limit);
    // Writing past the limit raises SIGXFSZ, which kills a process by default; the program has to
    // outlive it to report the failure.
    ASSERT_EQ(r.signal, 0) << r.err;
    const FileBytes after = files_now(dir.path());
    EXPECT_EQ(lines_of(cut_files(after, full, before)), "") << r.err;
    if (r.exit_code == 0) {
      EXPECT_EQ(after, full) << r.err;
      continue;
    }
    EXPECT_EQ(r.exit_code, 1) << r.err;
    bool named = false;
    // One message about one file that was too long and not already in place is enough.
    for (const auto& [name, bytes] : full)
      named |= static_cast<long long>(bytes.size()) > limit &&
               !(before.contains(name) && before.at(name) == bytes) &&
               r.err.find(key(name)) != std::string::npos;
    EXPECT_TRUE(named) << r.err;
    // Stricter than cut_files: after a failure even a complete new version of an older file counts
    // as a change.
    for (const auto& [name, bytes] : before) {
      const auto now = after.find(name);
      EXPECT_TRUE(now != after.end() && now->second == bytes) << name << " changed";
    }
  }
}

std::vector<long long> shard_of(const std::vector<long long>& limits, int k, int n) {
  std::vector<long long> out;
  // k counts from 0 and n must be at least 1, or the loop would not advance. Five limits with k 1
  // and n 2 give those at indices 1 and 3.
  for (std::size_t i = static_cast<std::size_t>(k); i < limits.size();
       i += static_cast<std::size_t>(n))
    out.push_back(limits[i]);
  return out;
}

} // namespace qlv_test
