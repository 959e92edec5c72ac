#!/usr/bin/env bash
# Configures (once) and builds into ./build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
if [[ ! -f "$top/build/CMakeCache.txt" ]]; then
  # Ninja schedules the whole build as one graph; a folder configured before
  # keeps the generator it has.
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$top/build" -j"$(nproc)"
