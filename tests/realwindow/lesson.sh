# The places of the window that a pupil clicks and looks at, the pupil's
# actions there and the checks of what the window then shows (for
# expect_screen), for scripts that drive the program from outside (sourced
# after xorg.sh). Every position counts from the window's top-left corner,
# which without a window manager is the corner of its client area.
#
# The pages' controls live in the client area of their panel: the experiment
# page experimentPage stands at (8, 8) with a two-pixel sunken border, so its controls
# count from (10, 10); the title and procedure pages have a one-pixel border
# and count from (9, 9). The scene group sceneGroup stands at (8, 8) in experimentPage, the
# scene surface at (8, 16) in the group, the results group resultsGroup at
# (8, 504) in experimentPage and the table at (16, 8) in that group, with a one-pixel
# border around its cells.

readonly SCENE_X=26 SCENE_Y=34       # the scene's (0, 0) in the window
readonly GROUP3_X=18 GROUP3_Y=18     # sceneGroup's (0, 0) in the window
readonly GROUP4_X=18 GROUP4_Y=514    # resultsGroup's (0, 0) in the window
readonly CELLS_X=35 CELLS_Y=523      # the table's first cell in the window

# Centres of the window's command buttons.
readonly BUTTON_X=1370
readonly TITLE_BUTTON_Y=574 PROCEDURE_BUTTON_Y=614 EXPERIMENT_BUTTON_Y=654 CALCULATOR_BUTTON_Y=694
readonly CLOSE_BUTTON_Y=734

# The scene x of each hole; a hole target is centred on its hole.
declare -A HOLE_X=([L4]=80 [L3]=140 [L2]=200 [L1]=260 [P1]=380 [P2]=440 [P3]=500 [P4]=560)
# The left of each stock weight in sceneGroup; all stand at top 400, 46 x 72.
declare -A STOCK_LEFT=([1]=366 [2]=436 [3]=506 [4]=576)
readonly STOCK_TOP=400

# start_lesson PROGRAM [NAME=VALUE...]: starts the program as a pupil in
# Russia does, under the Russian regional settings (built for this run where
# the system has none), with the environment variables given, and sets
# LESSON_WINDOW to its window.
start_lesson() {
    russian_settings
    start_program "$1" "${RUSSIAN_SETTINGS[@]}" "${@:2}"
    LESSON_WINDOW=$(program_window) || fail "no window of the program appeared"
}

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

# toggle_arms: a click on the box of "Показать плечи рычага" (armsCheckBox at (672, 320)).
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
# keyboard as a pupil does: a click on the first entry cell, then the keys
# of type_entries.
type_row() {
    local row=$1
    shift
    click_cell 1 "$row"
    type_entries "$@"
}

# type_entries TEXT...: types the texts into the current cell and the ones
# after it: each text (typing on a cell opens its editor with the typed text;
# a point is typed as the point key) and Right, which at the end of the text
# saves the cell and goes on to the next one; the last cell's editor stays
# open.
type_entries() {
    local keys=() text i
    for text in "$@"; do
        for (( i = 0; i < ${#text}; ++i )); do
            case ${text:i:1} in
                .) keys+=(period) ;;
                ,) keys+=(comma) ;;
                *) keys+=("${text:i:1}") ;;
            esac
        done
        keys+=(Right)
    done
    unset 'keys[${#keys[@]}-1]'
    xdotool key --clearmodifiers "${keys[@]}"
}

# press_check ROW: "Проверить" of row 1 (checkRow1Button at (736, 39) in resultsGroup,
# 137 x 28) or of row 2 (checkRow2Button at (736, 69)).
press_check() {
    click_place $(( GROUP4_X + 736 + 68 )) $(( GROUP4_Y + 9 + 30 * $1 + 14 ))
}

# press_reset: "Сброс" (resetButton at (1056, 39) in resultsGroup, 120 x 25).
press_reset() {
    click_place $(( GROUP4_X + 1056 + 60 )) $(( GROUP4_Y + 39 + 12 ))
}

# Colours of the layout.
readonly BLACK=0,0,0 GREEN=0,128,0 RED=255,0,0 BLUE=0,0,255 NAVY=0,0,128
readonly GRAY=128,128,128 SILVER=192,192,192 METAL=150,150,150 TITLE_BLUE=40,110,220

# The status label statusLabel at (29, 356) in sceneGroup, sized to its text:
# "Рычаг находится в равновесии" takes 344 px, "Рычаг не уравновешен" less.
readonly STATUS_X=$(( GROUP3_X + 29 )) STATUS_Y=$(( GROUP3_Y + 356 ))
status() {
    local colour=$1 other=$2 long=$3
    cat <<EOF
count $(( STATUS_X - 3 )) $(( STATUS_Y - 3 )) 350 33 $colour 40 >= 60  status text in its colour
count $(( STATUS_X - 3 )) $(( STATUS_Y - 3 )) 350 33 $other 60 == 0  status text in no other colour
count $(( STATUS_X + 293 )) $(( STATUS_Y - 3 )) 54 33 $colour 40 $long  status text as long as $4
EOF
}
status_balanced() { status $GREEN $RED '>= 5' '"Рычаг находится в равновесии"'; }
status_unbalanced() { status $RED $GREEN '== 0' '"Рычаг не уравновешен"'; }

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
# target, at top 152 in sceneGroup on the level lever, SHIFT px lower when
# tilted) shows the picture of the stock weight; a black string 3 px wide
# runs from the hole down into the weight's hook.
hanging() {
    local x=$(( GROUP3_X + HOLE_X[$1] - 14 )) y=$(( GROUP3_Y + 152 + $3 ))
    cat <<EOF
same $x $y $(( GROUP3_X + STOCK_LEFT[$2] )) $(( GROUP3_Y + STOCK_TOP )) 46 72  weight $2 N hanging at $1
count $(( x + 19 )) $(( y - 4 )) 7 4 $BLACK 0 >= 8  string of $1
EOF
}
# no_weight HOLE SHIFT: no weight in the hanging image's place below the
# hole, which stands SHIFT px lower than on the level lever (a tilted bar
# reaches into the 4 px above it).
no_weight() {
    local x=$(( GROUP3_X + HOLE_X[$1] - 14 )) y=$(( GROUP3_Y + 152 + $2 ))
    echo "count $x $y 46 72 $METAL 60 == 0  no weight at $1"
}
# empty_hole HOLE: no weight and no string below the hole (level lever).
empty_hole() {
    no_weight "$1" 0
    echo "count $(( GROUP3_X + HOLE_X[$1] + 5 )) $(( GROUP3_Y + 148 )) 7 4 $BLACK 0 == 0  no string at $1"
}

# The keyboard's focus ring (two lines 2 px wide, black inside, white
# outside) around a stock weight, or around a hole's target and the weight
# hanging there: the target, 17 x 17 at top 130 in sceneGroup on the level
# lever, has the hole's scene x as its left (the scene stands 8 px in), and
# the hanging weight below it reaches 14 px further left and 22 px lower.
# ring_at_stock yes|no WEIGHT
ring_at_stock() {
    echo "$(ring_check "$1") $(( GROUP3_X + STOCK_LEFT[$2] )) $(( GROUP3_Y + STOCK_TOP )) 46 72 2  ring around $2 N"
}
# ring_at_hole yes|no HOLE SHIFT [hung]: SHIFT as for hang; "hung" when a
# weight hangs there.
ring_at_hole() {
    local x=$(( GROUP3_X + HOLE_X[$2] )) y=$(( GROUP3_Y + 130 + $3 ))
    if [[ ${4:-} == hung ]]; then
        echo "$(ring_check "$1") $(( x - 14 )) $y 46 94 2  ring around $2 and its weight"
    else
        echo "$(ring_check "$1") $x $y 17 17 2  ring around $2"
    fi
}
# ring_check yes|no: the check of pixels.py for a ring that is there or not.
ring_check() {
    [[ $1 == yes ]] && echo ring || echo noring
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

# The verdict labels row1Verdict and row2Verdict at (875, 39) and (875, 69) in
# resultsGroup, 110 x 29.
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
