#!/usr/bin/env python3
"""Holds the includes under src/ to the layers: every #include "..." must point
down a layer or stay in its own folder, no screen includes another of its
rank, only the app and the tools reach the engine's services, nothing includes
the app, and no two folders include each other round a loop. Prints each fault
as FILE:LINE: what is wrong, and exits with 1.

    tools/check_layers.py [SRC] [--knot=FOLDER,...]

SRC defaults to this tree's src/; --knot names the folders still taken as one
(default ONE_FOLDER_FOR_NOW below; empty for none).
"""
import os
import re
import sys

# Folder -> layer, lowest first; a file belongs to its longest listed folder.
LAYERS = {
    "base": 0,
    "engine": 1,
    "game": 1,
    "engine/headless": 2,
    "engine/web": 2,
    # The screens: the kit every screen uses, the panel groups, and the shell
    # that switches and sets up the screens on top.
    "screens/kit": 3,
    "screens/xcards": 4,
    "screens/economy": 5,
    "screens/calculators": 6,
    "screens/help": 7,
    "screens/prefs": 7,
    "screens/setup": 7,
    "screens/shell": 8,
    "app": 9,
}
# The game knows no engine: it stands beside it, and neither includes the other.
# The engine's services, which only the app (and the driver, tools and tests) choose.
SERVICES = ("engine/headless", "engine/web")
# Still include each other in a loop: the check takes them as one folder, whatever their ranks, until they are split.
ONE_FOLDER_FOR_NOW = tuple("screens/" + f for f in ("calculators", "economy", "help", "prefs", "setup", "shell", "xcards"))

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE = re.compile(r"\.(h|hpp|cpp|cc|inl)$")


def owner(path):
    """The listed folder that holds `path` (relative to src), or None."""
    folders = [f for f in LAYERS if path == f or path.startswith(f + "/")]
    return max(folders, key=len) if folders else None


def cycle_node(path, knot):
    """The folder a file stands in for the cycle check."""
    if any(path.startswith(f + "/") for f in knot):
        return "src/{" + ",".join(knot) + "}"
    return "src/" + os.path.dirname(path)


def read_includes(src):
    """The source files under src and (file, line, included file) for each include, relative to src."""
    files, edges, faults = [], [], []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not SOURCE.search(name):
                continue
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            files.append(path)
            with open(os.path.join(src, path), encoding="utf-8") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    # As the compiler looks: beside the file, then from src/.
                    for base in (os.path.dirname(path), ""):
                        target = os.path.normpath(os.path.join(base, m.group(1))).replace(os.sep, "/")
                        if not target.startswith("..") and os.path.isfile(os.path.join(src, target)):
                            edges.append((path, number, target))
                            break
                    else:
                        faults.append(f'src/{path}:{number}: includes "{m.group(1)}", which names no file under src/')
    return sorted(files), sorted(edges), sorted(faults)


def check(src, knot=ONE_FOLDER_FOR_NOW):
    files, edges, faults = read_includes(src)
    for path in files:
        if owner(path) is None:
            faults.append(f"src/{path}:1: stands in a folder that has no layer (add it to LAYERS in tools/check_layers.py)")
    for path, number, target in edges:
        mine, theirs = owner(path), owner(target)
        if mine is None or theirs is None or mine == theirs or {mine, theirs} <= set(knot):
            continue
        where = f"src/{path}:{number}: includes src/{target}"
        if theirs == "app":
            faults.append(f"{where}: nothing outside src/app includes it")
        elif theirs in SERVICES and mine != "app":
            faults.append(f"{where}: only the app chooses the engine's services")
        elif LAYERS[theirs] > LAYERS[mine]:
            faults.append(f"{where}: {theirs} is a layer above {mine}")
        elif LAYERS[theirs] == LAYERS[mine] and mine.startswith("screens/"):
            faults.append(f"{where}: across two screens, {mine} and {theirs}, which share a rank")
        elif LAYERS[theirs] == LAYERS[mine]:
            faults.append(f"{where}: {theirs} stands beside {mine}, and neither includes the other")
    faults += cycles(edges, knot)
    return faults


def cycles(edges, knot):
    """A fault for each loop of includes between folders, named by one include on it."""
    graph = {}
    for path, number, target in edges:
        a, b = cycle_node(path, knot), cycle_node(target, knot)
        if a != b:
            graph.setdefault(a, {}).setdefault(b, (path, number, target))
    # Tarjan's strongly connected components: each one larger than a folder is a loop.
    index, low, stack, on_stack, loops = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                loops.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    faults = []
    for group in loops:
        ties = [graph[a][b] for a in group for b in sorted(graph.get(a, {})) if b in group]
        named = "; ".join(f"src/{p}:{n} includes src/{t}" for p, n, t in ties)
        faults.append(f"folders {', '.join(group)} include each other in a loop: {named}")
    return faults


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--knot=")]
    knots = [a[len("--knot="):] for a in sys.argv[1:] if a.startswith("--knot=")]
    knot = tuple(f for f in knots[-1].split(",") if f) if knots else ONE_FOLDER_FOR_NOW
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = check(src, knot)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
