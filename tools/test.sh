#!/usr/bin/env bash
# Installs what is missing, checks that the includes keep to the layers
# (tools/check_layers.py), builds with g++ and with emscripten, and runs the
# unit tests, the unit tests again (a short monkey among them) on a checked build
# (Debug, with the engine's assertions, AddressSanitizer and UndefinedBehaviorSanitizer),
# each fuzz target for 20 s (clang, with the sanitizers), and then the browser
# tests. Warnings fail the native builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
python3 "$root/tools/check_layers.py"
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release -DKOTARAN_WERROR=ON >/dev/null
cmake --build "$root/build/native" -j"$(nproc)"
ctest --test-dir "$root/build/native" --output-on-failure -j"$(nproc)"
cmake -S "$root" -B "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DKOTARAN_SANITIZE=ON -DKOTARAN_WERROR=ON >/dev/null
cmake --build "$root/build/asan" -j"$(nproc)" --target kotaran-checked
ctest --test-dir "$root/build/asan" --output-on-failure -j"$(nproc)"
cmake -S "$root" -B "$root/build/clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKOTARAN_SANITIZE=ON -DKOTARAN_FUZZ=ON -DKOTARAN_WERROR=ON >/dev/null
cmake --build "$root/build/clang" -j"$(nproc)" --target fuzz-targets
"$root/tools/fuzz.sh" 20
"$root/tools/web/build.sh"
"$root/tools/web/e2e.sh"
