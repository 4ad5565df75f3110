#!/usr/bin/env bash
# Checks the Windows artefacts of a windows-cross build (cpack --preset
# windows-cross), as CI does after making them:
#   packaging/windows/check-artifacts.sh [BUILD_DIR]   (default build/windows-cross)
# - the ZIP holds exactly the portable folder beside it;
# - every DLL that a program or plugin of the folder imports is in the folder
#   or is one Windows has (an API set, or a DLL of Wine's system folder, which
#   stands in for Windows here), and every DLL in the folder is imported by
#   something in it (the plugins excepted, which Qt loads by name);
# - nothing in it carries debugging sections;
# - leverlab.exe has its icon, its manifest and a version resource with the
#   project's version; the installer is a 64-bit program;
# - the MSI is a package of the project's version for 64-bit Windows and
#   holds exactly the files of the folder (tests/windows/msiTables.sh reads
#   the rest of its tables).
# Needs: binutils-mingw-w64-x86-64, wine64 (its system DLLs), msitools.
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${1:-build/windows-cross}
artifacts=$build_dir/artifacts
objdump=x86_64-w64-mingw32-objdump
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

fail() { echo "check-artifacts: $*" >&2; exit 1; }
step() { echo "== $*"; }

version=$(sed -n 's/^project(leverlab VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=leverlab-$version-windows-x64
folder=$artifacts/$name
zip=$artifacts/$name.zip
setup=$artifacts/$name-setup.exe
msi=$artifacts/$name.msi
for f in "$folder/leverlab.exe" "$zip" "$setup" "$msi"; do
    [[ -e $f ]] || fail "$f is missing (run cpack --preset windows-cross)"
done
[[ -d $wine_dlls ]] || fail "no Wine system DLLs in $wine_dlls (wine64)"

step "the ZIP holds the portable folder"
diff <(cmake -E tar tf "$zip" | grep -v '/$' | sort) \
    <(cd "$artifacts" && find "$name" -type f | sort) || fail "the ZIP and $folder differ"

step "every imported DLL is there, nothing else"
imports() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
mapfile -t binaries < <(cd "$folder" && find . -type f \( -name '*.exe' -o -name '*.dll' \) | sed 's|^\./||' | sort)
declare -A shipped=() used=()
for b in "${binaries[@]}"; do
    [[ $b == */* ]] || shipped[${b,,}]=$b
done
for b in "${binaries[@]}"; do
    while read -r dll; do
        dll=${dll,,}
        used[$dll]=1
        [[ -n ${shipped[$dll]:-} || $dll == api-ms-win-* || -e $wine_dlls/$dll ]] \
            || fail "$b imports $dll, which is neither in the folder nor part of Windows"
    done < <(imports "$folder/$b")
done
for dll in "${!shipped[@]}"; do
    [[ $dll == *.exe || -n ${used[$dll]:-} ]] || fail "${shipped[$dll]} is in the folder but nothing imports it"
done
printf '   %s\n' "${binaries[@]}"

step "stripped"
for b in "${binaries[@]}"; do
    ! "$objdump" -h "$folder/$b" | grep -q '\.debug_' || fail "$b carries debugging sections"
done

step "leverlab.exe: icon, manifest, version $version"
resources=$(x86_64-w64-mingw32-windres -J coff -i "$folder/leverlab.exe" -O rc)
grep -q '^"MAINICON" 14' <<<"$resources" || fail "no MAINICON"
grep -q '^1 24 ' <<<"$resources" || fail "no manifest"
grep -q "FILEVERSION ${version//./, }, 0" <<<"$resources" || fail "no FILEVERSION $version"
grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "no ProductVersion $version"

step "the installer"
"$objdump" -f "$setup" | grep -q 'file format pei-x86-64' || fail "$setup is not a 64-bit program"

step "the MSI"
msiinfo suminfo "$msi" | grep -q '^Template: x64;' || fail "$msi is not a package for 64-bit Windows"
msiinfo export "$msi" Property | tr -d '\r' | grep -qx "ProductVersion	$version" \
    || fail "$msi is not of version $version"
extracted=$(mktemp -d)
trap 'rm -rf "$extracted"' EXIT
msiextract -C "$extracted" "$msi" >/dev/null
diff -r "$folder" "$extracted/Leverlab" || fail "the MSI's files and $folder differ"

echo "check-artifacts: all good"
