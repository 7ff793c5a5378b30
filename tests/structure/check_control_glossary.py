#!/usr/bin/env python3
"""Holds the list of controls in DEVELOPING.md ("The controls of the pages and dialogs") to the
code, naming what disagrees:
- every control array a header of main/ or wedge_front/ declares is named in a part of the list
  that names that header;
- every index the list names, `name(N)`, belongs to a name the sources use;
- an array whose size the headers state takes no index the list names at or beyond that size,
  and every one of its indexes is listed (in the parts that name its header).

Usage: check_control_glossary.py SOURCE_ROOT
"""
import os
import re
import sys

GUIDE = "DEVELOPING.md"
SECTION = "## The controls of the pages and dialogs"
ROOTS = ["main", "wedge_front"]
# Names of control arrays: the kind prefixes the forms use.
CONTROL = re.compile(
    r"^(txt|text|opt|option|chk|cbo|cmb|lbl|tlbl|dflg|dgrid|cmd|command|btn|fra|pic|tab_gm|grd)",
    re.I)
# The state kept beside an array (its enabled, visible or top per index) is not a control.
STATE = re.compile(r"(enabled|visible|_top)$", re.I)
ARRAY_START = re.compile(r"(?m)^[ \t]*(?:std::array|Arr)<")
CONSTANT = re.compile(r"constexpr\s+(?:int|size_t|std::size_t)\s+(\w+)\s*=\s*(\d+)\s*;")
# `name(3)` or `name(3)`–`(7)`.
ENTRY = re.compile(r"`(\w+)\((\d+)\)`(?:–`\((\d+)\)`)?")
TOKEN = re.compile(r"`([^`]+)`")


def headers(root):
    for top in ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if f.endswith(".h"):
                    path = os.path.join(folder, f)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def close_of(text, i, open_ch, close_ch):
    """Index just past the bracket that closes the one before i."""
    depth = 1
    while i < len(text) and depth:
        if text[i] == open_ch:
            depth += 1
        elif text[i] == close_ch:
            depth -= 1
        i += 1
    return i


def split_top(text):
    """Splits at the commas outside brackets and quotes."""
    parts, depth, quote, cur = [], 0, None, ""
    for ch in text:
        if quote:
            quote = None if ch == quote else quote
        elif ch in "\"'":
            quote = ch
        elif ch in "<({[":
            depth += 1
        elif ch in ">)}]":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
            continue
        cur += ch
    parts.append(cur)
    return parts


def arrays_of(text):
    """(name, size text) of every array member the text declares."""
    found = []
    for m in ARRAY_START.finditer(text):
        end = close_of(text, m.end(), "<", ">")
        args = split_top(text[m.end():end - 1])
        rest = text[end:text.find(";", end)] if ";" in text[end:] else ""
        for d in split_top(rest):
            head = re.split(r"[={]", d, maxsplit=1)[0]
            name = re.fullmatch(r"\s*[*&]?\s*(\w+)\s*", head)
            if name:  # not a function, whose head holds its parameters
                found.append((name.group(1), args[-1].strip()))
    return found


def section_parts(guide):
    start = guide.find("\n" + SECTION + "\n")
    if start < 0:
        return None
    body = guide[start + len(SECTION) + 2:]
    nxt = re.search(r"(?m)^## ", body)
    body = body[:nxt.start()] if nxt else body
    parts = re.split(r"(?m)^### ", body)[1:]
    out = []
    for p in parts:
        title = p.splitlines()[0]
        tokens = TOKEN.findall(p)
        files = {t for t in tokens if t.endswith(".h")}
        words = set()
        for t in tokens:
            w = t.split("(")[0].rstrip("_").lower()
            words.add(w)
        entries = []
        for m in ENTRY.finditer(p):
            lo = int(m.group(2))
            hi = int(m.group(3)) if m.group(3) else lo
            entries.append((m.group(1), lo, hi))
        out.append({"title": title, "files": files, "words": words, "entries": entries})
    return out


def main(root):
    with open(os.path.join(root, GUIDE), encoding="utf-8") as f:
        parts = section_parts(f.read())
    if parts is None:
        print(f"{GUIDE}: no section \"{SECTION}\"")
        return 1
    texts, constants, declared = {}, {}, []
    for rel, path in headers(root):
        with open(path, encoding="utf-8") as f:
            texts[rel] = f.read()
        constants.update({k: int(v) for k, v in CONSTANT.findall(texts[rel])})
    for rel, text in texts.items():
        for name, size in arrays_of(text):
            bare = name.rstrip("_")
            if CONTROL.match(bare) and not STATE.search(bare):
                n = int(size) if size.isdigit() else constants.get(size)
                declared.append((rel, bare, n))
    sources = []
    for top in ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith((".h", ".cpp")):
                    with open(os.path.join(folder, f), encoding="utf-8") as src:
                        sources.append(src.read())
    sources = "\n".join(sources)

    faults = []
    for rel, name, size in declared:
        naming = [p for p in parts if rel in p["files"]]
        if not any(name.lower() in p["words"] for p in naming):
            faults.append(f"{rel}: the control array {name} is not in the list of a part naming "
                          f"this file")
            continue
        listed = [(lo, hi) for p in naming for (n, lo, hi) in p["entries"]
                  if n.lower() == name.lower()]
        if size is None or not listed:
            continue
        for lo, hi in listed:
            if hi >= size or lo > hi:
                span = f"({lo})" if lo == hi else f"({lo})..({hi})"
                faults.append(f"{rel}: {name}{span} is in the list, but {name} has {size} "
                              f"(0 to {size - 1})")
        shown = {i for lo, hi in listed for i in range(lo, hi + 1)}
        missing = [i for i in range(size) if i not in shown]
        if missing:
            faults.append(f"{rel}: {name}({missing[0]}) of {size} is not in the list")
    for p in parts:
        for name, lo, _ in p["entries"]:
            if not re.search(r"(?<![A-Za-z0-9_])" + re.escape(name) + r"(?![A-Za-z0-9])", sources):
                faults.append(f"{GUIDE} \"{p['title']}\": {name}({lo}) is no name of the sources")
    for fault in sorted(set(faults)):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
