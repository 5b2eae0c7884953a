#!/usr/bin/env python3
"""Starts the app in the headless driver with its version file served from a
file (--http URL=FILE) and checks that the newer version is offered when the
Selection screen's entrance ends, and that a bad --http is refused.

usage: driver_http.py KOTARAN_HEADLESS
"""
import os
import subprocess
import sys
import tempfile


def run(driver, args, script):
    return subprocess.run([driver, "--seed", "1", *args], input=script, capture_output=True, text=True, timeout=60)


def main():
    driver = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        served = os.path.join(tmp, "version.txt")
        with open(served, "w") as f:
            f.write("999.0\n")
        done = run(driver, ["--set", "Wizard=s:False", "--http", f"version.txt={served}"],
                   "until Classic\nuntil UpdatePanel 14\ntext BlackBar\n")
        lines = done.stdout.splitlines()
        for want in ["LOG 0.000 Fetched version: 999.0", "LOG 0.000 Update available? : True", "UPDATE?"]:
            if want not in lines:
                failures.append(f"missing {want!r}")
        if done.returncode != 0:
            failures.append(f"exit {done.returncode}: {done.stderr.strip()}")
        for bad in ["version.txt", f"={served}", f"version.txt={tmp}/missing"]:
            refused = run(driver, ["--http", bad], "")
            if refused.returncode != 2:
                failures.append(f"--http {bad} gave exit {refused.returncode}")
    for failure in failures:
        print(failure)
    print("driver --http:", "FAILED" if failures else "ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
