#!/bin/bash
# installerWine.sh install SETUP.EXE RECORD: the installer SETUP.EXE, run
# silently (/S) in a fresh Wine prefix as a school roll-out does, installs
# the program with its Start-menu entry "Равновесие рычага" and its entry in
# "Programs and Features"; the installed program starts, switches the display
# and ends normally on a close request. The prefix stays for the lesson with
# the installed program; RECORD holds its folder and the installed program.
# installerWine.sh uninstall SETUP.EXE RECORD: the uninstaller, run silently
# from that entry, removes the program, its folder, its Start-menu entry and
# its entry; then the prefix is removed.
# Skipped (77) when there is no installer (made by cpack).
set -euo pipefail
windows=$(cd "$(dirname "$0")" && pwd)
realwindow=$windows/../realwindow
source "$realwindow/xorg.sh"
source "$windows/wine.sh"
mode=$1
setup=$2
record=$3
readonly SHORTCUT='Равновесие рычага.lnk'
readonly UNINSTALL_KEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\Leverlab'
wine_require

# installed_files: the program files and Start-menu entries in the prefix.
installed_files() {
    find "$WINEPREFIX/drive_c" \( -iname leverlab.exe -o -name "$SHORTCUT" \) 2>/dev/null
}
# uninstall_entry: the entry in "Programs and Features", for all users or the
# current user.
uninstall_entry() {
    "$WINE" reg query "HKLM\\$UNINSTALL_KEY" /v UninstallString 2>/dev/null | tr -d '\r' | grep -a UninstallString \
        || "$WINE" reg query "HKCU\\$UNINSTALL_KEY" /v UninstallString 2>/dev/null | tr -d '\r' | grep -a UninstallString
}

case $mode in
    install)
        [[ -f $setup ]] || xorg_skip "no installer at $setup (made by cpack)"
        rm -f "$record"
        xorg_start "$realwindow/xorg-dummy.conf"
        wine_prefix_for_test
        # The prefix outlives this test: the lesson and the uninstaller use it.
        kept=$(mktemp -d "$WINE_TEMPLATE-installed.XXXXXX")
        mv "$WINEPREFIX" "$kept/prefix"
        rmdir "$WINE_OWN_PREFIX"
        WINE_OWN_PREFIX=
        export WINEPREFIX=$kept/prefix
        "$WINE" "$setup" /S || fail "the installer ended with status $?"
        "$WINESERVER" -w
        program=$(find "$WINEPREFIX/drive_c" -iname leverlab.exe | head -n1)
        [[ -n $program ]] || fail "the installer left no leverlab.exe in the prefix"
        [[ -n $(find "$WINEPREFIX/drive_c" -name "$SHORTCUT") ]] \
            || fail "the installer made no Start-menu entry \"$SHORTCUT\""
        uninstall_entry >/dev/null || fail "the installer made no entry in \"Programs and Features\""
        printf '%s\n%s\n' "$WINEPREFIX" "$program" >"$record"

        installed_program_runs "$program"
        echo "passed: installed in $(dirname "$program")"
        ;;
    uninstall)
        [[ -f $record ]] || xorg_skip "nothing was installed (no record $record)"
        xorg_start "$realwindow/xorg-dummy.conf"
        export WINE_SHARED_PREFIX
        WINE_SHARED_PREFIX=$(head -n1 "$record")
        wine_prefix_for_test
        trap 'wine_stop; rm -rf "$(dirname "$WINE_SHARED_PREFIX")" "$record"' EXIT
        entry=$(uninstall_entry) || fail "no entry in \"Programs and Features\" to uninstall from"
        # REG_SZ "C:\...\uninstall.exe" /AllUsers: the uninstaller and its mode.
        uninstaller=$(sed -n 's/.*REG_SZ *"\([^"]*\)".*/\1/p' <<<"$entry")
        mode_option=$(sed -n 's/.*REG_SZ *"[^"]*" *\(.*\)$/\1/p' <<<"$entry")
        [[ -n $uninstaller ]] || fail "the entry names no uninstaller: $entry"
        # The uninstaller copies itself away and runs from there: wait for
        # what it removes.
        "$WINE" "$uninstaller" $mode_option /S || fail "the uninstaller ended with status $?"
        wait_until 60 eval '[[ -z $(installed_files) ]]' \
            || fail "left after uninstalling: $(installed_files)"
        "$WINESERVER" -w
        ! uninstall_entry >/dev/null || fail "the entry in \"Programs and Features\" is still there"
        installed_folder=$(dirname "$(sed -n 2p "$record")")
        [[ ! -e $installed_folder ]] || fail "the program's folder is still there: $(ls -A "$installed_folder")"
        echo "passed: uninstalled"
        ;;
    *) echo "usage: installerWine.sh install|uninstall SETUP.EXE RECORD" >&2; exit 2 ;;
esac
