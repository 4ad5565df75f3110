#!/usr/bin/env bash
# Checks Leverlab's packaging after a build: validates the desktop entry and
# the AppStream metainfo, builds the Debian package with CPack, installs it
# with apt-get and checks that every file landed where it belongs.
#   packaging/check-package.sh [BUILD_DIR] [--remove]
# BUILD_DIR is an already built tree (default build/default). The package
# stays installed, for the tests that start the installed program, unless
# --remove is given.
# Needs: desktop-file-utils, appstream, dpkg-dev; root or sudo for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build/default
remove=0
for arg in "$@"; do
    case "$arg" in
    --remove) remove=1 ;;
    -*) echo "usage: $0 [BUILD_DIR] [--remove]" >&2; exit 2 ;;
    *) build_dir=$arg ;;
    esac
done
build_dir=$(cd "$build_dir" && pwd)

id=org.leverlab.Leverlab
desktop=packaging/$id.desktop
metainfo=packaging/$id.metainfo.xml

fail() { echo "check-package: $*" >&2; exit 1; }
step() { echo "== $*"; }

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

step "desktop entry"
desktop-file-validate "$desktop"

step "metainfo"
appstreamcli validate --no-net --strict "$metainfo"

step "package"
rm -f "$build_dir"/leverlab_*.deb
(cd "$build_dir" && cpack -G DEB)
debs=("$build_dir"/leverlab_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one leverlab_*.deb in $build_dir"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "leverlab_${version}_${arch}.deb" ] || fail "unexpected file name $(basename "$deb")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 libxrandr2; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep"
done

# What the package holds, as a desktop sees it: the metainfo, the desktop
# entry it launches and the icon that entry names, checked together.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
appstreamcli validate-tree --no-net --strict "$tree"

step "install"
(cd "$build_dir" && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q ./"$(basename "$deb")")

expected=(
    /usr/bin/leverlab
    /usr/share/applications/$id.desktop
    /usr/share/icons/hicolor/48x48/apps/$id.png
    /usr/share/icons/hicolor/scalable/apps/$id.svg
    /usr/share/metainfo/$id.metainfo.xml
)

installed=$(dpkg -L leverlab | while read -r f; do [ -d "$f" ] || echo "$f"; done | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$want" ]; then
    diff <(echo "$want") <(echo "$installed") >&2 || true
    fail "the installed files differ from the list above (< expected, > installed)"
fi
[ -x /usr/bin/leverlab ] || fail "/usr/bin/leverlab is not executable"
missing=$(ldd /usr/bin/leverlab | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
# A PNG picture whose header says 48 x 48: the signature, then the IHDR
# chunk with width and height as 32-bit big-endian numbers.
png_head=$(head -c 24 /usr/share/icons/hicolor/48x48/apps/$id.png | od -An -tx1 | tr -d ' \n')
[ "$png_head" = 89504e470d0a1a0a0000000d494844520000003000000030 ] ||
    fail "the icon in 48x48/apps is not a 48 x 48 PNG picture"
desktop-file-validate /usr/share/applications/$id.desktop
grep -qx "Icon=$id" /usr/share/applications/$id.desktop || fail "the desktop entry names another icon"
dpkg -l leverlab | tail -1

if [ "$remove" -eq 1 ]; then
    step "remove"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q leverlab
fi
echo "check-package: leverlab $version ($arch) is packaged and installed correctly"
