# Helpers of the real-window tests, sourced by every test script: an X server
# with the dummy video driver, waiting for windows, clicks, screenshots and
# pixels. Nothing here waits for a fixed time: every wait polls for its
# condition and gives up after a generous limit.

# The exit status that CTest reads as "skipped" (SKIP_RETURN_CODE).
readonly XORG_SKIP=77
# The folder of these helpers.
XORG_HELPERS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

xorg_skip() {
    echo "SKIPPED: $*" >&2
    exit "$XORG_SKIP"
}

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; fails when it
# has not succeeded within SECONDS.
wait_until() {
    local limit=$(( $(date +%s) + $1 ))
    shift
    until "$@"; do
        (( $(date +%s) < limit )) || return 1
        sleep 0.05
    done
}

# russian_settings: sets RUSSIAN_SETTINGS to the environment of a pupil in
# Russia (the Russian regional settings, built for this run where the system
# has none), for a program that follows the system's language.
russian_settings() {
    RUSSIAN_SETTINGS=(LANG=ru_RU.UTF-8 LC_ALL=)
    if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
        [[ -d $XORG_DIR/ru_RU.UTF-8 ]] || localedef -i ru_RU -f UTF-8 "$XORG_DIR/ru_RU.UTF-8" 2>/dev/null \
            || xorg_skip "no Russian regional settings can be built here (locales)"
        RUSSIAN_SETTINGS+=(LOCPATH="$XORG_DIR")
    fi
}

# xorg_start CONFIG: starts Xorg with the dummy driver from CONFIG on a free
# display, exports DISPLAY, and stops the server when the script exits, with
# the program and every helper process started for it (HELPER_PIDS).
# Skips the test when no such server can be started here.
xorg_start() {
    local config=$1
    command -v Xorg >/dev/null || xorg_skip "Xorg is not installed (xserver-xorg-core)"
    [[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]] \
        || xorg_skip "the dummy video driver is not installed (xserver-xorg-video-dummy)"
    # Xorg reads a -config file outside /etc/X11 only when it runs as root.
    [[ $(id -u) == 0 ]] || xorg_skip "Xorg with a test config needs root"
    command -v xrandr >/dev/null || xorg_skip "xrandr is not installed (x11-xserver-utils)"

    XORG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/leverlab-xorg.XXXXXX")
    mkdir "$XORG_DIR/configdir"
    trap xorg_stop EXIT
    # The server picks a free display itself and writes its number to fd 3,
    # so tests running side by side never race for one.
    Xorg -displayfd 3 -noreset -nolisten tcp -config "$config" -configdir "$XORG_DIR/configdir" \
        -logfile "$XORG_DIR/Xorg.log" 3>"$XORG_DIR/display" >"$XORG_DIR/Xorg.out" 2>&1 &
    XORG_PID=$!
    if ! wait_until 30 xorg_ready; then
        echo "Xorg did not start; its log:" >&2
        grep -E '\((EE|WW)\)' "$XORG_DIR/Xorg.log" >&2 || cat "$XORG_DIR/Xorg.out" >&2
        xorg_skip "no X server with the dummy driver could be started"
    fi
    export DISPLAY=":$(head -n1 "$XORG_DIR/display")"
}

xorg_ready() {
    kill -0 "$XORG_PID" 2>/dev/null || return 2
    [[ -s $XORG_DIR/display ]] && DISPLAY=":$(head -n1 "$XORG_DIR/display")" xrandr --current >/dev/null 2>&1
}

xorg_stop() {
    local pid
    for pid in ${PROGRAM_PID:-} ${WM_PID:-} ${MODE_CHANGES_PID:-} ${HELPER_PIDS[@]:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n ${XORG_PID:-} ]] && kill -0 "$XORG_PID" 2>/dev/null; then
        kill "$XORG_PID"
        wait "$XORG_PID" 2>/dev/null || true
    fi
    [[ -n ${XORG_DIR:-} ]] && rm -rf "$XORG_DIR"
    XORG_PID=
}

# openbox_start: starts the openbox window manager on the server, with the
# configuration of this folder (openbox-rc.xml) and a home of its own, and
# waits until it manages the screen; it is stopped with the server. Skips the
# test when openbox is not installed.
openbox_start() {
    command -v openbox >/dev/null || xorg_skip "openbox is not installed (openbox)"
    command -v xprop >/dev/null || xorg_skip "xprop is not installed (x11-utils)"
    mkdir -p "$XORG_DIR/wmhome"
    HOME=$XORG_DIR/wmhome XDG_CONFIG_HOME=$XORG_DIR/wmhome XDG_CACHE_HOME=$XORG_DIR/wmhome \
        openbox --sm-disable --config-file "$XORG_HELPERS/openbox-rc.xml" >"$XORG_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    if ! wait_until 30 wm_ready; then
        cat "$XORG_DIR/openbox.log" >&2
        fail "openbox did not start managing the screen"
    fi
}

# wm_ready: a window manager has announced itself on the root window.
wm_ready() {
    kill -0 "$WM_PID" 2>/dev/null || return 2
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_program EXECUTABLE [NAME=VALUE...]: starts the program as from an X11
# desktop session (the platform chosen by DISPLAY, no Wayland compositor of
# the session the tests may run in, a runtime folder of its own, the
# environment variables given), with its standard output and error in
# files; sets PROGRAM_PID and PROGRAM_STDERR. A program still running when the
# script ends is stopped with the server.
start_program() {
    local run=$XORG_DIR/run
    mkdir -p -m 700 "$run"
    PROGRAM_STDERR=$XORG_DIR/stderr
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$run" "${@:2}" "$1" >"$XORG_DIR/stdout" 2>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
}

# program_guardian PID: the display guardian that the program PID has started
# (its child named leverlab-guard); empty when it has started none.
program_guardian() {
    { ps -o pid=,comm= --ppid "$1" || true; } | awk '$2 == "leverlab-guard" { print $1 }'
}

# mode_changes_start MODECHANGES: records every mode that a CRTC is set to from
# now on, with the modeChanges helper, in the file MODE_CHANGES; the recording
# stops with the server.
mode_changes_start() {
    MODE_CHANGES=$XORG_DIR/modeChanges
    "$1" >"$MODE_CHANGES" 2>&1 &
    MODE_CHANGES_PID=$!
    wait_until 30 grep -qx watching "$MODE_CHANGES" || fail "the mode recording did not start"
}

# mode_set_count WIDTHxHEIGHT: how often a CRTC has been set to that mode since
# mode_changes_start.
mode_set_count() {
    grep -cx "$1" "$MODE_CHANGES" || true
}

# now_ms: the time in milliseconds.
now_ms() {
    date +%s%3N
}

# program_window: the id of the lab's window, once it is shown (found by its
# caption, PROGRAM_CAPTION where the lab speaks another language than Russian).
program_window() {
    find_window "${PROGRAM_CAPTION:-Проверка правила равновесия рычага}"
}

# wait_program_end: waits (30 seconds at most) for the program to end and
# sets PROGRAM_STATUS to its exit status; fails when it goes on running.
wait_program_end() {
    wait_until 30 process_gone "$PROGRAM_PID" || return 1
    PROGRAM_STATUS=0
    wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
    PROGRAM_PID=
}

# expect_normal_end AFTER: the program ends (after AFTER, say the message)
# with status 0, the display back at 1920x1080 and nothing on its standard
# error.
expect_normal_end() {
    wait_program_end || fail "the program is still running after $1"
    (( PROGRAM_STATUS == 0 )) || fail "the program ended with status $PROGRAM_STATUS"
    [[ $(primary_mode) == 1920x1080 && $(screen_size) == 1920x1080 ]] \
        || fail "after the end: mode $(primary_mode), screen $(screen_size); expected 1920x1080"
    [[ -s $PROGRAM_STDERR ]] && fail "the program reported something"
    return 0
}

# screen_size: "WIDTHxHEIGHT" of the screen as xrandr reports it now.
screen_size() {
    xrandr --current | sed -n 's/^Screen 0:.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

# primary_mode: "WIDTHxHEIGHT" of the mode the primary output shows now.
primary_mode() {
    xrandr --current | sed -n 's/^[^ ]* connected primary \([0-9]*x[0-9]*\)+.*/\1/p'
}

# mode_is WIDTHxHEIGHT: the primary output shows that mode now.
mode_is() {
    [[ $(primary_mode) == "$1" ]]
}

# window_viewable ID: the window is mapped and shown.
window_viewable() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

# window_minimised ID: the window manager has the window minimised.
window_minimised() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}

# window_active ID: the window manager names the window as the active one.
window_active() {
    [[ $(xprop -root _NET_ACTIVE_WINDOW) == *" $(printf '0x%x' "$1")" ]]
}

# find_window NAME: the id of the first visible window whose name contains
# NAME, waiting up to 30 seconds for it to be mapped.
find_window() {
    local id=
    wait_until 30 _find_window_once "$1" || return 1
    echo "$_FOUND_WINDOW"
}

_find_window_once() {
    _FOUND_WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [[ -n $_FOUND_WINDOW ]]
}

# window_geometry ID: "X Y WIDTH HEIGHT" of the window, X and Y on the screen
# (also when a window manager has put it into a frame). Without a window
# manager the outer frame of a top-level window is the window itself.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# frame_window ID: the outermost window around the top-level window ID, the
# child of the root that the window manager has put it in (ID itself when no
# window manager has reparented it).
frame_window() {
    local id=$1 parent
    while parent=$(xwininfo -id "$id" -children | sed -n 's/^ *Parent window id: //p') \
          && [[ -n $parent && $parent != *"(the root window)"* ]]; do
        id=${parent%% *}
    done
    echo "$id"
}

# window_name ID: the window's title.
window_name() {
    xdotool getwindowname "$1"
}

# click_at X Y: a left click at the screen point (X, Y). The pointer is moved
# only when it is elsewhere: a synchronous move to where it already is waits
# for a motion that never comes.
click_at() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [[ $X == "$1" && $Y == "$2" ]] || xdotool mousemove --sync "$1" "$2"
    xdotool click 1
}

# click_in_window ID X Y: a left click at the point (X, Y) of the window's
# client area.
click_in_window() {
    local geometry
    read -r -a geometry <<<"$(window_geometry "$1")"
    click_at $(( geometry[0] + $2 )) $(( geometry[1] + $3 ))
}

# key_to_window ID KEY...: key presses (xdotool key names) to the window.
key_to_window() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers "$@"
}

# screenshot FILE: the whole screen as a PNG.
screenshot() {
    import -window root "$1"
}

# pixel_at FILE X Y: "R G B" of the screenshot's pixel at (X, Y).
pixel_at() {
    /usr/bin/python3 - "$@" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
print(*image.getpixel((int(sys.argv[2]), int(sys.argv[3]))))
PY
}

# expect_screen WINDOW WHAT: takes screenshots until one passes the checks of
# pixels.py read from standard input (positions in the window's client area),
# for 10 seconds at most: the program paints after it has handled an event,
# at a time of its own. Fails with the checks that the last screenshot failed;
# the screenshot that passed stays in SCREEN_SHOT. With REALWINDOW_SHOTS set to
# a folder, the screenshot that passed, or the last one of a failed
# expectation, is kept there, numbered and named after WHAT.
expect_screen() {
    local what=$2 checks=$XORG_DIR/checks x y width height
    cat >"$checks"
    read -r x y width height <<<"$(window_geometry "$1")"
    SCREEN_SHOT=$XORG_DIR/screen.png
    local limit=$(( $(date +%s) + 10 ))
    until screenshot "$SCREEN_SHOT" \
          && /usr/bin/python3 "$XORG_HELPERS/pixels.py" "$SCREEN_SHOT" "$x" "$y" <"$checks" >"$checks.failed"; do
        if (( $(date +%s) >= limit )); then
            keep_shot "failed - $what"
            fail "$what:"$'\n'"$(cat "$checks.failed")"
        fi
    done
    keep_shot "$what"
}

# keep_shot NAME: a copy of SCREEN_SHOT in REALWINDOW_SHOTS, numbered in order.
keep_shot() {
    [[ -n ${REALWINDOW_SHOTS:-} ]] || return 0
    mkdir -p "$REALWINDOW_SHOTS"
    KEPT_SHOTS=$(( ${KEPT_SHOTS:-0} + 1 ))
    cp "$SCREEN_SHOT" "$REALWINDOW_SHOTS/$(printf %02d "$KEPT_SHOTS") ${1//\//-}.png"
}

# process_gone PID: true once the process has ended (reaped or not a child).
process_gone() {
    ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1" 2>/dev/null) == Z* ]]
}

# fail MESSAGE: reports a failed check and ends the test, with the names of
# the windows on the screen and what the program under test wrote to its
# standard error (the file PROGRAM_STDERR).
fail() {
    echo "FAILED: $*" >&2
    local id names=
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        names+="  $(xdotool getwindowname "$id" 2>/dev/null)"$'\n'
    done
    [[ -n $names ]] && printf -- '--- the windows on the screen:\n%s' "$names" >&2
    if [[ -s ${PROGRAM_STDERR:-} ]]; then
        echo "--- the program's standard error:" >&2
        cat "$PROGRAM_STDERR" >&2
    fi
    exit 1
}

# near A B TOLERANCE: |A - B| <= TOLERANCE.
near() {
    local d=$(( $1 - $2 ))
    (( d < 0 )) && d=$(( -d ))
    (( d <= $3 ))
}
