#!/usr/bin/env bash
# The first uses after a start beside later ones, on Varnotek's real main window under Xvfb, at
# the default speed with the letter strip on: the first slide (the tab strip opens the folded
# window) against a later one, and the first "Temps passé" click (the letter strip rolls down)
# against a later one, each timed from the click to the window's first move or resize, and the
# roll to its end. The clicks come once the program has gone idle after its start, as a user's
# first click does (bench/startup/premiersusages.cpp). A third slide comes after the same idle
# as the first: the first slide beside it is what being first costs, the later slide beside it
# what a long idle costs any slide (caches and processors gone to other work on a loaded machine).
#
#   bench/premiers.sh [build-folder] [runs]      (defaults: build, 11)
#
# FONT_CACHE=cold empties the font configuration's cache of the session's user before each
# start (the system's own cache stays).
# Goals: the first "Temps passé" click within 1.2 times a later one; the first slide moves as
# fast as a later one.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-11}
settle_ms=${SETTLE_MS:-1000}

premiers=$build/bench/startup/premiers_usages_probe
source "$root/bench/session.sh"
bench_start "$build" "$build/bin/varnotek" "$premiers"

# One unmeasured run writes the first start's settings and skin; the letter strip is then put on.
bench_run "$probe" 500 Varnotek "$work/bin/varnotek" >/dev/null
ini=$work/bin/varnotek.ini
if grep -q '^Index=' "$ini"; then
  sed -i 's/^Index=.*/Index=Oui\r/' "$ini"
elif grep -q '^\[General\]' "$ini"; then
  sed -i 's/^\[General\].*/[General]\r\nIndex=Oui\r/' "$ini"
else
  printf '[General]\r\nIndex=Oui\r\n' >>"$ini"
fi

: >"$work/premiers.txt"
for _ in $(seq "$runs"); do
  if [ "${FONT_CACHE:-warm}" = cold ]; then
    rm -rf "$XDG_CACHE_HOME/fontconfig"
  fi
  out=$(cd "$work" && "$premiers" "$settle_ms" "$work/bin/varnotek" 2>/dev/null) || {
    echo "varnotek did not answer the clicks" >&2
    exit 1
  }
  echo "$out" | sed -E 's/[a-z0-9]+_ms=//g' >>"$work/premiers.txt"
done

awk -v runs="$runs" -v cache="${FONT_CACHE:-warm}" \
  -v s1="$(bench_median "$work/premiers.txt" 1)" -v s2="$(bench_median "$work/premiers.txt" 2)" \
  -v c1="$(bench_median "$work/premiers.txt" 3)" -v c2="$(bench_median "$work/premiers.txt" 4)" \
  -v r1="$(bench_median "$work/premiers.txt" 5)" -v r2="$(bench_median "$work/premiers.txt" 6)" \
  -v s3="$(bench_median "$work/premiers.txt" 7)" 'BEGIN {
  printf "median of %d starts (font cache %s); load: ", runs, cache
  getline l < "/proc/loadavg"; split(l, a, " "); printf "%s %s %s\n", a[1], a[2], a[3]
  printf "                              first      later      ratio\n"
  printf "slide: click to first move  %7.1f ms %7.1f ms %7.2f x\n", s1, s2, s1 / s2
  printf "  later slide after the same idle as the first: %.1f ms (first %.2f x)\n", s3, s1 / s3
  printf "Temps passe: click to roll  %7.1f ms %7.1f ms %7.2f x   goal <= 1.20 %s\n", c1, c2, c1 / c2, c1 / c2 <= 1.2 ? "met" : "MISSED"
  printf "Temps passe: click to end   %7.1f ms %7.1f ms %7.2f x\n", r1, r2, r1 / r2
}'
