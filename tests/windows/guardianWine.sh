#!/bin/bash
# guardianWine.sh LEVERLAB.EXE: the Windows program under Wine on an X server
# with the dummy driver at 1920x1080 and a window manager (openbox), where
# Wine's display-mode switch sets the XRandR mode. In one copy of the tests'
# Wine prefix (wine.sh), one after the other:
#   killed     the program's process killed (SIGKILL): its guardian sets the
#              display back
#   taskkill   the program ended by taskkill /f: the same
#   second     with the lab's window minimised, a second start ends at once
#              with status 0, leaves the display at 1600x900, and the lab's
#              window is restored and active; Alt+F4 closes the lab, the
#              display is 1920x1080 again and the guardian has ended
set -euo pipefail
windows=$(cd "$(dirname "$0")" && pwd)
realwindow=$windows/../realwindow
source "$realwindow/xorg.sh"
source "$windows/wine.sh"
exe=$1

wine_require
command -v openbox >/dev/null || xorg_skip "openbox is not installed (openbox)"
xorg_start "$realwindow/xorg-dummy.conf"
openbox_start
wine_prefix_for_test
WINEPATH=${WINE_DLL_PATH//|/;}
export WINEPATH

readonly NAME=$(basename "$exe")
PROGRAM_STDERR=$XORG_DIR/stderr

# start_lab: the program started as from the desktop of a pupil in Russia
# (russian_settings); PROGRAM_PID is the Linux process that runs it (the one
# its X windows name as theirs).
start_lab() {
    russian_settings
    env "${RUSSIAN_SETTINGS[@]}" "$WINE" "$exe" >"$XORG_DIR/stdout" 2>>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
}

# lab_processes: "PID KIND" for every process of the program in the prefix,
# the Windows process id in decimal, KIND "lab" or "guardian" (a child of
# the lab, as Wine's debugger shows the process tree).
lab_processes() {
    "$WINE" winedbg --command "info proc" 2>/dev/null \
        | awk -v name="'$NAME'" '$3 == name { print $1, "lab" } $3 == "\\_" && $4 == name { print $1, "guardian" }' \
        | while read -r id kind; do echo "$(( 16#$id )) $kind"; done
}

has_guardian() {
    lab_processes | grep -q ' guardian$'
}

no_lab_process() {
    [[ -z $(lab_processes) ]]
}

# program_x_windows: a line for every X window of the program's processes,
# wherever it is in the tree: its id, title, class, geometry and process.
program_x_windows() {
    local id line
    xwininfo -root -tree 2>/dev/null | grep -F "(\"$NAME\" " | sed 's/^ *//' \
        | while read -r id line; do
              echo "$id $line pid $(xprop -id "$id" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')"
          done
}

no_program_x_window() {
    [[ -z $(program_x_windows) ]]
}

# program_linux_processes: "PID STATE COMMAND-LINE" of the Linux processes that
# run the program in this test's prefix (the guardian's names the modes).
program_linux_processes() {
    local pid
    for pid in $(ps -eo pid=,comm= | awk -v name="$NAME" '$2 == name { print $1 }'); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
            ps -o pid=,stat=,args= -p "$pid" || true
        fi
    done
}

# what_is_seen: the display mode, the program's processes as Wine lists them
# and as Linux does, and its X windows, for a failure's report.
what_is_seen() {
    echo "the display at $(primary_mode); the program's processes: $(lab_processes | paste -sd, -)"
    echo "the program's Linux processes:"
    program_linux_processes | sed 's/^ */  /'
    echo "the program's X windows:"
    program_x_windows | sed 's/^/  /'
}

# lab_fail MESSAGE: fails with MESSAGE and what is seen now. The report itself
# may meet a window that has just gone, and goes on.
lab_fail() {
    trap - ERR
    set +e
    fail "$*"$'\n'"$(what_is_seen)"
}

# A command that fails outside a check ends the test with a report too.
set -E
trap 'lab_fail "\"$BASH_COMMAND\" failed with status $?"' ERR

# lab_window: the id of the window of the lab started last (PROGRAM_PID),
# once it is shown. A lab that has just ended may still have its window on
# the screen with the same title: the X server removes it when it has taken
# notice of the closed connection.
lab_window() {
    wait_until 30 _lab_window_once || return 1
    echo "$_LAB_WINDOW"
}

_lab_window_once() {
    _LAB_WINDOW=$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" \
                      --name "Проверка правила равновесия рычага" 2>/dev/null | head -n1)
    [[ -n $_LAB_WINDOW ]]
}

# running_lab WHAT: starts the program and waits until it runs with its
# guardian in the lab's mode.
running_lab() {
    start_lab
    window=$(lab_window) || lab_fail "$1: no window of the program appeared"
    wait_until 30 mode_is 1600x900 || lab_fail "$1: while running, the display is not at 1600x900"
    wait_until 30 has_guardian || lab_fail "$1: no guardian runs beside the program"
}

# back_after STARTED WHAT: waits for the display to be 1920x1080 again, and for
# the program to have ended: its processes gone from Wine's list, the lab's
# Linux process ended and no X window of the program left, so that the next
# start begins on an empty screen.
back_after() {
    local started=$1
    wait_until 10 mode_is 1920x1080 || lab_fail "$2: the display is not back at 1920x1080"
    local back=$(now_ms)
    wait_until 30 no_lab_process || lab_fail "$2: processes of the program remain"
    [[ -z $PROGRAM_PID ]] || wait_until 30 process_gone "$PROGRAM_PID" \
        || lab_fail "$2: the lab's Linux process runs on"
    wait_until 30 no_program_x_window || lab_fail "$2: X windows of the program remain"
    echo "$2: the display at 1920x1080 $(( back - started )) ms after the end began"
}

[[ $(primary_mode) == 1920x1080 ]] || lab_fail "the server is not at 1920x1080"

running_lab killed
started=$(now_ms)
kill -KILL "$PROGRAM_PID"
back_after "$started" killed

running_lab taskkill
lab=$(lab_processes | awk '$2 == "lab" { print $1 }')
started=$(now_ms)
said=$("$WINE" taskkill /f /pid "$lab" 2>&1) \
    || lab_fail "taskkill could not end the program ($lab): $(tr -d '\r' <<<"$said")"
back_after "$started" taskkill

running_lab second
first=$PROGRAM_PID
said=$(xdotool windowminimize --sync "$window" 2>&1) \
    || lab_fail "second: the lab's window $window could not be minimised: $said"
wait_until 10 window_minimised "$window" || lab_fail "second: the lab's window was not minimised"
started=$(now_ms)
start_lab
wait_until 30 process_gone "$PROGRAM_PID" || lab_fail "second: the second start runs on"
status=0
wait "$PROGRAM_PID" || status=$?
echo "second: the second start ended after $(( $(now_ms) - started )) ms with status $status"
(( status == 0 )) || lab_fail "second: the second start ended with status $status"
mode_is 1600x900 || lab_fail "second: the second start left the display at $(primary_mode)"
wait_until 10 window_active "$window" || lab_fail "second: the lab's window is not the active window"
window_minimised "$window" && lab_fail "second: the lab's window is still minimised"
PROGRAM_PID=$first
key_to_window "$window" alt+F4
wait_program_end || lab_fail "second: Alt+F4 did not end the program"
(( PROGRAM_STATUS == 0 )) || lab_fail "second: the program ended with status $PROGRAM_STATUS"
back_after "$(now_ms)" second
echo "passed"
