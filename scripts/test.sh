#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test: once as built,
# once with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets briefly.
# Every build folder is configured with the tests on and built whole, whatever an earlier
# command (scripts/run.sh, a hand-made configuration) left in it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

# JOBS=n builds and tests n at a time instead of one per core.
jobs=${JOBS:-$(nproc)}
started=$SECONDS
phase() { # <title>
  echo "== $1 ($(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s so far)"
}

phase "build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOTEK_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

phase "sanitizers (ASan + UBSan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNOTEK_SANITIZE=ON \
  -DVARNOTEK_TESTS=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
  fuzz_seconds=${VARNOTEK_FUZZ_SECONDS:-20}
  phase "fuzz targets (${fuzz_seconds} s each)"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DVARNOTEK_FUZZ=ON -DVARNOTEK_TESTS=ON -DVARNOTEK_FUZZ_SECONDS="$fuzz_seconds"
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
  # One line per target as it starts and one with its time as it ends.
  ctest --test-dir build-fuzz --output-on-failure -L fuzz -j "$jobs"
fi
phase "all passed"
