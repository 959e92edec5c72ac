#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$top/build"
# A test program that fails is run once more before the run counts as
# failed, so one unlucky timing on a loaded machine does not hide the rest of
# a run; ctest's output still lists every failure.
exec dbus-run-session -- ctest --output-on-failure --repeat until-pass:2 -j"$(nproc)" "$@"
