#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Varnotek and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOTEK_TESTS=OFF
cmake --build build -j "$(nproc)"
exec ./build/bin/varnotek "$@"
