#!/bin/bash
# secondStart.sh LEVERLAB MODECHANGES CASE: one lab per display and user. A
# second start while the lab runs brings the lab's window to the front and
# ends at once with status 0, without touching the display mode; once the lab
# has ended, however it ended, the next start is a lab of its own. The display
# is 1920x1080 after the last end.
#   bare            no window manager: the lab's window, unmapped, is mapped
#                   again and focused by the second start; "Закрыть", then a
#                   new lab
#   window-manager  openbox: the lab's window, minimised, is restored and
#                   made the active window by the second start; "Закрыть"
#   after-kill      the lab killed (SIGKILL): the next start is a lab of its
#                   own, although the killed one could not give its claim up
#   together        two starts at the same moment, as by a double-click too
#                   many: one becomes the lab, the other ends with status 0;
#                   one switch, and after "Закрыть" one restore
set -euo pipefail
here=$(dirname "$0")
source "$here/xorg.sh"
leverlab=$1
modeChanges=$2
case_=$3

[[ $case_ == window-manager ]] && ! command -v openbox >/dev/null \
    && xorg_skip "openbox is not installed (openbox)"
xorg_start "$here/xorg-dummy.conf"
[[ $case_ == window-manager ]] && openbox_start
mode_changes_start "$modeChanges"

# a_lab: starts the program, which must become the lab: its window shows
# and the display is switched.
a_lab() {
    start_program "$leverlab"
    window=$(program_window) || fail "no window of the program appeared"
    wait_until 10 mode_is 1600x900 || fail "while running: mode $(primary_mode), not 1600x900"
}

# second_start: starts the program once more and expects it to end at once
# with status 0 and no message, the display untouched.
second_start() {
    local run=$XORG_DIR/run started=$(now_ms) status=0
    local switches=$(mode_set_count 1600x900)
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$run" "$leverlab" >"$XORG_DIR/second.out" \
        2>"$XORG_DIR/second.err" &
    local second=$!
    wait_until 10 process_gone "$second" || fail "the second start runs on"
    wait "$second" || status=$?
    echo "the second start ended after $(( $(now_ms) - started )) ms with status $status"
    (( status == 0 )) || fail "the second start ended with status $status"
    [[ -s $XORG_DIR/second.err ]] && fail "the second start reported: $(cat "$XORG_DIR/second.err")"
    mode_is 1600x900 && (( $(mode_set_count 1600x900) == switches && $(mode_set_count 1920x1080) == restores )) \
        || fail "the second start changed the display: mode $(primary_mode)"
}

# close_lab: "Закрыть" ends the lab; the display is 1920x1080 again.
close_lab() {
    # Under a window manager the window just restored may still be drawn in
    # its restore animation when the click comes, and that click is lost: it
    # is given again, at most twice more.
    local try
    for try in 1 2 3; do
        click_in_window "$window" 1370 734
        wait_until 5 process_gone "$PROGRAM_PID" && break
    done
    wait_program_end || fail "the lab is still running after \"Закрыть\""
    (( PROGRAM_STATUS == 0 )) || fail "the lab ended with status $PROGRAM_STATUS"
    wait_until 10 mode_is 1920x1080 || fail "after the close: mode $(primary_mode)"
}

has_focus() {
    [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$1" ]]
}

restores=0
if [[ $case_ == together ]]; then
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$XORG_DIR/run" "$leverlab" >"$XORG_DIR/second.out" \
        2>"$XORG_DIR/second.err" &
    other=$!
fi
a_lab
case $case_ in
    bare)
        xdotool windowunmap --sync "$window"
        second_start
        wait_until 10 window_viewable "$window" || fail "the second start did not show the lab's window"
        wait_until 10 has_focus "$window" || fail "the lab's window has not got the focus"
        close_lab
        restores=1
        a_lab
        close_lab
        ;;
    window-manager)
        xdotool windowminimize --sync "$window"
        wait_until 10 window_minimised "$window" || fail "the lab's window was not minimised"
        second_start
        wait_until 10 window_active "$window" || fail "the lab's window is not the active window"
        window_minimised "$window" && fail "the lab's window is still minimised"
        window_viewable "$window" || fail "the lab's window is not shown"
        close_lab
        ;;
    after-kill)
        kill -KILL "$PROGRAM_PID"
        wait_program_end || fail "the killed lab runs on"
        wait_until 10 mode_is 1920x1080 || fail "after the kill: mode $(primary_mode)"
        restores=1
        a_lab
        second_start
        close_lab
        ;;
    together)
        ended() { process_gone "$other" || process_gone "$PROGRAM_PID"; }
        wait_until 10 ended || fail "both starts run on"
        if process_gone "$PROGRAM_PID"; then
            wait_program_end
            lab_pid=$other
        else
            PROGRAM_STATUS=0
            wait "$other" || PROGRAM_STATUS=$?
            lab_pid=$PROGRAM_PID
        fi
        (( PROGRAM_STATUS == 0 )) || fail "the start that is no lab ended with status $PROGRAM_STATUS"
        PROGRAM_PID=$lab_pid
        window=$(program_window) || fail "no lab window"
        close_lab
        restores=1
        (( $(mode_set_count 1600x900) == 1 && $(mode_set_count 1920x1080) == 1 )) \
            || fail "switched $(mode_set_count 1600x900) and set back $(mode_set_count 1920x1080) times"
        ;;
    *) fail "unknown case $case_" ;;
esac
[[ $(screen_size) == 1920x1080 ]] || fail "after the last end: screen $(screen_size)"
echo "passed: $case_"
