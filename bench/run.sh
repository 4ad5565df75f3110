#!/bin/sh
# Builds the benchmark and prints its table of figures, each against its
# reference measured in the same run.
#   bench/run.sh [--xvfb] [--xorg] [--runs N] [--reps N]
# --xvfb also runs it on an X server of its own (xvfb-run), after the offscreen run.
# --xorg also measures the real program's start-up and memory on Xorg with the
# dummy video driver, whose display is switched as on a desktop (the
# real-window tests' server: root, xserver-xorg-video-dummy).
# BUILD_DIR (default build/default) is configured with the default preset if
# missing; either way with the benchmark turned on (LEVERLAB_BENCH).
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/default}
xvfb=no
xorg=no
runs=20
reps=2000
while [ $# -gt 0 ]; do
    case $1 in
    --xvfb) xvfb=yes ;;
    --xorg) xorg=yes ;;
    --runs) runs=$2; shift ;;
    --reps) reps=$2; shift ;;
    *) echo "usage: $0 [--xvfb] [--xorg] [--runs N] [--reps N]" >&2; exit 2 ;;
    esac
    shift
done

if [ -f "$build/CMakeCache.txt" ]; then
    cmake -B "$build" -DLEVERLAB_BENCH=ON >/dev/null
else
    cmake --preset default -DLEVERLAB_BENCH=ON >/dev/null
fi
cmake --build "$build" --target leverlab_bench leverlab >/dev/null

echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) logical processors"
echo "Kernel: $(uname -sr); build: $build ($(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt"))"
echo

run() {
    "$build/bench/leverlab_bench" --runs "$runs" --reps "$reps" 2>/dev/null
}

QT_QPA_PLATFORM=offscreen run
if [ "$xvfb" = yes ]; then
    echo
    if command -v xvfb-run >/dev/null; then
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/leverlab_bench" \
            --runs "$runs" --reps "$reps" 2>/dev/null
    else
        echo "xvfb-run not found: no X server run"
    fi
fi
if [ "$xorg" = yes ]; then
    echo
    echo "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?'), platform xcb on Xorg with the dummy driver (\`--xorg\`), the real program:"
    echo
    bash -c '
        source tests/realwindow/xorg.sh
        xorg_start tests/realwindow/xorg-dummy.conf
        "$1/bench/leverlab_bench" --runs "$2" --xorg "$1/app/leverlab" 2>/dev/null' \
        run.sh "$build" "$runs"
fi
