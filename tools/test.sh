#!/usr/bin/env bash
# Installs what is missing, builds with g++ and with emscripten, and runs the
# unit tests and then the browser tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/native" -j"$(nproc)"
ctest --test-dir "$root/build/native" --output-on-failure -j"$(nproc)"
"$root/tools/web/build.sh"
"$root/tools/web/e2e.sh"
