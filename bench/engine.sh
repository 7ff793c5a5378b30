#!/usr/bin/env bash
# Engine benchmark: times the release QLVCAL as a whole process, headless, on every sample project
# and on a 25-step seismic-coefficient trial of the caisson sample, against the I/O lower bound of
# the same run (one cp of exactly the files it wrote into a fresh folder) and the floor (the same
# program ending at once in an empty folder), with `true` started the same way beside the floor
# (what any process start costs here). Prints medians; the tests do not run it.
#   bench/engine.sh [RUNS]        RUNS timed runs per command (default 20)
#   QLV_BENCH_BUILD=DIR           release build folder (default build-bench)
# Goal: the floor under 20 ms, engine <= 2 x copy + floor for every run ("ok"), peak memory
# under 30 MB, the trial under 0.5 s. Where valgrind is installed, the table also gives each run's
# instruction count (callgrind's total, in millions), which does not move with the machine's load:
# the coverage sample's goal is under 30.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${QLV_BENCH_BUILD:-build-bench}
[[ $runs =~ ^[1-9][0-9]*$ ]] || {
  echo "usage: $0 [RUNS]" >&2
  exit 2
}

bash tools/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target QLVCAL qlv_data make_examples \
  >/dev/null
build=$(cd "$build" && pwd)

export QT_QPA_PLATFORM=offscreen
unset QLV_ENGINE_ANSWER
work=$(mktemp -d /tmp/qlv-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT

# Preparations of the timed runs: the files a run made removed; an empty copy folder.
printf '%s\n' 'cd "$1" && xargs -r -d "\n" -a made.txt rm -f' >"$work/remove_made.sh"
printf '%s\n' 'cd "$1" && rm -rf copy && mkdir copy' >"$work/fresh_copy.sh"

# Median wall time of hyperfine's runs of one command and their mean processor time (user and
# system), in seconds; started without a shell from folder $1, so that no shell start-up is
# counted or subtracted; further arguments go to hyperfine.
median_time() {
  local dir=$1 csv="$work/hyperfine.csv" log="$work/hyperfine.log"
  shift
  if ! (cd "$dir" && hyperfine -N --style none --runs "$runs" --warmup 1 --export-csv "$csv" \
    "$@" >"$log" 2>&1); then
    cat "$log" >&2
    exit 1
  fi
  awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i }
    NR == 2 { print $col["median"], $col["user"] + $col["system"] }' "$csv"
}

# Median peak resident memory (MB) of five runs of program $2 (default ./QLVCAL) in folder $1.
median_peak_mb() {
  local dir=$1 program=${2:-./QLVCAL} out="$work/peak.txt"
  : >"$out"
  for _ in 1 2 3 4 5; do
    (cd "$dir" && /usr/bin/time -f %M -a -o "$out" "$program" >/dev/null 2>&1) || true
  done
  # time adds a line of its own for a non-zero exit code.
  grep -E '^[0-9]+$' "$out" | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1024 }'
}

# A fresh program folder with sample $2 prepared in $1, as tools/run.sh makes it.
prepare_sample() {
  local dir=$1 sample=$2
  mkdir -p "$dir/program" "$dir/data"
  cp -r "$build/bin/." "$dir/program/"
  "$build/tools/make_examples" prepare "$sample" "$dir/program" "$dir/data" >/dev/null
}

# One line of the table for the case prepared in folder $2 (program/ and data/ in it).
bench_case() {
  local name=$1 dir=$2
  local program="$dir/program" list="$dir/written.txt" before="$dir/before.txt"
  (cd "$dir" && find program data -type f | LC_ALL=C sort) >"$before"
  touch "$dir/stamp"
  sleep 0.05
  local rc=0
  (cd "$program" && ./QLVCAL >/dev/null 2>&1) || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "$name: QLVCAL ended with exit code $rc" >&2
    exit 1
  fi
  # Every file the run wrote; the ones it made anew are removed before each timed run.
  (cd "$dir" && find program data -type f -newer stamp | LC_ALL=C sort) >"$list"
  LC_ALL=C comm -13 "$before" "$list" >"$dir/made.txt"
  local files bytes
  files=$(wc -l <"$list")
  bytes=$(cd "$dir" && xargs -d '\n' -a "$list" stat -c %s | awk '{ s += $1 } END { print s + 0 }')

  # One cp of exactly those files, each name quoted for hyperfine's word splitting.
  local cp_cmd="cp --parents -t copy" f
  while IFS= read -r f; do
    if [[ $f == *"'"* ]]; then
      echo "$name: cannot quote the file name $f" >&2
      exit 1
    fi
    cp_cmd+=" '$f'"
  done <"$list"
  local times engine cpu copy_s _ peak
  times=$(median_time "$program" --prepare "bash $work/remove_made.sh $dir" ./QLVCAL)
  read -r engine cpu <<<"$times"
  times=$(median_time "$dir" --prepare "bash $work/fresh_copy.sh $dir" "$cp_cmd")
  read -r copy_s _ <<<"$times"
  peak=$(median_peak_mb "$program")
  local instr=-
  if command -v valgrind >/dev/null; then
    bash "$work/remove_made.sh" "$dir"
    (cd "$program" && valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
      ./QLVCAL >/dev/null 2>"$work/callgrind.log") || true
    instr=$(awk '/Collected :/ { printf "%.1f", $NF / 1e6 }' "$work/callgrind.log")
    [ -n "$instr" ] || instr=-
  fi
  awk -v n="$name" -v e="$engine" -v u="$cpu" -v c="$copy_s" -v f="$floor" -v p="$peak" \
    -v b="$bytes" -v k="$files" -v i="$instr" 'BEGIN {
      goal = 2 * c + f
      printf "%-14s %8.4f %8.4f %8.4f %6.1f %9.4f %4s %8.1f %8d %6d %7s\n", n, e, u, c,
        (c > 0 ? e / c : 0), goal, (e <= goal ? "yes" : "no"), p, b, k, i
    }'
}

# The floor: the engine in an empty folder stops at once (no data path). The window module goes
# with it, as in every program folder; without a display it is not loaded.
mkdir -p "$work/empty"
cp "$build/bin/QLVCAL" "$build/bin/libqlvcal_window.so" "$work/empty/"
times=$(median_time "$work/empty" --prepare "rm -f mode.flg" -i ./QLVCAL)
read -r floor floor_cpu <<<"$times"
floor_peak=$(median_peak_mb "$work/empty")
# The start of any process: true, started the same way from the same folder.
true_path=$(command -v true)
times=$(median_time "$work/empty" --prepare "rm -f mode.flg" "$true_path")
read -r start start_cpu <<<"$times"
start_peak=$(median_peak_mb "$work/empty" "$true_path")

echo "QLVCAL ($build, Release), $runs runs each; times in seconds: engine and copy medians,"
echo "cpu the engine's mean user + system time, ok: engine <= 2 x copy + floor (the floor: under 0.02),"
echo "Minstr the instructions of one run in millions (callgrind; - without valgrind)"
printf '%-14s %8s %8s %8s %6s %9s %4s %8s %8s %6s %7s\n' run engine cpu copy ratio 2c+floor ok \
  "peak MB" bytes files Minstr
printf '%-14s %8.4f %8.4f %8s %6s %9s %4s %8.1f %8s %6s %7s\n' true "$start" "$start_cpu" - - - - \
  "$start_peak" - - -
printf '%-14s %8.4f %8.4f %8s %6s %9s %4s %8.1f %8s %6s %7s\n' empty-folder "$floor" "$floor_cpu" - \
  - - "$(awk -v f="$floor" 'BEGIN { print (f < 0.02 ? "yes" : "no") }')" "$floor_peak" - - -
for sample in block_wall caisson l_block coverage; do
  prepare_sample "$work/$sample" "$sample"
  bench_case "$sample" "$work/$sample"
done
# The seismic-coefficient trial: 0.00 to 0.24 by 0.01, 25 passes of the calculation chain.
prepare_sample "$work/kh_trial" caisson
printf '1\r\n0.00\r\n0.24\r\n0.01\r\n' >"$work/kh_trial/program/KH_TRIAL.CAL"
bench_case caisson-kh-25 "$work/kh_trial"
