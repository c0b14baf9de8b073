#!/usr/bin/env python3
"""include_rules.py ROOT [--shared INCLUDE_ROOT...] [--pure LIBRARY_ROOT SEEN_ROOT...]...: checks who
includes whom across the layers.

Arrows point down only: Engine stands on nothing of ours (Core below Input, UI and Audio); Platform
and Render stand on Engine; the game subsystems on Engine and Platform; Scenes on those; App on
everything. Only Render (and its tests and benchmarks) includes SDL, and the plain SDL program
the start-up benchmarks measure the game against. The account server includes
its own headers and those of the pure libraries it shares with the game: the headers found in the
--shared include roots (the build's roots of those libraries). The pure libraries cut out of the game
(the level content, the daily puzzle) include only their own headers and those of the pure
libraries they stand on: each --pure names the library's include root, whose headers are links to
its files (their sources lie beside them), then the include roots it may see. Prints one line per
forbidden include and exits 1 when there is any.
"""
import argparse
import os
import re
import sys

GAME = ["WordConnect", "MinigameBase", "MinigameAdvertisements", "Progress", "Runtime", "Intro", "VynTween"]
SOURCE = ["Engine", "Platform", "Render", *GAME, "Scenes", "App"]

# Files under the first folder may include headers under the listed folders (paths below src/).
LAYERS = [
    ("src/Engine/Core", ["Engine/Core"]),
    ("src/Engine/Input", ["Engine/Core", "Engine/Input"]),
    ("src/Engine/UI", ["Engine"]),
    ("src/Engine/Audio", ["Engine/Core", "Engine/Audio"]),
    ("src/Platform", ["Engine", "Platform"]),
    ("src/Render", ["Engine", "Render"]),
    *[("src/" + game, ["Engine", "Platform", *GAME]) for game in GAME],
    ("src/Scenes", ["Engine", "Platform", *GAME, "Scenes"]),
    ("src/App", SOURCE),
    ("tools", ["Engine", "Platform", *GAME]),
    ("server", ["AccountServer"]),
]
SDL_ALLOWED = ["src/Render", "tests/Render", "bench/Render", "bench/Startup"]
SCANNED = ["src", "server", "tools", "tests", "bench"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = re.compile(r"^(SDL2?/|SDL[_.])")


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def layer_of(path):
    for folder, allowed in LAYERS:
        if under(path, folder):
            return folder, allowed
    return None, None


def shared_headers(include_roots):
    names = set()
    for include_root in include_roots:
        for folder, _, files in os.walk(include_root):
            for name in files:
                names.add(os.path.relpath(os.path.join(folder, name), include_root).replace(os.sep, "/"))
    return names


class PureLibrary:
    """The files of one pure library (paths below the source root) and the headers they may include."""

    def __init__(self, name, files, seen):
        self.name = name
        self.files = files
        self.seen = seen


def pure_library(root, library_root, seen_roots):
    files = set()
    for folder, _, names in os.walk(library_root):
        for name in names:
            target = os.path.relpath(os.path.realpath(os.path.join(folder, name)), os.path.realpath(root))
            header = target.replace(os.sep, "/")
            files.update({header, os.path.splitext(header)[0] + ".cpp"})
    name = os.path.basename(os.path.normpath(library_root))
    return PureLibrary(name, files, shared_headers([library_root, *seen_roots]))


def forbidden_in_pure(root, path, library, name):
    local = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, local)):
        return None if local in library.files else "a relative include that leaves " + library.name
    if name in library.seen:
        return None
    return library.name + " may include only its own headers and those of the pure libraries it stands on"


def forbidden(root, path, delimiter, name, shared, pure=()):
    """Why including `name` from the file at `path` (relative to root) is forbidden, or None."""
    if delimiter == "<":
        if SDL.match(name) and not any(under(path, folder) for folder in SDL_ALLOWED):
            return "SDL outside Render"
        return None
    library = next((library for library in pure if path in library.files), None)
    if library:
        return forbidden_in_pure(root, path, library, name)
    folder, allowed = layer_of(path)
    if folder is None:
        return None
    local = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, local)):
        return None if under(local, folder) else "a relative include that leaves " + folder
    if ".." in name.split("/"):
        return "a relative include that leaves " + folder
    if folder == "server" and name in shared:
        return None
    if any(under(name, prefix) for prefix in allowed):
        return None
    return folder + " may include only " + ", ".join(allowed) + (" and the shared pure libraries" if folder == "server" else "")


def violations(root, shared, pure=()):
    found = []
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith((".h", ".hpp", ".cpp")):
                    continue
                full = os.path.join(folder, file)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        reason = forbidden(root, path, match.group(1), match.group(2), shared, pure)
                        if reason:
                            found.append(f"{path}:{number}: includes {match.group(2)}: {reason}")
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root")
    parser.add_argument("--shared", nargs="*", default=[])
    parser.add_argument("--pure", nargs="+", action="append", default=[])
    options = parser.parse_args(argv)
    pure = [pure_library(options.root, roots[0], roots[1:]) for roots in options.pure]
    found = violations(options.root, shared_headers(options.shared), pure)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
