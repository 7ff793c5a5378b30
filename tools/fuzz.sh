#!/usr/bin/env bash
# Runs one fuzz target of tests/fuzz for a while (tests/fuzz/README.md).
#   tools/fuzz.sh TARGET [SECONDS]   TARGET: project_files, engine_inputs, option_files,
#                                    result_files, shb_catalog, psf_file, fai_charts,
#                                    side_files, wedge_files, plot_files, report_files;
#                                    SECONDS default 60
# The build is build-fuzz/ (clang, libFuzzer, ASan+UBSan); the corpus grows in
# build-fuzz/fuzz/corpus/TARGET, findings land in build-fuzz/fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: $0 TARGET [SECONDS]}
seconds=${2:-60}
build=build-fuzz
out=$build/fuzz

bash tools/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DQLV_FUZZ=ON >/dev/null
cmake --build "$build" -j "${QLV_FUZZ_BUILD_JOBS:-4}" --target "fuzz_$target" fuzz_seeds
rm -rf "$out/seeds/$target"
"$out/fuzz_seeds" "$target" "$(pwd)" "$out/seeds/$target"
mkdir -p "$out/corpus/$target" "$out/findings/$target"
exec "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -dict="tests/fuzz/dict/$target.dict" -artifact_prefix="$out/findings/$target/" \
  "$out/corpus/$target" "$out/seeds/$target"
