"""What the program exposes over AT-SPI, read the way a screen reader reads it.

Qt's own accessibility API (QAccessible) and what reaches AT-SPI can differ:
a text or value the bridge does not carry is invisible to Orca. These helpers
read the real bus, so a dump or a check states what a screen reader can get.
Runs under Debian's /usr/bin/python3 (python3-pyatspi).
"""

import time

import pyatspi
from gi.repository import GLib

APP_NAME = "cadentor"


def pump(seconds=0.0):
    """Lets queued AT-SPI events reach their listeners for about SECONDS."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def find_app(name=APP_NAME):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
        except Exception:
            continue
        if app is not None and app.name == name:
            return app
    return None


def windows(app):
    """The application's top-level windows, shown or not."""
    result = []
    if app is None:
        return result
    for i in range(app.childCount):
        try:
            w = app.getChildAtIndex(i)
        except Exception:
            continue
        if w is not None:
            result.append(w)
    return result


def has_state(acc, state):
    try:
        return acc.getState().contains(state)
    except Exception:
        return False


def showing_windows(app):
    return [w for w in windows(app) if has_state(w, pyatspi.STATE_SHOWING)]


def walk(acc, depth=0, limit=12):
    """Yields (depth, accessible) for acc and everything under it."""
    yield depth, acc
    if depth >= limit:
        return
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1, limit)


def text_of(acc):
    """The Text interface's whole text, or None where there is none."""
    try:
        t = acc.queryText()
    except NotImplementedError:
        return None
    except Exception:
        return None
    try:
        return t.getText(0, -1)
    except Exception:
        return None


def caret_of(acc):
    try:
        return acc.queryText().caretOffset
    except Exception:
        return None


def value_of(acc):
    """(current, minimum, maximum) of the Value interface, or None."""
    try:
        v = acc.queryValue()
    except NotImplementedError:
        return None
    except Exception:
        return None
    try:
        return (v.currentValue, v.minimumValue, v.maximumValue)
    except Exception:
        return None


def actions_of(acc):
    try:
        a = acc.queryAction()
    except Exception:
        return []
    try:
        return [a.getName(i) for i in range(a.nActions)]
    except Exception:
        return []


def states_of(acc):
    try:
        return sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())
    except Exception:
        return []


def role_of(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return "?"


def name_of(acc):
    try:
        return acc.name or ""
    except Exception:
        return ""


def description_of(acc):
    try:
        return acc.description or ""
    except Exception:
        return ""


def relations_of(acc):
    out = []
    try:
        for r in acc.getRelationSet():
            targets = [name_of(r.getTarget(i)) for i in range(r.getNTargets())]
            out.append("%s->%s" % (pyatspi.relationToString(r.getRelationType()), targets))
    except Exception:
        pass
    return out


def quoted(text, limit=None):
    if text is None:
        return "-"
    shown = text if limit is None or len(text) <= limit else text[:limit] + "..."
    return repr(shown)


def describe(acc, limit=None):
    """One line: role, name, description, text, value, states, focusable."""
    states = states_of(acc)
    parts = [role_of(acc), "name=" + quoted(name_of(acc))]
    desc = description_of(acc)
    if desc:
        parts.append("description=" + quoted(desc, limit))
    text = text_of(acc)
    if text is not None:
        parts.append("text=" + quoted(text, limit))
        caret = caret_of(acc)
        if caret is not None and caret >= 0:
            parts.append("caret=%d" % caret)
    value = value_of(acc)
    if value is not None:
        parts.append("value=%g [%g..%g]" % value)
    actions = actions_of(acc)
    if actions:
        parts.append("actions=" + ",".join(actions))
    relations = relations_of(acc)
    if relations:
        parts.append("relations=" + ";".join(relations))
    parts.append("focusable=" + ("yes" if "focusable" in states else "no"))
    parts.append("states=" + ",".join(s for s in states if s != "focusable"))
    return " ".join(parts)


def record(acc):
    """The same facts as describe(), as a dict (for --json and for tests)."""
    states = states_of(acc)
    return {
        "role": role_of(acc),
        "name": name_of(acc),
        "description": description_of(acc),
        "text": text_of(acc),
        "caret": caret_of(acc),
        "value": value_of(acc),
        "actions": actions_of(acc),
        "focusable": "focusable" in states,
        "states": states,
    }


def showing_nodes(acc, only_showing=True):
    """(depth, accessible) under acc, skipping what does not show."""
    skip_below = None
    for depth, node in walk(acc):
        if skip_below is not None and depth > skip_below:
            continue
        skip_below = None
        if only_showing and depth > 0 and not has_state(node, pyatspi.STATE_SHOWING):
            skip_below = depth
            continue
        yield depth, node


def dump(acc, limit=None, only_showing=False):
    """The tree under acc as indented lines of describe()."""
    return ["  " * depth + describe(node, limit) for depth, node in showing_nodes(acc, only_showing)]


def focused(app):
    """The focused object of the application's showing windows, or None."""
    for w in showing_windows(app):
        for _, node in walk(w):
            if has_state(node, pyatspi.STATE_FOCUSED):
                return node
    return None


def find(acc, role=None, name=None, predicate=None):
    """Every object under acc with that role name and name (regex match)."""
    import re

    found = []
    for _, node in walk(acc):
        if role is not None and role_of(node) != role:
            continue
        if name is not None and not re.search(name, name_of(node)):
            continue
        if predicate is not None and not predicate(node):
            continue
        found.append(node)
    return found
