#!/usr/bin/env bash
# Sets up, builds and runs every test headless; non-zero on any failure.
#   scripts/test.sh           the normal build, the sanitizer build, then the
#                             fuzz targets (clang's libFuzzer, 30 s each)
#   scripts/test.sh --quick   the normal build only
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

quick=0
[ "${1:-}" = "--quick" ] && quick=1
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Every build: warnings are errors, and a test whose tool is missing fails the
# configuration instead of being left out.
run_suite() {  # build dir, extra cmake arguments...
  local dir=$1
  shift
  cmake -S . -B "$dir" -DVELORA_WERROR=ON -DVELORA_REQUIRE_TEST_TOOLS=ON "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

echo "== normal build =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
[ $quick -eq 1 ] && exit 0

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build =="
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DVELORA_SANITIZE=ON -DVELORA_BENCH=OFF

echo "== fuzz targets =="
CC=clang CXX=clang++ run_suite build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELORA_FUZZ=ON -DVELORA_BENCH=OFF
