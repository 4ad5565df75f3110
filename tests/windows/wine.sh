# Helpers of the tests that run the Windows program under Wine, sourced after
# tests/realwindow/xorg.sh: a Wine prefix set up as a school computer would be
# for the lab (fonts that measure as on Windows, a calculator in the system
# folder), made once and copied fresh for every test, so that tests never
# share a Wine server, a registry or a display.

WINE=${WINE:-/usr/lib/wine/wine64}
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}
export WINEDEBUG=${WINEDEBUG:--all}
# Wine asks to install its own Mono and Gecko into a fresh prefix; the lab
# needs neither, and there is no one to answer.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# The start of the title of the stand-in calculator's windows, which goes on
# with the path it was started from (standInCalculator.cpp).
readonly STAND_IN_CALCULATOR_TITLE='Stand-in calculator'

wine_require() {
    [[ -x $WINE && -x $WINESERVER ]] || xorg_skip "Wine is not installed at $WINE (wine64)"
}

# wine_make_prefix DIR CALCULATOR: sets up a fresh Wine prefix in the empty or
# missing folder DIR: Arial and Times New Roman replaced by the metrically
# equal Liberation fonts, CALCULATOR as calc.exe in the system folder. Runs
# without a display; the prefix's Wine server has ended when it returns.
wine_make_prefix() {
    local dir=$1 calculator=$2
    mkdir -p "$dir"
    (
        export WINEPREFIX=$dir
        unset DISPLAY
        "$WINE" wineboot --init >/dev/null 2>&1
        "$WINE" regedit /S "Z:${XORG_HELPERS%/*}/windows/prefix.reg" >/dev/null 2>&1
        "$WINESERVER" -w
    )
    [[ -f $dir/system.reg ]] || { echo "wineboot made no prefix in $dir" >&2; return 1; }
    grep -q '"Arial"="Liberation Sans"' "$dir/user.reg" \
        || { echo "the font replacements did not reach $dir/user.reg" >&2; return 1; }
    cp "$calculator" "$dir/drive_c/windows/system32/calc.exe"
}

# wine_template: makes sure that the prefix the tests copy, WINE_TEMPLATE,
# is set up for the calculator WINE_CALCULATOR, this Wine and prefix.reg, and
# sets it up (once, whichever test comes first) when it is not.
wine_template() {
    local template=${WINE_TEMPLATE:?the Wine prefix of the tests (WINE_TEMPLATE)}
    local calculator=${WINE_CALCULATOR:?the stand-in calculator (WINE_CALCULATOR)}
    local stamp
    stamp="$("$WINE" --version) $(md5sum <"$calculator") $(md5sum <"$XORG_HELPERS/../windows/prefix.reg")"
    (
        flock 9
        if [[ $(cat "$template/leverlab-stamp" 2>/dev/null) != "$stamp" ]]; then
            rm -rf "$template"
            wine_make_prefix "$template" "$calculator" || { rm -rf "$template"; exit 1; }
            echo "$stamp" >"$template/leverlab-stamp"
        fi
    ) 9>"$template.lock"
}

# wine_prefix_for_test: exports WINEPREFIX, a fresh copy of the tests' prefix
# (wine_template) for this test alone, removed when the test ends. The copy
# links the files that Wine only reads and copies the registry, which its
# server rewrites. WINE_SHARED_PREFIX, when set, is used itself instead: a
# prefix that several tests share one after another.
wine_prefix_for_test() {
    wine_require
    trap wine_stop EXIT
    if [[ -n ${WINE_SHARED_PREFIX:-} ]]; then
        export WINEPREFIX=$WINE_SHARED_PREFIX
        return
    fi
    wine_template || fail "no Wine prefix could be set up"
    WINE_OWN_PREFIX=$(mktemp -d "$WINE_TEMPLATE-test.XXXXXX")
    WINEPREFIX=$WINE_OWN_PREFIX/prefix
    cp -al "$WINE_TEMPLATE" "$WINEPREFIX"
    local reg
    for reg in "$WINEPREFIX"/*.reg; do
        rm "$reg"
        cp "$WINE_TEMPLATE/${reg##*/}" "$reg"
    done
    export WINEPREFIX
}

# wine_stop: ends every Wine process of the test's prefix and waits for its
# server to end, then stops the X server.
wine_stop() {
    if [[ -n ${WINEPREFIX:-} && -d ${WINEPREFIX:-} ]]; then
        "$WINESERVER" -k 2>/dev/null || true
        "$WINESERVER" -w 2>/dev/null || true
    fi
    [[ -n ${WINE_OWN_PREFIX:-} ]] && rm -rf "$WINE_OWN_PREFIX"
    xorg_stop
}

# wine_windows_path FILE: FILE as Wine names it (drive Z: is the root).
wine_windows_path() {
    echo "Z:${1//\//\\}"
}

# start_program EXE [NAME=VALUE...]: starts the Windows program EXE as from the
# desktop of a pupil in Russia (Wine takes its regional settings and languages
# from the Russian ones: russian_settings), through Wine's "start /wait" (which
# ends when the program ends, with its status), with the environment variables
# given, the options of "start"
# in START_OPTIONS (/max, /min) and its DLLs found in the folders of
# WINE_DLL_PATH (Windows paths separated by "|"), where none are beside it; sets
# PROGRAM_PID and PROGRAM_STDERR. Replaces the start of a Linux program in
# xorg.sh, so that the real-window scripts drive the Windows program.
start_program() {
    local exe=$1
    PROGRAM_STDERR=$XORG_DIR/stderr
    local dll_path=${WINE_DLL_PATH:-}
    russian_settings
    env -u QT_QPA_PLATFORM WINEPATH="${dll_path//|/;}" "${RUSSIAN_SETTINGS[@]}" "${@:2}" \
        "$WINE" start /wait ${START_OPTIONS:-} /unix "$exe" >"$XORG_DIR/stdout" 2>"$PROGRAM_STDERR" &
    PROGRAM_PID=$!
}

# windows_window PATTERN: "LEFT TOP WIDTH HEIGHT CLIENT-WIDTH CLIENT-HEIGHT
# STATE" of the first visible window whose title matches the extended regular
# expression PATTERN, as Windows sees it (windowList.exe, WINE_WINDOW_LIST);
# fails when there is none.
windows_window() {
    "$WINE" "${WINE_WINDOW_LIST:?windowList.exe (WINE_WINDOW_LIST)}" 2>/dev/null | tr -d '\r' \
        | awk -v pattern="$1" '{ title = $0
                                 for (i = 1; i <= 7; ++i) sub(/^[^ ]+ /, "", title)
                                 if (title ~ pattern) { print $1, $2, $3, $4, $5, $6, $7; found = 1; exit } }
                               END { exit !found }'
}

# windows_window_is PATTERN EXPECTED: the window's line from windows_window
# matches the shell pattern EXPECTED; the line seen is left in WINDOWS_WINDOW.
windows_window_is() {
    WINDOWS_WINDOW=$(windows_window "$1") && [[ $WINDOWS_WINDOW == $2 ]]
}

# installed_program_runs PROGRAM: the installed program PROGRAM starts from
# its own folder, with nothing of the build beside it, shows its window with
# the display switched to 1600x900, and ends with status 0 on a close request,
# the display back at 1920x1080.
installed_program_runs() {
    WINE_DLL_PATH= start_program "$1"
    local window
    window=$(find_window '^ Проверка правила равновесия рычага') \
        || fail "the installed program shows no window"
    [[ $(screen_size) == 1600x900 ]] || fail "the installed program runs at $(screen_size), not 1600x900"
    "$XORG_HELPERS/../windows/windowRequest.py" close "$window"
    wait_program_end || fail "the installed program is still running after the close request"
    (( PROGRAM_STATUS == 0 )) || fail "the installed program ended with status $PROGRAM_STATUS"
    [[ $(screen_size) == 1920x1080 ]] || fail "after the end the display is $(screen_size), not 1920x1080"
}
