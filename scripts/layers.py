#!/usr/bin/env python3
"""Fails, naming each file and line, when a library includes a header of a library it
does not link: one linked after it, or beside it. Each library's folder and what it links
are read from the kovamar_library(NAME DEPENDS ...) line of the folder's CMakeLists.txt,
so the check follows the build.

Inside a library, a line "# folders, lowest first: A B C" in its CMakeLists.txt orders its
subfolders the same way: a file of a folder includes nothing of a folder after it, and
the library's own top folder comes after them all.

    layers.py [ROOT]
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
DECL = re.compile(r"kovamar_library\(\s*(\w+)\s+DEPENDS([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
FOLDERS = re.compile(r"^#\s*folders, lowest first:\s*(.+)$", re.M)
INCLUDE_PATH = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]+)"')


def libraries():
    """Each library's direct dependencies among the project's libraries."""
    deps = {}
    for folder in sorted(os.listdir(ROOT)):
        cm = os.path.join(ROOT, folder, "CMakeLists.txt")
        if not os.path.isfile(cm):
            continue
        with open(cm, encoding="utf-8") as f:
            m = DECL.search(f.read())
        if m and m.group(1) == folder:
            deps[folder] = m.group(2).split()
    return {lib: [d for d in ds if d in deps] for lib, ds in deps.items()}


def reach(deps):
    """Each library with every library it links, directly or through another."""
    seen = {}

    def walk(lib, path):
        if lib in seen:
            return seen[lib]
        if lib in path:
            raise SystemExit("layers: the libraries link in a circle: " + " -> ".join(path + [lib]))
        r = {lib}
        for d in deps[lib]:
            r |= walk(d, path + [lib])
        seen[lib] = r
        return r

    for lib in deps:
        walk(lib, [])
    return seen


def folder_order(lib):
    """The order of a library's subfolders, lowest first, or None."""
    with open(os.path.join(ROOT, lib, "CMakeLists.txt"), encoding="utf-8") as f:
        m = FOLDERS.search(f.read())
    return m.group(1).split() if m else None


def folder_faults(lib):
    """Includes of a folder of the library that reach a folder after it."""
    order = folder_order(lib)
    if not order:
        return []
    rank = {name: i for i, name in enumerate(order)}
    top = len(order)
    faults = []
    base = os.path.join(ROOT, lib)
    for dirpath, _, files in os.walk(base):
        rel = os.path.relpath(dirpath, base)
        here = top if rel == "." else rank.get(rel.split(os.sep)[0])
        if here is None:
            faults.append("%s: folder %s is not in the order of %s/CMakeLists.txt" % (lib, rel, lib))
            continue
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE_PATH.match(line)
                    if not m or m.group(1) != lib:
                        continue
                    parts = m.group(2).split("/")
                    there = rank.get(parts[0], top) if len(parts) > 1 else top
                    if there > here:
                        faults.append("%s:%d: %s reaches up to the folder %s" % (os.path.relpath(path, ROOT), n,
                                                                                  line.strip(), "/".join([lib] + parts[:-1])))
    return faults


def main():
    deps = libraries()
    if not deps:
        print("layers: no library found under " + ROOT, file=sys.stderr)
        return 1
    allowed = reach(deps)
    faults = []
    for lib in sorted(deps):
        for dirpath, _, files in os.walk(os.path.join(ROOT, lib)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for n, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1) in deps and m.group(1) not in allowed[lib]:
                            faults.append("%s:%d: %s includes %s, which it does not link"
                                          % (os.path.relpath(path, ROOT), n, lib, line.strip()))
    for lib in sorted(deps):
        faults += folder_faults(lib)
    for f in faults:
        print(f, file=sys.stderr)
    if faults:
        print("layers: %d include(s) reach above their layer (see the DEPENDS and folder-order lines of the CMakeLists)" % len(faults),
              file=sys.stderr)
        return 1
    print("layers: %d libraries, every include within what each links" % len(deps))
    return 0


if __name__ == "__main__":
    sys.exit(main())
