#!/usr/bin/env python3
"""test_tree.py ROOT: checks that the test tree mirrors the sources, so that a test is where its code is.

A test of src/<folder> is under tests/<folder>, of tools/<folder> under tests/tools/<folder>, of
server/<folder> under tests/server/<folder> (data files may sit in folders of their own); whole-
system tests are under tests/e2e. Test files are named *Tests.cpp; fixtures and other helpers live
in Support/ folders (tests/Support for those shared across areas). A test file is built by the
program of the nearest folder above it with a CMakeLists.txt. Prints one line per misplaced,
misnamed or unbuilt file and exits 1 when there is any.
"""
import os
import sys

# Folders of tests/ outside these rules: the checks of the tree itself, and the fuzz targets (named
# after what they feed, for scripts/fuzz.sh).
EXEMPT = ["Architecture", "fuzz"]
# Folders of tests/ that mirror nothing: the shared support, the whole-system tests.
UNMIRRORED = ["Support", "e2e"]
# Where a folder of tests/ points, by its first name; any other first name points into src/.
MIRRORS = {"tools": "tools", "server": "server"}
CODE = (".cpp", ".h", ".hpp")


def mirrored_folder(folder):
    """The source folder that tests/<folder> stands for (folder relative to tests/, "/"-separated)."""
    first, _, rest = folder.partition("/")
    if first in MIRRORS:
        return MIRRORS[first] + ("/" + rest if rest else "")
    return "src/" + folder


def built(root, parts):
    """Whether a folder below tests/ (its names) is inside a test program's folder."""
    return any(os.path.isfile(os.path.join(root, "tests", *parts[:depth], "CMakeLists.txt"))
               for depth in range(1, len(parts) + 1))


def problem(root, path):
    """What is wrong with the test file at `path` (relative to tests/), or None."""
    folder, _, name = path.rpartition("/")
    parts = folder.split("/") if folder else []
    if parts and parts[0] in EXEMPT:
        return None
    in_support = "Support" in parts
    if name.endswith(CODE) and not in_support and not name.endswith("Tests.cpp"):
        return "a test file is named *Tests.cpp; a helper goes in a Support/ folder"
    mirrored = mirror_problem(root, parts, name)
    if mirrored:
        return mirrored
    if name.endswith("Tests.cpp") and not built(root, parts):
        return "no CMakeLists.txt here or above builds this test"
    return None


def mirror_problem(root, parts, name):
    """Why the file `name` in the test folder `parts` mirrors no source folder, or None."""
    # Data beside the tests (golden files, browser flows) may sit in a folder of its own.
    if not parts or parts[0] in UNMIRRORED or not (name.endswith(CODE) or name == "CMakeLists.txt"):
        return None
    if "Support" in parts:
        parts = parts[: parts.index("Support")]
        if not parts:
            return None
    source = mirrored_folder("/".join(parts))
    if not os.path.isdir(os.path.join(root, source)):
        return "no folder " + source + " for these tests to mirror"
    return None


def problems(root):
    found = []
    tests = os.path.join(root, "tests")
    for folder, folders, files in os.walk(tests):
        folders[:] = sorted(name for name in folders if name != "node_modules" and name != "__pycache__")
        for name in sorted(files):
            path = os.path.relpath(os.path.join(folder, name), tests).replace(os.sep, "/")
            reason = problem(root, path)
            if reason:
                found.append(f"tests/{path}: {reason}")
    return found


def main(argv):
    if len(argv) != 1:
        print(__doc__.splitlines()[0], file=sys.stderr)
        return 2
    found = problems(argv[0])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
