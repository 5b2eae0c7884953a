#!/usr/bin/env python3
"""Plays three virtual hours on the Game screen with the headless driver,
opening and closing every X card as it comes, and checks the X-card clock.

usage: three_hours.py KOTARAN_HEADLESS [--seed N] [--players N] [--quiet]

The game is a normal play of the Classic edition for the given number of
players (default 4): the ordinary gap is 180 to 300 s, with five or six
players 120 to 240 s.

Prints each card's SOUND, VIBRATE and log lines (unless --quiet), then one
summary line; exits 1 when a gap leaves its range or a card repeats within ten.
"""
import argparse
import re
import subprocess
import sys

GAME_SECONDS = 3 * 3600
GAP_LINE = "Invoked at StartCountdown with "


def script(cards, players):
    lines = ["until Classic", "wait 14", "tap Classic",
             f"until {players} 10", "wait 0.6", f"tap {players}",
             "until NormalPlay 10", "wait 0.6", "tap NormalPlay", "until mainGameParent 60"]
    for _ in range(cards):
        # Wait for the small card, open it, read it, close it, let it fly away.
        lines += ["until mainButton 4000", "wait 2", "tap mainButton", "wait 2",
                  "text CurrentAction", "tap mainButton", "wait 1"]
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("driver")
    ap.add_argument("--seed", default="7")
    ap.add_argument("--players", type=int, default=4)
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args()
    lo, hi = (180, 300) if args.players < 5 else (120, 240)

    # More cards than three hours can hold; the run is cut at three hours of Game.
    cards = GAME_SECONDS // (lo + 5) + 2
    cmd = [args.driver, "--seed", args.seed, "--set", "Wizard=s:False"]
    run = subprocess.run(cmd, input=script(cards, args.players), capture_output=True, text=True)
    out = run.stdout.splitlines()

    game_at = None
    events = []  # (time, kind, text)
    texts = []
    for line in out:
        m = re.match(r"(LOG|WARN|SOUND|VIBRATE|SCREEN) (\d+\.\d+) ?(.*)$", line)
        if m:
            t = float(m.group(2))
            if m.group(1) == "SCREEN" and m.group(3) == "Game":
                game_at = t
            events.append((t, m.group(1), m.group(3)))
        elif game_at is not None:
            texts.append(line)
    if game_at is None:
        print("never reached the Game screen", file=sys.stderr)
        print(run.stderr, file=sys.stderr)
        return 1
    end = game_at + GAME_SECONDS

    xcard = ("AC activated", "Attaching all", GAP_LINE, "Restarted")
    failures = []
    gaps, raised, closes = [], [], []
    vibrations = sounds = 0
    for t, kind, text in events:
        if t > end:
            break
        mine = (kind == "SOUND" and text == "actionCard") or kind == "VIBRATE" or \
               (kind == "LOG" and text.startswith(xcard)) or kind == "WARN"
        if mine and not args.quiet:
            print(f"{kind} {t - game_at:9.3f} {text}".rstrip())
        if kind == "WARN":
            failures.append(f"warning at {t - game_at:.3f}: {text}")
        if kind == "SOUND" and text == "actionCard":
            sounds += 1
        if kind == "VIBRATE":
            vibrations += 1
        if kind == "LOG" and text.startswith(GAP_LINE):
            gaps.append((t, float(text[len(GAP_LINE):])))
        if kind == "LOG" and text == "AC activated":
            raised.append(t)

    # The first gap is drawn 300 s after the screen opens; each later one at a close.
    for i, (t, gap) in enumerate(gaps):
        if not lo <= gap <= hi:
            failures.append(f"gap {gap} at {t - game_at:.3f} outside [{lo}, {hi}]")
        due = t + gap
        later = [r for r in raised if r >= t]
        if due <= end and (not later or abs(later[0] - due) > 0.05):
            failures.append(f"card due at {due - game_at:.3f} raised at {later[0] - game_at if later else None}")
    if gaps and abs(gaps[0][0] - game_at - 300) > 0.05:
        failures.append(f"first gap drawn at {gaps[0][0] - game_at:.3f}, not 300")
    shown = len([r for r in raised if r <= end])
    if sounds != shown or vibrations != shown:
        failures.append(f"{shown} cards, {sounds} sounds, {vibrations} vibrations")

    texts = texts[:shown]
    for i, text in enumerate(texts):
        for j in range(max(0, i - 10), i):
            if texts[j] == text:
                failures.append(f"card {i + 1} repeats card {j + 1}: {text}")
    first = raised[0] - game_at if raised else None
    spacing = [b - a for a, b in zip(raised, raised[1:]) if b <= end]
    print(f"{shown} cards in {GAME_SECONDS} s of Game; first at {first:.3f} s; "
          f"gaps drawn {min(g for _, g in gaps):.3f}..{max(g for _, g in gaps):.3f} s; "
          f"{len(set(texts))} different cards; card to card "
          f"{min(spacing):.3f}..{max(spacing):.3f} s; "
          f"{'OK' if not failures else str(len(failures)) + ' FAILURES'}")
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
