#!/bin/bash
# atspiAudit.sh LEVERLAB FILE: what a screen reader meets on each page of the
# lab in its real window (title, procedure, experiment), read over AT-SPI as
# the lab starts, each page opened by its button's Press action: a JSON
# object of the pages' lists of [role, name] (atspi.py audit), written to
# FILE, which the browser's mirror is checked against. FILE is removed first,
# so that a run that fails or is skipped leaves none behind.
set -euo pipefail
here=$(dirname "$0")
source "$here/xorg.sh"
source "$here/lesson.sh"
source "$here/atspi.sh"
out=${2:?usage: atspiAudit.sh LEVERLAB FILE}
rm -f "$out"
atspi_session "$@"
program=${1:?usage: atspiAudit.sh LEVERLAB FILE}

xorg_start "$here/xorg-dummy.conf"
atspi_start
start_lesson "$program" "${ATSPI_PROGRAM_ENV[@]}"
ATSPI_MARK=0

# audit_page PAGE BUTTON ROLE NAME: opens the page by its button's Press
# (none for the title page, open at the start), waits until the object ROLE
# NAME of the page shows, and adds the page's list.
pages=$XORG_DIR/audit.json
audit_page() {
    [[ -z $2 ]] || atspi do 'push button' "$2" Press || fail "no Press on \"$2\""
    expect_atspi "the $1 page open" <<<"states '$3' '$4' +showing"
    atspi audit "$pages" "$1" || fail "the audit of the $1 page"
}
audit_page title '' image 'Проверка правила равновесия рычага'
audit_page procedure 'Ход работы' label 'Ход работы:'
audit_page experiment Эксперимент 'push button' 'Гиря 1 Н'
mv "$pages" "$out"
echo "written: $out"
