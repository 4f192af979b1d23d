#!/usr/bin/env bash
# A card value of 500,000 characters in Quillet's card window, step by step (see
# bench/valeurlongue/valeurlongue_bench.cpp), under Xvfb with openbox on a session bus of its
# own, where the freeze was seen.
#
#   bench/valeurlongue.sh [build-folder] [characters] [runs]      (defaults: build, 500000, 5)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bench=$build/bench/valeurlongue/valeurlongue_bench
[ -x "$bench" ] || { echo "missing $bench: build the tree first (cmake --build $build)" >&2; exit 2; }

source "$root/bench/session.sh"
bench_session "$build"
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true; bench_cleanup' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$bench" "${2:-500000}" "${3:-5}"
