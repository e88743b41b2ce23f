#!/usr/bin/python3
"""Prints the accessible tree of the running program as AT-SPI exposes it.

Each object is one line: role, name, description, text (with the caret),
value, actions, relations, whether it takes the focus, and its states.
Run it in the program's D-Bus session (as tools/orca_check.sh does), e.g.

    /usr/bin/python3 tools/orca/atspi_dump.py --window 'GMAT/GRE TEST'

--json prints one JSON object a line instead (depth, role, name,
description, text, caret, value, actions, focusable, states), for a test
to assert on, e.g. that the object named "Time left" has a text.
"""

import argparse
import json
import re
import sys

import atspi_tree


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default=atspi_tree.APP_NAME, help="application name (default: %(default)s)")
    parser.add_argument("--window", help="only windows whose name matches this regular expression")
    parser.add_argument("--hidden", action="store_true", help="also windows and objects that are not showing")
    parser.add_argument("--limit", type=int, default=None, help="cut texts longer than this")
    parser.add_argument("--json", action="store_true", help="one JSON object per accessible object")
    args = parser.parse_args()

    app = atspi_tree.find_app(args.app)
    if app is None:
        print("no application named %r on the AT-SPI bus" % args.app, file=sys.stderr)
        return 1
    shown = atspi_tree.windows(app) if args.hidden else atspi_tree.showing_windows(app)
    if args.window:
        shown = [w for w in shown if re.search(args.window, atspi_tree.name_of(w))]
    if not shown:
        print("no window to dump", file=sys.stderr)
        return 1
    for w in shown:
        if args.json:
            for depth, node in atspi_tree.showing_nodes(w, only_showing=not args.hidden):
                print(json.dumps(dict(depth=depth, **atspi_tree.record(node)), ensure_ascii=False))
        else:
            print("\n".join(atspi_tree.dump(w, args.limit, only_showing=not args.hidden)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
