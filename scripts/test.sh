#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite inside a
# private network namespace that has only loopback (scripts/isolated.sh), so
# that no test can send a datagram off this machine.
#
# Four stages, each in a build directory of its own:
#   plain   the suite as released                        build/
#   asan    the suite under Address+UndefinedBehaviorSanitizer   build-asan/
#   tsan    the tests that start threads under ThreadSanitizer  build-tsan/
#   fuzz    every fuzz target for ORVA_FUZZ_SECONDS each (clang) build-fuzz/
# The sanitizer builds use -O1, debug information down to line tables (all
# that a sanitizer's stack trace needs), and leave the benchmarks out, to stay
# within CI's time. Any failing test, sanitizer report or fuzz finding fails the run;
# every stage still runs, and the summaries of all come last.
#
# ORVA_BUILD_PREFIX renames the build directories (build-h8 -> build-h8-asan,
# ...); ORVA_FUZZ_SECONDS sets the length of each fuzz run (default 600).
# The fuzzers' corpora grow from run to run in a cache outside the clone,
# like the compiler's: ORVA_FUZZ_CACHE, by default orva-edit-fuzz in the
# user's cache folder; a finding is kept there too.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"

PREFIX="${ORVA_BUILD_PREFIX:-build}"
# A minute each was too short: fuzz_keys took minutes to find a file that
# made JUCE read past a buffer. Ten minutes each, two targets at a time on
# CI's two cores, keep the whole command well within CI's 90 minutes.
FUZZ_SECONDS="${ORVA_FUZZ_SECONDS:-600}"
FUZZ_CACHE="${ORVA_FUZZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orva-edit-fuzz}"
FUZZERS=(fuzz_datagram fuzz_meters fuzz_text fuzz_files fuzz_firmware fuzz_keys)

scripts/packages.sh

# Fail before building when there is no namespace to run the tests in.
scripts/isolated.sh true

isolated()
{
    "$ROOT/scripts/isolated.sh" "$@"
}

LOGS="$(mktemp -d)"
trap 'rm -rf "$LOGS"' EXIT
SUMMARY=()
FAILED=0

# Sanitizers must fail the test that provoked them, children included.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:${TSAN_OPTIONS:-}"

run_ctest()
{
    local name="$1" dir="$2"; shift 2
    local start=$SECONDS status=0
    echo "=== $name: ctest in $dir"
    # One test per core: most of them wait for timers, sockets and the X
    # server, and two per core, though faster, left a GUI test now and then
    # waiting longer than it allows for what it watches.
    isolated ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "$@" 2>&1 | tee "$LOGS/$name" || status=$?
    local result
    result="$(grep -E 'tests passed|tests failed' "$LOGS/$name" | tail -1 || true)"
    [ "$status" -eq 0 ] || FAILED=1
    SUMMARY+=("$name ($((SECONDS - start)) s): ${result:-ctest failed with status $status}")
}

# Runs one fuzz target; report_fuzzer reads its result.
run_fuzzer()
{
    local fuzzer="$1" dir="$2"
    local corpus="$FUZZ_CACHE/corpus/$fuzzer" findings="$FUZZ_CACHE/findings" start=$SECONDS status=0
    # The committed seeds stay as they are; the run grows the cached corpus,
    # which the next run starts from.
    mkdir -p "$corpus" "$findings"
    local seed
    for seed in fuzz/corpus/"$fuzzer"/*; do
        [ -e "$corpus/${seed##*/}" ] || cp "$seed" "$corpus"/
    done
    echo "=== $fuzzer: $FUZZ_SECONDS s, corpus in $corpus"
    (cd "$LOGS" && isolated "$ROOT/$dir/fuzz/$fuzzer" -max_total_time="$FUZZ_SECONDS" \
         -print_final_stats=1 -artifact_prefix="$findings/$fuzzer-" "$corpus") > "$LOGS/$fuzzer" 2>&1 || status=$?
    echo "$status $((SECONDS - start))" > "$LOGS/$fuzzer.result"
}

report_fuzzer()
{
    local fuzzer="$1" status seconds runs
    if ! read -r status seconds < "$LOGS/$fuzzer.result"; then
        status="did not run" seconds=0
    fi
    runs="$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$LOGS/$fuzzer" | grep -Eo '[0-9]+$' || true)"
    if [ "$status" != 0 ]; then
        tail -60 "$LOGS/$fuzzer" || true
        FAILED=1
        SUMMARY+=("$fuzzer ($seconds s): FINDING (exit $status), input saved in $FUZZ_CACHE/findings, log in $LOGS")
        trap - EXIT
    else
        SUMMARY+=("$fuzzer ($seconds s): ${runs:-?} inputs, no finding")
    fi
}

stage_start=$SECONDS
scripts/build.sh "$PREFIX"
run_ctest plain "$PREFIX"
SUMMARY[-1]="${SUMMARY[-1]} [stage with build: $((SECONDS - stage_start)) s]"

stage_start=$SECONDS
SANITIZER_FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_BUILD_BENCHMARKS=OFF
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1")
scripts/build.sh "$PREFIX-asan" -DORVA_SANITIZE=ON "${SANITIZER_FLAGS[@]}"
run_ctest asan "$PREFIX-asan"
SUMMARY[-1]="${SUMMARY[-1]} [stage with build: $((SECONDS - stage_start)) s]"

stage_start=$SECONDS
scripts/build.sh "$PREFIX-tsan" -DORVA_TSAN=ON "${SANITIZER_FLAGS[@]}" \
    -- model_tests net_tests connection_tests
run_ctest tsan "$PREFIX-tsan" -L threads
SUMMARY[-1]="${SUMMARY[-1]} [stage with build: $((SECONDS - stage_start)) s]"

stage_start=$SECONDS
scripts/build.sh "$PREFIX-fuzz" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORVA_FUZZ=ON \
    -DORVA_BUILD_TESTS=OFF "${SANITIZER_FLAGS[@]}" -- orva_fuzzers
# A fuzzer keeps one core busy: one lane of fuzzers per core, each fuzzer
# still for the full time.
lanes="$(nproc)"
for ((lane = 0; lane < lanes; lane++)); do
    for ((i = lane; i < ${#FUZZERS[@]}; i += lanes)); do
        run_fuzzer "${FUZZERS[i]}" "$PREFIX-fuzz"
    done &
done
wait
for f in "${FUZZERS[@]}"; do
    report_fuzzer "$f"
done
SUMMARY+=("fuzz stage with build: $((SECONDS - stage_start)) s")

# The last lines are the runners' own summaries, then one line over all.
echo
echo "=== Summary"
printf '%s\n' "${SUMMARY[@]}"
total=0
failures=0
for name in plain asan tsan; do
    line="$(grep -E 'tests failed out of' "$LOGS/$name" | tail -1 || true)"
    if [ -n "$line" ]; then
        total=$((total + $(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")))
        failures=$((failures + $(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")))
    fi
done
for f in "${FUZZERS[@]}"; do
    total=$((total + 1))
    grep -q 'Done [0-9]* runs' "$LOGS/$f" 2>/dev/null || failures=$((failures + 1))
done
if [ "$FAILED" -ne 0 ] && [ "$failures" -eq 0 ]; then failures=1; fi
echo "$(( total > 0 ? (total - failures) * 100 / total : 0 ))% tests passed, $failures tests failed out of $total" \
     "(ctest plain, asan, tsan and ${#FUZZERS[@]} fuzz targets)"
[ "$FAILED" -eq 0 ]
