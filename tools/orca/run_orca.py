#!/usr/bin/python3
"""Starts Debian's Orca (/usr/bin/orca) for the check, with two changes.

- Its debug log is written line by line: Orca opens it with a block buffer,
  so what it said would reach the file seconds late, or at exit.
- It starts even when another Orca of this user runs (another check, another
  session): each check has a D-Bus session and an AT-SPI bus of its own, so
  they do not meet.

Usage: run_orca.py DEBUG_LOG ORCA_ARGUMENTS...
"""

import builtins
import runpy
import sys

debug_log = sys.argv[1]
real_open = builtins.open


def open_log_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_log_line_buffered
sys.argv = ["orca", "--debug-file", debug_log] + sys.argv[2:]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
