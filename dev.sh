#!/usr/bin/env bash
# Leverlab's one entry point on a Debian 12 machine.
#   ./dev.sh run    install what is missing, build, and start the lab
#   ./dev.sh test   install what is missing, build, and run the whole test suite
#   ./dev.sh build  install what is missing and build
set -euo pipefail
cd "$(dirname "$0")"

# Everything the build, the program and the tests need, from Debian's packages.
PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev libboost-dev libxrandr-dev libx11-dev libgl-dev
    libgtest-dev googletest
    fonts-liberation2
    xserver-xorg-core xserver-xorg-video-dummy xdotool x11-xserver-utils
    imagemagick python3 python3-pil locales openbox x11-utils
)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

build() {
    cmake --preset default >/dev/null
    cmake --build --preset default
}

case "${1:-run}" in
run)
    install_missing
    build
    exec build/default/app/leverlab
    ;;
test)
    install_missing
    build
    ctest --preset default
    ;;
build)
    install_missing
    build
    ;;
*)
    echo "usage: $0 [run|test|build]" >&2
    exit 2
    ;;
esac
