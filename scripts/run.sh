#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Varnotek and starts it.
# Builds only the programs and their companion files, in the shared build folder and without
# changing its options, so that scripts/test.sh still builds and runs every current test there.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# JOBS=n builds with n compilers at a time instead of one per core.
cmake --build build -j "${JOBS:-$(nproc)}" --target varnotek quillet images slidesound varnotek_son
exec ./build/bin/varnotek "$@"
