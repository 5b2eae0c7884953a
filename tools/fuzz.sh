#!/usr/bin/env bash
# Runs every fuzz target (or those named) side by side for SECONDS each
# (default 20) on the clang build with the sanitizers (build/clang), from the
# seed corpus in tests/fuzz/corpus and what earlier runs found
# (build/fuzz/corpus). Prints one line per target; exits 1 if any target found
# a problem (its input is kept in build/fuzz/).
#
#   tools/fuzz.sh            # the short run of tools/test.sh
#   tools/fuzz.sh 600        # ten minutes each
#   tools/fuzz.sh 60 FuzzStore
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
shift || true
bin="$root/build/clang"
work="$root/build/fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/tests/fuzz/Fuzz*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
mkdir -p "$work"
for t in "${targets[@]}"; do
  if [ ! -x "$bin/$t" ]; then
    echo "fuzz: $bin/$t is not built (cmake --build build/clang --target fuzz-targets)" >&2
    exit 2
  fi
done

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/corpus/$t"
  "$bin/$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/$t-" "$work/corpus/$t" "$root/tests/fuzz/corpus/$t" >"$work/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
    cov=$(grep -o 'cov: [0-9]*' "$work/$t.log" | tail -1)
    ft=$(grep -o 'ft: [0-9]*' "$work/$t.log" | tail -1)
    echo "$t: ${runs:-?} runs in ${seconds} s, ${cov:-cov: ?}, ${ft:-ft: ?}, corpus $(ls "$work/corpus/$t" | wc -l) files: no problem"
  else
    failed=1
    echo "$t: PROBLEM (log: $work/$t.log)"
    grep -E "ERROR|property broken|SUMMARY|Test unit written" "$work/$t.log" | head -5
  fi
done
exit $failed
