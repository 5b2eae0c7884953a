#!/usr/bin/env python3
"""Plays 40 virtual minutes in the headless driver, sends the app to the
background, starts the driver again on the same --store file, continues the
game from the offer after the logo and checks that the START value, the
condition and every clock's time left are the same before and after.

usage: driver_resume.py KOTARAN_HEADLESS [--verbose]
"""
import os
import subprocess
import sys
import tempfile

CONDITION = "text multiOverlay/GameDevOpt/Body/Row0/Value"
GAME_OPTIONS = "space\ntap GameOptions\nwait 0.5\n"

BEFORE = (
    "until Classic\nwait 14\ntap Classic\nuntil 4\nwait 0.6\ntap 4\nuntil NormalPlay\nwait 0.6\ntap NormalPlay\n"
    "until mainGameParent 60\nwait 2400\n" + GAME_OPTIONS + CONDITION + "\ntext salaryValue\ntimers\nhide\n"
)
AFTER = (
    "until ContinuePanel 30\ntext Players\ntap Yes\nuntil mainGameParent 10\ntimers\ntext salaryValue\n"
    "wait 1\n" + GAME_OPTIONS + CONDITION + "\n"
)


def run(driver, store, seed, script):
    done = subprocess.run([driver, "--seed", seed, "--store", store, "--set", "Wizard=s:False"], input=script,
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"driver failed: {done.stderr}")
    return [line for line in done.stdout.splitlines() if not line.startswith(("SOUND ", "VIBRATE "))]


def state(lines):
    """The printed lines that are neither events nor the tree: condition, START and timers."""
    return [line for line in lines if not line.split(" ", 1)[0] in ("LOG", "WARN", "SCREEN", "OPEN")]


def main():
    driver = sys.argv[1]
    verbose = "--verbose" in sys.argv
    with tempfile.TemporaryDirectory() as tmp:
        store = os.path.join(tmp, "store.txt")
        before = run(driver, store, "7", BEFORE)
        after = run(driver, store, "8", AFTER)
    if verbose:
        print("--- first run, last lines\n" + "\n".join(before[-12:]))
        print("--- second run\n" + "\n".join(after))
    was, now = state(before), state(after)
    condition, start, timers = was[0], was[1], sorted(was[2:])
    failures = []
    if not any(line.startswith("EconManager.SwitchCondition in ") for line in timers):
        failures.append(f"no condition clock before: {timers}")
    players = now[0]
    if f"START RM{start}" not in players:
        failures.append(f"the offer shows {players!r}, START was {start}")
    if sorted(line for line in now[1:] if line.startswith("EconManager.")) != [t for t in timers if t.startswith("EconManager.")]:
        failures.append(f"economy clocks {now[1:]} after, {timers} before")
    if start not in now or condition != now[-1]:
        failures.append(f"START {start} and condition {condition!r} before, {now} after")
    for f in failures:
        print("FAIL:", f)
    print(f"{0 if failures else 1} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
