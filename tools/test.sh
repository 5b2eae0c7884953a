#!/usr/bin/env bash
# Installs what is missing, builds with g++ and with emscripten, and runs the
# unit tests, a short monkey and the fuzzers (clang, with the sanitizers), and
# then the browser tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/native" -j"$(nproc)"
ctest --test-dir "$root/build/native" --output-on-failure -j"$(nproc)"
# A short monkey and each fuzz target for 20 s, on a clang build with the sanitizers.
cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKT_SANITIZE=ON -DKT_FUZZ=ON >/dev/null
cmake --build "$root/build/sanitize" -j"$(nproc)" --target kotaran-monkey fuzz-targets
"$root/build/sanitize/kotaran-monkey" --seed 1 --seeds 6 --inputs 1000
"$root/tools/fuzz.sh" 20
"$root/tools/web/build.sh"
"$root/tools/web/e2e.sh"
