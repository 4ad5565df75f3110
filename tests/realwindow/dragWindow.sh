#!/bin/bash
# dragWindow.sh LEVERLAB: weights dragged with the mouse in the program's real
# window on an X server with the dummy driver, driven from outside (xdotool:
# the button pressed, the pointer moved in steps, the button released) and
# checked on screenshots: while a weight is carried the lever and the status
# stay as they were, its picture follows the pointer and a ring marks the
# hole that would take it and the place where it would hang; the drop hangs it, moves it from hole to hole, or
# takes it off the lever.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/xorg.sh"
source "$here/lesson.sh"
program=${1:?usage: dragWindow.sh LEVERLAB}
[[ -x $program ]] || fail "no program at $program"

xorg_start "$here/xorg-dummy.conf"
start_lesson "$program"
open_experiment
expect_screen "$LESSON_WINDOW" "the experiment page at start" <<EOF
$(lever_level)
$(status_balanced)
EOF

# press_at X Y, carry_to X Y, let_go: the left button pressed at the window's
# point, the pointer moved there in steps of about 10 px as a hand moves it,
# the button released where the pointer is.
geometry=()
read -r -a geometry <<<"$(window_geometry "$LESSON_WINDOW")"
pointer=()
press_at() {
    xdotool mousemove --sync $(( geometry[0] + $1 )) $(( geometry[1] + $2 ))
    xdotool mousedown 1
    pointer=("$1" "$2")
}
carry_to() {
    local x=${pointer[0]} y=${pointer[1]} i steps
    steps=$(( (${1} - x) / 10 ))
    (( steps = ${steps#-} > 0 ? ${steps#-} : 1 ))
    for (( i = 1; i <= steps; ++i )); do
        xdotool mousemove --sync $(( geometry[0] + x + ($1 - x) * i / steps )) \
            $(( geometry[1] + y + ($2 - y) * i / steps ))
    done
    pointer=("$1" "$2")
}
let_go() { xdotool mouseup 1; }

# The stock weight of 2 N pressed at its centre and carried over L3's target:
# its copy hangs under the pointer, the press point kept (23 px from its left,
# 36 px from its top), the target and the place below it are ringed (the ring
# over the weight's edges); nothing else has changed yet.
l3_x=$(( SCENE_X + HOLE_X[L3] + 8 )) l3_y=$(( GROUP3_Y + 130 + 8 ))
press_at $(( GROUP3_X + STOCK_LEFT[2] + 23 )) $(( GROUP3_Y + STOCK_TOP + 36 ))
carry_to $l3_x $l3_y
expect_screen "$LESSON_WINDOW" "2 N carried over L3" <<EOF
same $(( l3_x - 23 + 6 )) $(( l3_y - 36 + 6 )) $(( GROUP3_X + STOCK_LEFT[2] + 6 )) $(( GROUP3_Y + STOCK_TOP + 6 )) 34 60  the weight under the pointer, inside the ring
$(ring_at_hole yes L3 0 hung)
$(lever_level)
$(status_balanced)
EOF
let_go
expect_screen "$LESSON_WINDOW" "2 N dropped at L3" <<EOF
$(lever_left_down)
$(status_unbalanced)
$(hanging L3 2 30)
$(ring_at_hole no L3 30 hung)
EOF

# The weight at L3 carried to P2's target, 2 steps up on the raised side: the
# place at L3 is empty while it is carried, the lever still tipped to the
# left; let go, it hangs at P2 and the lever tips to the right.
press_at $(( GROUP3_X + HOLE_X[L3] - 14 + 23 )) $(( GROUP3_Y + 152 + 30 + 40 ))
carry_to $(( SCENE_X + HOLE_X[P2] + 8 )) $(( GROUP3_Y + 130 + 8 - 20 ))
expect_screen "$LESSON_WINDOW" "the weight at L3 carried over P2" <<EOF
$(ring_at_hole yes P2 -20 hung)
$(no_weight L3 30)
$(lever_left_down)
$(status_unbalanced)
EOF
let_go
expect_screen "$LESSON_WINDOW" "the weight moved from L3 to P2" <<EOF
$(lever 87 157)
$(status_unbalanced)
$(hanging P2 2 20)
$(no_weight L3 -30)
EOF

# The weight at P2 carried off the lever, over the hint beside the scene, and
# let go there: it is taken off.
press_at $(( GROUP3_X + HOLE_X[P2] - 14 + 23 )) $(( GROUP3_Y + 152 + 20 + 40 ))
carry_to 900 200
let_go
expect_screen "$LESSON_WINDOW" "the weight taken off the lever" <<EOF
$(lever_level)
$(status_balanced)
$(for hole in "${!HOLE_X[@]}"; do empty_hole "$hole"; done)
EOF

# A press and release without a move is still a click: 3 N picked up, then
# hung at P1 by a click on its target.
hang 3 P1 0
expect_screen "$LESSON_WINDOW" "3 N at P1 by two clicks" <<EOF
$(status_unbalanced)
$(hanging P1 3 10)
EOF

close_program
expect_normal_end "\"Закрыть\""
echo "passed: weights dragged with the mouse"
