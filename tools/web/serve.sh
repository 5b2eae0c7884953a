#!/usr/bin/env bash
# Builds the web app and serves build/web/dist on http://127.0.0.1:PORT/
# (PORT defaults to 8080). Installs nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$here/build.sh"
exec node "$here/static-server.mjs" "${WEB_BUILD_DIR:-$root/build/web}/dist" "${PORT:-8080}"
