#!/bin/bash
# Counts the instructions of one start to the first frame on Xorg with the
# dummy driver (the display really switched), under callgrind: the program
# and the text window, each started as from an X11 desktop session with the
# first-frame library preloaded, their main process only, counted up to the
# first image put into a window. Unlike the wall-clock figures these repeat
# to a few thousandths on a loaded machine.
#   bench/callgrind.sh [PROGRAM]     (PROGRAM: a build of the lab; root)
# BUILD_DIR (default build/default) as in bench/run.sh. The callgrind files
# are left in OUT (default a new folder under /tmp) for callgrind_annotate.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/default}
program=${1:-$build/app/leverlab}
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt-get install valgrind)" >&2; exit 2; }
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -B "$build" -DLEVERLAB_BENCH=ON >/dev/null
else
    cmake --preset default -DLEVERLAB_BENCH=ON >/dev/null
fi
cmake --build "$build" --target leverlab_bench_text leverlab_bench_firstframe leverlab >/dev/null
out=${OUT:-$(mktemp -d /tmp/leverlab-callgrind.XXXXXX)}
mkdir -p "$out"
firstframe=$(realpath "$build/bench/libleverlab_bench_firstframe.so")

source tests/realwindow/xorg.sh
xorg_start tests/realwindow/xorg-dummy.conf

count() { # NAME EXECUTABLE [ARGUMENT...]
    local run=$out/run-$1
    mkdir -p -m 700 "$run"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$run" \
        LD_PRELOAD="$firstframe" valgrind --tool=callgrind --dump-before=xcb_shm_put_image \
        --dump-before=xcb_put_image --callgrind-out-file="$out/$1.%p" \
        "${@:2}" >"$out/$1.stdout" 2>"$out/$1.stderr" &
    local pid=$!
    wait "$pid" || true
    # The first dump of the main process holds the count up to the first frame.
    local ir
    ir=$(awk '/^summary:/ {print $2}' "$out/$1.$pid.1")
    printf '%-5s %6.1f M instructions to the first frame   (%s)\n' "$1" \
        "$(awk -v n="$ir" 'BEGIN {print n / 1e6}')" "$out/$1.$pid.1"
}
count lab "$(realpath "$program")"
count text "$(realpath "$build/bench/leverlab_bench_text")" --frame
