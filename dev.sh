#!/usr/bin/env bash
# Leverlab's one entry point on a Debian 12 machine.
#   ./dev.sh run    install what is missing, build, and start the lab
#   ./dev.sh test   install what is missing, build, and run the whole test suite
#   ./dev.sh build  install what is missing and build
#   ./dev.sh web [PORT [ADDRESS]]  install what is missing, build the lab for
#                   the browser and serve it on http://127.0.0.1:8000/ (or on
#                   that port and address: the school network's, for a tablet)
#   ./dev.sh translation CODE  update translations/leverlab_CODE.ts with every
#                   text of the program, build, and list each text of that
#                   language that does not fit its control (pictures beside)
#   ./dev.sh packages [group...]  print the packages of packages.txt (all groups)
set -euo pipefail
cd "$(dirname "$0")"

# The packages of the named groups of packages.txt, one a line; all groups
# when none is named.
packages() {
    local line group
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%%#*}
        [[ $line == *:* ]] || continue
        group=${line%%:*}
        group=${group//[[:space:]]/}
        if [ $# -eq 0 ] || [[ " $* " == *" $group "* ]]; then
            printf '%s\n' ${line#*:}
        fi
    done <packages.txt
}

# What the build, the program and the tests need (or the named groups).
install_missing() {
    local missing=() p
    [ $# -gt 0 ] || set -- build run test
    for p in $(packages "$@"); do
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
web)
    install_missing wasm
    # Qt for WebAssembly is unpacked into build/wasm by the configure step.
    cmake --workflow --preset wasm
    # As a real server: the .br and .gz copies with their encodings.
    exec python3 tools/webServer.py build/wasm/web --port "${2:-8000}" --address "${3:-127.0.0.1}"
    ;;
translation)
    code=${2:?usage: $0 translation CODE}
    install_missing build
    # Every text the pupil reads or hears, from the sources that hold them; a
    # new language's file is made here with all of them to translate.
    /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -source-language ru \
        -target-language "$code" core ui pages window app -ts "translations/leverlab_$code.ts"
    if ! grep -Eq "^set\(LEVERLAB_LANGUAGES .*\b$code\b" translations/CMakeLists.txt; then
        echo "translations/leverlab_$code.ts is ready to translate (linguist opens it);" \
             "add $code to LEVERLAB_LANGUAGES in translations/CMakeLists.txt to build it in" >&2
        exit 1
    fi
    build
    cmake --build --preset default --target translationFit
    out=build/default/translation-$code
    if build/default/tests/translations/translationFit "$code" "$out"; then
        echo "Every text of $code fits; the pages: $out/$code-*.png"
    else
        exit 1
    fi
    ;;
packages)
    shift
    packages "$@"
    ;;
*)
    echo "usage: $0 [run|test|build|web [port [address]]|translation CODE|packages [group...]]" >&2
    exit 2
    ;;
esac
