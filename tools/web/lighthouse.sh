#!/usr/bin/env bash
# Builds the web app and runs Lighthouse (npm, pinned in tools/web/lighthouse)
# on it: the mobile performance audit with Lighthouse's simulated throttling,
# RUNS times (default 3), against the app served on 127.0.0.1 with gzip as a
# host serves it. Prints the scores, the metrics and the element of the
# largest paint; the last report goes to build/lighthouse/report.json. Not part
# of the test command: the score is a figure, like the benchmarks'.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$here/build.sh"
if [ ! -d "$here/lighthouse/node_modules/lighthouse" ] || [ "$here/lighthouse/package-lock.json" -nt "$here/lighthouse/node_modules/.package-lock.json" ]; then
  (cd "$here/lighthouse" && npm ci --no-audit --no-fund --silent)
fi
mkdir -p "$root/build/lighthouse"
exec node "$here/lighthouse/run.mjs" "${WEB_BUILD_DIR:-$root/build/web}/dist" "$root/build/lighthouse/report.json" "${RUNS:-3}"
