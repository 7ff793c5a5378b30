#!/usr/bin/env python3
"""Fails on an include that runs upward in the layer order below, naming it.

Usage: check_includes.py SOURCE_ROOT
"""
import os
import re
import sys

# The layer order, top first. A folder may include its own layer and any layer below it; folders
# that share a layer may include each other, but no two of them both ways round.
LAYERS = [
    ["main/app"],
    ["main/shell"],
    ["main/section", "main/blocks", "main/caisson", "main/conditions", "main/ground",
     "main/eccload", "main/floating", "main/output", "main/results", "main/slip",
     "main/slope_export", "main/summary"],
    ["main/pages"],
    ["main/project"],
    ["engine/app"],
    ["engine/run"],
    ["engine/checks", "engine/quantities"],
    ["engine/actions", "engine/weight"],
    ["engine/core"],
    ["platform"],
]
# The trial-wedge programs stand apart from the main program and the engine's stages.
ALLOWED = {
    "wedge_front": {"wedge_front", "wedge_calc", "engine/core", "platform"},
    "wedge_calc": {"wedge_calc", "engine/core", "platform"},
}
ROOTS = ["engine", "main", "platform", "wedge_calc", "wedge_front"]
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

LEVEL = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
KNOWN = sorted(list(LEVEL) + list(ALLOWED), key=len, reverse=True)


def folder_of(path):
    """The checked folder a repository path belongs to, or None."""
    for folder in KNOWN:
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    failures = []
    edges = {}
    for top in ROOTS:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCE_EXT):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                src = folder_of(rel)
                if src is None:
                    failures.append(f"{rel}: folder not in the layer order")
                    continue
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        dst = folder_of(target)
                        if dst is None or dst == src:
                            continue
                        where = f"{rel}:{number}: includes \"{target}\""
                        if src in ALLOWED or dst in ALLOWED:
                            if dst not in ALLOWED.get(src, set()):
                                failures.append(f"{where} ({src} may not use {dst})")
                            continue
                        if LEVEL[dst] < LEVEL[src]:
                            failures.append(f"{where} ({dst} stands above {src})")
                        elif LEVEL[dst] == LEVEL[src]:
                            edges.setdefault((src, dst), where)
    for (a, b), where in sorted(edges.items()):
        if a < b and (b, a) in edges:
            failures.append(f"{a} and {b} include each other: {where}; {edges[(b, a)]}")
    for line in failures:
        print(line)
    print(f"{len(failures)} upward or circular includes" if failures else "include order kept")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
