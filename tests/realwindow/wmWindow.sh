#!/bin/bash
# wmWindow.sh LEVERLAB: the program started as a user starts it on a desktop,
# where a window manager (openbox) frames its window, on an X server with the
# dummy driver at 1920x1080. While it runs the display is 1600x900 and the
# frame, caption included, stands at (50,50)-(1550,850) with the client area
# what the frame leaves of 1500x800; the window manager cannot resize it.
# Alt+F4, which the window manager turns into a close (without one the
# program never sees it), ends the program and the display is 1920x1080 again.
set -euo pipefail
here=$(dirname "$0")
source "$here/xorg.sh"
leverlab=$1

command -v openbox >/dev/null || xorg_skip "openbox is not installed (openbox)"
xorg_start "$here/xorg-dummy.conf"
[[ $(screen_size) == 1920x1080 ]] || fail "the server did not start at 1920x1080 but $(screen_size)"
openbox_start

readonly TOLERANCE=2

# frame_extents ID: "LEFT RIGHT TOP BOTTOM" of the frame as the window manager
# announces it on the window; empty while it has not.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,
}

# measure: the frame's and the client area's geometry and the extents now.
measure() {
    frame=$(frame_window "$window")
    read -r fx fy fwidth fheight <<<"$(window_geometry "$frame")"
    read -r cx cy cwidth cheight <<<"$(window_geometry "$window")"
    read -r left right top bottom <<<"$(frame_extents "$window")"
    [[ -n $bottom ]]
}

# framed_at X Y: the window is framed and its frame, 1500x800, stands at (X, Y).
framed_at() {
    measure && [[ $frame != "$window" ]] \
        && near "$fx" "$1" $TOLERANCE && near "$fy" "$2" $TOLERANCE \
        && near "$fwidth" 1500 $TOLERANCE && near "$fheight" 800 $TOLERANCE
}

# moved_from X: the frame has left the column X.
moved_from() {
    measure && ! near "$fx" "$1" $TOLERANCE
}

start_program "$leverlab"
window=$(program_window) || fail "no window of the program appeared"
[[ $(primary_mode) == 1600x900 && $(screen_size) == 1600x900 ]] \
    || fail "while running: mode $(primary_mode), screen $(screen_size); expected 1600x900"

# The program puts the frame in place once the window manager has framed the
# window, a moment after it is shown.
wait_until 10 framed_at 50 50 \
    || fail "frame $frame at ($fx,$fy) size ${fwidth}x$fheight, extents '$left $right $top $bottom';" \
            "expected a frame at (50,50) size 1500x800"
(( top > 0 )) || fail "frame extents $left $right $top $bottom: no caption above the window"
(( cwidth == 1500 - left - right && cheight == 800 - top - bottom )) \
    || fail "client area ${cwidth}x$cheight with frame extents $left $right $top $bottom;" \
            "expected $(( 1500 - left - right ))x$(( 800 - top - bottom ))"

# Not resizable: the size hints fix the client area, the window manager offers
# neither resizing nor maximising, and a resize request changes nothing.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: $cwidth by $cheight\$" <<<"$hints" && grep -q "maximum size: $cwidth by $cheight\$" <<<"$hints" \
    || fail "the size hints do not fix ${cwidth}x$cheight:"$'\n'"$hints"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
[[ $actions != *_NET_WM_ACTION_RESIZE* && $actions != *_NET_WM_ACTION_MAXIMIZE* ]] \
    || fail "the window manager offers resizing or maximising: $actions"
read -r width height <<<"$cwidth $cheight"
xdotool windowsize "$window" 800 600
# The window manager handles requests in order: once the move that follows
# has taken effect, the resize before it has been handled.
xdotool windowmove "$window" 200 150
wait_until 10 moved_from 50 || fail "the window manager did not move the window"
(( cwidth == width && cheight == height && fwidth == 1500 && fheight == 800 )) \
    || fail "after a resize request: client area ${cwidth}x$cheight, frame ${fwidth}x$fheight"

key_to_window "$window" alt+F4
expect_normal_end Alt+F4
echo "passed: window-manager"
