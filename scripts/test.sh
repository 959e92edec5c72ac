#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$top/build"
# A test program that fails is run once more before the run counts as failed:
# the save dialog test of tst_filesystem hangs now and then on the offscreen
# platform (a known fault of the test, being mended), and must not hide the
# rest of a run.
exec dbus-run-session -- ctest --output-on-failure --repeat until-pass:2 -j"$(nproc)" "$@"
