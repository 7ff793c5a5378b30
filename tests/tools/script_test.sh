# The start shared by the script tests (sourced): a temporary folder $tmp removed at the end, the
# result $status, and fail MESSAGE [LINES...], which prints the message, then the lines (or, with
# none, the output $out of the last run) and marks the test failed.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
out=
fail() {
  echo "$1"
  shift
  if [ $# -gt 0 ]; then
    printf '  %s\n' "$@"
  elif [ -n "$out" ]; then
    echo "$out"
  fi
  status=1
}
# listed HEADING NAME: the output $out of tools/run.sh names NAME on a line of its own under the
# line that begins with HEADING.
listed() {
  awk -v head="$1" -v name="$2" '
    inside && /^    / { if (substr($0, 5) == name) found = 1; next }
    { inside = index($0, head) == 1 }
    END { exit !found }' <<<"$out"
}
