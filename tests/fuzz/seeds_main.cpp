// fuzz_seeds TARGET SOURCE FOLDER: writes the seeds and kept cases of a fuzz target (seeds.h)
// from the source tree SOURCE into FOLDER, one file each, for libFuzzer's seed corpus.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/text_file.h"
#include "tests/fuzz/seeds.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fuzz_seeds TARGET SOURCE FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder(argv[3]);
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const auto& in : qlv_fuzz::SeedInputs(argv[1], argv[2]))
    if (!plat::write_file_bytes(folder / ("seed-" + std::to_string(n++)), in.bytes))
      return 1;
  std::printf("%d seeds in %s\n", n, argv[3]);
  return n > 0 ? 0 : 1;
}
