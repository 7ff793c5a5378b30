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
