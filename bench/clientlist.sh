#!/usr/bin/env bash
# The letter click on the real main window under Xvfb, on a session bus of its own: the pointer
# moved onto a letter and clicked through the display server, until the client list is painted
# and until the window's last paint of the click, with 100 and 100,000 client cards, without
# animation and at the default speed (the letter strip rolls up, the selection panel down).
# The click's handler alone, without a display: build/bench/clientlist/clientlist_bench.
#
#   bench/clientlist.sh [build-folder] [cards...]      (defaults: build, 100 100000)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
bench=$build/bench/clientlist/clientlist_bench
if [ ! -x "$bench" ]; then
  echo "missing $bench: build the tree first (cmake --build $build)" >&2
  exit 2
fi

source "$root/bench/session.sh"
bench_session "$build"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" --ecran "$@"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
