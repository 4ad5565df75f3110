# The places of the window that a pupil clicks and looks at, and the pupil's
# actions, for scripts that drive the program from outside (sourced after
# xorg.sh). Every position counts from the window's top-left corner, which
# without a window manager is the corner of its client area. LESSON_WINDOW
# must hold the window's id.
#
# The pages' controls live in the client area of their panel: the experiment
# page P3 stands at (8, 8) with a two-pixel sunken border, so its controls
# count from (10, 10); the title and procedure pages have a one-pixel border
# and count from (9, 9). The scene group GroupBox3 stands at (8, 8) in P3, the
# scene surface at (8, 16) in the group, the results group GroupBox4 at
# (8, 504) in P3 and the table at (16, 8) in that group, with a one-pixel
# border around its cells.

readonly SCENE_X=26 SCENE_Y=34       # the scene's (0, 0) in the window
readonly GROUP3_X=18 GROUP3_Y=18     # GroupBox3's (0, 0) in the window
readonly GROUP4_X=18 GROUP4_Y=514    # GroupBox4's (0, 0) in the window
readonly CELLS_X=35 CELLS_Y=523      # the table's first cell in the window

# Centres of the window's command buttons.
readonly BUTTON_X=1370
readonly TITLE_BUTTON_Y=574 PROCEDURE_BUTTON_Y=614 EXPERIMENT_BUTTON_Y=654 CLOSE_BUTTON_Y=734

# The scene x of each hole; a hole target is centred on its hole.
declare -A HOLE_X=([L4]=80 [L3]=140 [L2]=200 [L1]=260 [P1]=380 [P2]=440 [P3]=500 [P4]=560)
# The left of each stock weight in GroupBox3; all stand at top 400, 46 x 72.
declare -A STOCK_LEFT=([1]=366 [2]=436 [3]=506 [4]=576)
readonly STOCK_TOP=400

# click_place X Y: a click at the window's point (X, Y).
click_place() {
    click_in_window "$LESSON_WINDOW" "$1" "$2"
}

open_title() { click_place $BUTTON_X $TITLE_BUTTON_Y; }
open_procedure() { click_place $BUTTON_X $PROCEDURE_BUTTON_Y; }
open_experiment() { click_place $BUTTON_X $EXPERIMENT_BUTTON_Y; }
close_program() { click_place $BUTTON_X $CLOSE_BUTTON_Y; }

# hang WEIGHT HOLE SHIFT: picks up a copy of the stock weight and clicks the
# hole's target, which stands SHIFT pixels below its place on the level lever
# (the tilt: 10 px a hole step, down on the lower side, up on the other).
hang() {
    click_place $(( GROUP3_X + STOCK_LEFT[$1] + 23 )) $(( GROUP3_Y + STOCK_TOP + 36 ))
    click_place $(( SCENE_X + HOLE_X[$2] )) $(( GROUP3_Y + 130 + 8 + $3 ))
}

# toggle_arms: a click on the box of "Показать плечи рычага" (CB at (672, 320)).
toggle_arms() {
    click_place $(( 10 + 672 + 7 )) $(( 10 + 320 + 8 ))
}

# cell_box COL ROW: "X Y W H" of the table cell [COL, ROW] in the window.
cell_box() {
    echo "$(( CELLS_X + 101 * $1 )) $(( CELLS_Y + 29 * $2 )) 100 28"
}

click_cell() {
    local x y w h
    read -r x y w h <<<"$(cell_box "$1" "$2")"
    click_place $(( x + w / 2 )) $(( y + h / 2 ))
}

# type_row ROW F1 L1 F2 L2 M1 M2: types the six entries of a row with the
# keyboard as a pupil does: a click on the first entry cell, then each text
# (typing on a cell opens its editor with the typed text; a point is typed
# as the point key) and Tab, which saves the cell and opens the next one.
type_row() {
    local row=$1
    shift
    click_cell 1 "$row"
    local keys=() text i
    for text in "$@"; do
        for (( i = 0; i < ${#text}; ++i )); do
            case ${text:i:1} in
                .) keys+=(period) ;;
                ,) keys+=(comma) ;;
                *) keys+=("${text:i:1}") ;;
            esac
        done
        keys+=(Tab)
    done
    unset 'keys[${#keys[@]}-1]'
    xdotool key --clearmodifiers "${keys[@]}"
}

# press_check ROW: "Проверить" of row 1 (Button6 at (736, 39) in GroupBox4,
# 137 x 28) or of row 2 (Button11 at (736, 69)).
press_check() {
    click_place $(( GROUP4_X + 736 + 68 )) $(( GROUP4_Y + 9 + 30 * $1 + 14 ))
}

# press_reset: "Сброс" (Button7 at (1056, 39) in GroupBox4, 120 x 25).
press_reset() {
    click_place $(( GROUP4_X + 1056 + 60 )) $(( GROUP4_Y + 39 + 12 ))
}
