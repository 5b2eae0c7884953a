#!/usr/bin/env bash
# Builds the web app and the test pages (when out of date), installs the
# pinned test packages and runs the browser tests. Screenshots land in
# build/e2e-shots/. Extra arguments pick test files (default: all).
# E2E_CPU_THROTTLE=N slows Chromium's CPU N times (DevTools' CPU throttling),
# to try the tests as a slow phone runs them; CHROMIUM picks the browser.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$here/build.sh" --target web_dist web_fixture
cd "$root/tests/e2e"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --silent
fi
if [ $# -eq 0 ]; then set -- *.test.mjs; fi
exec node --test --test-concurrency=1 "$@"
