#!/bin/bash
# msiTables.sh MSI ZIP OLDER-MSI VERSION OLDER-VERSION NAME PUBLISHER: the
# tables of the lab's Windows Installer package as msiinfo reads them, in a
# locale that knows no Cyrillic: for all users, into the 64-bit Program Files,
# the Start-menu entry NAME, the entry in "Programs and Features" (NAME,
# PUBLISHER, VERSION, the icon), the upgrade code every version has and the
# refusal of a downgrade; the files msiextract takes out of it are the ZIP's,
# byte for byte. OLDER-MSI, made of the same files with OLDER-VERSION, is
# the same product under another product code.
# Skipped (77) when there is no MSI (made by cpack). Needs: msitools.
set -euo pipefail
msi=$1
zip=$(realpath -m "$2")
older=$3
version=$4
older_version=$5
name=$6
publisher=$7
readonly UPGRADE_CODE='{1511E9B6-1F98-4235-B407-15E43DE52B0B}'
readonly DOWNGRADE_MESSAGE="Уже установлена более новая версия программы «$name». Чтобы установить эту версию, сначала удалите установленную."

fail() { echo "msiTables: $*" >&2; exit 1; }
[[ -f $msi ]] || { echo "skipped: no MSI at $msi (made by cpack)"; exit 77; }
export LC_ALL=C
unset WINDOWS_LANGUAGE
work=$(mktemp -d "${TMPDIR:-/tmp}/leverlab-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT

# table MSI TABLE: the rows of TABLE, fields separated by tabs.
table() {
    msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4
}
# property MSI NAME: the value of the property NAME.
property() {
    table "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'
}
# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] || fail "$1 is \"$2\", not \"$3\""
}

echo "== the code page and the properties"
expect "the tables' code page" "$(msiinfo export "$msi" _ForceCodepage | tr -d '\r' | sed -n 3p)" $'1251\t_ForceCodepage'
expect ProductName "$(property "$msi" ProductName)" "$name"
expect Manufacturer "$(property "$msi" Manufacturer)" "$publisher"
expect ProductVersion "$(property "$msi" ProductVersion)" "$version"
expect UpgradeCode "$(property "$msi" UpgradeCode)" "$UPGRADE_CODE"
expect ALLUSERS "$(property "$msi" ALLUSERS)" 1
expect ARPPRODUCTICON "$(property "$msi" ARPPRODUCTICON)" leverlab.ico
msiinfo suminfo "$msi" | grep -q '^Template: x64;' || fail "the package is not one for 64-bit Windows"
msiinfo extract "$msi" Icon.leverlab.ico >"$work/icon.ico"
cmp -s "$work/icon.ico" "$(dirname "$0")/../../assets/icon.ico" || fail "the icon in \"Programs and Features\" is not the lab's"

echo "== the folder, the Start-menu entry and the registry"
expect "the folder" "$(table "$msi" Directory | awk -F'\t' '$1 == "INSTALLDIR" { print $2 "\\" $3 }')" 'ProgramFiles64Folder\Leverlab'
table "$msi" Component | awk -F'\t' '!(int($4 / 256) % 2) { print $1; bad = 1 } END { exit bad }' >"$work/32bit" \
    || fail "components not for 64-bit Windows: $(cat "$work/32bit")"
program=$(table "$msi" File | awk -F'\t' '$3 == "leverlab.exe" { print $1 }')
expect "the Start-menu entry (folder, name, target, working folder)" \
    "$(table "$msi" Shortcut | cut -f2,3,5,12)" $'ProgramMenuFolder\t'"$name"$'\t[#'"$program"$']\tINSTALLDIR'
expect "the registry (root, key, name, value)" "$(table "$msi" Registry | cut -f2-5)" \
    $'2\tSoftware\\Leverlab\tInstallLocation\t[INSTALLDIR]'

echo "== upgrades: a newer package replaces this one, an older one is refused"
expect "the rows of the upgrade table" "$(table "$msi" Upgrade | sort)" \
    "$UPGRADE_CODE"$'\t\t'"$version"$'\t\t1\t\tWIX_UPGRADE_DETECTED\n'"$UPGRADE_CODE"$'\t'"$version"$'\t\t\t2\t\tWIX_DOWNGRADE_DETECTED'
expect "the launch condition" "$(table "$msi" LaunchCondition)" $'NOT WIX_DOWNGRADE_DETECTED\t'"$DOWNGRADE_MESSAGE"
expect "the removal of the installed version" \
    "$(table "$msi" InstallExecuteSequence | sort -t$'\t' -k3n | grep -E '^(InstallValidate|RemoveExistingProducts|InstallInitialize)\b' | cut -f1 | paste -sd' ')" \
    'InstallValidate RemoveExistingProducts InstallInitialize'
expect "the older package's version" "$(property "$older" ProductVersion)" "$older_version"
expect "the older package's upgrade code" "$(property "$older" UpgradeCode)" "$UPGRADE_CODE"
product=$(property "$msi" ProductCode)
[[ $product =~ ^\{[0-9A-F-]{36}\}$ && $(property "$older" ProductCode) =~ ^\{[0-9A-F-]{36}\}$ ]] \
    || fail "the product codes are \"$product\" and \"$(property "$older" ProductCode)\""
[[ $product != "$(property "$older" ProductCode)" ]] || fail "the older package has the same product code $product"

echo "== the files are the ZIP's"
mkdir "$work/zip" "$work/msi"
(cd "$work/zip" && cmake -E tar xf "$zip")
msiextract -C "$work/msi" "$msi" >/dev/null
folder=$(ls "$work/zip")
diff <(cd "$work/zip/$folder" && find . -type f | sort) <(cd "$work/msi/Leverlab" && find . -type f | sort) \
    || fail "the MSI's files are not the ZIP's"
diff -r "$work/zip/$folder" "$work/msi/Leverlab" >/dev/null || fail "the MSI's files differ from the ZIP's"
expect "the files in the file table" "$(table "$msi" File | wc -l)" "$(find "$work/zip/$folder" -type f | wc -l)"
echo "msiTables: all good ($(table "$msi" File | wc -l) files)"
