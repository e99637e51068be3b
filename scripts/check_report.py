"""The end every source check shares: its faults, one summary line, the exit code."""
import sys


def finish(name, files, faults, what="faults"):
    for fault in faults:
        print(fault)
    print(f"{name}: {files} files, {len(faults)} {what}")
    sys.exit(1 if faults else 0)
