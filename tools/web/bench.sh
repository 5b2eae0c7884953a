#!/usr/bin/env bash
# Builds the web app and the benchmark pages, then prints the web benchmarks'
# figures: size, load, animated frame, idle and memory over a long game, each
# beside its reference. Never fails on a figure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$here/build.sh" --target web_dist web_fixture
if [ ! -d "$root/tests/e2e/node_modules/playwright-core" ]; then
  (cd "$root/tests/e2e" && npm ci --no-audit --no-fund --silent)
fi
for bench in size load frame idle memory; do
  node "$here/benchmarks/$bench.mjs" || true
done
