#!/usr/bin/env bash
# Sets up, builds and starts Velora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target velora
exec build/velora "$@"
