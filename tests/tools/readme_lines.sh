#!/usr/bin/env bash
# What README.md tells a user holds when it is done: its commands take the words it shows, its
# samples are the samples (a sample word computes the sample as shipped, and says how to compute
# a copy changed in the projects folder), a project is the four files it names, the start without a display
# says where the projects are kept, its line for one's own project computes that project with the
# exports beside it and the reports where it says, which the next run empties, and the viewer's
# form templates are in the forms folder beside it there. The runs are those of tools/run.sh, which ./qlv.sh starts
# after its build; HOME is a folder of the test.
#   readme_lines.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$(realpath -m "$2")
readme=$source_dir/README.md
. "$(dirname "$0")/script_test.sh"
. "$source_dir/tools/run_words.sh"
samples=$(run_sample_names | sort)
project_file=$tmp/given/wall.TJ2
mkdir -p "$tmp/given"
cp "$source_dir"/examples/caisson/*.TJ2 "$project_file"

# The command lines: every form of their words is taken (SAMPLE and PROJECT.TJ2 spelled out).
commands=$(sed -n 's/^    \(\.\/qlv\.sh .*\)$/\1/p' "$readme" | sed 's/ *#.*//')
[ "$(wc -l <<<"$commands")" -ge 4 ] || fail "README: too few command lines" "$commands"
while IFS= read -r line; do
  words=${line#./qlv.sh }
  [ "$words" = test ] && continue
  forms=("$words")
  if [[ $words == *"[SAMPLE | PROJECT.TJ2]"* ]]; then
    forms=("${words/ \[SAMPLE | PROJECT.TJ2\]/}")
    for s in $samples "$project_file"; do forms+=("${words/\[SAMPLE | PROJECT.TJ2\]/$s}"); done
  fi
  for form in "${forms[@]}"; do
    # ~ is the home of the run below, where NAME is a project of the user's.
    eval "argv=(${form//\~/\"\$tmp/home\"})"
    [ "${argv[0]}" = run ] || fail "README: \"$line\" is not a run or test command"
    mkdir -p "$tmp/home/.local/share/qlv/projects"
    touch "$tmp/home/.local/share/qlv/projects/NAME.TJ2"
    (parse_run_words "${argv[@]:1}") 2>/dev/null || fail "README: \"$form\" is refused"
    rm -rf "$tmp/home"
  done
done <<<"$commands"
# A wrong word: the usage line and exit code 2.
out=$(bash "$source_dir/qlv.sh" run nosuch 2>&1)
rc=$?
[ "$rc" -eq 2 ] && grep -q '^usage: ' <<<"$out" || fail "a wrong word: exit code $rc"
out=

# The samples README names are the samples.
named=$(grep '^SAMPLE is ' "$readme" | grep -o '`[a-z_]*`' | tr -d '`' | sort)
[ "$named" = "$samples" ] || fail "README names the samples \"$named\", not \"$samples\""

# A project is the four files README names, of one name: so is every sample.
exts=$(sed -n '/^A project is four files of one name/,/^$/p' "$readme" | grep -o '`NAME\.[A-Z0-9]*`' |
  sed 's/`NAME\.\(.*\)`/\1/' | sort | tr '\n' ' ')
[ "$exts" = "TB2 TD2 TJ2 TK2 " ] || fail "README: the four files are \"$exts\""
for s in $samples; do
  files=$(cd "$source_dir/examples/$s" && ls)
  base=$(sed 's/\.[^.]*$//' <<<"$files" | sort -u)
  [ "$(sed 's/.*\.//' <<<"$files" | sort | tr '\n' ' ')" = "$exts" ] && [ "$(wc -l <<<"$base")" -eq 1 ] ||
    fail "sample $s is not four files of one name: $files"
done

run() {
  out=$(cd "$tmp" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u SUDO_USER DISPLAY= HOME="$tmp/home" \
    QLV_BUILD_DIR="$build_dir" "$@" 2>&1)
}
mkdir -p "$tmp/home"
projects=$tmp/home/.local/share/qlv/projects
grep -q '`~/.local/share/qlv/projects`' "$readme" || fail "README: the projects folder not named"
grep -q '`$XDG_DATA_HOME/qlv/projects`' "$readme" || fail "README: XDG_DATA_HOME's folder not named"

# ./qlv.sh run without a display: the samples land in the projects folder, which it names.
run env -u XDG_DATA_HOME bash "$source_dir/tools/run.sh"
rc=$?
[ "$rc" -eq 0 ] || fail "run: exit code $rc"
grep -qx "projects: $projects" <<<"$out" || fail "run: the projects folder not named"
for s in $samples; do
  for f in "$source_dir/examples/$s"/*; do
    cmp -s "$f" "$projects/$(basename "$f")" || fail "run: $s not in the projects folder"
  done
done
[ -d "$projects/charts" ] || fail "run: no charts folder in the projects folder"
! grep -q 'differs from the sample computed here' <<<"$out" || fail "run: an unchanged sample said to differ"

# A sample changed in the projects folder (its title, as a save under a new name gives it): a
# sample word computes the sample as shipped and says so, naming the line that computes the copy,
# which computes it.
copy=$projects/ケーソン岸壁-10m.TJ2
iconv -f CP932 -t UTF-8 "$copy" | sed '2s/\r$/改\r/' | iconv -f UTF-8 -t CP932 >"$tmp/changed.TJ2"
mv "$tmp/changed.TJ2" "$copy"
run env -u XDG_DATA_HOME bash "$source_dir/tools/run.sh" engine caisson
grep -qF "処理FILE [ケーソン岸壁-10m]" <<<"$out" || fail "changed copy: the shipped sample not computed"
grep -qF 'differs from the sample computed here' <<<"$out" || fail "changed copy: not said to differ"
copy_line=$(grep '^  \./qlv\.sh run engine ' <<<"$out" | sed 's/^  \.\/qlv\.sh //')
[ "$copy_line" = "run engine \"$copy\"" ] || fail "changed copy: the line that computes it is \"$copy_line\""
sed -n '/^SAMPLE is /,/^$/p' "$readme" | tr '\n' ' ' |
  grep -qF '`./qlv.sh run engine ~/.local/share/qlv/projects/ケーソン岸壁-10m.TJ2`' ||
  fail "README: the line that computes a changed sample not named"
eval "argv=($copy_line)"
run env -u XDG_DATA_HOME bash "$source_dir/tools/run.sh" "${argv[@]:1}"
grep -qF "処理FILE [ケーソン岸壁-10m改]" <<<"$out" || fail "changed copy: its line does not compute it"
[ -f "$projects/ケーソン岸壁-10m.KSN" ] || fail "changed copy: its exports are not beside it"
run env XDG_DATA_HOME="$tmp/xdg" bash "$source_dir/tools/run.sh" l_block
grep -qx "projects: $tmp/xdg/qlv/projects" <<<"$out" || fail "run with XDG_DATA_HOME: wrong folder"
# A sample is computed as a copy in the data folder, which the next sample run empties first: the
# caisson's exports of the run before are gone, the L-shaped block's are there.
data=$build_dir/run/engine/data
sed -n '/^## Computing a project at a terminal/,/^## /p' "$readme" | tr '\n' ' ' |
  grep -qF 'the sample in `build/run/engine/data`, which the next sample run empties first' ||
  fail "README: the sample runs' data folder not named"
[ -f "$data/L型ブロック岸壁-寸法図1.DXF" ] || fail "sample run: no drawing in $data"
! ls "$data" | grep -q 'ケーソン' || fail "sample run: the caisson's files stay in $data"

# The line for one's own project, word for word, on a project NAME of the user's.
line=$(sed -n '/^## Computing a project at a terminal/,/^## /p' "$readme" |
  sed -n 's/^    \.\/qlv\.sh \(.*\)$/\1/p')
[ "$line" = "run engine ~/.local/share/qlv/projects/NAME.TJ2" ] ||
  fail "README: the line for one's own project is \"$line\""
for ext in TJ2 TB2 TK2 TD2; do cp "$source_dir"/examples/caisson/*."$ext" "$projects/NAME.$ext"; done
program=$build_dir/run/engine/program
mkdir -p "$program"
echo stale >"$program/stale.txt"
eval "argv=(${line//\~/\"\$tmp/home\"})"
run bash "$source_dir/tools/run.sh" "${argv[@]:1}"
rc=$?
[ "$rc" -eq 0 ] || fail "own project: exit code $rc"
grep -q '^QLVCAL ended normally\.$' <<<"$out" || fail "own project: no normal end"
for f in NAME.SIN NAME.KSN NAME-寸法図1.DXF; do
  [ -f "$projects/$f" ] || fail "own project: no $f beside it"
done
grep -q "^written in the program folder $program:" <<<"$out" || fail "own project: no listing"
listed "  reports (.PDT):" 14SHOUSA.PDT || fail "own project: reports not listed"
# The check list's pages README says to copy with the reports, every CHKLST*.PFM the run wrote,
# are among the files listed (tests/e2e/readme_check_list_test.cpp holds README's names of them
# to the pages that runs write).
pages=$(cd "$program" && ls CHKLST*.PFM 2>/dev/null)
[ -n "$pages" ] || fail "own project: no check-list pages written"
for page in $pages; do
  listed "  other:" "$page" || fail "own project: the check list's page $page not listed"
done
sed -n '/^## Computing a project/,/^## /p' "$readme" | tr '\n' ' ' |
  grep -qF 'every `CHKLST*.PFM` the run wrote' || fail "README: the check list's pages not named"
grep -q "build/run/engine/program" <<<"$(sed -n '/^## Computing a project/,/^## /p' "$readme")" ||
  fail "README: the program folder of the reports not named"
[ ! -e "$program/stale.txt" ] || fail "own project: the program folder was not emptied first"
[ -f "$data/L型ブロック岸壁-寸法図1.DXF" ] || fail "own project: the sample's data folder was emptied"

# The viewer line: the folder it names is the one that holds the reports, the viewer is there, and
# the buttons it names are the viewer's.
viewer_line=$(sed -n '/^## Reading and printing the reports/,/^## /p' "$readme" |
  sed -n 's/^    cd \(.*\) && \.\/VIEWDYL2 \/PDTOPEN$/\1/p')
[ "$viewer_line" = build/run/engine/program ] || fail "README: the viewer line names \"$viewer_line\""
[ -x "$program/VIEWDYL2" ] || fail "the engine's program folder holds no VIEWDYL2"
for word in 印刷 PDF出力 次頁 前頁; do
  grep -q "$word" <<<"$(sed -n '/^## Reading and printing the reports/,/^## /p' "$readme")" ||
    fail "README: the viewer's $word not named"
  grep -q "\"$word\"" "$source_dir/viewdyl2/ui/viewer_window.cpp" ||
    fail "README names $word, which the viewer does not show"
done

# The form templates README places beside the viewer are there in the folder it is started in.
sed -n '/^## Reading and printing the reports/,/^## /p' "$readme" | tr '\n' ' ' |
  grep -qF 'installed in the `forms` folder beside `VIEWDYL2`' ||
  fail "README: the form templates' folder not named"
[ -d "$program/forms" ] || fail "the engine's program folder holds no forms folder beside VIEWDYL2"
exit "$status"
