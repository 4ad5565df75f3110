#!/bin/bash
# keyboardWindow.sh LEVERLAB CASE: the program as a pupil without a mouse uses
# it, in its real window on an X server with the dummy driver, driven only by
# keys (xdotool) and read through AT-SPI, as a screen reader reads it:
#   lesson     a whole lesson by keyboard alone: the experiment page, 2 N at L3
#              and 3 N at P2 (balanced), a weight taken off and hung again,
#              the arms shown, a right and a wrong row typed and checked, the
#              reset, the title page again and "Закрыть"; after every step the
#              focused control, the names of the holes and the status, the
#              name-change events a screen reader speaks from, and the hidden
#              pages' controls neither showing nor focusable; every stock
#              weight and hole focusable, and focused by assistive
#              technology's grab, Tab still passing each row in one step; Tab
#              and Shift+Tab out of a cell's editor
#   speech     Orca running as a blind pupil has it: what it says when the
#              focus reaches the rows, after a weight is hung at the focused
#              hole, and after a row is checked
#   ring       the focus ring in screenshots at scale 1 (1920x1080 switched
#              to 1600x900): around the stock weight and the hole that Tab
#              reached, none after a mouse click, around the stock weight
#              that assistive technology's grab then focused, and around a
#              hole and the weight hanging there
#   ring-small-screen  the same on a 1366x768 screen, where the window is
#              drawn at 0.9
set -euo pipefail
here=$(dirname "$0")
source "$here/xorg.sh"
source "$here/lesson.sh"
source "$here/atspi.sh"
atspi_session "$@"
program=${1:?usage: keyboardWindow.sh LEVERLAB CASE}
case_=${2:?usage: keyboardWindow.sh LEVERLAB CASE}

case $case_ in
    ring-small-screen) config=xorg-dummy-1366x768.conf scale=0.9 ;;
    lesson | speech | ring | english) config=xorg-dummy.conf scale=1 ;;
    *) fail "unknown case $case_" ;;
esac
xorg_start "$here/$config"
atspi_start
atspi_record
[[ $case_ == speech ]] && orca_start
# In English the system's language says so (LANGUAGE, before the Russian
# regional settings of the lesson).
language=()
if [[ $case_ == english ]]; then
    language=(LANGUAGE=en_GB:en)
    PROGRAM_CAPTION="Checking the rule of equilibrium of a lever"
fi
start_lesson "$program" "${ATSPI_PROGRAM_ENV[@]}" "${language[@]}"

# keys KEY...: key presses to the program's window, nothing else.
keys() {
    key_to_window "$LESSON_WINDOW" "$@"
}

# step WHAT KEY...: presses the keys and expects the AT-SPI checks read from
# standard input; name-change events count from just before the keys.
step() {
    local what=$1 checks
    shift
    checks=$(cat)
    atspi_mark
    keys "$@"
    expect_atspi "$what" <<<"$checks"
}

# grab WHAT ROLE NAME: assistive technology's "focus this" (grabFocus) on the
# object, which has the focus then.
grab() {
    atspi_mark
    atspi grab "$2" "$3" || fail "$1: the grab was refused"
    expect_atspi "$1" <<<"focused '$2' '$3'"
}

# The names a hole tells: "Отверстие L3, пусто", "Отверстие L3, висит гиря 2 Н",
# and the focused hole after a change, with the lever's status.
readonly BALANCED="Рычаг находится в равновесии" UNBALANCED="Рычаг не уравновешен"
hole() { echo "'Отверстие $1, ${2:-пусто}${3:+. $3}'"; }
# The keys of row 1, right, from its F1 cell: F1 2, L1 0.3, F2 3, L2 0.2, M1 0.6,
# M2 0.6, and Enter, which does nothing; M2's editor stays open.
readonly ROW1=(2 Right 0 period 3 Right 3 Right 0 period 2 Right 0 period 6 Right 0 period 6 Return)

# hidden_experiment: the experiment page's controls while another page is
# shown, none of them showing or focusable.
hidden_experiment() {
    cat <<EOF
states 'push button#1' 'Проверить*' -showing -focusable
states 'push button#2' 'Проверить*' -showing -focusable
states 'push button' 'Сброс' -showing -focusable
states table 'Таблица результатов' -showing -focusable
states 'table cell#9' '*' -showing -focusable
states 'push button' 'Гиря 1 Н' -showing -focusable
states 'push button' 'Отверстие L4*' -showing -focusable
states 'check box' 'Показать плечи рычага' -showing -focusable
states 'status bar' '*' -showing
EOF
}

# open_experiment_by_keys: from the start (the title page, the focus on
# "Ход работы" once the window has the keyboard), Tab to "Эксперимент" and
# Space.
open_experiment_by_keys() {
    xdotool windowfocus --sync "$LESSON_WINDOW"
    expect_atspi "the title page at start" <<EOF
focused 'push button' 'Ход работы'
states image 'Проверка правила равновесия рычага' +showing
EOF
    step "the focus on \"Эксперимент\"" Tab <<<"focused 'push button' 'Эксперимент'"
    step "the experiment page opened with Space" space <<EOF
focused 'push button' 'Эксперимент'
states 'push button#1' 'Проверить' +showing +focusable
states 'push button' 'Гиря 1 Н' +showing +focusable
states 'push button' $(hole L4) +showing +focusable
states 'status bar' '$BALANCED' +showing
states image 'Проверка правила равновесия рычага' -showing
EOF
}

lesson() {
    # At the start, before the experiment page was ever shown, and again
    # below after it was.
    expect_atspi "the experiment page's controls at the start" <<<"$(hidden_experiment)"
    open_experiment_by_keys

    # The rows stand after the page buttons; each is one tab stop.
    step "Tab to the stock weights, on 1 N the first time" Tab Tab Tab Tab \
        <<<"focused 'push button' 'Гиря 1 Н'"
    step "Tab to the holes, on L4 the first time" Tab <<<"focused 'push button' $(hole L4)"
    step "Tab past the holes in one step" Tab <<<"focused 'push button#1' 'Проверить'"
    step "Shift+Tab back to the holes" shift+Tab <<<"focused 'push button' $(hole L4)"
    step "Shift+Tab back to the stock weights" shift+Tab <<<"focused 'push button' 'Гиря 1 Н'"
    # Every stock weight and hole can take the focus; a grab gives one the
    # focus and the row's place, and Tab still passes each row in one step.
    local member
    expect_atspi "every stock weight and hole focusable" < <(
        for member in 'Гиря '{1..4}' Н' 'Отверстие '{L4,L3,L2,L1,P1,P2,P3,P4}'*'; do
            echo "states 'push button' '$member' +focusable"
        done)
    grab "grabFocus on 3 N" 'push button' 'Гиря 3 Н'
    step "Tab from 3 N to the holes in one step" Tab <<<"focused 'push button' $(hole L4)"
    grab "grabFocus on P3" 'push button' 'Отверстие P3*'
    step "Shift+Tab from P3 to the stock weights, on 3 N" shift+Tab \
        <<<"focused 'push button' 'Гиря 3 Н'"
    step "Tab back to the holes, on P3" Tab <<<"focused 'push button' $(hole P3)"
    step "Home to L4, Shift+Tab and Home to 1 N" Home shift+Tab Home \
        <<<"focused 'push button' 'Гиря 1 Н'"
    # Among the stock weights: no wrap at either end; Home and End.
    local keys weight
    while read -r keys weight; do
        step "$keys among the stock weights" "$keys" <<<"focused 'push button' 'Гиря $weight Н'"
    done <<EOF
Left 1
End 4
Right 4
Home 1
Right 2
EOF
    step "2 N picked up with Space, the focus on the holes" space <<EOF
states 'push button' 'Гиря 2 Н' +checked
focused 'push button' $(hole L4)
EOF
    step "Right to L3" Right <<<"focused 'push button' $(hole L3)"
    step "2 N hung at L3 with Space" space <<EOF
name-event 'push button' $(hole L3 "висит гиря 2 Н" "$UNBALANCED")
no-focus-event
focused 'push button' $(hole L3 "висит гиря 2 Н" "$UNBALANCED")
name-event 'status bar' '$UNBALANCED'
states 'push button' 'Гиря 2 Н в отверстии L3' +showing
EOF
    # Among the holes: End, no wrap, then back to P2, where the digit 3
    # hangs a copy of 3 N at once.
    step "End to P4" End <<<"focused 'push button' $(hole P4)"
    step "Right at P4 stays there" Right <<<"focused 'push button' $(hole P4)"
    step "Left twice to P2" Left Left <<<"focused 'push button' $(hole P2)"
    step "3 N hung at P2 with the digit 3" 3 <<EOF
name-event 'push button' $(hole P2 "висит гиря 3 Н" "$BALANCED")
no-focus-event
focused 'push button' $(hole P2 "висит гиря 3 Н" "$BALANCED")
name-event 'status bar' '$BALANCED'
states 'status bar' '$BALANCED' +showing
states 'push button' $(hole L3 "висит гиря 2 Н") +showing
states 'push button' 'Гиря 3 Н в отверстии P2' +showing
EOF

    # Taken off and hung again; keys that do nothing here say nothing.
    step "3 N taken off P2 with Delete" Delete <<EOF
name-event 'push button' $(hole P2 пусто "$UNBALANCED")
no-focus-event
focused 'push button' $(hole P2 пусто "$UNBALANCED")
name-event 'status bar' '$UNBALANCED'
count 'push button' 'Гиря 3 Н в отверстии P2' == 0
EOF
    # Left after them: its focus event comes after any event of theirs.
    step "Backspace and Space on an empty hole with nothing picked do nothing" BackSpace space Left <<EOF
focused 'push button' 'Отверстие P1, пусто*'
no-name-event 'push button' '*'
no-name-event 'status bar' '*'
EOF
    step "Right back to P2" Right <<<"focused 'push button' 'Отверстие P2, пусто*'"
    step "Shift+Tab back to the stock weights, on 2 N as left" shift+Tab \
        <<<"focused 'push button' 'Гиря 2 Н'"
    step "3 N picked up with Enter, the focus back on P2" Right Return <<EOF
states 'push button' 'Гиря 3 Н' +checked
focused 'push button' 'Отверстие P2, пусто*'
EOF
    step "3 N put back with Escape" Escape <<EOF
states 'push button' 'Гиря 3 Н' -checked
focused 'push button' 'Отверстие P2, пусто*'
no-name-event 'push button' 'Отверстие*'
EOF
    step "3 N picked up again with Enter" shift+Tab Return <<EOF
states 'push button' 'Гиря 3 Н' +checked
focused 'push button' 'Отверстие P2, пусто*'
EOF
    step "3 N hung at P2 with Enter" Return <<EOF
name-event 'push button' $(hole P2 "висит гиря 3 Н" "$BALANCED")
no-focus-event
focused 'push button' $(hole P2 "висит гиря 3 Н" "$BALANCED")
name-event 'status bar' '$BALANCED'
EOF

    # The arms, after the results group in the tab order.
    step "Tab to the arms check box" Tab Tab Tab Tab Tab \
        <<<"focused 'check box' 'Показать плечи рычага'"
    step "the arms shown with Space" space <<<"states 'check box' 'Показать плечи рычага' +checked"

    # Row 1 right, typed with the point key, which the table turns into the
    # regional comma. Ctrl+Home leads to the table's first cell, the heading
    # of the numbers, Down and Right on to F1 of row 1; typing opens a cell's
    # editor, Right at the end of its text saves it and goes on to the next
    # cell, and Tab and Shift+Tab leave the table from the editor too.
    step "Shift+Tab twice to the table" shift+Tab shift+Tab \
        <<<"focused table 'Таблица результатов'"
    step "row 1 typed" ctrl+Home Down Right "${ROW1[@]}" <<EOF
count 'table cell' '0,3' == 1
count 'table cell' '0,2' == 1
count 'table cell' '0,6' == 2
count 'table cell' '*.*' == 0
EOF
    step "Shift+Tab from M2's editor, twice, to \"Проверить\" of row 1" shift+Tab shift+Tab <<EOF
focused 'push button#1' 'Проверить'
count 'table cell' '0,6' == 2
EOF
    step "row 1 checked with Space: right" space <<EOF
name-event 'push button' 'Проверить. Верно!'
no-focus-event
focused 'push button' 'Проверить. Верно!'
states 'push button#1' 'Проверить*' +focused
states label 'Верно!' +showing
EOF
    # Row 2 with the wrong M2.
    step "Tab twice to the table" Tab Tab <<<"focused table 'Таблица результатов'"
    step "row 2 typed" ctrl+Home Down Down Right 2 Right 0 period 3 Right 3 Right 0 period 2 Right \
        0 period 6 Right 0 period 5 <<EOF
count 'table cell' '0,3' == 2
count 'table cell' '0,5' == 1
EOF
    step "Tab from M2's editor to \"Проверить\" of row 2 in one key" Tab <<EOF
focused 'push button#2' 'Проверить*'
count 'table cell' '0,5' == 1
EOF
    step "row 2 checked with Space: wrong" space <<EOF
name-event 'push button' 'Проверить. Неверно!'
no-focus-event
focused 'push button' 'Проверить. Неверно!'
states 'push button#2' 'Проверить*' +focused
states label 'Неверно!' +showing
states label 'Верно!' +showing
EOF

    step "\"Сброс\" with Space" shift+Tab shift+Tab space <<EOF
focused 'push button' 'Сброс'
count 'push button' 'Отверстие *, пусто' == 8
count 'push button' 'Гиря ? Н в отверстии *' == 0
states 'status bar' '$BALANCED' +showing
count 'table cell' '0,*' == 0
count label '*Верно!' == 0
count 'push button' 'Проверить?*' == 0
EOF

    # Back on the title page, Tab goes round the page buttons only.
    step "Shift+Tab to \"Заставка\"" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
        <<<"focused 'push button' 'Заставка'"
    step "the title page with Space" space <<EOF
focused 'push button' 'Заставка'
states image 'Проверка правила равновесия рычага' +showing
$(hidden_experiment)
EOF
    local button
    for button in Закрыть "Ход работы" Эксперимент Калькулятор Заставка; do
        step "Tab on the title page to \"$button\"" Tab <<<"focused 'push button' '$button'"
    done
    step "Tab to \"Закрыть\"" Tab <<<"focused 'push button' 'Закрыть'"
    keys space
    wait_program_end || fail "the program is still running after Space on \"Закрыть\""
    (( PROGRAM_STATUS == 0 )) || fail "the program ended with status $PROGRAM_STATUS"
    [[ $(primary_mode) == 1920x1080 ]] || fail "after the end the display shows $(primary_mode)"
    [[ -s $PROGRAM_STDERR ]] && fail "the program reported something"
    return 0
}

speech() {
    open_experiment_by_keys
    orca_mark
    keys Tab Tab Tab Tab
    expect_speech "the stock weights reached" "Гиря 1 Н"
    orca_mark
    keys Tab
    expect_speech "the holes reached" "Отверстие L4, пусто"
    # 2 N at L3 and 3 N at P2 by digits: the focused hole says what now hangs
    # there and that the lever is balanced, the focus staying where it is.
    keys Right 2 End Left Left
    expect_speech "the focus on P2" "Отверстие P2, пусто"
    orca_mark
    atspi_mark
    keys 3
    expect_atspi "3 N at P2" <<EOF
focused 'push button' $(hole P2 "висит гиря 3 Н" "$BALANCED")
no-focus-event
EOF
    expect_speech "3 N hung at P2" "висит гиря 3 Н" "$BALANCED"
    # Row 1 typed and checked: the verdict is said at "Проверить".
    keys Tab Tab Tab ctrl+Home Down Right "${ROW1[@]}" shift+Tab shift+Tab
    expect_atspi "the focus on \"Проверить\"" <<<"focused 'push button#1' 'Проверить'"
    orca_settle
    orca_mark
    atspi_mark
    keys space
    expect_atspi "row 1 checked" <<EOF
focused 'push button' 'Проверить. Верно!'
no-focus-event
EOF
    expect_speech "row 1 checked" "Верно!"
}

# scaled_box X Y W H: the layout's box in the window as drawn at the case's
# scale, its edges rounded.
scaled_box() {
    awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" -v s="$scale" 'BEGIN {
        l = int(x * s + 0.5); t = int(y * s + 0.5)
        printf "%d %d %d %d", l, t, int((x + w) * s + 0.5) - l, int((y + h) * s + 0.5) - t }'
}

# around BOX MARGIN: the box grown by MARGIN on every side.
around() {
    local x y w h
    read -r x y w h <<<"$1"
    echo "$(( x - $2 )) $(( y - $2 )) $(( w + 2 * $2 )) $(( h + 2 * $2 ))"
}

# extents_in_window ROLE NAME: "X Y W H" of the object in the window, as
# AT-SPI gives its extents, in device pixels. Qt 6.4's AT-SPI bridge gives
# them in Qt's logical pixels, which at a scale other than 1 are the device
# pixels over the scale: they are multiplied back.
extents_in_window() {
    local wx wy x y w h
    read -r wx wy _ <<<"$(window_geometry "$LESSON_WINDOW")"
    read -r x y w h <<<"$(atspi extents "$1" "$2")" || fail "no extents of $1 $2"
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v wx="$wx" -v wy="$wy" -v s="$scale" 'BEGIN {
        printf "%d %d %d %d", x * s - wx + 0.5, y * s - wy + 0.5, w * s + 0.5, h * s + 0.5 }'
}

ring() {
    # The ring's two lines are 2 px each at scale 1, at least 1 device pixel
    # each at 0.9; the checks of no ring look a little beyond them.
    local line=1
    [[ $scale == 1 ]] && line=2
    local margin=$(( 3 * line + 4 ))
    # The layout's boxes: the target of L4 (17 x 17 at its hole) on the level
    # lever, the stock weights 1 N and 2 N, and, with 2 N at L3 tilting the
    # lever 3 steps, the target of L3 and the weight hanging there.
    local l4 stock1 stock2 l3
    l4=$(scaled_box $(( SCENE_X + HOLE_X[L4] - 8 )) $(( GROUP3_Y + 130 )) 17 17)
    stock1=$(scaled_box $(( GROUP3_X + STOCK_LEFT[1] )) $(( GROUP3_Y + STOCK_TOP )) 46 72)
    stock2=$(scaled_box $(( GROUP3_X + STOCK_LEFT[2] )) $(( GROUP3_Y + STOCK_TOP )) 46 72)
    l3=$(scaled_box $(( GROUP3_X + HOLE_X[L3] - 14 )) $(( GROUP3_Y + 130 + 30 )) 46 $(( 152 - 130 + 72 )))

    open_experiment_by_keys
    expect_screen "$LESSON_WINDOW" "the experiment page before any focus in the scene" \
        <<<"written $l4  the hole L4 drawn"
    local before=$XORG_DIR/before.png
    cp "$SCREEN_SHOT" "$before"

    keys Tab Tab Tab Tab
    expect_atspi "the stock weights reached" <<<"focused 'push button' 'Гиря 1 Н'"
    expect_screen "$LESSON_WINDOW" "the ring around 1 N" <<<"ring $stock1 $line  the ring around 1 N"
    # The ring is drawing: the scene group holds its controls and pictures,
    # and nothing of the ring.
    expect_atspi "the ring no object" <<EOF
children panel 'Рычаг с гирями' filler == 0
children panel 'Рычаг с гирями' 'push button' == 20
EOF
    keys Tab
    expect_atspi "the holes reached" <<<"focused 'push button' $(hole L4)"
    expect_screen "$LESSON_WINDOW" "the ring around L4" <<EOF
ring $l4 $line  the ring around L4
as $(around "$stock1" $margin) $before  no ring around 1 N
EOF

    # One mouse click, on the stock weight 2 N: it is picked up, the focus
    # stays on L4, and no ring is drawn anywhere.
    local x y w h
    read -r x y w h <<<"$stock2"
    click_in_window "$LESSON_WINDOW" $(( x + w / 2 )) $(( y + h / 2 ))
    expect_atspi "2 N picked up by the click" <<<"states 'push button' 'Гиря 2 Н' +checked"
    expect_screen "$LESSON_WINDOW" "no ring after the click" <<EOF
as $(around "$stock2" $margin) $before  no ring around 2 N
as $(around "$l4" $margin) $before  no ring around L4
EOF

    # Assistive technology's "focus this" on 1 N draws the ring as a key
    # would; Tab goes on to the holes, at L4.
    grab "1 N grabbed" 'push button' 'Гиря 1 Н'
    expect_screen "$LESSON_WINDOW" "the ring around 1 N after the grab" <<EOF
ring $stock1 $line  the ring around 1 N
as $(around "$l4" $margin) $before  no ring around L4
EOF
    keys Tab
    expect_atspi "Tab on to the holes" <<<"focused 'push button' $(hole L4)"

    # Right to L3, Space hangs 2 N there; the ring goes round the hole and
    # the weight hanging at it.
    keys Right space
    expect_atspi "2 N at L3" <<<"focused 'push button' $(hole L3 "висит гиря 2 Н" "$UNBALANCED")"
    expect_screen "$LESSON_WINDOW" "the ring around L3 and its weight" \
        <<<"ring $l3 $line  the ring around L3 and 2 N"

    # With the weight taken off again and the lever level: a screen reader,
    # a magnifier and a click at an object's accessible extents all find it
    # where it is drawn.
    keys Delete
    expect_atspi "2 N taken off L3" <<<"focused 'push button' $(hole L3 пусто "$BALANCED")"
    # The arms check box takes its whole rectangle in the layout, 305 x 17
    # at (672, 320) on the experiment page.
    local role name box drawn
    while IFS='|' read -r role name box; do
        read -r x y w h <<<"$(extents_in_window "$role" "$name")"
        read -r -a drawn <<<"$box"
        near "$x" "${drawn[0]}" 2 && near "$y" "${drawn[1]}" 2 && near "$w" "${drawn[2]}" 2 \
            && near "$h" "${drawn[3]}" 2 \
            || fail "the extents of $name, ($x,$y) ${w}x$h in the window, are not where it is drawn at scale $scale: ($box)"
    done <<EOF
push button|Гиря 1 Н|$stock1
push button|Отверстие L4*|$l4
check box|Показать плечи рычага|$(scaled_box $(( 10 + 672 )) $(( 10 + 320 )) 305 17)
EOF
}

# The lab started in the system's language, English: what a screen reader
# reads and hears, the names the program builds for the holes among them.
english() {
    local hole_l3="'Hole L3, a 2 N weight hangs there. The lever is not balanced'"
    xdotool windowfocus --sync "$LESSON_WINDOW"
    expect_atspi "the title page at start, in English" <<EOF
focused 'push button' 'Procedure'
states image 'Checking the rule of equilibrium of a lever' +showing
states 'push button' 'Experiment' +showing
states 'combo box' 'English' +showing
EOF
    step "the focus on \"Experiment\"" Tab <<<"focused 'push button' 'Experiment'"
    step "the experiment page opened with Space" space <<EOF
states 'push button#1' 'Check' +showing +focusable
states 'push button' 'Weight 1 N' +showing +focusable
states 'push button' 'Hole L4, empty' +showing +focusable
states 'check box' 'Show the lever*s arms' +showing +focusable
states 'status bar' 'The lever is in equilibrium' +showing
states table 'Table of results' +showing
EOF
    step "Tab to the stock weights" Tab Tab Tab Tab <<<"focused 'push button' 'Weight 1 N'"
    step "Tab to the holes" Tab <<<"focused 'push button' 'Hole L4, empty'"
    step "Right to L3, 2 N hung there with the digit 2" Right 2 <<EOF
name-event 'push button' $hole_l3
focused 'push button' $hole_l3
name-event 'status bar' 'The lever is not balanced'
states 'push button' '2 N weight at hole L3' +showing
EOF
    step "End to the hole right of the fulcrum, R4" End <<<"focused 'push button' 'Hole R4, empty'"
}

case $case_ in
    lesson) lesson ;;
    english) english ;;
    speech) speech ;;
    ring | ring-small-screen) ring ;;
esac
echo "passed: $case_"
