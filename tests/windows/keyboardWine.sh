#!/bin/bash
# keyboardWine.sh LEVERLAB.EXE: a whole lesson by keyboard alone with the
# Windows program under Wine, on the X server with the dummy driver under
# openbox, which gives the new window the X focus, so that the keys reach it
# as a pupil's keyboard would: the experiment page from its page button, the
# row of stock weights and the row of holes as one tab stop each (2 N at L3,
# 3 N at P2 by its digit, taken off with Delete and hung again), the arms
# check box, a row typed into the table and checked, "Сброс", then the other
# keys of the rows (Home, End, Left, Enter, Escape, Backspace) and "Закрыть".
# After every step the screen is checked, and with it the focus ring: around
# the focused stock weight or hole (with the weight hanging there) after a
# key, nowhere after a mouse click or on the other controls.
set -euo pipefail
windows=$(cd "$(dirname "$0")" && pwd)
realwindow=$windows/../realwindow
source "$realwindow/xorg.sh"
source "$realwindow/lesson.sh"
source "$windows/wine.sh"
program=$1
wine_require

xorg_start "$realwindow/xorg-dummy.conf"
[[ $(screen_size) == 1920x1080 ]] || fail "the server did not start at 1920x1080 but $(screen_size)"
wine_prefix_for_test
openbox_start
start_lesson "$program"
[[ $(screen_size) == 1600x900 ]] || fail "the lesson runs at $(screen_size), not 1600x900"

# keys KEY...: xdotool key names pressed on the lab's window.
keys() {
    key_to_window "$LESSON_WINDOW" "$@"
}

# At start the focus is on "Ход работы"; Tab goes on to "Эксперимент".
keys Tab space
expect_screen "$LESSON_WINDOW" "the experiment page opened by Space" <<EOF
$(lever_level)
$(status_balanced)
$(for hole in "${!HOLE_X[@]}"; do empty_hole "$hole"; done)
$(entries plain 1)
$(verdict_none 1)
$(arms_hidden)
$(ring_at_stock no 1)
EOF

# From "Эксперимент" past "Калькулятор", "Заставка" and "Закрыть" into the
# row of stock weights, which takes the focus on 1 N.
keys Tab Tab Tab Tab
expect_screen "$LESSON_WINDOW" "Tab into the stock weights" <<EOF
$(ring_at_stock yes 1)
EOF
keys Right
expect_screen "$LESSON_WINDOW" "Right to 2 N" <<EOF
$(ring_at_stock yes 2)
$(ring_at_stock no 1)
EOF
# Space picks 2 N up and moves the focus to the holes, at L4.
keys space
expect_screen "$LESSON_WINDOW" "2 N picked up, the focus at L4" <<EOF
$(ring_at_hole yes L4 0)
$(ring_at_stock no 2)
$(lever_level)
EOF
keys Right
expect_screen "$LESSON_WINDOW" "Right to L3" <<EOF
$(ring_at_hole yes L3 0)
$(ring_at_hole no L4 0)
EOF
# The lever tips to the left; the focused hole goes down with it, and the
# ring with the hole and its weight.
keys space
expect_screen "$LESSON_WINDOW" "2 N hung at L3 by Space" <<EOF
$(lever_left_down)
$(status_unbalanced)
$(hanging L3 2 30)
$(ring_at_hole yes L3 30 hung)
EOF
# P2 stands two hole steps up on the raised side.
keys Right Right Right Right
expect_screen "$LESSON_WINDOW" "Right four times to P2" <<EOF
$(ring_at_hole yes P2 -20)
$(ring_at_hole no L3 30 hung)
$(lever_left_down)
EOF
keys 3
readonly BALANCED_BY_KEYS=$(cat <<EOF
$(lever_level)
$(status_balanced)
$(hanging L3 2 0)
$(hanging P2 3 0)
$(for hole in L4 L2 L1 P1 P3 P4; do empty_hole "$hole"; done)
EOF
)
expect_screen "$LESSON_WINDOW" "3 N hung at P2 by its digit" <<EOF
$BALANCED_BY_KEYS
$(ring_at_hole yes P2 0 hung)
EOF
keys Delete
expect_screen "$LESSON_WINDOW" "3 N taken off P2 by Delete" <<EOF
$(lever_left_down)
$(status_unbalanced)
$(no_weight P2 -20)
$(ring_at_hole yes P2 -20)
EOF
keys 3
expect_screen "$LESSON_WINDOW" "3 N hung at P2 again" <<EOF
$BALANCED_BY_KEYS
$(ring_at_hole yes P2 0 hung)
EOF

# A click on the empty top right of the scene takes the ring away, and
# neither the focus nor the lever.
click_place $(( SCENE_X + 600 )) $(( SCENE_Y + 20 ))
expect_screen "$LESSON_WINDOW" "no ring after a click" <<EOF
$BALANCED_BY_KEYS
$(ring_at_hole no P2 0 hung)
EOF

# From the holes past "Проверить" 1, "Сброс", the table and "Проверить" 2 to
# the arms check box, which Space ticks.
keys Tab Tab Tab Tab Tab space
expect_screen "$LESSON_WINDOW" "the arms shown by Space" <<EOF
$(arms_shown)
$BALANCED_BY_KEYS
$(ring_at_hole no P2 0 hung)
EOF

# Back to the table, on to the first entry of row 1 (the current cell is
# the heading's first), the row typed; Escape closes the last cell's editor
# with its text, and back past "Сброс" to "Проверить" 1.
keys shift+Tab shift+Tab Down Right
type_entries 2 0.3 3 0.2 0.6 0.6
keys Escape shift+Tab shift+Tab space
expect_screen "$LESSON_WINDOW" "row 1 typed and checked by keyboard" <<EOF
$(entries written 1)
$(entries plain 2)
$(verdict_right 1)
$(verdict_none 2)
$(arms_shown)
EOF

# Tab to "Сброс", Space.
keys Tab space
expect_screen "$LESSON_WINDOW" "the reset by Space" <<EOF
$(entries plain 1)
$(verdict_none 1)
$(lever_level)
$(status_balanced)
$(for hole in "${!HOLE_X[@]}"; do empty_hole "$hole"; done)
$(arms_hidden)
EOF

# Back past "Проверить" 1 into the holes, at P2 where they were left.
keys shift+Tab shift+Tab
expect_screen "$LESSON_WINDOW" "Shift+Tab back into the holes at P2" <<EOF
$(ring_at_hole yes P2 0)
EOF
keys End Left
expect_screen "$LESSON_WINDOW" "End and Left to P3" <<EOF
$(ring_at_hole yes P3 0)
EOF
keys Home
expect_screen "$LESSON_WINDOW" "Home to L4" <<EOF
$(ring_at_hole yes L4 0)
EOF
# The stock weights kept 2 N; Enter picks up 3 N and goes to L4, the hole
# last focused.
keys shift+Tab End Left
expect_screen "$LESSON_WINDOW" "Shift+Tab to the stock weights, End and Left to 3 N" <<EOF
$(ring_at_stock yes 3)
$(ring_at_hole no L4 0)
EOF
keys Return
expect_screen "$LESSON_WINDOW" "3 N picked up by Enter" <<EOF
$(ring_at_hole yes L4 0)
$(ring_at_stock no 3)
EOF
# Put back by Escape, Space on L4 hangs nothing; Right shows both were taken.
keys Escape space Right
expect_screen "$LESSON_WINDOW" "Escape put 3 N back" <<EOF
$(ring_at_hole yes L3 0)
$(lever_level)
$(status_balanced)
$(empty_hole L4)
EOF
keys 1
expect_screen "$LESSON_WINDOW" "1 N hung at L3 by its digit" <<EOF
$(lever_left_down)
$(hanging L3 1 30)
$(ring_at_hole yes L3 30 hung)
EOF
keys BackSpace
expect_screen "$LESSON_WINDOW" "1 N taken off by Backspace" <<EOF
$(lever_level)
$(status_balanced)
$(no_weight L3 0)
$(ring_at_hole yes L3 0)
EOF

# Back past the stock weights to "Закрыть".
keys shift+Tab shift+Tab space
expect_normal_end "\"Закрыть\" by Space"
echo "passed: the lesson by keyboard"
