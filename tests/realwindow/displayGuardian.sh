#!/bin/bash
# displayGuardian.sh LEVERLAB MODECHANGES CASE: however the program ends, the
# display comes back to the 1920x1080 it had at the start, and it is set back
# once. The program starts a guardian before it switches to 1600x900; the
# guardian keeps nothing of the program but its link to it (no terminal, no
# pipe of the test, no X connection) and ends when the program ends.
#   close-button   "Закрыть": the window's destruction sets the display back,
#                  the guardian does not: one switch, one restore
#   sigkill        SIGKILL: the guardian sets the display back
#   xkill          the program's X connection cut by xkill: the same
#   abort          SIGABRT, as a crash: the same
#   two-sigterms   two SIGTERMs at once (the second ends the program the
#                  default way before its window is closed): the same
#   no-lab-mode    a screen without 1600x900, SIGKILL: nothing switched,
#                  nothing set back
#   lab-mode-already  the display at 1600x900 already: no guardian, and the
#                  display stays
set -euo pipefail
here=$(dirname "$0")
source "$here/xorg.sh"
leverlab=$1
modeChanges=$2
case_=$3

config=$here/xorg-dummy.conf
[[ $case_ == no-lab-mode ]] && config=$here/xorg-dummy-no1600x900.conf
xorg_start "$config"
# The abort leaves no core file behind.
ulimit -c 0

start_mode=1920x1080
if [[ $case_ == lab-mode-already ]]; then
    output=$(xrandr --current | awk '/ connected/ && !found { print $1; found = 1 }')
    xrandr --output "$output" --mode 1600x900
    start_mode=1600x900
fi
[[ $(primary_mode) == "$start_mode" ]] || fail "the server is at $(primary_mode), not $start_mode"
mode_changes_start "$modeChanges"

start_program "$leverlab"
window=$(program_window) || fail "no window of the program appeared"
run_mode=1600x900
[[ $case_ == no-lab-mode ]] && run_mode=1920x1080
[[ $(primary_mode) == "$run_mode" ]] || fail "while running: mode $(primary_mode), not $run_mode"

guardian=$(program_guardian "$PROGRAM_PID")
if [[ $case_ == lab-mode-already ]]; then
    [[ -z $guardian ]] || fail "a guardian ($guardian) was started for a display already at 1600x900"
else
    [[ -n $guardian ]] || fail "the program has started no guardian"
    # Its standard descriptors on /dev/null, and one more: the link.
    for fd in 0 1 2; do
        [[ $(readlink "/proc/$guardian/fd/$fd") == /dev/null ]] \
            || fail "the guardian's descriptor $fd is $(readlink "/proc/$guardian/fd/$fd")"
    done
    descriptors=$(ls "/proc/$guardian/fd" | wc -l)
    (( descriptors == 4 )) || fail "the guardian holds $descriptors descriptors: $(ls -l "/proc/$guardian/fd")"
    [[ $(ps -o sid= -p "$guardian" | tr -d ' ') == "$guardian" ]] \
        || fail "the guardian runs in the program's session"
fi

ended_at=$(now_ms)
case $case_ in
    close-button) click_in_window "$window" 1370 734 ;;
    sigkill | no-lab-mode | lab-mode-already) kill -KILL "$PROGRAM_PID" ;;
    xkill) xkill -id "$window" >/dev/null ;;
    abort) kill -ABRT "$PROGRAM_PID" ;;
    two-sigterms) kill -TERM "$PROGRAM_PID" && kill -TERM "$PROGRAM_PID" ;;
    *) fail "unknown case $case_" ;;
esac
wait_until 10 mode_is "$start_mode" || fail "after the end: mode $(primary_mode), not $start_mode"
back_at=$(now_ms)
wait_program_end || fail "the program is still running after its end"
if [[ -n $guardian ]]; then
    wait_until 10 process_gone "$guardian" || fail "the guardian ($guardian) runs on after the program"
fi
[[ $(screen_size) == "$start_mode" ]] || fail "after the end: screen $(screen_size), not $start_mode"

switches=$(mode_set_count 1600x900) restores=$(mode_set_count 1920x1080)
case $case_ in
    no-lab-mode | lab-mode-already) expected="0 0" ;;
    *) expected="1 1" ;;
esac
[[ "$switches $restores" == "$expected" ]] \
    || fail "the display was switched $switches and set back $restores times; expected $expected"
if [[ $case_ == close-button ]]; then
    (( PROGRAM_STATUS == 0 )) || fail "the program ended with status $PROGRAM_STATUS"
    [[ -s $PROGRAM_STDERR ]] && fail "the program reported something"
fi
echo "passed: $case_, the display at $start_mode $(( back_at - ended_at )) ms after the end began; the program's status $PROGRAM_STATUS"
