#!/usr/bin/env python3
"""Fails when a first-party #include runs upward across the layers.

The layer map (written by CMake at configure time, one line per target: name,
folder, first-party targets it links) says which folder each target owns. A
file may include the headers of its own target and of the targets it links,
directly or not; test helpers ("tests/...") only from tests. The links
themselves must point down the layers: engine <- services, assets <- game,
launcher <- scenes <- apps, reference <- tests, bench, fuzz.

  check_layers.py --map build/default/layers.txt
  check_layers.py --map ... --probe tests/engine_core game/main/MainCode.h
      (exits 1 when a file in that folder may not include that header)
"""
import argparse
import os
import re
import sys

from check_report import finish

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Rank of each top folder; a link may only point to a lower rank (or stay in
# the engine, or among tests, whose own order CMake's links give).
RANKS = {"engine": 0, "services": 1, "assets": 1, "game": 2, "launcher": 2, "scenes": 3,
         "apps": 4, "reference": 4, "tests": 5, "bench": 5, "fuzz": 5}
SAME_RANK_ALLOWED = {0, 5}

# Includes that run against the links today, each with why it is tolerated.
# Remove an entry as soon as its cycle is broken; the check says when one is stale.
KNOWN_EXCEPTIONS = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_map(path):
    dirs, deps = {}, {}
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2:
                continue
            target, folder = parts[0], parts[1]
            dirs[target] = folder
            deps.setdefault(target, set()).update(parts[2:])
    return dirs, deps


def closure(deps):
    memo = {}

    def walk(t, seen):
        if t in memo:
            return memo[t]
        out = {t}
        for d in deps.get(t, ()):
            if d not in seen:
                out |= walk(d, seen | {d})
        memo[t] = out
        return out

    return {t: walk(t, {t}) for t in deps}


def owner_of(path, dirs):
    """The target whose folder holds path (longest folder wins), or None."""
    best = None
    for target, folder in dirs.items():
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(dirs[best]):
                best = target
    return best


def rank(folder):
    return RANKS.get(folder.split("/")[0])


def link_faults(dirs, deps):
    faults = []
    for t, ds in sorted(deps.items()):
        for d in sorted(ds):
            rt, rd = rank(dirs[t]), rank(dirs.get(d, ""))
            if rt is None or rd is None:
                continue
            if rd > rt or (rd == rt and rt not in SAME_RANK_ALLOWED):
                faults.append(f"CMake: {t} ({dirs[t]}) links {d} ({dirs[d]}), a layer above or beside it")
    return faults


def include_target(name, including_file, dirs):
    """The target that owns an included header, resolved as the compiler would."""
    owner = owner_of(name, dirs)
    if owner:
        return owner, name
    local = os.path.relpath(os.path.realpath(os.path.join(os.path.dirname(including_file), name)), ROOT)
    return owner_of(local, dirs), local


def include_fault(rel_file, name, dirs, reach):
    """None when rel_file may include name; otherwise (from, to, text)."""
    source = owner_of(rel_file, dirs)
    if source is None:
        return None
    if name.startswith("tests/"):
        if dirs[source].startswith("tests/"):
            return None
        return source, "tests", f"{rel_file}: includes test code \"{name}\""
    target, _ = include_target(name, os.path.join(ROOT, rel_file), dirs)
    if target is None or target in reach[source]:
        return None
    # A test's helpers may use whatever any test target links.
    if target.startswith("test_") and dirs[source].startswith("tests/"):
        return None
    return source, target, f"{rel_file}: includes \"{name}\" of {target}, which {source} does not link"


def sources(dirs):
    for folder in sorted(set(dirs.values())):
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for f in sorted(files):
                if f.endswith((".h", ".hpp", ".cpp")):
                    yield os.path.relpath(os.path.join(dirpath, f), ROOT)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--map", required=True)
    parser.add_argument("--probe", nargs=2, metavar=("FOLDER", "INCLUDE"))
    args = parser.parse_args()
    dirs, deps = read_map(args.map)
    if not dirs:
        sys.exit(f"check_layers: empty layer map {args.map}")
    reach = closure(deps)

    if args.probe:
        folder, name = args.probe
        fault = include_fault(folder + "/Probe.cpp", name, dirs, reach)
        print(fault[2] if fault else f"allowed: {folder} may include \"{name}\"")
        sys.exit(1 if fault else 0)

    faults = link_faults(dirs, deps)
    used_exceptions = set()
    seen = set()
    for rel_file in sources(dirs):
        if rel_file in seen:
            continue
        seen.add(rel_file)
        with open(os.path.join(ROOT, rel_file), errors="replace") as f:
            text = f.read()
        for name in INCLUDE.findall(text):
            fault = include_fault(rel_file, name, dirs, reach)
            if fault is None:
                continue
            key = fault[:2]
            if key in KNOWN_EXCEPTIONS:
                used_exceptions.add(key)
                continue
            faults.append(fault[2])
    for key in sorted(used_exceptions):
        print(f"known exception {key[0]} -> {key[1]}: {KNOWN_EXCEPTIONS[key]}")
    for key in sorted(set(KNOWN_EXCEPTIONS) - used_exceptions):
        print(f"stale exception {key[0]} -> {key[1]}: no file needs it any more; remove it")
    finish("check_layers", len(seen), faults)


if __name__ == "__main__":
    main()
