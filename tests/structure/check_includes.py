#!/usr/bin/env python3
"""Fails on an include or a library link that runs upward in the layer order below, or round in
a circle, naming it.

Usage: check_includes.py SOURCE_ROOT
"""
import os
import re
import sys

# The layer order, top first. A folder may use its own layer and any layer below it; folders that
# share a layer may use each other, but never round in a circle (A uses B uses ... uses A).
LAYERS = [
    ["main/app"],
    ["main/shell"],
    ["main/check"],
    ["main/section", "main/blocks", "main/caisson", "main/conditions", "main/ground",
     "main/eccload", "main/floating", "main/output", "main/results", "main/slip",
     "main/slope_export", "main/summary"],
    ["main/pages"],
    ["main/project"],
    ["engine/app"],
    ["engine/run"],
    ["engine/checks", "engine/quantities"],
    ["engine/actions", "engine/weight"],
    ["engine/input", "engine/echo"],
    ["engine/core"],
    ["rules", "report_files", "layouts"],
    ["platform"],
]
# The trial-wedge programs and the small programs stand apart from the main program and the
# engine, which start them and use none of their code.
ALLOWED = {
    "wedge_front": {"wedge_front", "wedge_calc", "rules", "report_files", "layouts", "platform"},
    "wedge_calc": {"wedge_calc", "rules", "report_files", "layouts", "platform"},
    # The viewer reads a project's title through the conditions file's statement.
    "viewdyl2": {"viewdyl2", "layouts", "platform"},
    "pltdxf": {"pltdxf", "platform"},
    "x11_check": {"x11_check"},
}
# The main program stands above the engine's layers yet uses none of them: the two meet in the
# rules, the layouts and the files below both.
APART = [("main/", "engine/")]
ROOTS = ["engine", "layouts", "main", "platform", "pltdxf", "report_files", "rules", "viewdyl2",
         "wedge_calc", "wedge_front", "x11_check"]
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc")
# Both spellings: a project header in angle brackets resolves through the same include path.
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# The calls that name a target and the libraries it links.
TARGET = re.compile(r'\b(qlv_library|add_library|add_executable)\s*\(\s*([^\s)]+)')
LINKS = re.compile(r'\b(qlv_library|target_link_libraries)\s*\(([^)]*)\)', re.S)
LINK_WORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "DEPS", "LINK_PUBLIC", "LINK_PRIVATE",
              "LINK_INTERFACE_LIBRARIES"}

LEVEL = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
KNOWN = sorted(list(LEVEL) + list(ALLOWED), key=len, reverse=True)


def folder_of(path):
    """The checked folder a repository path belongs to, or None."""
    for folder in KNOWN:
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def walk(root):
    """(repository path, full path) of every file under the checked roots, in a fixed order."""
    for top in ROOTS:
        for dirpath, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                full = os.path.join(dirpath, name)
                yield os.path.relpath(full, root).replace(os.sep, "/"), full


def read_cmake(full):
    """The text of a CMakeLists.txt without its comments."""
    with open(full, encoding="utf-8", errors="replace") as f:
        return "".join(re.sub(r"#.*", "", line) for line in f)


class Checker:
    def __init__(self):
        self.failures = []
        self.edges = {}  # (folder, folder) of one layer -> where the first use of it stands

    def use(self, src, dst, where):
        if dst == src:
            return
        if any(src.startswith(a) and dst.startswith(b) for a, b in APART):
            self.failures.append(f"{where} ({src} may not use {dst})")
        elif src in ALLOWED or dst in ALLOWED:
            if dst not in ALLOWED.get(src, set()):
                self.failures.append(f"{where} ({src} may not use {dst})")
        elif LEVEL[dst] < LEVEL[src]:
            self.failures.append(f"{where} ({dst} stands above {src})")
        elif LEVEL[dst] == LEVEL[src]:
            self.edges.setdefault((src, dst), where)

    def includes(self, root):
        for rel, full in walk(root):
            if not rel.endswith(SOURCE_EXT):
                continue
            src = folder_of(rel)
            if src is None:
                self.failures.append(f"{rel}: folder not in the layer order")
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    dst = folder_of(m.group(1))
                    if dst is not None:
                        self.use(src, dst, f"{rel}:{number}: includes \"{m.group(1)}\"")

    def links(self, root):
        lists = [(rel, read_cmake(full)) for rel, full in walk(root)
                 if os.path.basename(rel) == "CMakeLists.txt"]
        owner = {}  # target -> folder of the CMakeLists.txt that makes it
        for rel, text in lists:
            folder = folder_of(rel)
            if folder is None:
                # A list that only adds its subfolders makes and links nothing.
                if TARGET.search(text) or LINKS.search(text):
                    self.failures.append(f"{rel}: folder not in the layer order")
                continue
            for m in TARGET.finditer(text):
                owner[m.group(2)] = folder
        for rel, text in lists:
            src = folder_of(rel)
            if src is None:
                continue
            for m in LINKS.finditer(text):
                words = m.group(2).split()
                if m.group(1) == "qlv_library":
                    words = words[words.index("DEPS") + 1:] if "DEPS" in words else []
                else:
                    words = words[1:]
                # Outside libraries (Qt, the system) belong to no folder.
                for lib in words:
                    if lib not in LINK_WORDS and lib in owner:
                        self.use(src, owner[lib], f"{rel}: links {lib}")

    def circles(self):
        """Every circle of uses within one layer, of any length, each named once."""
        graph = {}
        for a, b in self.edges:
            graph.setdefault(a, []).append(b)
        seen = set()
        for start in sorted(graph):
            # Paths from start through folders that sort after it find each circle at its
            # smallest folder only.
            stack = [(start, [start])]
            while stack:
                node, path = stack.pop()
                for nxt in sorted(graph.get(node, [])):
                    if nxt == start:
                        key = tuple(path)
                        if key not in seen:
                            seen.add(key)
                            steps = [self.edges[(path[i], path[(i + 1) % len(path)])]
                                     for i in range(len(path))]
                            self.failures.append(
                                f"{' -> '.join(path + [start])} run in a circle: "
                                + "; ".join(steps))
                    elif nxt > start and nxt not in path:
                        stack.append((nxt, path + [nxt]))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    checker = Checker()
    checker.includes(root)
    checker.links(root)
    checker.circles()
    for line in checker.failures:
        print(line)
    if checker.failures:
        print(f"{len(checker.failures)} upward or circular includes or links")
        return 1
    print("include and link order kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
