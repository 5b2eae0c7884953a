#!/usr/bin/env bash
# Installs what building, serving and testing need on a Debian 12 machine:
# the Debian packages below (only those missing) and the pinned npm packages
# of the browser tests and of the app's QR decoder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
packages=(cmake g++ make libgtest-dev googletest emscripten chromium chromium-driver librsvg2-bin
          fonts-roboto-fontface python3 clang libclang-rt-14-dev python3-fonttools python3-brotli openssl)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come from elsewhere with its own npm; Debian's are needed only without them.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ -f "$root/tests/e2e/package-lock.json" ] && [ ! -d "$root/tests/e2e/node_modules" ]; then
  (cd "$root/tests/e2e" && npm ci --no-audit --no-fund --silent)
fi
"$root/tools/web/decoder.sh"
