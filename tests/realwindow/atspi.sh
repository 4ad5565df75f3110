# The program over AT-SPI, as a screen reader sees it: a D-Bus session and an
# accessibility bus of the test's own, the checks and actions of atspi.py, an
# event recording, and Orca writing what it would speak. Sourced after the
# helpers of the display server (xorg.sh, or another that gives XORG_DIR,
# XORG_HELPERS, HELPER_PIDS, wait_until, fail and xorg_skip).
#
# A test script calls atspi_session "$@" first thing: the script runs again
# inside a D-Bus session of its own (dbus-run-session), with an
# XDG_RUNTIME_DIR of its own (mode 0700), where the bus launcher puts the
# accessibility bus, so that tests running side by side never share one.

# The interpreter that has pyatspi: Debian's, whatever python3 comes first on PATH.
readonly ATSPI_PYTHON=/usr/bin/python3

# atspi_session ARGS...: runs the calling script again with ARGS in a D-Bus
# session and a runtime folder of its own, removed afterwards, and exits with
# its status; returns at once inside that session. Skips the test when
# something it needs is not installed.
atspi_session() {
    [[ -n ${ATSPI_RUNTIME_DIR:-} ]] && return 0
    command -v dbus-run-session >/dev/null || xorg_skip "dbus-run-session is not installed (dbus)"
    [[ -x /usr/libexec/at-spi-bus-launcher ]] \
        || xorg_skip "the accessibility bus launcher is not installed (at-spi2-core)"
    "$ATSPI_PYTHON" -c 'import pyatspi' 2>/dev/null \
        || xorg_skip "pyatspi is not installed for $ATSPI_PYTHON (python3-pyatspi)"
    local dir status=0
    dir=$(mktemp -d "${TMPDIR:-/tmp}/leverlab-atspi.XXXXXX")
    chmod 700 "$dir"
    ATSPI_RUNTIME_DIR=$dir XDG_RUNTIME_DIR=$dir \
        dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$dir"
    exit "$status"
}

# atspi_start: starts the accessibility bus (the launcher announces it on the
# session bus, and on the X server's root window where there is one); it
# stops with the server.
atspi_start() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XORG_DIR/atspi-bus.log" 2>&1 &
    HELPER_PIDS+=("$!")
    wait_until 30 atspi_bus_up || fail "the accessibility bus did not start: $(cat "$XORG_DIR/atspi-bus.log")"
}

# atspi_bus_up: the launcher has its name on the session bus (asked without
# starting the bus's service by activation, which would start another).
atspi_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# atspi_record: records the focus and name-change events of the application
# into ATSPI_EVENTS from now on, for the focused and name-event checks; the
# recording stops with the server.
atspi_record() {
    ATSPI_EVENTS=$XORG_DIR/atspi-events
    : >"$ATSPI_EVENTS"
    "$ATSPI_PYTHON" "$XORG_HELPERS/atspi.py" record "$ATSPI_EVENTS" >"$XORG_DIR/atspi-record.out" 2>&1 &
    HELPER_PIDS+=("$!")
    wait_until 30 grep -qx ready "$XORG_DIR/atspi-record.out" \
        || fail "the event recording did not start: $(cat "$XORG_DIR/atspi-record.out")"
    ATSPI_MARK=0
}

# The program's environment for accessibility: Qt's AT-SPI bridge on, whether
# or not a screen reader has announced itself yet.
readonly ATSPI_PROGRAM_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)

# atspi ARGS...: atspi.py with the events file, if any (see there for the
# verbs).
atspi() {
    "$ATSPI_PYTHON" "$XORG_HELPERS/atspi.py" ${ATSPI_EVENTS:+--events "$ATSPI_EVENTS"} "$@"
}

# atspi_mark: from now on, name-event checks look only at events that come
# after this point.
atspi_mark() {
    ATSPI_MARK=$(wc -l <"$ATSPI_EVENTS")
}

# expect_atspi WHAT: the checks of atspi.py expect read from standard input
# pass within 10 seconds; fails with those that did not, and the tree.
expect_atspi() {
    local failed
    if ! failed=$(atspi --since "$ATSPI_MARK" expect); then
        echo "--- the accessible tree:" >&2
        atspi dump >&2 || true
        fail "$1:"$'\n'"$failed"
    fi
}

# orca_start: starts Orca, the screen reader, as a blind pupil has it running,
# with settings of the test's own and no speech server (SPEECHD_CMD=/bin/false
# lets speech-dispatcher's client spawn none): Orca still writes every
# utterance to its debug output, lines "SPEECH OUTPUT: '...'", which goes
# through a pseudo-terminal (script), where Orca writes it line by line,
# to ORCA_SPEECH. Orca runs once per user: while another one runs (a test
# beside this one), it refuses to start, and is started again once that one
# has ended. Skips the test when Orca is not installed.
orca_start() {
    command -v orca >/dev/null || xorg_skip "the screen reader is not installed (orca)"
    command -v script >/dev/null || xorg_skip "script is not installed (bsdutils)"
    local home=$XORG_DIR/orca
    mkdir -p "$home"
    ORCA_SPEECH=$home/speech
    local limit=$(( $(date +%s) + 300 ))
    while :; do
        : >"$ORCA_SPEECH"
        HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
            GSETTINGS_BACKEND=memory SPEECHD_CMD=/bin/false \
            script -qfec "orca --debug-file=/dev/stdout" "$ORCA_SPEECH" >/dev/null 2>&1 </dev/null &
        ORCA_PID=$!
        HELPER_PIDS+=("$ORCA_PID")
        wait_until 60 orca_up || fail "Orca did not start: $(tail -n 20 "$ORCA_SPEECH")"
        grep -q 'ORCA: Startup complete' "$ORCA_SPEECH" && return 0
        (( $(date +%s) < limit )) || xorg_skip "another Orca of this user kept running (Orca runs once per user)"
        wait_until 300 orca_alone || true
        sleep "0.$(( RANDOM % 9 + 1 ))"
    done
}

# orca_up: Orca has started, or has ended (refusing to run beside another).
orca_up() {
    process_gone "$ORCA_PID" || grep -q 'ORCA: Startup complete' "$ORCA_SPEECH"
}

orca_alone() {
    ! pgrep -u "$(id -u)" -x orca >/dev/null
}

# orca_settle: waits until Orca has worked off the events it was sent (its
# debug output stands still for a second), at most 30 s. Keys typed faster
# than it presents them leave it minutes behind otherwise.
orca_settle() {
    local size=-1 now limit=$(( $(date +%s) + 30 ))
    while (( $(date +%s) < limit )); do
        now=$(stat -c %s "$ORCA_SPEECH")
        (( now == size )) && return 0
        size=$now
        sleep 1
    done
}

# orca_mark: from now on, expect_speech hears only what Orca says after this
# point.
orca_mark() {
    ORCA_MARK=$(wc -l <"$ORCA_SPEECH")
}

# orca_said: the utterances since orca_mark, one a line.
orca_said() {
    tail -n +"$(( ${ORCA_MARK:-0} + 1 ))" "$ORCA_SPEECH" | tr -d '\r' \
        | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'\( voice=[^{]*\)\? *{[^{}]*}\$/\1/p"
}

# expect_speech WHAT PATTERN...: within 10 seconds of orca_mark, Orca has said
# one utterance that matches every PATTERN (grep -F, in any order).
expect_speech() {
    local what=$1
    shift
    wait_until 10 _speech_has "$@" \
        || fail "$what: Orca did not say ${*@Q}; it said:"$'\n'"$(orca_said)"
}

_speech_has() {
    local said pattern
    said=$(orca_said)
    for pattern in "$@"; do
        said=$(grep -F -- "$pattern" <<<"$said") || return 1
    done
}
