#!/usr/bin/python3
"""Checks what the section window shows over AT-SPI where Qt's accessibility
API and AT-SPI differ, with no screen reader running.

The window tests read Qt's interfaces; a screen reader reads only what Qt's
AT-SPI bridge carries. This takes the program through the splash and the
intro to question 1 of a section, then to question 9, on a virtual display
with the AT-SPI bus (the same set-up as drive.py, without Orca), and checks:
the clock and the pace guide carry their spoken value as text and value; the
stem's text starts with its first words and takes a caret; the circles stand
in a group named "Answer choices"; at question 9 the chart is an image named
"Chart" described by its bars, and a Tab stop.

Run it in a D-Bus session of its own:

    dbus-run-session -- /usr/bin/python3 tools/orca/atspi_check.py BUILD/src/app/cadentor

Exit status: 0 every check passed, 1 a check failed, 2 the run failed.
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi

import atspi_tree as tree
import drive


class QuietRun(drive.Run):
    """drive.Run without speech-dispatcher and Orca: only the AT-SPI side."""

    class _NoOrca:
        returncode = None

        @staticmethod
        def poll():
            return None

    def setup(self):
        self.orca = self._NoOrca()
        # drive.Run.setup's steps up to the AT-SPI bus.
        env = dict(self._environment())
        display = drive.start_xvfb(self.procs)
        env["DISPLAY"] = display
        drive.os.environ["DISPLAY"] = display
        drive.wait_for("the X display", lambda: drive.x_answers(["xdpyinfo"], env), 20)
        self.start_window_manager(env)
        self.procs.start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
        self.env = env

    def _environment(self):
        home = drive.os.path.join(self.workdir, "home")
        runtime = drive.os.path.join(self.workdir, "runtime")
        drive.os.makedirs(home, exist_ok=True)
        drive.os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(drive.os.environ)
        for var in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_STYLE_OVERRIDE",
                    "QT_QPA_PLATFORMTHEME", "QT_FONT_DPI", "WAYLAND_DISPLAY"):
            env.pop(var, None)
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8", NO_AT_BRIDGE="0")
        drive.os.environ.update(env)
        return env

    def key(self, label, keyname, settle=True, **facts):
        subprocess.run(["xdotool", "key", keyname], check=True, env=self.env)
        tree.pump(0.3)
        return {"label": label, "key": keyname}

    def settle(self, step, **kw):
        tree.pump(0.3)

    def dump(self, name, pattern=None):
        pass


def node_named(window, pattern, role=None):
    for node in tree.find(window, role=role, name=pattern):
        if tree.has_state(node, pyatspi.STATE_SHOWING):
            return node
    return None


def check(results, name, ok, detail):
    results.append(ok)
    print("%s  %s: %s" % ("PASS" if ok else "FAIL", name, detail))


def at_question_1(run, results):
    test = run.window(drive.TEST)
    clock = node_named(test, r"^Time left$")
    text, value = (tree.text_of(clock), tree.value_of(clock)) if clock else (None, None)
    check(results, "the clock's text and value", bool(text and re.match(r"^\d+ minutes?( \d+ seconds?)?$", text))
          and bool(value) and value[0] >= 0 and value[1] == 0 and value[2] >= value[0],
          "text=%r value=%r" % (text, value))
    pace = node_named(test, r"^Pace guide: question \d+$")
    text, value = (tree.text_of(pace), tree.value_of(pace)) if pace else (None, None)
    check(results, "the pace guide's text and value", bool(text and re.match(r"^\d+\.\d$", text)) and bool(value)
          and abs(value[0] - float(text)) < 1e-9, "text=%r value=%r" % (text, value))
    stem = node_named(test, r"^Question$")
    text = tree.text_of(stem) if stem else None
    check(results, "the stem starts with its words and has a caret",
          bool(text) and not text[0].isspace() and tree.caret_of(stem) is not None,
          "text=%r caret=%r" % ((text or "")[:40], tree.caret_of(stem) if stem else None))
    group = node_named(test, r"^Answer choices$")
    circles = [tree.name_of(c) for c in group] if group else []
    check(results, "the circles stand in a named group", bool(group) and circles[:4] == [
        "Choice A", "Choice B", "Choice C", "Choice D"], "role=%s children=%s" % (
        tree.role_of(group) if group else None, circles))


def at_question_9(run, results):
    test = run.window(drive.TEST)
    chart = node_named(test, r"^Chart$", role="image")
    description = tree.description_of(chart) if chart else ""
    check(results, "the chart is a described image and a Tab stop",
          bool(chart) and "Cars sold" in description and "focusable" in tree.states_of(chart),
          "description=%r" % description[:80])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the program to run (BUILD/src/app/cadentor)")
    args = parser.parse_args()
    args.dumps = None
    run = QuietRun(args, tempfile.mkdtemp(prefix="atspi-check-"))
    results = []
    try:
        run.setup()
        run.start_program()
        run.splash()
        run.intro()
        tree.pump(1.0)
        at_question_1(run, results)
        for q in range(1, 9):
            run.key("choose", "a")
            run.key("next", drive.KEY_NEXT)
            run.key("confirm", drive.KEY_CONFIRM)
            drive.wait_for("question %d" % (q + 1), lambda: (run.question_on_screen() or (0,))[0] == q + 1, 15)
        tree.pump(0.5)
        at_question_9(run, results)
    except (drive.RunError, subprocess.CalledProcessError) as e:
        print("RUN FAILED: %s" % e)
        return 2
    finally:
        run.teardown()
        shutil.rmtree(run.workdir, ignore_errors=True)
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
