#!/usr/bin/python3
"""Takes a whole section with Orca listening, by keyboard only, and checks
what Orca said.

Started by tools/orca_check.sh inside its own D-Bus session. Starts Xvfb,
openbox, the AT-SPI bus, speech-dispatcher (its dummy module: nothing is
heard) and Orca with a debug log, then the program; presses keys with xdotool
as a candidate would and reads Orca's "SPEECH OUTPUT" lines. The driver finds
its way through AT-SPI (which window shows, which question is on screen), never
through what Orca said, so a silent program still gets to the end and every
check gives its own answer.

Exit status: 0 every check passed, 1 a check failed, 2 the run itself failed
(a tool missing, the program or a window never came, a step timed out).
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

import atspi_tree as tree

INTRO = r"^GMAT/GRE INTRODUCTION$"
TEST = r"^GMAT/GRE TEST$"
ANSWER_PAGE = r"^ANSWER PAGE"
HISTORY = r"^History$"
PACING = r"^Pacing and Path\b"  # a recorded attempt's window adds its date and test

# The program's keys (src/core/access/keys.cpp).
KEY_START = "s"
KEY_NEXT = "n"
KEY_CONFIRM = "Return"
KEY_HELP = "h"
KEY_TIME_LEFT = "l"
CHOICE_KEYS = "abcd"  # every question has at least four choices

QUESTION_NUMBER = re.compile(r"^Question\s*(\d+)\s*of\s*(\d+)$")


class RunError(Exception):
    """The run could not go on: not a finding about the program."""


# --- processes -------------------------------------------------------------


class Processes:
    """Every process the run starts, ended in reverse order."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.started = []

    def start(self, name, argv, env=None, **kw):
        out = open(os.path.join(self.workdir, name + ".out"), "wb")
        p = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, env=env, start_new_session=True, **kw)
        self.started.append((name, p))
        return p

    def stop_all(self):
        for name, p in reversed(self.started):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 5
        for name, p in reversed(self.started):
            try:
                p.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()


def wait_for(what, condition, timeout, step=0.05):
    """Pumps AT-SPI events until condition() returns something true."""
    deadline = time.monotonic() + timeout
    while True:
        tree.pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise RunError("timed out after %gs waiting for %s" % (timeout, what))
        time.sleep(step)


def start_xvfb(procs):
    r, w = os.pipe()
    procs.start("xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                pass_fds=(w,))
    os.close(w)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    if not number.strip():
        raise RunError("Xvfb did not start")
    return ":" + number.decode().strip()


def x_answers(argv, env, expect=""):
    """Whether an X client ran against the display and said EXPECT."""
    r = subprocess.run(argv, capture_output=True, text=True, env=env)
    return r.returncode == 0 and expect in r.stdout


def speech_config(workdir):
    conf = os.path.join(workdir, "speechd")
    os.makedirs(conf, exist_ok=True)
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n')
    return conf


# --- Orca's log --------------------------------------------------------------

SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{[^\n]*\}$", re.M | re.S)


class OrcaLog:
    """Orca's debug log, read as it grows: the speech and the key echoes."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.spoken = []  # (time, text)
        self.grew_at = time.monotonic()

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        if not data:
            return
        self.offset += len(data)
        self.grew_at = time.monotonic()
        self.pending += data.decode("utf-8", "replace")
        # An entry may span lines (a text with line breaks); only whole
        # entries up to the last complete line are taken.
        cut = self.pending.rfind("\n")
        if cut < 0:
            return
        chunk, self.pending = self.pending[: cut + 1], self.pending[cut + 1 :]
        last_end = 0
        for m in SPEECH.finditer(chunk):
            self.spoken.append((m.group(1), m.group(2)))
            last_end = m.end()
        # An unfinished multi-line entry waits for its end.
        rest = chunk[last_end:]
        start = rest.rfind(" - SPEECH OUTPUT: '")
        if start >= 0 and not SPEECH.search(rest[start - 15 :]):
            line_start = rest.rfind("\n", 0, start) + 1
            self.pending = rest[line_start:] + self.pending

    def mark(self):
        self.poll()
        return len(self.spoken)

    def since(self, mark):
        self.poll()
        return [text for _, text in self.spoken[mark:]]

    def wait_quiet(self, mark, quiet=0.6, at_least=0.5, limit=8.0):
        """Waits until Orca has logged nothing for QUIET seconds: it has
        handled every event the key caused and said all it will say."""
        start = time.monotonic()
        while True:
            tree.pump()
            self.poll()
            now = time.monotonic()
            if now - start >= at_least and now - self.grew_at >= quiet:
                return
            if now - start > limit:
                return
            time.sleep(0.05)


# --- the run ------------------------------------------------------------------


class Run:
    def __init__(self, args, workdir):
        self.args = args
        self.workdir = workdir
        self.procs = Processes(workdir)
        self.log = OrcaLog(os.path.join(workdir, "orca-debug.log"))
        self.steps = []  # {"label", "key", "speech", ...}
        self.facts = {}
        self.focus = []  # (role, name) of each object that took the focus
        self.app = None
        self.app_name = tree.APP_NAME
        self.env = None

    # environment

    def setup(self):
        for tool in ("Xvfb", "openbox", "orca", "speech-dispatcher", "xdotool", "/usr/libexec/at-spi-bus-launcher"):
            if not shutil.which(tool):
                raise RunError("%s is missing: run tools/deps.sh --screen-reader" % tool)
        home = os.path.join(self.workdir, "home")
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(os.environ)
        for var in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_STYLE_OVERRIDE",
                    "QT_QPA_PLATFORMTHEME", "QT_FONT_DPI", "WAYLAND_DISPLAY"):
            env.pop(var, None)
        env.update(
            HOME=home,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            LC_ALL="C.UTF-8",
            NO_AT_BRIDGE="0",
            GTK_MODULES="",
        )
        os.environ.update(env)
        for var in ("QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY"):
            os.environ.pop(var, None)
        display = start_xvfb(self.procs)
        env["DISPLAY"] = os.environ["DISPLAY"] = display
        wait_for("the X display", lambda: x_answers(["xdpyinfo"], env), 20)
        self.start_window_manager(env)
        self.procs.start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
        conf = speech_config(self.workdir)
        socket = os.path.join(runtime, "speechd.sock")
        env["SPEECHD_ADDRESS"] = os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.procs.start("speech-dispatcher",
                         ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-c", "unix_socket", "-S", socket],
                         env=env)
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), 15)
        prefs = os.path.join(self.workdir, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        here = os.path.dirname(os.path.abspath(__file__))
        self.orca = self.procs.start("orca", ["/usr/bin/python3", os.path.join(here, "run_orca.py"), self.log.path,
                                              "-u", prefs, "-d", "main-window", "-d", "splash-window"], env=env)
        wait_for("Orca to start speaking", lambda: any("Screen reader on" in t for t in self.log.since(0)), 30)
        self.env = env

    def start_window_manager(self, env):
        """Openbox, up and managing: without it no window gets the focus."""
        for attempt in range(3):
            wm = self.procs.start("openbox%s" % (attempt or ""), ["openbox", "--sm-disable"], env=env)
            try:
                wait_for("openbox", lambda: wm.poll() is not None or x_answers(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env, "window id"), 15)
            except RunError:
                continue
            if wm.poll() is None:
                return
        raise RunError("openbox did not start")

    def start_program(self):
        env = dict(self.env)
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                   QT_MESSAGE_PATTERN="%{time h:mm:ss.zzz} %{message}")
        self.program = self.procs.start("program", [self.args.program], env=env)
        self.app = wait_for("the program on the AT-SPI bus", lambda: tree.find_app(self.app_name), 30)
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1:
            self.focus.append((tree.role_of(event.source), tree.name_of(event.source)))

    def teardown(self):
        try:
            pyatspi.Registry.deregisterEventListener(self.on_focus, "object:state-changed:focused")
        except Exception:
            pass
        self.procs.stop_all()

    # helpers

    def window(self, pattern):
        for w in tree.showing_windows(self.app):
            if re.search(pattern, tree.name_of(w)):
                return w
        return None

    def wait_window(self, pattern, timeout=15):
        """Waits for the window, then makes sure it has the keyboard."""
        w = wait_for("window %s" % pattern, lambda: self.window(pattern), timeout)
        self.ensure_active(w, pattern)
        return w

    def ensure_active(self, window, pattern):
        """A window that shows without the keyboard focus gets it from the
        driver, and the run notes it: a candidate's keys would go nowhere."""
        try:
            wait_for("window %s to be active" % pattern, lambda: tree.has_state(window, pyatspi.STATE_ACTIVE), 2)
            return
        except RunError:
            pass
        self.facts.setdefault("windows_activated_by_driver", []).append(tree.name_of(window))
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid), "--name",
                              pattern], capture_output=True, text=True, env=self.env).stdout.split()
        for wid in ids[-1:]:
            subprocess.run(["xdotool", "windowactivate", "--sync", wid], env=self.env, timeout=10)
        wait_for("window %s to be active" % pattern, lambda: tree.has_state(window, pyatspi.STATE_ACTIVE), 5)

    def wait_gone(self, pattern, timeout):
        try:
            wait_for("window %s to close" % pattern, lambda: self.window(pattern) is None, timeout)
            return True
        except RunError:
            return False

    def begin(self, label, keyname, **facts):
        """A step: what Orca says from now on belongs to it."""
        if self.program.poll() is not None:
            raise RunError("the program ended (status %s)" % self.program.returncode)
        if self.orca.poll() is not None:
            raise RunError("Orca ended (status %s)" % self.orca.returncode)
        step = {"label": label, "key": keyname, "mark": self.log.mark(), "focus_mark": len(self.focus)}
        step.update(facts)
        self.steps.append(step)
        return step

    def key(self, label, keyname, settle=True, **facts):
        """Presses a key and records what Orca said until it fell quiet."""
        step = self.begin(label, keyname, **facts)
        subprocess.run(["xdotool", "key", keyname], check=True, env=self.env)
        if settle:
            self.settle(step)
        return step

    def settle(self, step, **kw):
        self.log.wait_quiet(step["mark"], **kw)
        step["speech"] = self.log.since(step["mark"])
        step["focus"] = self.focus[step["focus_mark"] :]

    def dump(self, name, pattern=None):
        if not self.args.dumps:
            return
        os.makedirs(self.args.dumps, exist_ok=True)
        wins = tree.showing_windows(self.app)
        if pattern:
            wins = [w for w in wins if re.search(pattern, tree.name_of(w))]
        lines = []
        for w in wins:
            lines += tree.dump(w, only_showing=True)
        with open(os.path.join(self.args.dumps, name + ".txt"), "w") as f:
            f.write("\n".join(lines) + "\n")

    def question_on_screen(self):
        test = self.window(TEST)
        if test is None:
            return None
        for node in tree.find(test, role="label", name=r"^Question\s*\d"):
            m = QUESTION_NUMBER.match(tree.name_of(node).strip())
            if m and tree.has_state(node, pyatspi.STATE_SHOWING):
                return int(m.group(1)), int(m.group(2))
        return None

    def stem_on_screen(self):
        test = self.window(TEST)
        for node in tree.find(test, name=r"^Question$"):
            if tree.has_state(node, pyatspi.STATE_SHOWING):
                text = tree.text_of(node)
                if text and text.strip():
                    return text
        return ""

    def figure_names(self):
        """Name and description of each picture showing in the test window."""
        test = self.window(TEST)
        found = []
        for _, node in tree.walk(test):
            if tree.role_of(node) in ("image", "icon") and tree.has_state(node, pyatspi.STATE_SHOWING):
                found.append((tree.name_of(node), tree.description_of(node)))
        return found

    # the section

    def splash(self):
        def splash_up():
            shown = tree.showing_windows(self.app)
            return shown if shown and not any(re.search(INTRO, tree.name_of(w)) for w in shown) else None

        shown = wait_for("the splash", splash_up, 20)
        self.dump("splash")
        self.facts["splash_name"] = [tree.name_of(w) for w in shown]
        # Openbox does not focus a splash window by itself: a candidate's
        # first key would go nowhere. The driver gives it the focus so the
        # key reaches it.
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
                             capture_output=True, text=True, env=self.env).stdout.split()
        if ids:
            subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], env=self.env)
        t0 = time.monotonic()
        step = self.key("splash: any key", "space", settle=False)
        self.wait_window(INTRO, 15)
        self.facts["splash_closed_after"] = round(time.monotonic() - t0, 2)
        self.settle(step)

    def intro(self):
        self.dump("intro", INTRO)
        self.key("intro: level Low by arrow", "Down")
        self.key("intro: level Medium by arrow", "Up")
        step = self.key("intro: Start", KEY_START, settle=False)
        self.wait_window(TEST, 15)
        wait_for("question 1", lambda: (self.question_on_screen() or (0,))[0] == 1, 15)
        self.settle(step, at_least=1.0)
        step["question"] = 1

    def section(self):
        q, total = self.question_on_screen()
        self.facts["questions"] = total
        arrival = self.steps[-1]
        while True:
            arrival.update(question=q, arrival=True, stem=self.stem_on_screen())
            if q in (1, 2, 9):
                self.dump("test_window_q%d" % q, TEST)
            if q == 9:
                self.facts["q9_figures"] = self.figure_names()
                self.tab_round(q)
            if q == 2:
                self.facts["q2_figures"] = self.figure_names()
            if q == 3:
                self.key("time left on demand", KEY_TIME_LEFT, question=q, time_on_demand=True)
            if q == 4:
                self.key("help opens", KEY_HELP, question=q, help=True)
                self.dump("help", TEST)
                self.key("help: Tab", "Tab", question=q)
                self.key("help closes", KEY_HELP, question=q)
            letter = CHOICE_KEYS[(q - 1) % len(CHOICE_KEYS)]
            self.key("choose %s" % letter.upper(), letter, question=q, choice=letter.upper())
            self.key("NEXT", KEY_NEXT, question=q)
            step = self.key("CONFIRM", KEY_CONFIRM, settle=False, question=q)
            if q == total:
                break

            def moved_on():
                now = self.question_on_screen()
                return now if now and now[0] == q + 1 else None

            q = wait_for("question %d" % (q + 1), moved_on, 15)[0]
            self.settle(step, at_least=0.8)
            arrival = step
        # The last CONFIRM opens a message box, and the answer page may open
        # one of its own: each is read and closed with Enter.
        wait_for("the end-of-section box", lambda: self.window(r"End of Test"), 15)
        self.settle(step, at_least=0.8)
        while True:
            box = wait_for("a box or the answer page", self.box_or_answer_page, 20)
            if box is True:
                break
            self.ensure_active(box, "^%s$" % re.escape(tree.name_of(box)))
            step = self.key("box %s: Enter" % tree.name_of(box), "Return", settle=False, box=tree.name_of(box))
            wait_for("the box to close", lambda: not tree.has_state(box, pyatspi.STATE_SHOWING), 10)
            self.settle(step)
        # What the last Enter brought: the answer page.
        page = self.window(ANSWER_PAGE)
        self.settle(step, at_least=1.5, quiet=1.0)
        step["answer_page"] = True
        self.ensure_active(page, ANSWER_PAGE)
        self.facts["score_box"] = next((tree.text_of(n) for n in tree.find(page, name=r"^Score$")), None)
        self.dump("answer_page", ANSWER_PAGE)

    def tab_round(self, q):
        """Tabs once around the test window: what each stop says, and
        whether a picture is among them."""
        first = None
        for i in range(1, 31):
            step = self.key("question %d: Tab %d" % (q, i), "Tab", quiet=0.35, at_least=0.25, question=q,
                            tab_round=True)
            now = step["focus"][-1] if step["focus"] else None
            if now and first is None:
                first = now
            elif now and now == first:
                return

    def box_or_answer_page(self):
        """A message box showing, True once the answer page shows alone."""
        for w in tree.showing_windows(self.app):
            if tree.role_of(w) in ("alert", "dialog"):
                return w
        return True if self.window(ANSWER_PAGE) else None

    def tab_to(self, label, role, name, limit):
        """Tabs until role/name has the focus; the steps taken, or None."""
        for i in range(1, limit + 1):
            step = self.key("%s: Tab %d" % (label, i), "Tab", quiet=0.35, at_least=0.25)
            step["tab"] = label
            pattern = re.compile(name)
            if any(r == role and pattern.search(n) for r, n in step["focus"]):
                return i
        return None

    def press_by_atspi(self, window, role, name):
        for node in tree.find(window, role=role, name=name):
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("press", "Press", "click"):
                    action.doAction(i)
                    return True
        return False

    def history(self):
        tabs = self.tab_to("answer page to History", "push button", r"^History$", 80)
        self.facts["tabs_to_history"] = tabs
        if tabs:
            step = self.key("History: Space", "space", settle=False)
        else:
            step = self.begin("History pressed through AT-SPI", "-")
            self.press_by_atspi(self.window(ANSWER_PAGE), "push button", r"^History$")
        self.wait_window(HISTORY, 15)
        self.settle(step, at_least=1.0)
        self.dump("history", HISTORY)
        hist = self.window(HISTORY)
        buttons = [tree.name_of(b) for b in tree.find(hist, role="push button")
                   if tree.has_state(b, pyatspi.STATE_ENABLED) and tree.has_state(b, pyatspi.STATE_SHOWING)]
        self.facts["history_enabled_buttons"] = buttons
        reached = []
        for i in range(1, 26):
            step = self.key("History: Tab %d" % i, "Tab", quiet=0.35, at_least=0.25)
            step["tab"] = "history"
            for r, n in step["focus"]:
                reached.append("%s %s" % (r, n))
        self.facts["history_focus"] = reached
        # Tabbing may select a row, which enables Open and Delete.
        for b in tree.find(hist, role="push button"):
            if tree.has_state(b, pyatspi.STATE_ENABLED) and tree.name_of(b) not in buttons:
                buttons.append(tree.name_of(b))
        step = self.key("History: Escape", "Escape", settle=False, history_escape=True)
        closed = self.wait_gone(HISTORY, 3)
        self.settle(step)
        step["closed"] = closed
        if not closed:
            step = self.begin("History closed with its Close button through AT-SPI", "-")
            self.press_by_atspi(self.window(HISTORY), "push button", r"^Close$")
            self.wait_gone(HISTORY, 5)
            self.settle(step)

    def pacing(self):
        page = self.window(ANSWER_PAGE)
        step = self.begin("Pacing and Path pressed through AT-SPI", "-")
        if not page or not self.press_by_atspi(page, "push button", r"^Pacing and Path$"):
            raise RunError("no Pacing and Path button")
        self.wait_window(PACING, 15)
        self.settle(step, at_least=1.0)
        self.dump("pacing", PACING)
        step = self.key("Pacing and Path: Escape", "Escape", settle=False, pacing_escape=True)
        closed = self.wait_gone(PACING, 3)
        self.settle(step)
        step["closed"] = closed

    def go(self):
        self.setup()
        self.start_program()
        self.splash()
        self.intro()
        self.section()
        self.history()
        self.pacing()


# --- checks -------------------------------------------------------------------


def joined(step):
    return " | ".join(step.get("speech", []))


def simplified(text):
    return " ".join(text.split())


class Checks:
    def __init__(self, run):
        self.run = run
        self.results = []

    def report(self, name, ok, lines):
        self.results.append((name, ok))
        print("%s  %s" % ("PASS" if ok else "FAIL", name))
        for line in lines:
            print("      " + line)

    def steps(self, **match):
        return [s for s in self.run.steps if all(s.get(k) == v for k, v in match.items())]

    @staticmethod
    def said(step, limit=6):
        speech = step.get("speech", [])
        shown = ["'%s'" % simplified(t)[:160] for t in speech[:limit]]
        if len(speech) > limit:
            shown.append("... (%d more)" % (len(speech) - limit))
        where = " at question %d" % step["question"] if "question" in step else ""
        return "%s [%s]%s: %s" % (step["label"], step["key"], where, ", ".join(shown) if shown else "(silence)")

    def question_on_arrival(self):
        arrivals = self.steps(arrival=True)
        failed, lines = [], []
        total = self.run.facts.get("questions")
        for s in arrivals:
            q = s["question"]
            text = simplified(joined(s))
            heading = re.search(r"Question\s+%d\s+of\s+%d" % (q, total), text)
            stem = simplified(s.get("stem", ""))[:30]
            ok = bool(heading) and (not stem or stem in text)
            if not ok:
                failed.append(q)
            if q <= 3 or (not ok and len(lines) < 8):
                lines.append(("ok   " if ok else "miss ") + self.said(s))
        lines.append("questions announced with their stem: %d of %d; missing: %s"
                     % (len(arrivals) - len(failed), len(arrivals), failed or "none"))
        self.report("the question is spoken on arrival (\"Question N of %s\" and its stem)" % total,
                    bool(arrivals) and not failed, lines)

    def chosen_answer(self):
        failed, lines = [], []
        choices = [s for s in self.run.steps if "choice" in s]
        for s in choices:
            text = joined(s)
            ok = bool(re.search(r"Choice %s" % s["choice"], text)) and bool(
                re.search(r"(?<!not )\b(selected|checked)\b", text))
            if not ok:
                failed.append(s["question"])
            if s["question"] <= 3:
                lines.append(("ok   " if ok else "miss ") + self.said(s))
        lines.append("choices spoken as chosen: %d of %d" % (len(choices) - len(failed), len(choices)))
        self.report("the chosen answer is spoken with its state", bool(choices) and not failed, lines)

    def time_on_demand(self):
        steps = self.steps(time_on_demand=True)
        ok = bool(steps) and all(re.search(r"Time left: \d+ (minute|second)", joined(s)) for s in steps)
        self.report("the time left is spoken on demand (key %s)" % KEY_TIME_LEFT.upper(), ok,
                    [self.said(s) for s in steps])

    def chart_at_q9(self):
        """The chart's text alternative, said when the question arrives or
        when Tab reaches the picture."""
        figures = self.run.facts.get("q9_figures") or []
        arrival = self.steps(arrival=True, question=9)
        tabs = self.steps(tab_round=True)
        alternatives = [simplified(d or n) for n, d in figures if (n + d).strip()]
        lines = ["pictures showing at question 9 over AT-SPI (name, description): %s" % (figures or "none")]
        lines += [self.said(s) for s in arrival]
        said = simplified(" | ".join(joined(s) for s in arrival + tabs))
        found = [a for a in alternatives if a[:30] in said]
        lines.append("Tab stops at question 9: %s" % ", ".join(
            "%s %r" % s["focus"][-1] for s in tabs if s.get("focus")))
        lines.append("text alternative spoken: %s" % (found or "none"))
        self.report("the chart's description is spoken at question 9", bool(found), lines)

    def score_on_answer_page(self):
        steps = self.steps(answer_page=True)
        box = self.run.facts.get("score_box") or ""
        numbers = re.findall(r"\b\d{3}\b", box)
        lines = ["score box over AT-SPI: %r" % simplified(box)] + [self.said(s, 12) for s in steps]
        ok = False
        if steps and numbers:
            text = joined(steps[0])
            ok = bool(re.search(r"[Ss]core\D{0,40}%s" % numbers[0], text))
        self.report("the score is spoken when the answer page opens", ok, lines)

    def history_escape(self):
        facts = self.run.facts
        buttons = facts.get("history_enabled_buttons") or []
        reached = facts.get("history_focus") or []
        missing = [b for b in buttons if not any(r.endswith(" " + b) and r.startswith("push button") for r in reached)]
        esc = self.steps(history_escape=True)
        closed = bool(esc) and esc[0].get("closed")
        lines = [
            "Tabs from the answer page's first stop to History: %s" % (facts.get("tabs_to_history") or "never"),
            "enabled buttons: %s" % buttons,
            "focus over 25 Tabs: %s" % (", ".join(dict.fromkeys(reached)) or "(no focus change)"),
            "buttons never reached: %s" % (missing or "none"),
        ] + [self.said(s) + ("  -> closed" if s.get("closed") else "  -> still open") for s in esc]
        self.report("History: Tab reaches its buttons and Escape closes it", bool(buttons) and not missing and closed,
                    lines)

    def pacing_escape(self):
        esc = self.steps(pacing_escape=True)
        ok = bool(esc) and esc[0].get("closed")
        self.report("Pacing and Path: Escape closes it", ok,
                    [self.said(s) + ("  -> closed" if s.get("closed") else "  -> still open") for s in esc])

    def all(self):
        self.question_on_arrival()
        self.chosen_answer()
        self.time_on_demand()
        self.chart_at_q9()
        self.score_on_answer_page()
        self.history_escape()
        self.pacing_escape()
        return self.results


def write_transcript(run, path):
    with open(path, "w") as f:
        for s in run.steps:
            extra = " (question %d)" % s["question"] if "question" in s else ""
            f.write("== %s [key %s]%s\n" % (s["label"], s["key"], extra))
            for text in s.get("speech", []):
                f.write("   SPEECH: %s\n" % text.replace("\n", "\\n"))
            for role, name in s.get("focus", []):
                f.write("   focus:  %s %r\n" % (role, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the program to run (BUILD/src/app/cadentor)")
    parser.add_argument("--out", required=True, help="folder for the transcript, Orca's log and the results")
    parser.add_argument("--dumps", help="folder for the AT-SPI dump of each window")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    args.out = os.path.abspath(args.out)
    if args.dumps:
        args.dumps = os.path.abspath(args.dumps)
    workdir = tempfile.mkdtemp(prefix="orca-check-")

    def stop(signum, frame):
        raise RunError("stopped by signal %d" % signum)

    # An interrupted run still ends everything it started.
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    run = Run(args, workdir)
    started = time.monotonic()
    error = None
    try:
        run.go()
    except (RunError, subprocess.CalledProcessError) as e:
        error = str(e)
    except Exception as e:  # noqa: BLE001 - a broken run is reported, not a trace
        error = "%s: %s" % (type(e).__name__, e)
    finally:
        run.teardown()
        for name in ("orca-debug.log", "program.out", "orca.out", "speech-dispatcher.out", "openbox.out"):
            src = os.path.join(workdir, name)
            if os.path.exists(src):
                shutil.copy(src, os.path.join(args.out, name))
        write_transcript(run, os.path.join(args.out, "transcript.txt"))
        shutil.rmtree(workdir, ignore_errors=True)
    seconds = round(time.monotonic() - started, 1)
    results = Checks(run).all() if error is None else []
    with open(os.path.join(args.out, "results.json"), "w") as f:
        json.dump({"error": error, "seconds": seconds, "facts": run.facts,
                   "checks": {name: ok for name, ok in results}}, f, indent=1, default=str)
    if error:
        print("RUN FAILED after %ss: %s (see %s)" % (seconds, error, args.out))
        return 2
    failed = sum(1 for _, ok in results if not ok)
    print("%d passed, %d failed (%ss; transcript in %s)" % (len(results) - failed, failed, seconds, args.out))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
