#!/bin/sh
# Builds the fuzz preset and runs every fuzz target for the given number of
# seconds on a scratch copy of its seed corpus (tests/fuzz/corpus/<name without
# fuzz_>/ when that folder exists, else tests/fuzz/corpus). Exits non-zero when
# a target crashes, reports a sanitizer finding or fails to run; the input that
# did it is kept and named in the output.
#   tests/fuzz/run-bounded.sh 60
set -u
seconds=${1:?usage: $0 <seconds per target>}
cd "$(dirname "$0")/../.."
build=build/fuzz

cmake --preset fuzz >/dev/null || exit 2
cmake --build "$build" || exit 2

work=$(mktemp -d "${TMPDIR:-/tmp}/leverlab-fuzz.XXXXXX")
status=0
targets=$(find "$build/tests/fuzz" -maxdepth 1 -type f -perm -u+x -name 'fuzz_*' | sort)
[ -n "$targets" ] || { echo "no fuzz targets in $build/tests/fuzz" >&2; exit 2; }
for target in $targets; do
    name=$(basename "$target")
    seeds=tests/fuzz/corpus/${name#fuzz_}
    [ -d "$seeds" ] || seeds=tests/fuzz/corpus
    corpus=$work/$name/corpus
    mkdir -p "$corpus"
    find "$seeds" -maxdepth 1 -type f -exec cp {} "$corpus" \;
    log=$work/$name/log.txt
    echo "== $name: $seconds s on a copy of $seeds"
    "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/$name/" "$corpus" >"$log" 2>&1
    rc=$?
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$log"
    grep -E '^Done [0-9]+ runs' "$log"
    if [ "$rc" -ne 0 ]; then
        status=1
        echo "$name FAILED (exit $rc); log and crashing input in $work/$name:"
        grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 20
    fi
done
[ "$status" -eq 0 ] && rm -rf "$work"
exit "$status"
