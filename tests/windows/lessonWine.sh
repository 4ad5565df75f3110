#!/bin/bash
# lessonWine.sh LEVERLAB.EXE: the whole lesson of the real-window tests
# (tests/realwindow/lessonWindow.sh) with the Windows program under Wine, on
# the same X server with the dummy driver and without a window manager, where
# the X window of a Windows window is its client area. Besides: the outer
# frame stands at (50,50) with the outer size 1500x800 as Windows counts them,
# the boxes' outer frame is centred, a text that is no number gives the error
# box with the stop icon, and the arithmetic of the Windows build (the x87
# unit) finds balanced and right what plain double arithmetic does not.
#
# WINE_INSTALLED_RECORD, when set, names the record of the installer's test
# (installerWine.sh): the lesson then runs with the installed program, in the
# prefix it was installed into, and is skipped when nothing was installed.
# WINE_WINDOW_LIST names windowList.exe, WINE_DLL_PATH where the program's
# DLLs are when they are not beside it (wine.sh).
set -euo pipefail
windows=$(cd "$(dirname "$0")" && pwd)
realwindow=$windows/../realwindow
source "$realwindow/xorg.sh"
source "$windows/wine.sh"
wine_require
if [[ -n ${WINE_INSTALLED_RECORD:-} ]]; then
    [[ -f $WINE_INSTALLED_RECORD ]] || xorg_skip "nothing was installed (no record $WINE_INSTALLED_RECORD)"
    export WINE_SHARED_PREFIX LEVERLAB_PROGRAM WINE_DLL_PATH=
    WINE_SHARED_PREFIX=$(sed -n 1p "$WINE_INSTALLED_RECORD")
    LEVERLAB_PROGRAM=$(sed -n 2p "$WINE_INSTALLED_RECORD")
fi

readonly MAIN_TITLE='^ Проверка правила равновесия рычага'
# The application's title after the program file's name, leverlab.exe, with
# its first letter as the file name has it.
LESSON_BOX_NAME='^leverlab$'

lesson_after_server() {
    wine_prefix_for_test
}

# box_outer_geometry ID: the outer frame of the message box, as Windows
# counts it.
box_outer_geometry() {
    local frame
    frame=$(windows_window "$LESSON_BOX_NAME") || fail "Windows sees no message box"
    echo "${frame% * * *}"
}

lesson_before_close() {
    # The frame as Windows counts it, where the centring on 1600x900 puts it.
    wait_until 10 windows_window_is "$MAIN_TITLE" '50 50 1500 800 * * normal' \
        || fail "the window is at '${WINDOWS_WINDOW:-none}' (left top width height" \
                "client-width client-height state), not at 50 50 1500 800"

    # A number with two decimal commas: the error box, with the stop icon and
    # the application's title.
    type_row 1 1,2,3 0.3 3 0.2 0.6 0.6
    press_check 1
    local box bw bh
    box=$(find_window "$LESSON_BOX_NAME") || fail "no error box for \"1,2,3\""
    read -r _ _ bw bh <<<"$(window_geometry "$box")"
    expect_screen "$box" "the error box" <<EOF2
written 0 0 $bw $bh  its text and button
count 0 0 $bw $bh $RED 80 >= 100  the stop icon
EOF2
    key_to_window "$box" Return
    wait_until 10 box_gone || fail "the error box is still open after Enter"
    press_reset

    # 3 N at L1 against 1 N at P3, three hole steps up: 3 x 0.1 = 1 x 0.3,
    # which plain double arithmetic finds unequal.
    hang 3 L1 0
    hang 1 P3 -30
    expect_screen "$LESSON_WINDOW" "3 N at L1 and 1 N at P3" <<EOF2
$(lever_level)
$(status_balanced)
$(hanging L1 3 0)
$(hanging P3 1 0)
EOF2
    press_reset

    # 3 N at L3 and at P3, and the row whose products 3 x 0.3 only the
    # extended arithmetic, rounded to double, finds equal to 0.9.
    hang 3 L3 0
    hang 3 P3 -30
    type_row 1 3 0.3 3 0.3 0.9 0.9
    press_check 1
    expect_screen "$LESSON_WINDOW" "the row 3 x 0.3 = 0.9" <<EOF2
$(lever_level)
$(status_balanced)
$(entries written 1)
$(verdict_right 1)
EOF2
    no_box "after checking the row 3 x 0.3 = 0.9"
    press_reset
}

source "$realwindow/lessonWindow.sh"
