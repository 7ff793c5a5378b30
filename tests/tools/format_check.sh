#!/usr/bin/env bash
# Every C++ source and header of the repository is laid out as .clang-format says; a file that
# differs fails the test with the command that lays it out.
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
bad=()
for f in "${files[@]}"; do
  clang-format --style=file "$f" | cmp -s - "$f" || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}" >&2
  echo "${#bad[@]} file(s) differ from .clang-format: clang-format -i FILE" >&2
  exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
