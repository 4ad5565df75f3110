#!/bin/bash
# scaleWindow.sh LEVERLAB CASE: the program on screens other than the layout's
# own, started as a user starts it on an X server with the dummy driver, with
# the desktop's scale factor set as a desktop sets it (Xft.dpi in the resource
# database, before the program starts):
#   125-percent  Xft.dpi 120 on 1920x1080 with a 1600x900 mode: the switch to
#                1600x900 takes place, and the window is drawn at the largest
#                scale that fits it, 1.05 (1575x840)
#   125-percent-framed  the same on a desktop whose window manager (openbox)
#                frames the window: the frame, caption included, is 1575x840
#   small-screen only a 1366x768 mode, 100 %: the window at 0.9 (1350x720)
#   large-screen only a 3840x2160 mode, Xft.dpi 192: the window at 2 (3000x1600)
#   forced-factor only a 3840x2160 mode, 100 %, and Qt's own switches set from
#                outside (QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=2): the
#                factor asked for, as it fits (3000x1600)
# In each the whole window lies on the screen, centred, and "Закрыть", clicked
# where it is drawn, ends the program, after which the display has its size
# from before.
set -euo pipefail
outside=()
here=$(dirname "$0")
source "$here/xorg.sh"
leverlab=$1
case_=$2

case $case_ in
    125-percent | 125-percent-framed)
                  config=xorg-dummy.conf           dpi=120 screen=1600x900  scale=1.05 ;;
    small-screen) config=xorg-dummy-1366x768.conf  dpi=    screen=1366x768  scale=0.9 ;;
    large-screen) config=xorg-dummy-3840x2160.conf dpi=192 screen=3840x2160 scale=2 ;;
    forced-factor) config=xorg-dummy-3840x2160.conf dpi= screen=3840x2160 scale=2
                   outside=(QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=2) ;;
    *) fail "unknown case $case_" ;;
esac
command -v xrdb >/dev/null || xorg_skip "xrdb is not installed (x11-xserver-utils)"
xorg_start "$here/$config"
[[ $case_ == *-framed ]] && openbox_start
before=$(screen_size)
[[ -n $dpi ]] && echo "Xft.dpi: $dpi" | xrdb -merge

# scaled N: N logical pixels at the case's scale, rounded [device px].
scaled() {
    awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'
}

start_program "$leverlab" "${outside[@]}"
window=$(program_window) || fail "no window of the program appeared"
[[ $(screen_size) == "$screen" ]] || fail "while running the screen is $(screen_size), not $screen"

read -r screen_width screen_height <<<"${screen/x/ }"
expected_width=$(scaled 1500) expected_height=$(scaled 800)
# The outer frame (the window itself without a window manager); the program
# sizes and places it once the window manager has framed the window.
outer_has_its_size() {
    read -r x y width height <<<"$(window_geometry "$(frame_window "$window")")"
    near "$width" "$expected_width" 1 && near "$height" "$expected_height" 1
}
wait_until 10 outer_has_its_size \
    || fail "window ${width}x$height; expected ${expected_width}x$expected_height at scale $scale"
(( x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height )) \
    || fail "window at ($x,$y) size ${width}x$height is not inside the ${screen} screen"
# Centred, within the pixel that the scale may round away.
expected_x=$(( (screen_width - width) / 2 )) expected_y=$(( (screen_height - height) / 2 ))
near "$x" "$expected_x" 2 && near "$y" "$expected_y" 2 \
    || fail "window at ($x,$y); centred it stands at ($expected_x,$expected_y)"

# "Закрыть" stands at (1270, 720), 200 x 28, in the layout's client area: it
# is drawn where it is clicked.
close_x=$(scaled 1370) close_y=$(scaled 734)
expect_screen "$window" "the close button drawn at scale $scale" <<CHECKS
written $(scaled 1290) $(scaled 724) $(scaled 160) $(scaled 20)  the caption "Закрыть"
CHECKS
click_in_window "$window" "$close_x" "$close_y"
wait_program_end || fail "the program did not end after \"Закрыть\""
(( PROGRAM_STATUS == 0 )) || fail "the program ended with status $PROGRAM_STATUS"
wait_until 10 test "$(screen_size)" = "$before" || fail "the display stayed at $(screen_size), not $before"
echo "PASSED: $case_: window ${width}x$height at ($x,$y) on $screen"
