#!/usr/bin/env bash
# The rolls and slides at the default speed, on the real program under Xvfb with a window
# manager: the main window opening and folding, the about box sliding in and out, the letter
# strip rolling down and up, the selection panel rolling down (after the strip rolls up, as a
# letter click does) and up. For each: the time from its first step to its last against the
# time its loop was designed to take, and the largest gap between two steps (a step is a change
# of a window's place or of its visible size, as the X server sees it; bench/glissements/ says
# more).
#
#   bench/glissements.sh [build-folder] [cycles]     (defaults: build, 10)
#   WM=mutter|kwin_x11|xfwm4|openbox (default openbox)
#   CALLGRIND=1: the program runs under valgrind's callgrind, which counts the instructions run
#   inside the rolls' and slides' loops (the events they let run included) over all the cycles,
#   the first one too: a figure that the machine's load does not change. The times are then
#   valgrind's, not the program's. CALLGRIND_OUT=<file> keeps callgrind's profile there.
#
# Goals for the rolls: their designed time within 10%, no gap over 16.7 ms on an idle machine.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cycles=${2:-10}
wm=${WM:-openbox}
probe=$build/bench/glissements/glissements_probe

for f in "$probe" "$build/bin/varnotek"; do
  if [ ! -e "$f" ]; then
    echo "missing $f: build the tree first (cmake --build $build)" >&2
    exit 2
  fi
done

source "$root/bench/session.sh"
bench_session "$build"

case "$wm" in
mutter) wm_command=(mutter --x11 --replace --sm-disable) ;;
kwin_x11) wm_command=(kwin_x11 --replace) ;;
xfwm4) wm_command=(xfwm4 --replace --compositor=off --sm-client-disable) ;;
openbox) wm_command=(openbox --replace --sm-disable) ;;
*)
  echo "unknown window manager $wm" >&2
  exit 2
  ;;
esac
"${wm_command[@]}" >"$work/wm.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; bench_cleanup' EXIT
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "$wm did not start: $(tail -n 3 "$work/wm.log")" >&2; exit 2; }

# The letter strip on, the default speed.
printf '[General]\r\nIndex=Oui\r\n' >"$work/bin/varnotek.ini"
program=$work/bin/varnotek
if [ "${CALLGRIND:-0}" = 1 ]; then
  program=$work/callgrind.sh
  printf '#!/bin/sh\nexec valgrind --tool=callgrind --toggle-collect=%s --callgrind-out-file=%s --log-file=%s %s\n' \
    "'Glissement::boucle*'" "$work/callgrind.out" "$work/valgrind.log" "$work/bin/varnotek" >"$program"
  chmod +x "$program"
  export QUIET_MS=${QUIET_MS:-5000}
fi
status=0
(cd "$work" && "$probe" "$program" "$cycles") >"$work/steps.txt" || status=$?
if [ "${CALLGRIND:-0}" = 1 ]; then
  for _ in $(seq 100); do
    [ -s "$work/callgrind.out" ] && break
    sleep 0.1
  done
  if [ -n "${CALLGRIND_OUT:-}" ]; then
    cp "$work/callgrind.out" "$CALLGRIND_OUT"
  fi
  # Inclusive counts: a roll down includes the roll up of the panel that was down before it.
  callgrind_annotate --inclusive=yes "$work/callgrind.out" >"$work/annotate.txt" 2>/dev/null || true
  inclusive() {
    awk -v f="$1" 'index($0, f "(") { gsub(",", "", $1); print $1; exit }' "$work/annotate.txt"
  }
  printf 'instructions in the loops of %d cycles: %s; rolls down %s, rolls up %s, slides %s\n' \
    "$((cycles + 1))" "$(sed -n 's/^totals: *//p' "$work/callgrind.out" 2>/dev/null | head -n 1)" \
    "$(inclusive ShellModule::OuvreVignette)" "$(inclusive ShellModule::FermeVignette)" \
    "$(inclusive ShellModule::glisse)"
fi

awk -v cycles="$cycles" -v bus="$bus" -v wm="$wm" '
function median(list, n,    i, j, t, v) {
  split(list, v, " ")
  for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
  return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{
  name = $1
  if (!(name in n)) order[++names] = name
  for (i = 2; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
  n[name]++
  dur[name] = dur[name] " " f["duration_ms"]
  gap[name] = gap[name] " " f["max_gap_ms"]
  steps[name] = steps[name] " " f["steps"]
  designed[name] = f["designed_ms"]
  if (f["max_gap_ms"] > worst[name]) worst[name] = f["max_gap_ms"]
  if (f["duration_ms"] > longest[name]) longest[name] = f["duration_ms"]
}
END {
  printf "medians of %d cycles (%s, %s); load: ", cycles, wm, bus
  getline l < "/proc/loadavg"; split(l, a, " "); printf "%s %s %s\n", a[1], a[2], a[3]
  printf "%-24s %10s %10s %9s %9s %11s %7s\n", "", "duration", "(longest)", "designed", "ratio", "max gap", "steps"
  for (k = 1; k <= names; k++) {
    m = order[k]
    d = median(dur[m], n[m])
    printf "%-24s %7.1f ms %7.1f ms %6.1f ms %8.2fx %5.1f (%4.1f) %7d\n", m, d, longest[m], designed[m], d / designed[m], median(gap[m], n[m]), worst[m], median(steps[m], n[m])
  }
  printf "max gap: median (worst) in ms\n"
}' "$work/steps.txt"
if [ "$status" != 0 ]; then
  echo "the probe stopped early (status $status): the figures cover what it measured before" >&2
  exit "$status"
fi
