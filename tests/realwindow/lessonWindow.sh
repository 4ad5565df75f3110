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
set -euo pipefail
here=$(dirname "$0")
source "$here/xorg.sh"
source "$here/lesson.sh"
program=${LEVERLAB_PROGRAM:-${1:?usage: lessonWindow.sh LEVERLAB}}
if [[ ! -x $program ]]; then
    [[ -n ${LEVERLAB_PROGRAM:-} ]] && xorg_skip "no program installed at $program"
    fail "no program at $program"
fi

xorg_start "$here/xorg-dummy.conf"
[[ $(screen_size) == 1920x1080 ]] || fail "the server did not start at 1920x1080 but $(screen_size)"

# The Russian regional settings, built for this run where the system has none.
russian=(LANG=ru_RU.UTF-8 LC_ALL=)
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
    localedef -i ru_RU -f UTF-8 "$XORG_DIR/ru_RU.UTF-8" 2>/dev/null \
        || xorg_skip "no Russian regional settings can be built here (locales)"
    russian+=(LOCPATH="$XORG_DIR")
fi
start_program "$program" "${russian[@]}"
LESSON_WINDOW=$(program_window) || fail "no window of the program appeared"
[[ $(screen_size) == 1600x900 ]] || fail "the lesson runs at $(screen_size), not 1600x900"
readonly BOX_NAME='^Leverlab$' # the application's title, the title of its message boxes

# Colours of the layout.
readonly BLACK=0,0,0 GREEN=0,128,0 RED=255,0,0 BLUE=0,0,255 NAVY=0,0,128
readonly GRAY=128,128,128 SILVER=192,192,192 METAL=150,150,150 TITLE_BLUE=40,110,220

# The status label Lbl_ravn at (29, 356) in GroupBox3, sized to its text:
# "Рычаг находится в равновесии" takes 344 px, "Рычаг не уравновешен" less.
status_balanced() {
    cat <<EOF
count 44 371 350 33 $GREEN 40 >= 60  status text green
count 44 371 350 33 $RED 60 == 0     status text not red
count 340 371 54 33 $GREEN 40 >= 5   status text as long as "Рычаг находится в равновесии"
EOF
}
status_unbalanced() {
    cat <<EOF
count 44 371 350 33 $RED 40 >= 60    status text red
count 44 371 350 33 $GREEN 60 == 0   status text not green
count 340 371 54 33 $RED 40 == 0     status text shorter than the balanced one
EOF
}

# The lever drawn at scene (70, 70): its bar crosses the columns between the
# end holes at scene y 122.5 when level; tilted, the hole steps sit 10 px
# lower on the lower side and 10 px higher on the other, so the columns
# halfway between holes L4 and L3 and between P3 and P4 see the bar 35 px
# off (3.5 hole steps from the fulcrum).
lever() {
    local left=$1 right=$2 # scene y of the bar at the two columns
    cat <<EOF
wood $(( SCENE_X + 110 )) $(( SCENE_Y + 50 )) $(( SCENE_Y + 200 )) $(( SCENE_Y + left )).5 3  the bar's left end
wood $(( SCENE_X + 530 )) $(( SCENE_Y + 50 )) $(( SCENE_Y + 200 )) $(( SCENE_Y + right )).5 3  the bar's right end
EOF
}
lever_level() { lever 122 122; }
lever_left_down() { lever 157 87; }

# hanging HOLE WEIGHT SHIFT: the hanging image of the hole (14 px left of its
# target, at top 152 in GroupBox3 on the level lever, SHIFT px lower when
# tilted) shows the picture of the stock weight; a black string 3 px wide
# runs from the hole down into the weight's hook.
hanging() {
    local x=$(( GROUP3_X + HOLE_X[$1] - 14 )) y=$(( GROUP3_Y + 152 + $3 ))
    cat <<EOF
same $x $y $(( GROUP3_X + STOCK_LEFT[$2] )) $(( GROUP3_Y + STOCK_TOP )) 46 72  weight $2 N hanging at $1
count $(( x + 19 )) $(( y - 4 )) 7 4 $BLACK 0 >= 8  string of $1
EOF
}
# empty_hole HOLE: no weight and no string below the hole (level lever).
empty_hole() {
    local x=$(( GROUP3_X + HOLE_X[$1] - 14 )) y=$(( GROUP3_Y + 152 ))
    cat <<EOF
count $x $(( y - 4 )) 46 76 $METAL 60 == 0  no weight at $1
count $(( x + 19 )) $(( y - 4 )) 7 4 $BLACK 0 == 0  no string at $1
EOF
}

# The arms of the weights at L3 and P2: the silver axis through the fulcrum
# (scene x 320, y 0 to 100), the grey arrow of L3 at scene y 40 from x 320
# to 142, labelled "L1" at (120, 30), the navy arrow of P2 at y 60 from 322
# to 440, labelled "L2" at (444, 50); the labels are green.
arms() {
    local op=$1 many=$2
    cat <<EOF
count $(( SCENE_X + 317 )) $(( SCENE_Y + 10 )) 7 80 $SILVER 8 $op $(( many * 100 ))  the axis
count $(( SCENE_X + 160 )) $(( SCENE_Y + 37 )) 140 7 $GRAY 8 $op $(( many * 200 ))  the arrow of L3
count $(( SCENE_X + 340 )) $(( SCENE_Y + 57 )) 80 7 $NAVY 8 $op $(( many * 120 ))  the arrow of P2
count $(( SCENE_X + 117 )) $(( SCENE_Y + 27 )) 30 22 $GREEN 30 $op $(( many * 15 ))  the label L1 of L3
count $(( SCENE_X + 441 )) $(( SCENE_Y + 47 )) 30 22 $GREEN 30 $op $(( many * 15 ))  the label L2 of P2
EOF
}
arms_shown() { arms '>=' 1; }
arms_hidden() { arms '==' 0; }

# The verdict labels Lbl_prav1 and Lbl_prav2 at (875, 39) and (875, 69) in
# GroupBox4, 110 x 29.
verdict() {
    local row=$1 colour=$2 other=$3 many=$4
    local x=$(( GROUP4_X + 875 )) y=$(( GROUP4_Y + 39 + 30 * (row - 1) ))
    cat <<EOF
count $x $y 110 29 $colour 40 >= $many  verdict of row $row in its colour
count $x $y 110 29 $other 60 == 0  verdict of row $row in no other colour
EOF
}
verdict_right() { verdict "$1" $GREEN $RED 40; }
verdict_wrong() { verdict "$1" $RED $GREEN 40; }
verdict_none() { verdict "$1" $GREEN $RED 0; verdict "$1" $RED $GREEN 0; }

# entries KIND ROW: the six entry cells of the row are all "plain" (empty) or
# all "written"; inside the cell, clear of the grid lines and the focus frame.
entries() {
    local col x y w h
    for col in 1 2 3 4 5 6; do
        read -r x y w h <<<"$(cell_box $col "$2")"
        echo "$1 $(( x + 3 )) $(( y + 3 )) $(( w - 6 )) $(( h - 6 ))  cell [$col, $2]"
    done
}

box_gone() {
    [[ -z $(xdotool search --onlyvisible --name "$BOX_NAME" 2>/dev/null) ]]
}
# no_box WHEN: no message box is open.
no_box() {
    box_gone || fail "a message box is open $1"
}

# The title page: "Лабораторная работа" at (8, 8) in P1, the blue title
# picture at (352, 18) and the illustration at (85, 13) in GroupBox2 at
# (8, 48).
expect_screen "$LESSON_WINDOW" "the title page at start" <<EOF
written 17 17 243 27  the heading
count 369 75 355 80 $TITLE_BLUE 80 >= 1000  the blue title picture
written 102 70 237 150  the illustration
EOF

# The procedure page: "Ход работы:" and "Контрольные вопросы:" in blue at
# (16, 16) and (16, 472) in GroupBox1, which stands at (8, 8) in P2; the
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
read -r bx by bw bh <<<"$(window_geometry "$box")"
near "$bx" $(( (1600 - bw) / 2 )) 3 && near "$by" $(( (900 - bh) / 2 )) 3 \
    || fail "the message box at ($bx,$by) size ${bw}x$bh is not centred on the screen"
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

close_program
wait_program_end || fail "the program is still running after \"Закрыть\""
(( PROGRAM_STATUS == 0 )) || fail "the program ended with status $PROGRAM_STATUS"
[[ $(primary_mode) == 1920x1080 && $(screen_size) == 1920x1080 ]] \
    || fail "after the end: mode $(primary_mode), screen $(screen_size); expected 1920x1080"
[[ -s $PROGRAM_STDERR ]] && fail "the program reported something"
echo "passed: the lesson"
