#!/bin/bash
# render-screenshots.sh [LEVERLAB]: the pictures of the three pages for the
# README, taken from the program's real window (the built one by default) on
# an X server with the dummy video driver, as the real-window tests run it
# (root, packages in tests/realwindow/README.md):
#   docs/title.png       the title page, as the program opens
#   docs/procedure.png   the procedure page
#   docs/experiment.png  the experiment page: 2 N at L3 and 3 N at P2, the
#                        arms shown, row 1 filled in and checked
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
realwindow=$docs/../tests/realwindow
source "$realwindow/xorg.sh"
source "$realwindow/lesson.sh"
program=${1:-$docs/../build/default/app/leverlab}
[[ -x $program ]] || fail "no program at $program (build it first)"

xorg_start "$realwindow/xorg-dummy.conf"
start_lesson "$program"

# shoot NAME: the window as the last screenshot shows it, without the mouse
# pointer (the screenshot leaves it out) and without a time stamp, so that
# an unchanged page gives the same file.
shoot() {
    local x y width height
    read -r x y width height <<<"$(window_geometry "$LESSON_WINDOW")"
    convert "$SCREEN_SHOT" -crop "${width}x$height+$x+$y" +repage -strip \
        -define png:exclude-chunks=date,time "$docs/$1.png"
    echo "wrote docs/$1.png"
}

# away: the pointer off the window, so that no control shows hovered.
away() {
    xdotool mousemove --sync 1590 890
}

expect_screen "$LESSON_WINDOW" "the title page" <<EOF
count 369 75 355 80 $TITLE_BLUE 80 >= 1000  the blue title picture
EOF
shoot title

open_procedure
away
expect_screen "$LESSON_WINDOW" "the procedure page" <<EOF
count 33 33 147 28 $BLUE 40 >= 60  the heading of the steps in blue
EOF
shoot procedure

open_experiment
hang 2 L3 0
hang 3 P2 -20
toggle_arms
type_row 1 2 0.3 3 0.2 0.6 0.6
press_check 1
away
expect_screen "$LESSON_WINDOW" "the experiment page" <<EOF
$(lever_level)
$(status_balanced)
$(hanging L3 2 0)
$(hanging P2 3 0)
$(arms_shown)
$(entries written 1)
$(verdict_right 1)
EOF
shoot experiment

close_program
wait_program_end || fail "the program is still running after \"Закрыть\""
