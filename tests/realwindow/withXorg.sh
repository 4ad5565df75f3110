#!/bin/bash
# withXorg.sh CONFIG COMMAND...: runs COMMAND against a fresh X server with the
# dummy driver set up by CONFIG; exits with COMMAND's status, or 77 (skipped)
# when no server can be started here.
set -euo pipefail
source "$(dirname "$0")/xorg.sh"
config=$1
shift
xorg_start "$config"
status=0
"$@" || status=$?
exit "$status"
