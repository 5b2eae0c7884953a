#!/usr/bin/env bash
# Installs what is missing, builds the web app and serves it on 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
exec "$root/tools/web/serve.sh"
