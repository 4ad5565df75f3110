#!/bin/bash
# shellWindow.sh LEVERLAB WINDOWCLOSE CASE: the program started as a user
# starts it, on an X server with the dummy driver at 1920x1080.
#   close-button  1600x900 while it runs, the window at (50,50)-(1550,850);
#                 "Закрыть" ends it and the display is 1920x1080 again
#   close-request the same, closed by a window manager's close request
#   sigterm       the same, ended by SIGTERM, which closes the window normally
#   no-lab-mode   a screen without 1600x900: the program runs in its
#                 1500x800 window, centred on 1920x1080, and reports nothing
set -euo pipefail
here=$(dirname "$0")
source "$here/xorg.sh"
leverlab=$1
windowClose=$2
case_=$3

config=$here/xorg-dummy.conf
[[ $case_ == no-lab-mode ]] && config=$here/xorg-dummy-no1600x900.conf
xorg_start "$config"

readonly TITLE_START=" Проверка правила равновесия рычага  ("
readonly TOLERANCE=3
# The client-area centre of "Закрыть", at (1270, 720), 200 x 28.
readonly CLOSE_X=1370 CLOSE_Y=734

[[ $(screen_size) == 1920x1080 ]] || fail "the server did not start at 1920x1080 but $(screen_size)"

start_program "$leverlab"
window=$(program_window) || fail "no window of the program appeared"
name=$(window_name "$window")
[[ $name == "$TITLE_START"*")" ]] || fail "caption is '$name'"
# The application's title names the program's windows for the task bar.
wm_class=$(xprop -id "$window" WM_CLASS)
[[ $wm_class == 'WM_CLASS(STRING) = "leverlab", "leverlab"' ]] || fail "the window's class is $wm_class"

expected_mode=1600x900
[[ $case_ == no-lab-mode ]] && expected_mode=1920x1080
[[ $(primary_mode) == "$expected_mode" && $(screen_size) == "$expected_mode" ]] \
    || fail "while running: mode $(primary_mode), screen $(screen_size); expected $expected_mode"

read -r x y width height <<<"$(window_geometry "$window")"
if [[ $case_ == no-lab-mode ]]; then
    expected_x=$(( (1920 - 1500) / 2 )) expected_y=$(( (1080 - 800) / 2 ))
else
    expected_x=50 expected_y=50
fi
near "$x" "$expected_x" $TOLERANCE && near "$y" "$expected_y" $TOLERANCE \
    && near "$width" 1500 $TOLERANCE && near "$height" 800 $TOLERANCE \
    || fail "window at ($x,$y) size ${width}x$height; expected ($expected_x,$expected_y) size 1500x800"

# The window is painted: its white shows between the page and the buttons.
shot=$XORG_DIR/shot.png
screenshot "$shot"
[[ $(pixel_at "$shot" $(( x + 1250 )) $(( y + 300 ))) == "255 255 255" ]] \
    || fail "the window's background is not white on the screen"

case $case_ in
    close-button | no-lab-mode) click_in_window "$window" $CLOSE_X $CLOSE_Y ;;
    close-request) "$windowClose" "$window" ;;
    sigterm) kill -TERM "$PROGRAM_PID" ;;
    *) fail "unknown case $case_" ;;
esac

expect_normal_end "the close"
echo "passed: $case_"
