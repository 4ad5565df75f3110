#!/usr/bin/env bash
# Checks Leverlab's packaging: validates the desktop entry and the AppStream
# metainfo, builds the program with the package build flags (preset
# `package`), makes the Debian and the RPM package with CPack, runs lintian on
# the Debian package, checks the RPM package's files and requirements, installs
# the Debian package with apt-get and checks that every file landed where it
# belongs.
#   packaging/check-package.sh [--remove]
# The package stays installed, for the tests that start the installed program,
# unless --remove is given.
# Needs: desktop-file-utils, appstream, dpkg-dev, lintian, rpm; root or sudo
# for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

remove=0
for arg in "$@"; do
    case "$arg" in
    --remove) remove=1 ;;
    *) echo "usage: $0 [--remove]" >&2; exit 2 ;;
    esac
done

id=org.leverlab.Leverlab
desktop=packaging/$id.desktop
metainfo=packaging/$id.metainfo.xml
build_dir=$PWD/build/package

fail() { echo "check-package: $*" >&2; exit 1; }
step() { echo "== $*"; }

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# Every file both packages install, and nothing else.
expected=(
    /usr/bin/leverlab
    /usr/share/applications/$id.desktop
    /usr/share/doc/leverlab/changelog.gz
    /usr/share/doc/leverlab/copyright
    /usr/share/icons/hicolor/scalable/apps/$id.svg
    /usr/share/man/man1/leverlab.1.gz
    /usr/share/man/ru/man1/leverlab.1.gz
    /usr/share/metainfo/$id.metainfo.xml
)
icon_sizes=(16 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
want_files=$(printf '%s\n' "${expected[@]}" | sort)

# Compares two sorted lists; on a difference shows it (< wanted, > found).
same_list() {
    local what=$1 want=$2 found=$3
    if [ "$want" != "$found" ]; then
        diff <(echo "$want") <(echo "$found") >&2 || true
        fail "$what differ from the list above (< expected, > found)"
    fi
}

# The validator of this AppStream version knows two things the metainfo does on
# purpose: the developer element (newer than this validator; the metainfo
# keeps developer_name beside it for the software centres of its age), and a
# capital in the id, which the desktop entry, the icon and the window's
# desktop file name share. Anything else it reports fails the check.
appstream_known='(cid-contains-uppercase-letter|unknown-tag developer$)'
validate_appstream() {
    local out
    out=$(appstreamcli "$1" --pedantic --no-net "${@:2}" 2>&1) || { echo "$out"; fail "appstreamcli validate failed"; }
    echo "$out"
    local unexpected
    unexpected=$(echo "$out" | grep -E '^[EWIP]: ' | grep -Ev "$appstream_known" || true)
    [ -z "$unexpected" ] || fail "appstreamcli reports: $unexpected"
}

step "desktop entry"
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; fail "desktop-file-validate failed"; }
[ -z "$out" ] || { echo "$out"; fail "desktop-file-validate reports hints or warnings"; }
grep -qx 'Categories=Education;Physics;' "$desktop" || fail "the desktop entry's categories changed"

step "metainfo"
validate_appstream validate "$metainfo"

step "changelog and manual pages"
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
for page in packaging/leverlab.1.in packaging/leverlab.ru.1.in; do
    warnings=$(sed "s/@PROJECT_VERSION@/0/" "$page" |
        LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l - 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

step "build with the package flags (preset package)"
cmake --preset package >/dev/null
cmake --build --preset package
# The hardening flags reached every compilation of the program.
unhardened=$(python3 -c '
import json, sys
for c in json.load(open(sys.argv[1])):
    if not all(f in c["command"] for f in ("-D_FORTIFY_SOURCE=2", "-fstack-protector-strong")):
        print(c["file"])' "$build_dir/compile_commands.json")
[ -z "$unhardened" ] || fail "compiled without the hardening flags: $unhardened"

step "packages"
rm -f "$build_dir"/leverlab_*.deb "$build_dir"/leverlab-*.rpm
(cd "$build_dir" && cpack -G "DEB;RPM")
debs=("$build_dir"/leverlab_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one leverlab_*.deb in $build_dir"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "leverlab_${version}_${arch}.deb" ] || fail "unexpected file name $(basename "$deb")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
[ "$changelog_version" = "$version" ] || fail "the changelog's last version is $changelog_version, the package's $version"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 libx11-xcb1 libxcb-randr0 libfontconfig1 libwayland-client0; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep"
done
# Qt's Wayland plugin, so that a Wayland session runs the lab natively.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
[[ ", $recommends," == *", qt6-wayland"[\ ,]* ]] || fail "Recommends lacks qt6-wayland"

step "lintian"
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings"

# What the package holds, as a desktop sees it: the metainfo, the desktop
# entry it launches and the icon that entry names, checked together; and the
# program, linked read-only after relocation and bound at start, with the
# stack protector.
dpkg-deb -x "$deb" "$tree"
validate_appstream validate-tree "$tree"
program="$tree/usr/bin/leverlab"
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
symbols=$(readelf -sW --dyn-syms "$program")
grep -q GNU_RELRO <<<"$segments" || fail "the program has no read-only relocation segment"
grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "the program is not bound at start"
grep -q __stack_chk_fail <<<"$symbols" || fail "the program has no stack protector"

step "RPM package"
rpms=("$build_dir"/leverlab-*.rpm)
[ ${#rpms[@]} -eq 1 ] && [ -f "${rpms[0]}" ] || fail "expected one leverlab-*.rpm in $build_dir"
rpm_file=${rpms[0]}
rpm_arch=$(rpm -qp --qf '%{ARCH}' "$rpm_file" 2>/dev/null)
[ "$(basename "$rpm_file")" = "leverlab-$version-1.$rpm_arch.rpm" ] || fail "unexpected file name $(basename "$rpm_file")"
[ "$(rpm -qp --qf '%{NAME} %{VERSION} %{RELEASE} %{LICENSE}' "$rpm_file" 2>/dev/null)" = "leverlab $version 1 MIT" ] ||
    fail "the RPM package's name, version, release or licence is wrong"
rpm_files=$(rpm -qpl "$rpm_file" 2>/dev/null | grep -vx /usr/share/doc/leverlab | sort)
same_list "the RPM package's files" "$want_files" "$rpm_files"
# Requirements: the libraries by soname (their symbol versions vary with the
# build), the font by family, and rpm's own features; nothing else, so no
# shell, no interpreter and no library this build does not link.
requires=$(rpm -qpR "$rpm_file" 2>/dev/null)
echo "$requires" | sed 's/^/Requires: /'
sonames=$(echo "$requires" | sed 's/(64bit)$//' | grep -E '^[^ (]+\.so[.0-9]*\(\)$' | sed 's/()$//' | sort)
same_list "the RPM package's libraries" "$(printf '%s\n' libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 \
    libX11.so.6 libX11-xcb.so.1 libxcb.so.1 libxcb-randr.so.0 libfontconfig.so.1 libc.so.6 libgcc_s.so.1 libm.so.6 \
    libstdc++.so.6 libwayland-client.so.0 | sort)" "$sonames"
other=$(echo "$requires" | sed 's/(64bit)$//' |
    grep -Ev '^[^ (]+\.so[.0-9]*\([^)]*\)$|^rpmlib\(|^rtld\(GNU_HASH\)$|^font\(liberationsans\)$' || true)
[ -z "$other" ] || fail "the RPM package requires more: $other"
echo "$requires" | grep -qx 'font(liberationsans)' || fail "the RPM package does not require the font"
rpm -qp --recommends "$rpm_file" 2>/dev/null | grep -q 'qt6-wayland' ||
    fail "the RPM package does not recommend Qt's Wayland plugin"

step "install"
(cd "$build_dir" && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q ./"$(basename "$deb")")

installed=$(dpkg -L leverlab | while read -r f; do [ -d "$f" ] || echo "$f"; done | sort)
same_list "the installed files" "$want_files" "$installed"
[ -x /usr/bin/leverlab ] || fail "/usr/bin/leverlab is not executable"
missing=$(ldd /usr/bin/leverlab | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
# Each picture a PNG whose header gives the size of its folder: the
# signature, then the IHDR chunk with width and height as 32-bit big-endian
# numbers.
for size in "${icon_sizes[@]}"; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    hex=$(printf '%08x' "$size")
    png_head=$(head -c 24 "$png" | od -An -tx1 | tr -d ' \n')
    [ "$png_head" = "89504e470d0a1a0a0000000d49484452$hex$hex" ] || fail "$png is not a $size x $size PNG picture"
done
desktop-file-validate /usr/share/applications/$id.desktop
grep -qx "Icon=$id" /usr/share/applications/$id.desktop || fail "the desktop entry names another icon"
[ "$(man -w leverlab)" = /usr/share/man/man1/leverlab.1.gz ] || fail "man does not find the manual page"
# The installed program answers its command line without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C /usr/bin/leverlab --version)" = "leverlab $version" ] ||
    fail "leverlab --version does not say leverlab $version"
dpkg -l leverlab | tail -1

if [ "$remove" -eq 1 ]; then
    step "remove"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q leverlab
fi
echo "check-package: leverlab $version ($arch) is packaged and installed correctly"
