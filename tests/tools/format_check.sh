#!/usr/bin/env bash
# Every C++ source and header of the repository is laid out as .clang-format says; a file that
# differs fails the test with the command that lays it out. clang-format reads the files in a few
# large batches: one process per file took minutes on a loaded machine.
set -euo pipefail
root=$1
cd "$root"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (tools/setup.sh installs it)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "no sources found under $root" >&2
  exit 1
fi
# --dry-run names each file that differs as "FILE:LINE:COL: error: code should be clang-formatted".
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 100 -P 4 clang-format --style=file --dry-run --Werror 2>&1 >/dev/null || true)
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
  <<<"$report" | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}" >&2
  echo "${#bad[@]} file(s) differ from .clang-format: clang-format -i FILE" >&2
  exit 1
fi
if grep -q 'error' <<<"$report"; then
  echo "$report" >&2
  echo "clang-format could not read every file" >&2
  exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
