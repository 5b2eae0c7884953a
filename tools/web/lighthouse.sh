#!/usr/bin/env bash
# Builds the web app and runs Lighthouse (npm package 12.2.3, the last that
# runs on Node 20) on it as a phone, with its simulated throttling, RUNS times
# (default 3): prints the Performance scores and metrics, the Accessibility
# and SEO scores, the audits below full marks, and writes
# build/lighthouse/report.html. Not part of tools/test.sh: the scores are
# figures, like the benchmarks'. Needs Debian's chromium (or CHROMIUM=path).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/build.sh"
cd "$here/lighthouse"
if [ ! -d node_modules/lighthouse ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --silent
fi
exec node "$here/lighthouse.mjs"
