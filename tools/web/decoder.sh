#!/usr/bin/env bash
# Installs the QR decoder that the web app ships (jsQR, pinned by the
# lockfile in tools/web/decoder) when it is missing or out of date.
set -euo pipefail
cd "$(dirname "$0")/decoder"
if [ ! -f node_modules/jsqr/dist/jsQR.js ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --silent
fi
