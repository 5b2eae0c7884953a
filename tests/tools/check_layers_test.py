#!/usr/bin/env python3
"""Runs the layer check on small trees: a clean one passes, and each planted
fault fails with the file, the line and the rule it breaks, and nothing else.

usage: check_layers_test.py CHECK_LAYERS_PY
"""
import os
import subprocess
import sys
import tempfile

# A tree that keeps every rule; each case below plants its fault over it.
CLEAN = {
    "base/Json.h": [],
    "base/Json.cpp": ['#include "Json.h"'],
    "engine/Engine.h": ['#include "../base/Json.h"'],
    "game/Deck.h": ['#include "../base/Json.h"'],
    "engine/headless/Services.h": ['#include "../Engine.h"', '#include "../../base/Json.h"'],
    "engine/web/Runtime.cpp": ['#include "../Engine.h"'],
    "engine/web/Runtime.h": [],
    "screens/kit/Kit.h": ['#include "../../engine/Engine.h"', '#include "../../game/Deck.h"'],
    "screens/xcards/Card.h": ['#include "../kit/Kit.h"'],
    "screens/economy/Econ.h": ['#include "../../engine/Engine.h"', '#include "../xcards/Card.h"'],
    "screens/economy/Econ.cpp": ['#include "Econ.h"'],
    "screens/economy/templates/Panel.cpp": ['#include "../Econ.h"', '#include "../../kit/Kit.h"'],
    "screens/help/Rules.h": ['#include "../kit/Kit.h"'],
    "screens/setup/Mode.h": ['#include "../economy/Econ.h"'],
    "screens/shell/Loader.h": ['#include "engine/Engine.h"', '#include "../economy/Econ.h"', '#include "../../game/Deck.h"'],
    "app/App.cpp": ['#include "screens/Game.h"', '#include "../engine/web/Runtime.h"'],
    "app/screens/Game.h": ['#include "../../screens/shell/Loader.h"', '#include "../../engine/headless/Services.h"'],
}
KNOT = "--knot=screens/economy,screens/shell"
ECON_UP = {"screens/economy/Econ.cpp": ['#include "Econ.h"', '#include "../shell/Loader.h"']}

# (name, files planted, the check's extra arguments, what it prints); no folder is knotted unless a case says so.
CASES = [
    ("clean", {}, [], []),
    ("base includes the engine", {"base/Json.h": ["// the element's text", '#include "../engine/Engine.h"']}, [],
     ["src/base/Json.h:2: includes src/engine/Engine.h: engine is a layer above base",
      "folders src/base, src/engine include each other in a loop"]),
    ("the engine includes a screen, from src/", {"engine/Engine.h": ['#include "screens/shell/Loader.h"']}, [],
     ["src/engine/Engine.h:1: includes src/screens/shell/Loader.h: screens/shell is a layer above engine",
      "folders src/engine, src/screens/economy, src/screens/kit, src/screens/shell, src/screens/xcards include each other"]),
    ("a screen includes the headless services", {"screens/economy/Econ.cpp": ['#include "../../engine/headless/Services.h"']}, [],
     ["src/screens/economy/Econ.cpp:1: includes src/engine/headless/Services.h: only the app chooses the engine's services"]),
    ("the web services include the headless ones", {"engine/web/Runtime.cpp": ['#include "../headless/Services.h"']}, [],
     ["src/engine/web/Runtime.cpp:1: includes src/engine/headless/Services.h: only the app chooses"]),
    ("a screen includes the app", {"screens/shell/Loader.h": ['#include "../../app/screens/Game.h"']}, [],
     ["src/screens/shell/Loader.h:1: includes src/app/screens/Game.h: nothing outside src/app includes it",
      "include each other in a loop"]),
    ("two folders of one layer include each other",
     {"app/screens/Game.h": ['#include "../App.h"'], "app/App.h": []}, [],
     ["folders src/app, src/app/screens include each other in a loop: src/app/App.cpp:1 includes "
      "src/app/screens/Game.h; src/app/screens/Game.h:1 includes src/app/App.h"]),
    ("the game includes the engine", {"game/Deck.h": ['#include "../engine/Engine.h"']}, [],
     ["src/game/Deck.h:1: includes src/engine/Engine.h: engine stands beside game, and neither includes the other"]),
    ("the engine includes the game", {"engine/Engine.h": ['#include "../game/Deck.h"']}, [],
     ["src/engine/Engine.h:1: includes src/game/Deck.h: game stands beside engine, and neither includes the other"]),
    ("the kit includes a screen", {"screens/kit/Kit.h": ['#include "../../engine/Engine.h"', '#include "../shell/Loader.h"']}, [],
     ["src/screens/kit/Kit.h:2: includes src/screens/shell/Loader.h: screens/shell is a layer above screens/kit",
      "folders src/screens/economy, src/screens/kit, src/screens/shell, src/screens/xcards include each other in a loop"]),
    ("a panel group includes the shell", ECON_UP, [],
     ["src/screens/economy/Econ.cpp:2: includes src/screens/shell/Loader.h: screens/shell is a layer above screens/economy",
      "folders src/screens/economy, src/screens/shell include each other in a loop: src/screens/economy/Econ.cpp:2 "
      "includes src/screens/shell/Loader.h; src/screens/shell/Loader.h:2 includes src/screens/economy/Econ.h"]),
    ("across two screens of one rank", {"screens/help/Rules.h": ['#include "../kit/Kit.h"', '#include "../setup/Mode.h"']}, [],
     ["src/screens/help/Rules.h:2: includes src/screens/setup/Mode.h: across two screens, screens/help and "
      "screens/setup, which share a rank"]),
    ("knotted folders include each other as one folder", ECON_UP, [KNOT], []),
    ("a loop through knotted folders and another",
     {**ECON_UP, "screens/xcards/Card.h": ['#include "../kit/Kit.h"', '#include "../shell/Loader.h"']}, [KNOT],
     ["src/screens/xcards/Card.h:2: includes src/screens/shell/Loader.h: screens/shell is a layer above screens/xcards",
      "folders src/screens/xcards, src/{screens/economy,screens/shell} include each other in a loop"]),
    ("a folder with no layer", {"widgets/Deck.h": []}, [],
     ["src/widgets/Deck.h:1: stands in a folder that has no layer"]),
    ("an include that names no file", {"screens/shell/Loader.h": ['#include "../../engine/Missing.h"']}, [],
     ['src/screens/shell/Loader.h:1: includes "../../engine/Missing.h", which names no file under src/']),
]


def run_case(check, overrides, args):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "src")
        for path, lines in {**CLEAN, **overrides}.items():
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w") as f:
                f.write("".join(line + "\n" for line in lines))
        done = subprocess.run([sys.executable, check, src, *(args or ["--knot="])], capture_output=True, text=True,
                              timeout=60)
    return done.returncode, done.stdout.splitlines()


def main():
    check = sys.argv[1]
    failures = []
    for name, overrides, args, wanted in CASES:
        code, lines = run_case(check, overrides, args)
        if code != (1 if wanted else 0):
            failures.append(f"{name}: exit {code}")
        if len(lines) != len(wanted) or not all(any(w in line for line in lines) for w in wanted):
            failures.append(f"{name}: printed {lines}, wanted {wanted}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
