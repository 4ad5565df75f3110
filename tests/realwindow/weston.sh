# Helpers of the tests in a Wayland session, sourced after xorg.sh: weston's
# headless back-end with its X server (XWayland), started by the test with a
# runtime folder of its own, stopped with the program and every helper process
# started for it (HELPER_PIDS: the accessibility bus of atspi.sh); the lab's
# window as the compositor places it; screenshots of the output.

# weston_start WIDTHxHEIGHT [no-panel]: starts weston on an output of that
# size (with no-panel, its shell shows no panel), with
# XWayland and its debug protocol (screenshots, the scene graph), in a
# runtime folder of its own (mode 0700, as a session's is); exports
# XDG_RUNTIME_DIR, WAYLAND_DISPLAY, DISPLAY (XWayland's, as weston's log
# names it) and XDG_SESSION_TYPE=wayland, as a Wayland session does. Stopped
# when the script exits; skips the test where weston cannot run.
weston_start() {
    local width=${1%x*} height=${1#*x}
    command -v weston >/dev/null || xorg_skip "weston is not installed (weston)"
    command -v Xwayland >/dev/null || xorg_skip "Xwayland is not installed (xwayland)"
    WESTON_DIR=$(mktemp -d "${TMPDIR:-/tmp}/leverlab-weston.XXXXXX")
    mkdir -m 700 "$WESTON_DIR/run" "$WESTON_DIR/shots"
    # The folder that the helpers of xorg.sh keep their files in.
    XORG_DIR=$WESTON_DIR
    # XWayland listens in /tmp/.X11-unix, which weston does not make.
    [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null \
        || xorg_skip "/tmp/.X11-unix is missing and cannot be made"
    trap weston_stop EXIT
    export XDG_RUNTIME_DIR=$WESTON_DIR/run WAYLAND_DISPLAY=leverlab-test XDG_SESSION_TYPE=wayland
    unset DISPLAY
    local config=--no-config
    if [[ ${2:-} == no-panel ]]; then
        printf '[shell]\npanel-position=none\n' >"$WESTON_DIR/weston.ini"
        config=--config=$WESTON_DIR/weston.ini
    fi
    weston --backend=headless-backend.so --use-pixman --xwayland --debug "$config" \
        --idle-time=0 --socket="$WAYLAND_DISPLAY" --width="$width" --height="$height" \
        >"$WESTON_DIR/weston.log" 2>&1 &
    WESTON_PID=$!
    if ! wait_until 30 weston_ready; then
        cat "$WESTON_DIR/weston.log" >&2
        xorg_skip "weston with its headless back-end did not start"
    fi
    export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WESTON_DIR/weston.log")
}

weston_ready() {
    kill -0 "$WESTON_PID" 2>/dev/null || return 2
    grep -q 'xserver listening on display' "$WESTON_DIR/weston.log" \
        && [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && weston-debug scene-graph >/dev/null 2>&1
}

weston_stop() {
    local pid
    for pid in ${PROGRAM_PID:-} ${MODE_CHANGES_PID:-} ${HELPER_PIDS[@]:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n ${WESTON_PID:-} ]] && kill -0 "$WESTON_PID" 2>/dev/null; then
        kill "$WESTON_PID"
        wait "$WESTON_PID" 2>/dev/null || true
    fi
    [[ -n ${WESTON_DIR:-} ]] && rm -rf "$WESTON_DIR"
    WESTON_PID=
}

# start_lab EXECUTABLE PLATFORM [NAME=VALUE...]: starts the program as in the
# session, on Qt's PLATFORM (wayland or xcb), readable over AT-SPI. In the
# sanitizer build the leak check unwinds allocations slowly: Qt's Wayland
# plugin and Mesa are built without frame pointers, and only a full stack
# names the library that the suppressions (tests/lsan.supp) name.
start_lab() {
    PROGRAM_STDERR=$WESTON_DIR/stderr
    local asan=()
    [[ -n ${ASAN_OPTIONS:-} ]] && asan=(ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0")
    env QT_QPA_PLATFORM="$2" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${asan[@]}" "${@:3}" "$1" \
        >"$WESTON_DIR/stdout" 2>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
}

# scene: the compositor's scene graph now.
scene() {
    weston-debug scene-graph 2>/dev/null
}

# output_mode: "WIDTHxHEIGHT" of the output's mode as the compositor has it.
output_mode() {
    scene | sed -n 's/^\tmode: \([0-9]*x[0-9]*\)@.*/\1/p' | head -n1
}

# lab_views: how many windows of the lab the compositor shows.
lab_views() {
    scene | grep -c "top-level window ' Проверка правила равновесия рычага" || true
}

# panel_bottom: the lowest row of the output that weston's panel covers, plus
# one (0 without a panel).
panel_bottom() {
    scene | awk '
        /panel for output/ { found = 1; next }
        found && /position:/ { gsub(/->/, " "); gsub(/[(),]/, " "); bottom = $5; exit }
        END { print bottom + 0 }'
}

# lab_view: "X Y X2 Y2 OX OY OX2 OY2" of the lab's window in the compositor,
# the whole surface and its opaque part (on the output's pixels); fails while
# there is none.
lab_view() {
    scene | awk '
        /top-level window . Проверка правила равновесия рычага/ { found = 1; next }
        found && /position:/ { gsub(/->/, " "); gsub(/[(),]/, " "); p = $2 " " $3 " " $4 " " $5 }
        found && /opaque:/ { gsub(/->/, " "); gsub(/[][(),]/, " "); o = $2 " " $3 " " $4 " " $5; exit }
        END { if (p == "" || o == "") exit 1; print p, o }'
}

# lab_client PLATFORM: "X Y WIDTH HEIGHT" of the lab window's own area on the
# output. Natively the area Qt marks opaque is the window's own area (its
# decorations are not); on XWayland the X window in weston's frame, placed
# where the compositor has put the frame's surface.
lab_client() {
    local view
    view=$(lab_view) || return 1
    read -r vx vy vx2 vy2 ox oy ox2 oy2 <<<"$view"
    if [[ $1 == wayland ]]; then
        echo "$ox $oy $(( ox2 - ox )) $(( oy2 - oy ))"
    else
        local id
        id=$(xdotool search --name "Проверка правила равновесия рычага" 2>/dev/null | head -n1)
        [[ -n $id ]] || return 1
        xwininfo -id "$id" | awk -v vx="$vx" -v vy="$vy" '
            /Relative upper-left X:/ { x = $NF } /Relative upper-left Y:/ { y = $NF }
            /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
            END { print vx + x, vy + y, w, h }'
    fi
}

# output_shot FILE: the output as a PNG, taken by weston's screenshooter.
output_shot() {
    rm -f "$WESTON_DIR"/shots/*.png
    (cd "$WESTON_DIR/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$WESTON_DIR"/shots/*.png "$1"
}

# expect_output X Y WHAT: takes screenshots until one passes the checks of
# pixels.py from standard input, at places of the window's own area whose
# top-left corner is at (X, Y) of the output, for 10 seconds at most; keeps
# it in REALWINDOW_SHOTS as expect_screen does.
expect_output() {
    local checks=$WESTON_DIR/checks
    cat >"$checks"
    SCREEN_SHOT=$WESTON_DIR/screen.png
    local limit=$(( $(date +%s) + 10 ))
    until output_shot "$SCREEN_SHOT" \
          && /usr/bin/python3 "$XORG_HELPERS/pixels.py" "$SCREEN_SHOT" "$1" "$2" <"$checks" >"$checks.failed"; do
        if (( $(date +%s) >= limit )); then
            keep_shot "failed - $3"
            fail "$3:"$'\n'"$(cat "$checks.failed")"
        fi
    done
    keep_shot "$3"
}
