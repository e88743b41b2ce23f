#!/usr/bin/python3
"""The screen-reader checks' verdicts on made-up transcripts: what a program
that speaks as intended would have Orca say passes, today's silences and
near misses fail. Runs without Orca or a display:

    /usr/bin/python3 tools/orca/test_checks.py
"""

import contextlib
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import drive  # noqa: E402

STEM = "\n\nA shirt that regularly sells for $40 is on sale for 15 percent off the regular price."
SCORE_BOX = "SECTION SCORE:  240\nPercentile:  1%\nOut of  28,  3 correct"


class FakeRun:
    def __init__(self, steps, **facts):
        self.steps = steps
        self.facts = {"questions": 2, "score_box": SCORE_BOX}
        self.facts.update(facts)


def arrival(q, *speech):
    return {"label": "CONFIRM", "key": "Return", "question": q, "arrival": True, "stem": STEM, "speech": list(speech)}


def choice(q, letter, *speech):
    return {"label": "choose", "key": letter.lower(), "question": q, "choice": letter, "speech": list(speech)}


def verdicts(run):
    with contextlib.redirect_stdout(io.StringIO()):
        return dict(drive.Checks(run).all())


class TestChecks(unittest.TestCase):
    def spoken_section(self, **overrides):
        announcement = "notification Question %d of 2. A shirt that regularly sells for $40 is on sale for 15"
        steps = [
            arrival(1, "GMAT/GRE TEST frame.", announcement % 1),
            choice(1, "A", "Choice A.", "selected radio button", "$6.00."),
            arrival(2, announcement % 2),
            {"label": "L", "key": "l", "question": 2, "time_on_demand": True,
             "speech": ["l ", "notification Time left: 43 minutes. Pace guide: question 1.9."]},
            choice(2, "B", "Choice B.", "selected radio button", "$25.00."),
            arrival(9, "notification Question 9 of 2. A shirt that regularly sells for $40 is on sale for 15.",
                    "Figure: A bar chart of cars sold, January to May."),
            {"label": "Enter", "key": "Return", "answer_page": True,
             "speech": ["ANSWER PAGE frame.", "notification Section score: 240. Percentile: 1%. 3 of 28 correct."]},
            {"label": "Escape", "key": "Escape", "history_escape": True, "closed": True, "speech": ["escape "]},
            {"label": "Escape", "key": "Escape", "pacing_escape": True, "closed": True, "speech": ["escape "]},
        ]
        facts = dict(
            q9_figures=[("Chart", "A bar chart of cars sold, January to May.")],
            history_enabled_buttons=["Open", "Export CSV...", "Delete", "Close"],
            history_focus=["table ''", "push button Open", "push button Export CSV...", "push button Delete",
                           "push button Close"],
        )
        facts.update(overrides)
        return FakeRun(steps, **facts)

    def test_a_speaking_program_passes_every_check(self):
        run = self.spoken_section()
        results = verdicts(run)
        self.assertEqual([name for name, ok in results.items() if not ok], [])
        self.assertEqual(len(results), 7)

    def test_arrival_needs_the_heading_and_the_stem(self):
        run = FakeRun([arrival(1, "Question 1 of 2. A shirt that regularly sells for $40 is on sale"),
                       arrival(2, "Question 2 of 2.")])  # the stem is missing
        self.assertFalse(verdicts(run)[next(k for k in verdicts(run) if "on arrival" in k)])
        run = FakeRun([arrival(1, "Question 1 of  2. A shirt that regularly sells for $40 is on sale"),
                       arrival(2, "Question 2 of 2", "A shirt that regularly sells for $40 is on sale")])
        self.assertTrue(verdicts(run)[next(k for k in verdicts(run) if "on arrival" in k)])

    def test_not_selected_is_no_choice(self):
        run = FakeRun([choice(1, "A", "Choice A.", "not selected radio button")])
        name = next(k for k in verdicts(run) if "chosen answer" in k)
        self.assertFalse(verdicts(run)[name])
        run = FakeRun([choice(1, "A", "Choice B.", "selected radio button")])  # the wrong circle
        self.assertFalse(verdicts(run)[name])

    def test_todays_silences_fail(self):
        run = FakeRun([arrival(1), choice(1, "A"),
                       {"label": "L", "key": "l", "time_on_demand": True, "speech": ["l "]},
                       {"label": "Enter", "key": "Return", "answer_page": True,
                        "speech": ["ANSWER PAGE: Click \"How to..\" for column explanations."]}],
                      q9_figures=[("", "")], history_enabled_buttons=["Export CSV...", "Close"],
                      history_focus=["table cell 240"])
        self.assertTrue(all(not ok for ok in verdicts(run).values()))

    def test_an_unnamed_chart_fails_even_if_something_is_said(self):
        run = self.spoken_section(q9_figures=[("", "")])
        self.assertFalse(verdicts(run)[next(k for k in verdicts(run) if "chart" in k)])

    def test_history_must_reach_every_enabled_button(self):
        run = self.spoken_section(history_focus=["push button Export CSV...", "push button Close"])
        self.assertFalse(verdicts(run)[next(k for k in verdicts(run) if "History" in k)])


if __name__ == "__main__":
    unittest.main()
