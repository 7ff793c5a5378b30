// A file-size limit (ulimit -f) swept across the whole output of a run: limits at, just below
// and just above each file's size reach every writer, the failing one and those after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qlv_test {

using FileBytes = std::map<std::string, std::string>; // by name

// Each size and the sizes one below and one above it (none below 0), sorted, each once.
std::vector<long long> limits_around(const std::vector<std::uintmax_t>& sizes);

// The limits without those that let exactly the same files through as an earlier one (a limit
// just above a size that is no size itself acts as the size): for a program whose every run
// costs, each behaviour once.
std::vector<long long> distinct_limits(const std::vector<long long>& limits,
                                       const std::vector<std::uintmax_t>& sizes);

// Every regular file directly in dir (links aside), by name, with its bytes.
FileBytes files_in(const std::filesystem::path& dir);

// Files of after that are neither whole, that is equal to the file of that name in full (the
// run without a limit), nor an older file left unchanged (equal to the one in before), one line
// each; empty when every file is whole or older. names_only lists files whose content is not
// compared, only their presence (a completion code, say).
std::vector<std::string> cut_files(const FileBytes& after, const FileBytes& full,
                                   const FileBytes& before,
                                   const std::vector<std::string>& names_only = {});

// A program of build/bin swept alone: in a temporary folder holding the files before and a link
// to the program, it runs once without a limit, which must end with exit code 0, and then under
// each limit around the sizes of the files that run left. At each limit it must end with exit
// code 0 and every file as the full run left it, or with exit code 1, a message on standard error
// that holds key(name) of a file the run wrote, longer than the limit, every file whole or absent
// and every file of before unchanged. normalise, when given, replaces what may differ between
// two runs (the run date and time) in the bytes of each file before they are compared.
using Normalise = std::function<std::string(const std::string& name, const std::string& bytes)>;
void sweep_program(const std::string& program, const FileBytes& before,
                   const std::function<std::string(const std::string& name)>& key,
                   const Normalise& normalise = {});

// The shard k of n of the limits (every n-th from the k-th), so that a sweep runs as several
// tests side by side.
std::vector<long long> shard_of(const std::vector<long long>& limits, int k, int n);

} // namespace qlv_test
