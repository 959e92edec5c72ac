#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$top/build"
exec dbus-run-session -- ctest --output-on-failure -j"$(nproc)" "$@"
