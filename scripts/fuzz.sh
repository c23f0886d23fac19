#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan/UBSan, replays the
# regression inputs, then fuzzes every target for FUZZ_SECONDS (in parallel).
# Any crash, leak, sanitizer report or time-out fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUVIZE32_FUZZ=ON -DRUVIZE32_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
pids=()
for fuzzer in "$build"/tests/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  regressions=tests/fuzz/regressions/$name
  if compgen -G "$regressions/*" >/dev/null; then
    "$fuzzer" "$regressions"/* >"$build/$name-replay.log" 2>&1 ||
      { cat "$build/$name-replay.log"; echo "fuzz: regression of $name fails"; exit 1; }
  fi
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$build/artifacts/$name"
  cp -f tests/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  # Seeds made by the build: the compiler's, one for each step kind.
  cp -f "$build/tests/fuzz/seeds/$name"/* "$corpus"/ 2>/dev/null || true
  dictionary=tests/fuzz/$name.dict
  [ -f "$dictionary" ] || dictionary=$build/tests/fuzz/description.dict
  "$fuzzer" "$corpus" -dict="$dictionary" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name/" >"$build/$name.log" 2>&1 &
  pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
  if ! wait "${entry%%:*}"; then
    name=${entry#*:}
    tail -n 60 "$build/$name.log"
    echo "fuzz: $name found a fault; its input is in $build/artifacts/$name/"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "fuzz: every target ran ${seconds}s without a finding"
exit "$failed"
