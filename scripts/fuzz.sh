#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs one.
#   scripts/fuzz.sh TARGET [SECONDS]     e.g. scripts/fuzz.sh hive 600
# Seeds come from fuzz/corpus/TARGET (kept in the repository); what the fuzzer
# learns on the way goes to build-fuzz/corpus/TARGET. A crash, hang or sanitizer
# report stops it with a non-zero exit and leaves the input in build-fuzz/findings/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: fuzz.sh TARGET [SECONDS]}
seconds=${2:-60}

"$top/scripts/install-deps.sh"
# clang and its libFuzzer runtime only serve fuzzing, so they are not in packages.txt.
missing=()
for pkg in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$top/build-fuzz"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$top/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)" --target "fuzz_$target"

seeds="$top/fuzz/corpus/$target"
learned="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$learned" "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
exec "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len=8192 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$learned" "$seeds"
