#!/usr/bin/env python3
"""Fails when a parameterised suite under tests/ has no name generator.

Without one, its cases are named /0, /1, ... and say nothing about what they try.
  check_test_names.py [FILE ...]   (default: every .cpp under tests/)
"""
import os
import re
import sys

from check_report import finish

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OPEN = re.compile(r"\bINSTANTIATE_TEST_SUITE_P\s*\(")


def arguments(text, start):
    """The top-level arguments of the call whose '(' ends just before start."""
    depth, args, current, i = 1, [], [], start
    while depth:
        c = text[i]
        if c == '"':
            end = i + 1
            while text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            current.append(text[i:end + 1])
            i = end + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if depth == 1 and c == ",":
            args.append("".join(current).strip())
            current = []
        elif depth:
            current.append(c)
        i += 1
    args.append("".join(current).strip())
    return args


def faults(path):
    text = open(path, errors="replace").read()
    out = []
    for m in OPEN.finditer(text):
        args = arguments(text, m.end())
        if len(args) < 4:
            line = text.count("\n", 0, m.start()) + 1
            name = "/".join(a.split()[-1] for a in args[:2])
            out.append(f"{os.path.relpath(path, ROOT)}:{line}: {name} has no name generator")
    return out


def main():
    files = sys.argv[1:]
    if not files:
        for dirpath, _, names in os.walk(os.path.join(ROOT, "tests")):
            files += [os.path.join(dirpath, n) for n in sorted(names) if n.endswith(".cpp")]
    found = [f for path in sorted(files) for f in faults(path)]
    finish("check_test_names", len(files), found, "suites without names")


if __name__ == "__main__":
    main()
