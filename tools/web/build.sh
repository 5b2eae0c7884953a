#!/usr/bin/env bash
# Builds the web app with emscripten into build/web; the page is build/web/dist.
# Extra arguments are passed to cmake --build (e.g. --target web_bench).
# Installs only the pinned QR decoder that the app ships (decoder.sh);
# tools/install-deps.sh brings emscripten and the rest.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${WEB_BUILD_DIR:-$root/build/web}
# emscripten's optimiser finds its JavaScript packages through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
"$root/tools/web/decoder.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node >/dev/null
fi
if [ $# -eq 0 ]; then set -- --target web_dist; fi
cmake --build "$build" -j"$(nproc)" "$@"
