#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and runs each of them, in parallel and
# niced, for SECONDS (default 60) on its saved corpus in fuzz/corpus/<target>/.
# Usage: scripts/fuzz.sh [SECONDS] [--save]
#   --save  merges the inputs that reached new code into the saved corpus afterwards.
# A finding (a crash, a leak, a broken check) is written to build-fuzz/findings/ and the script exits 1;
# add the input to the target's corpus once it is fixed, so the normal test suite replays it. The time-out for
# one input is generous (60 s) because a loaded build machine can stall a niced process for seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
save=${2:-}
targets=(kiv_nrbf_reader kiv_record_json)

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j 2

mkdir -p build-fuzz/findings
pids=()
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    # New inputs go to the scratch corpus; the saved one is read only.
    nice -n 10 "build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=60 \
        -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for index in "${!targets[@]}"; do
    target=${targets[$index]}
    if ! wait "${pids[$index]}"; then
        echo "$target: FINDING, see build-fuzz/$target.log and build-fuzz/findings/"
        status=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$target.log" | grep -o '[0-9]*$' || true)
    echo "$target: ${runs:-?} executions in ${seconds} s"
    if [ "$save" = "--save" ] && [ $status -eq 0 ]; then
        "build-fuzz/$target" -merge=1 "fuzz/corpus/$target" "build-fuzz/corpus/$target" >/dev/null 2>&1
    fi
done
exit $status
