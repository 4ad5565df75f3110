#!/bin/bash
# showWine.sh LEVERLAB.EXE CASE: the Windows program under Wine on the X
# server with the dummy driver at 1920x1080, started and ended from outside:
#   maximized      started with "start /max" under a window manager
#                  (openbox; without one Wine honours no show command): the
#                  window is maximised and covers the screen; restored, its
#                  outer frame is 1500x800 at (50,50);
#   minimized      started with "start /min" under the window manager: it
#                  starts minimised, and restored it stands where the centring
#                  puts it, its outer frame 1500x800 at (50,50);
#   close-request  the X server's close request (WM_DELETE_WINDOW), which
#                  Wine turns into the window's close message;
#   calculator     "Калькулятор" pressed twice starts the system folder's
#                  calc.exe twice, by its full path: not the calc.exe planted
#                  in the program's current folder;
#   second-start   a lab started minimised in English (its caption so too),
#                  then a second start in Russian: the second ends at once
#                  with status 0 and the running lab's window is restored,
#                  found whatever language its caption is in.
# In every case the display is 1600x900 while the program runs; the window is
# then closed from outside, and the program ends normally and sets the
# display back to 1920x1080.
set -euo pipefail
windows=$(cd "$(dirname "$0")" && pwd)
realwindow=$windows/../realwindow
source "$realwindow/xorg.sh"
source "$realwindow/lesson.sh"
source "$windows/wine.sh"
program=$1
case=$2
wine_require

MAIN_TITLE='^ Проверка правила равновесия рычага'
xorg_start "$realwindow/xorg-dummy.conf"
[[ $(screen_size) == 1920x1080 ]] || fail "the server did not start at 1920x1080 but $(screen_size)"
wine_prefix_for_test
FIRST_START=()
case $case in
    maximized) START_OPTIONS=/max ;;
    minimized) START_OPTIONS=/min ;;
    second-start)
        START_OPTIONS=/min
        # Wine's languages of a system without Russian settings: English.
        FIRST_START=(LANG=C.UTF-8)
        MAIN_TITLE='^ Checking the rule of equilibrium of a lever'
        ;;
    close-request | calculator) START_OPTIONS= ;;
    *) fail "no such case: $case" ;;
esac
[[ -n $START_OPTIONS ]] && openbox_start

# The program's current folder holds a calc.exe of its own, which a start
# without the full path would find first.
mkdir "$XORG_DIR/current"
cp "$WINEPREFIX/drive_c/windows/system32/calc.exe" "$XORG_DIR/current/calc.exe"
cd "$XORG_DIR/current"
start_program "$program" "${FIRST_START[@]}"

# mapped_window: the program's X window, mapped or not.
mapped_window() {
    xdotool search --name "$MAIN_TITLE" 2>/dev/null | head -n1
}

# x_frame ID: "LEFT TOP WIDTH HEIGHT" of the window with the window manager's
# frame around it.
x_frame() {
    local X Y WIDTH HEIGHT left right top bottom
    read -r X Y WIDTH HEIGHT <<<"$(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }')"
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS \
        | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,)"
    echo "$(( X - ${left:-0} )) $(( Y - ${top:-0} )) $(( WIDTH + ${left:-0} + ${right:-0} ))" \
         "$(( HEIGHT + ${top:-0} + ${bottom:-0} ))"
}
x_frame_is() {
    X_FRAME=$(x_frame "$1") && [[ $X_FRAME == "$2" ]]
}
running_at_1600x900() {
    mode_is 1600x900 && [[ $(screen_size) == 1600x900 ]] \
        || fail "while running: mode $(primary_mode), screen $(screen_size); expected 1600x900"
}

case $case in
    maximized)
        window=$(program_window) || fail "no window of the program appeared"
        running_at_1600x900
        wait_until 20 windows_window_is "$MAIN_TITLE" '* * * * 1600 * maximized' \
            || fail "Windows sees the window at '${WINDOWS_WINDOW:-none}', not maximised across 1600 px"
        wait_until 20 x_frame_is "$window" "0 0 1600 900" \
            || fail "the framed window stands at '$X_FRAME', not across the screen (0 0 1600 900)"
        # The window paints all of it: its white reaches the screen's corner.
        wait_until 10 eval '[[ $(screenshot "$XORG_DIR/shot.png" && pixel_at "$XORG_DIR/shot.png" 1595 895) == "255 255 255" ]]' \
            || fail "the screen's bottom right corner is not the window's white"
        # Restored, it has its own size where the centring puts it.
        "$windows/windowRequest.py" restore "$window"
        wait_until 20 windows_window_is "$MAIN_TITLE" '50 50 1500 800 * * normal' \
            || fail "restored, the window is at '${WINDOWS_WINDOW:-none}', not at 50 50 1500 800"
        ;;
    minimized)
        wait_until 30 eval '[[ -n $(mapped_window) ]]' || fail "no window of the program appeared"
        window=$(mapped_window)
        running_at_1600x900
        wait_until 20 windows_window_is "$MAIN_TITLE" '* * * * * * minimized' \
            || fail "Windows sees the window as '${WINDOWS_WINDOW:-none}', not minimised"
        wait_until 10 window_minimised "$window" || fail "the window manager does not show the window minimised"
        xdotool windowactivate "$window"
        wait_until 20 windows_window_is "$MAIN_TITLE" '50 50 1500 800 * * normal' \
            || fail "restored, the window is at '${WINDOWS_WINDOW:-none}', not at 50 50 1500 800"
        running_at_1600x900
        ;;
    close-request)
        window=$(program_window) || fail "no window of the program appeared"
        running_at_1600x900
        ;;
    second-start)
        wait_until 30 eval '[[ -n $(mapped_window) ]]' || fail "no window of the program appeared"
        window=$(mapped_window)
        running_at_1600x900
        wait_until 20 windows_window_is "$MAIN_TITLE" '* * * * * * minimized' \
            || fail "Windows sees the window as '${WINDOWS_WINDOW:-none}', not minimised"
        russian_settings
        second=0
        env -u QT_QPA_PLATFORM WINEPATH="${WINE_DLL_PATH//|/;}" "${RUSSIAN_SETTINGS[@]}" \
            timeout 60 "$WINE" "$program" >/dev/null 2>&1 || second=$?
        (( second == 0 )) || fail "the second start ended with status $second, not 0"
        wait_until 20 windows_window_is "$MAIN_TITLE" '50 50 1500 800 * * normal' \
            || fail "after the second start the running lab's window is '${WINDOWS_WINDOW:-none}', not restored at 50 50 1500 800"
        running_at_1600x900
        ;;
    calculator)
        window=$(program_window) || fail "no window of the program appeared"
        LESSON_WINDOW=$window
        running_at_1600x900
        calculators() {
            xdotool search --onlyvisible --name "^$STAND_IN_CALCULATOR_TITLE" 2>/dev/null | wc -l
        }
        click_place $BUTTON_X $CALCULATOR_BUTTON_Y
        wait_until 30 eval '(( $(calculators) == 1 ))' || fail "no calculator after the first press"
        click_place $BUTTON_X $CALCULATOR_BUTTON_Y
        wait_until 30 eval '(( $(calculators) == 2 ))' \
            || fail "$(calculators) calculators after the second press; expected 2"
        for id in $(xdotool search --onlyvisible --name "^$STAND_IN_CALCULATOR_TITLE"); do
            name=$(window_name "$id")
            [[ ${name,,} == "${STAND_IN_CALCULATOR_TITLE,,}: c:\\windows\\system32\\calc.exe" ]] \
                || fail "a calculator was started as \"$name\", not from the system folder"
        done
        ;;
esac

"$windows/windowRequest.py" close "$window"
wait_program_end || fail "the program is still running after the close request"
(( PROGRAM_STATUS == 0 )) || fail "the program ended with status $PROGRAM_STATUS"
[[ $(primary_mode) == 1920x1080 && $(screen_size) == 1920x1080 ]] \
    || fail "after the end: mode $(primary_mode), screen $(screen_size); expected 1920x1080"
echo "passed: $case"
