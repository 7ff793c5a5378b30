#!/usr/bin/env python3
"""Fails naming a source folder that the folder table of DEVELOPING.md does not name: each folder
below a top folder of the table is named in that folder's row as `name/`.

Usage: check_folder_table.py SOURCE_ROOT
"""
import os
import re
import sys

SOURCE_EXT = (".h", ".cpp")


def table_rows(text):
    """The rows of the folder table: top folder -> the row's text."""
    rows = {}
    for line in text.splitlines():
        m = re.match(r"\| `([a-z_0-9]+)/` \|(.*)\|\s*$", line)
        if m:
            rows[m.group(1)] = m.group(2)
    return rows


def main(root):
    with open(os.path.join(root, "DEVELOPING.md"), encoding="utf-8") as f:
        rows = table_rows(f.read())
    failures = []
    for top, row in sorted(rows.items()):
        top_dir = os.path.join(root, top)
        if not os.path.isdir(top_dir) or top in ("tests", "data", "examples", "bench"):
            continue
        for dirpath, dirs, files in os.walk(top_dir):
            dirs.sort()
            if dirpath == top_dir or not any(n.endswith(SOURCE_EXT) for n in files):
                continue
            rel = os.path.relpath(dirpath, root).replace(os.sep, "/")
            for part in rel.split("/")[1:]:
                if f"`{part}/`" not in row and f"`{rel.split('/', 1)[1]}/`" not in row:
                    failures.append(f"{rel}: the row of `{top}/` in the folder table of "
                                    f"DEVELOPING.md does not name `{part}/`")
                    break
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
