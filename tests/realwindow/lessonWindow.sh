#!/bin/bash
# lessonWindow.sh LEVERLAB: a whole lesson, as a pupil goes through it, in the
# program's real window on an X server with the dummy driver at 1920x1080,
# driven only from outside (clicks and keys at screen points) and checked only
# on screenshots, at the places the window's layout gives.
#
# LEVERLAB_PROGRAM, when set, names the program to run instead of LEVERLAB
# (the installed one); the test is skipped when there is none. The program
# runs under the Russian regional settings, whose decimal separator is the
# comma that the table's key filter types.
#
# Sourced by the lesson of another platform's program (under Wine), with
# xorg.sh already sourced and start_program replaced; that script may define
# lesson_after_server (run once the X server is up), box_outer_geometry ID
# (the message box's outer frame; default: its X window) and
# lesson_before_close (more of the lesson before "Закрыть"), and set
# LESSON_BOX_NAME (the pattern of the boxes' title).
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
declare -F xorg_start >/dev/null || source "$here/xorg.sh"
source "$here/lesson.sh"
program=${LEVERLAB_PROGRAM:-${1:?usage: lessonWindow.sh LEVERLAB}}
if [[ ! -x $program ]]; then
    [[ -n ${LEVERLAB_PROGRAM:-} ]] && xorg_skip "no program installed at $program"
    fail "no program at $program"
fi

xorg_start "$here/xorg-dummy.conf"
[[ $(screen_size) == 1920x1080 ]] || fail "the server did not start at 1920x1080 but $(screen_size)"
if declare -F lesson_after_server >/dev/null; then lesson_after_server; fi

start_lesson "$program"
[[ $(screen_size) == 1600x900 ]] || fail "the lesson runs at $(screen_size), not 1600x900"
# The application's title, the title of its message boxes.
readonly BOX_NAME=${LESSON_BOX_NAME:-'^leverlab$'}
declare -F box_outer_geometry >/dev/null || box_outer_geometry() { window_geometry "$1"; }

box_gone() {
    [[ -z $(xdotool search --onlyvisible --name "$BOX_NAME" 2>/dev/null) ]]
}
# no_box WHEN: no message box is open.
no_box() {
    box_gone || fail "a message box is open $1"
}

# The title page: "Лабораторная работа" at (8, 8) on the title page titlePage, the blue title
# picture at (352, 18) and the illustration at (85, 13) in titleGroup at
# (8, 48).
expect_screen "$LESSON_WINDOW" "the title page at start" <<EOF
written 17 17 243 27  the heading
count 369 75 355 80 $TITLE_BLUE 80 >= 1000  the blue title picture
written 102 70 237 150  the illustration
EOF

# The procedure page: "Ход работы:" and "Контрольные вопросы:" in blue at
# (16, 16) and (16, 472) in procedureGroup, which stands at (8, 8) on the procedure page procedurePage; the
# steps and the questions below them.
open_procedure
expect_screen "$LESSON_WINDOW" "the procedure page" <<EOF
count 33 33 147 28 $BLUE 40 >= 60  the heading of the steps in blue
count 33 489 264 28 $BLUE 40 >= 60  the heading of the questions in blue
written 25 73 1185 405  the steps
written 25 521 953 217  the questions
count 369 75 355 80 $TITLE_BLUE 80 == 0  no title picture
EOF

open_experiment
expect_screen "$LESSON_WINDOW" "the experiment page at start" <<EOF
$(lever_level)
$(status_balanced)
$(for hole in "${!HOLE_X[@]}"; do empty_hole "$hole"; done)
$(entries plain 1)
$(entries plain 2)
$(verdict_none 1)
$(verdict_none 2)
$(arms_hidden)
count 33 33 147 28 $BLUE 40 == 0  no procedure page
EOF

# 2 N at L3 tips the lever to the left; the weight goes down with its hole.
hang 2 L3 0
expect_screen "$LESSON_WINDOW" "2 N at L3" <<EOF
$(lever_left_down)
$(status_unbalanced)
$(hanging L3 2 30)
EOF

# 3 N at P2, whose hole stands 2 steps up on the raised side, balances it.
hang 3 P2 -20
expect_screen "$LESSON_WINDOW" "2 N at L3 and 3 N at P2" <<EOF
$(lever_level)
$(status_balanced)
$(hanging L3 2 0)
$(hanging P2 3 0)
$(for hole in L4 L2 L1 P1 P3 P4; do empty_hole "$hole"; done)
$(arms_hidden)
EOF

toggle_arms
expect_screen "$LESSON_WINDOW" "the arms shown" <<EOF
$(arms_shown)
$(lever_level)
$(status_balanced)
EOF

# Row 1 right, row 2 with the wrong M2; typed with the point key.
type_row 1 2 0.3 3 0.2 0.6 0.6
type_row 2 2 0.3 3 0.2 0.6 0.5
press_check 1
press_check 2
expect_screen "$LESSON_WINDOW" "the rows checked" <<EOF
$(entries written 1)
$(entries written 2)
$(verdict_right 1)
$(verdict_wrong 2)
EOF
no_box "after checking two complete rows"

# Row 2 emptied again, cell by cell: typing opens a cell with the typed text,
# backspace takes it away. Its check asks for all fields and keeps the verdict.
for col in 1 2 3 4 5 6; do
    click_cell $col 2
    xdotool key --clearmodifiers 0 BackSpace
done
press_check 2
box=$(find_window "$BOX_NAME") || fail "no message box for the empty row"
read -r bx by bw bh <<<"$(box_outer_geometry "$box")"
near "$bx" $(( (1600 - bw) / 2 )) 3 && near "$by" $(( (900 - bh) / 2 )) 3 \
    || fail "the message box at ($bx,$by) size ${bw}x$bh is not centred on the screen"
read -r _ _ bw bh <<<"$(window_geometry "$box")"
expect_screen "$box" "the message box" <<EOF
written 0 0 $bw $bh  its text and button
count 0 0 $bw $bh $RED 80 == 0  no stop icon
EOF
key_to_window "$box" Return
wait_until 10 box_gone || fail "the message box is still open after Enter"
expect_screen "$LESSON_WINDOW" "the message box closed" <<EOF
$(verdict_right 1)
$(verdict_wrong 2)
$(entries written 1)
$(entries plain 2)
EOF

press_reset
expect_screen "$LESSON_WINDOW" "the reset" <<EOF
$(entries plain 1)
$(entries plain 2)
$(verdict_none 1)
$(verdict_none 2)
$(lever_level)
$(status_balanced)
$(for hole in "${!HOLE_X[@]}"; do empty_hole "$hole"; done)
$(arms_hidden)
EOF
no_box "after the reset"

if declare -F lesson_before_close >/dev/null; then lesson_before_close; fi
close_program
expect_normal_end "\"Закрыть\""
echo "passed: the lesson"
