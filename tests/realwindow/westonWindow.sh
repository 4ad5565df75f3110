#!/bin/bash
# westonWindow.sh LEVERLAB MODECHANGES CASE: the program in a Wayland session,
# under weston's headless back-end with XWayland, started as a user's desktop
# starts it (XDG_SESSION_TYPE=wayland, WAYLAND_DISPLAY and DISPLAY set):
#   native-1920x1080, native-1366x768      Qt's wayland platform
#   xwayland-1920x1080, xwayland-1366x768  Qt's xcb platform on XWayland, as
#                                          where Qt's Wayland plugin is missing
#   xwayland-1366x768-no-panel             the same with no panel in weston's
#                                          shell: drawn at 0.9, the window and
#                                          the frame weston's X window manager
#                                          puts around its place end on the
#                                          output
#   second-start-native, second-start-xwayland  a second start while the lab
#                                          runs ends at once with status 0 and
#                                          shows no second window
# In each the window's own area is the layout's 1500 x 800 at the scale rule's
# factor for the room the compositor gives a maximised window (weston's panel
# left out), less the window's frame (1 on 1920 x 1080, 0.85 on 1366 x 768),
# and all of it on the output below the panel; the page buttons and "Закрыть"
# are drawn in it on the output; "Закрыть", pressed through its accessible action (synthetic input
# crashes this machine's XWayland), ends the program with status 0; no display
# mode was set on XWayland's screen, no guardian started, and the output's
# mode is the same afterwards.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xorg.sh"
source "$here/weston.sh"
source "$here/atspi.sh"
# The accessibility bus needs a session bus, which the test brings itself.
atspi_session "$@"
leverlab=$1
modeChanges=$2
case_=$3

case $case_ in
    native-1920x1080)      platform=wayland output=1920x1080 scale=1 ;;
    native-1366x768)       platform=wayland output=1366x768  scale=0.85 ;;
    xwayland-1920x1080)    platform=xcb     output=1920x1080 scale=1 ;;
    xwayland-1366x768)     platform=xcb     output=1366x768  scale=0.85 ;;
    xwayland-1366x768-no-panel) platform=xcb output=1366x768 scale=0.9 panel=no-panel ;;
    second-start-native)   platform=wayland output=1920x1080 scale=1 ;;
    second-start-xwayland) platform=xcb     output=1920x1080 scale=1 ;;
    *) fail "unknown case $case_" ;;
esac
command -v xdotool >/dev/null || xorg_skip "xdotool is not installed (xdotool)"
weston_start "$output" "${panel:-}"
atspi_start
mode_changes_start "$modeChanges"
[[ $(output_mode) == "$output" ]] || fail "weston's output is $(output_mode), not $output"

# scaled N: N logical pixels at the case's scale, rounded [device px].
scaled() {
    awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'
}

start_lab "$leverlab" "$platform"
expected_width=$(scaled 1500) expected_height=$(scaled 800)
has_its_size() {
    read -r x y width height <<<"$(lab_client "$platform")" \
        && near "$width" "$expected_width" 1 && near "$height" "$expected_height" 1
}
wait_until 30 has_its_size \
    || fail "the window's own area is ${width:-?}x${height:-?}; expected ${expected_width}x$expected_height at $scale"
echo "window's own area ${width}x$height at ($x,$y) on the $output output"
panel=$(panel_bottom)
(( x >= 0 && y >= panel && x + width <= ${output%x*} && y + height <= ${output#*x} )) \
    || fail "the window's own area ${width}x$height at ($x,$y) is not all on the $output output below the panel ($panel px)"

# The page buttons and "Закрыть" stand at x 1270, 200 x 28 each, in the
# layout's own area: their captions are drawn there on the output.
checks=
for top in 560 600 640 680 720; do
    checks+="written $(scaled 1290) $(scaled $(( top + 4 ))) $(scaled 160) $(scaled 20) the button at $top"$'\n'
done
expect_output "$x" "$y" "the page buttons and \"Закрыть\" at scale $scale" <<<"$checks"

[[ -z $(program_guardian "$PROGRAM_PID") ]] || fail "a display guardian was started"

if [[ $case_ == second-start-* ]]; then
    started=$(now_ms) status=0
    env QT_QPA_PLATFORM="$platform" "$leverlab" >"$WESTON_DIR/second.out" 2>"$WESTON_DIR/second.err" &
    second=$!
    wait_until 10 process_gone "$second" || fail "the second start runs on"
    wait "$second" || status=$?
    echo "the second start ended after $(( $(now_ms) - started )) ms with status $status"
    (( status == 0 )) || fail "the second start ended with status $status"
    (( $(lab_views) == 1 )) || fail "$(lab_views) windows of the lab are shown"
    process_gone "$PROGRAM_PID" && fail "the lab ended with the second start"
fi

atspi --timeout 60 do 'push button' 'Закрыть' Press || fail "\"Закрыть\" could not be pressed over AT-SPI"
wait_program_end || fail "the program did not end after \"Закрыть\""
(( PROGRAM_STATUS == 0 )) || fail "the program ended with status $PROGRAM_STATUS"
[[ $(output_mode) == "$output" ]] || fail "the output's mode is $(output_mode) afterwards"
(( $(grep -cv watching "$MODE_CHANGES") == 0 )) \
    || fail "modes were set on XWayland's screen: $(grep -v watching "$MODE_CHANGES" | tr '\n' ' ')"
echo "PASSED: $case_"
