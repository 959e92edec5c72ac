#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan and runs every test headless under them. Arguments go to ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-asan"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTAVREL_SANITIZE=ON
fi
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Qt is built without frame pointers, so the fast unwinder loses an allocation's
# stack at the first Qt frame and the leak suppressions could not match it; the
# exact unwinder with a short stack costs about twice the run time.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:malloc_context_size=10
export LSAN_OPTIONS=suppressions=$top/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build"
exec dbus-run-session -- ctest --output-on-failure -j"$(nproc)" "$@"
