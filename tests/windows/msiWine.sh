#!/bin/bash
# The lab's Windows Installer package under Wine, installed and removed the
# way a school's roll-out does it, silently (msiexec /qn), in a fresh copy of
# the tests' prefix:
# msiWine.sh install MSI ZIP: the package installs the ZIP's files into
#   C:\Program Files\Leverlab, the Start-menu entry "Равновесие рычага" of all
#   users, its registry value and one entry in "Programs and Features" with
#   the lab's name, version, publisher, folder and icon; the installed
#   program starts and ends normally; msiexec /x removes all of it.
# msiWine.sh upgrade MSI ZIP OLDER-MSI: OLDER-MSI, a lower version of the same
#   files, installs; MSI then replaces it (one entry, of MSI's version, and
#   MSI's files); OLDER-MSI is refused with its message and changes nothing;
#   msiexec /x removes the lab.
# Skipped (77) when there is no MSI (made by cpack).
set -euo pipefail
windows=$(cd "$(dirname "$0")" && pwd)
realwindow=$windows/../realwindow
source "$realwindow/xorg.sh"
source "$windows/wine.sh"
mode=$1
msi=$(realpath -m "$2")
zip=$(realpath -m "$3")
older=${4:+$(realpath -m "$4")}
readonly NAME='Равновесие рычага'
readonly PUBLISHER='The Leverlab developers'
readonly UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly PRODUCTS='HKLM\Software\Classes\Installer\Products'
readonly OWN_KEY='HKLM\Software\Leverlab'
readonly DOWNGRADE_MESSAGE="Уже установлена более новая версия программы «$NAME». Чтобы установить эту версию, сначала удалите установленную."
wine_require
[[ -f $msi ]] || xorg_skip "no MSI at $msi (made by cpack)"
xorg_start "$realwindow/xorg-dummy.conf"
wine_prefix_for_test
folder=$WINEPREFIX/drive_c/Program\ Files/Leverlab

# start_menu_entries: the lab's Start-menu entries. Windows puts the entry of
# a package for all users into their common Start menu; Wine puts it into the
# user's, so both count.
start_menu_entries() {
    find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/*' -name "$NAME.lnk"
}

# msiexec ARGUMENT...: Wine's msiexec with the arguments; returns its status
# once its work is done.
msiexec() {
    local status=0
    "$WINE" msiexec "$@" || status=$?
    "$WINESERVER" -w
    return "$status"
}
# registry KEY: the key and all below it as the .reg file "reg export" writes,
# in UTF-8; nothing when there is no such key.
registry() {
    local file=$XORG_DIR/export.reg
    rm -f "$file"
    "$WINE" reg export "$1" "$(wine_windows_path "$file")" /y >/dev/null 2>&1 || return 0
    "$WINESERVER" -w
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
}
# lab_entries: "KEY|VERSION|PUBLISHER|FOLDER" of every entry in "Programs and
# Features" that is the lab's.
lab_entries() {
    registry "$UNINSTALL" | awk -v name="$NAME" '
        function flush() { if (shown == "\"" name "\"") print key "|" version "|" publisher "|" folder
                           shown = version = publisher = folder = "" }
        function value(line) { sub(/^"[^"]*"=(str\([0-9]\):)?"/, "", line); sub(/"$/, "", line)
                               gsub(/\\\\/, "\\", line); return line }
        /^\[/ { flush(); key = $0; sub(/^.*\\/, "", key); sub(/\]$/, "", key) }
        /^"DisplayName"=/ { shown = $0; sub(/^"DisplayName"=/, "", shown) }
        /^"DisplayVersion"=/ { version = value($0) }
        /^"Publisher"=/ { publisher = value($0) }
        /^"InstallLocation"=/ { folder = value($0) }
        END { flush() }'
}
# version_of MSI: the package's ProductVersion.
version_of() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }'
}

# installed_as MSI: the lab is installed once, as MSI has it: one entry of
# its version with the name, publisher and folder, its icon, the ZIP's files
# in the folder and nothing else there, the Start-menu entry, the registry
# value with the folder. Sets product, the product code of the entry.
installed_as() {
    local version entries entry icon
    version=$(version_of "$1")
    entries=$(lab_entries)
    [[ $(grep -c . <<<"$entries") == 1 ]] || fail "not one entry of the lab in \"Programs and Features\": ${entries:-none}"
    IFS='|' read -r product entry_version entry_publisher entry_folder <<<"$entries"
    [[ $entry_version == "$version" && $entry_publisher == "$PUBLISHER" \
        && $entry_folder == 'C:\Program Files\Leverlab\' ]] \
        || fail "the entry in \"Programs and Features\" is \"$entries\", not version $version of $PUBLISHER in C:\\Program Files\\Leverlab\\"
    icon=$(registry "$PRODUCTS" | sed -n 's/^"ProductIcon"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g')
    [[ $icon == "C:\\windows\\Installer\\$product\\leverlab.ico" ]] || fail "the product's icon is \"$icon\""
    cmp -s "$WINEPREFIX/drive_c/windows/Installer/$product/leverlab.ico" "$windows/../../assets/icon.ico" \
        || fail "the icon of \"Programs and Features\" is not the lab's"
    diff <(cd "$zip_folder" && find . -type f | sort) <(cd "$folder" && find . -type f | sort) \
        || fail "the files in $folder are not the ZIP's"
    diff -r "$zip_folder" "$folder" >/dev/null || fail "the files in $folder differ from the ZIP's"
    [[ $(start_menu_entries | grep -c .) == 1 ]] || fail "not one Start-menu entry \"$NAME\": $(start_menu_entries)"
    registry "$OWN_KEY" | grep -qFx '"InstallLocation"="C:\\Program Files\\Leverlab\\"' \
        || fail "no registry value $OWN_KEY InstallLocation with the folder"
}
# nothing_left: no file, Start-menu entry, registry key or entry of the lab.
nothing_left() {
    [[ ! -e $folder ]] || fail "left after the removal: $(cd "$folder" && find . | head)"
    [[ -z $(start_menu_entries) ]] || fail "the Start-menu entry is left after the removal: $(start_menu_entries)"
    [[ -z $(registry "$OWN_KEY") ]] || fail "$OWN_KEY is left after the removal"
    [[ -z $(lab_entries) ]] || fail "the entry in \"Programs and Features\" is left: $(lab_entries)"
    ! registry "$PRODUCTS" | grep -qF "\"$NAME\"" || fail "Windows Installer still knows the lab as a product"
    [[ ! -e $WINEPREFIX/drive_c/windows/Installer/$product ]] || fail "the product's icon is left after the removal"
}

work=$XORG_DIR/zip
mkdir "$work"
(cd "$work" && cmake -E tar xf "$zip")
zip_folder=$(echo "$work"/*)
case $mode in
    install)
        msiexec /i "$(wine_windows_path "$msi")" /qn || fail "msiexec /i ended with status $?"
        installed_as "$msi"
        installed_program_runs "$folder/leverlab.exe"
        msiexec /x "$product" /qn || fail "msiexec /x $product ended with status $?"
        nothing_left
        echo "passed: installed, started and removed"
        ;;
    upgrade)
        [[ -f $older ]] || fail "no older MSI at $older"
        msiexec /i "$(wine_windows_path "$older")" /qn || fail "msiexec /i of the older package ended with status $?"
        installed_as "$older"
        older_product=$product
        msiexec /i "$(wine_windows_path "$msi")" /qn || fail "msiexec /i of the newer package ended with status $?"
        installed_as "$msi"
        [[ $product != "$older_product" ]] || fail "the newer package has the older one's product code $product"
        # The older package over it: refused, silently with the status of a
        # failed installation (1603, of which Wine passes on the low byte,
        # 67), and with the basic interface in a message that says why.
        status=0
        msiexec /i "$(wine_windows_path "$older")" /qn || status=$?
        (( status == 1603 % 256 )) || fail "the older package over the newer one ended with status $status, not 1603"
        "$WINE" msiexec /i "$(wine_windows_path "$older")" /qb &
        refusal=$!
        HELPER_PIDS+=("$refusal")
        wait_until 30 eval '"$WINE" "$WINE_WINDOW_LIST" texts 2>/dev/null | tr -d "\r" | grep -qF "$DOWNGRADE_MESSAGE"' \
            || fail "no message says why the older package is refused; the windows say: $("$WINE" "$WINE_WINDOW_LIST" texts | tr -d '\r')"
        box=$(find_window '.') || fail "no X window of the message"
        "$windows/windowRequest.py" close "$box"
        status=0
        wait "$refusal" || status=$?
        (( status == 1603 % 256 )) || fail "the refused older package ended with status $status, not 1603"
        "$WINESERVER" -w
        installed_as "$msi"
        msiexec /x "$product" /qn || fail "msiexec /x $product ended with status $?"
        nothing_left
        echo "passed: $(version_of "$older") installed, replaced by $(version_of "$msi"), not installed over it, removed"
        ;;
    *) echo "usage: msiWine.sh install MSI ZIP | upgrade MSI ZIP OLDER-MSI" >&2; exit 2 ;;
esac
