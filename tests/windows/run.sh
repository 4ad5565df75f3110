#!/bin/bash
# run.sh TEMPLATE CALCULATOR DLL-PATH PROGRAM.EXE [ARGUMENT...]: runs a
# cross-built test program under Wine (CTest's emulator for the Windows build)
# in a fresh copy of the tests' Wine prefix TEMPLATE (wine.sh), without a
# display, with the DLLs found in DLL-PATH (Windows folders separated by "|");
# exits with the program's status. A program with windows (Qt's GUI) runs on
# an X server of its own with the dummy driver, with the platform of Windows
# itself (Qt's offscreen platform has no fonts there to measure text with),
# and a window manager: without one Wine waits two seconds for every window
# it hides to be withdrawn. The server is the real-window tests' 1920x1080
# one, or the one that WINE_XORG_CONFIG names.
# A Qt Test program's report, which does not reach Wine's standard output, is
# written to a file and shown from there.
set -euo pipefail
windows=$(cd "$(dirname "$0")" && pwd)
source "$windows/../realwindow/xorg.sh"
source "$windows/wine.sh"
wine_require
export WINE_TEMPLATE=$1 WINE_CALCULATOR=$2
dll_path=$3
program=$4
shift 4
if grep -q Qt6Gui.dll "$program"; then
    xorg_start "${WINE_XORG_CONFIG:-$windows/../realwindow/xorg-dummy.conf}"
    openbox_start
    export QT_QPA_PLATFORM=windows
else
    XORG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/leverlab-wine-test.XXXXXX")
    unset DISPLAY
fi
wine_prefix_for_test
# Wine hands no QT_ variable to Windows programs but takes WINEQT_ ones for
# them. Qt's messages go to the standard error, not to the debugger's output.
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -a '^QT_[A-Z_]*=')
export WINEQT_FORCE_STDERR_LOGGING=1
args=("$@")
report=
if grep -q Qt6Test.dll "$program"; then
    report=$XORG_DIR/report.txt
    args+=(-o "$(wine_windows_path "$report"),txt")
fi
status=0
WINEPATH=${dll_path//|/;} "$WINE" "$program" "${args[@]}" || status=$?
[[ -z $report ]] || cat "$report" 2>/dev/null || true
exit "$status"
