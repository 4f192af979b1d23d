#!/usr/bin/env bash
# Start-up time and peak memory of varnotek beside a minimal Qt Widgets program, measured side by
# side in one run under Xvfb: the wall time from the start until the window titled "Varnotek"
# (resp. "Minimal") is mapped, the peak resident memory of the program, and the processor time
# it used (which a busy machine disturbs less than the wall time).
#
#   bench/startup.sh [build-folder] [runs]      (defaults: build, 10)
#
# Goals: start-up at most 1.2 times the minimal program's, peak memory at most 1.3 times.
#
# The programs run on a session bus of their own, started once for the whole measurement, as a
# desktop session has one. Without it each run would start a bus of its own through dbus-launch
# (Qt's accessibility bridge asks for the session bus), and the probe, which stops each program
# with its process group, would stop that bus with it: every run would pay a bus start that a
# session pays once. A window with child widgets meets that cost before its window is mapped,
# the minimal program, which has none, after it.
# NO_SESSION_BUS=1 measures without it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-10}
settle_ms=${SETTLE_MS:-500}

probe=$build/bench/startup/startup_probe
minimal=$build/bench/startup/startup_minimal
for f in "$probe" "$minimal" "$build/bin/varnotek"; do
  if [ ! -x "$f" ]; then
    echo "missing $f: build the tree first (cmake --build $build)" >&2
    exit 2
  fi
done

work=$(mktemp -d)
xvfb_pid=
bus_pid=
cleanup() {
  if [ -n "$bus_pid" ]; then
    kill "$bus_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

display=
for n in $(seq 70 130); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=$n
    break
  fi
done
if [ -z "$display" ]; then
  echo "no free X display number" >&2
  exit 2
fi
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done

# The programs run from a copy of the output folder, with a home and XDG folders of their own.
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
# Only the programs and their companion files: a settings file or skin that a user's run left in
# the build's bin folder would change what is measured.
mkdir -p "$work/bin"
for f in "$build/bin"/*; do
  if [ -f "$f" ] && { [ -x "$f" ] || [[ "$f" == *.so || "$f" == *.wav ]]; }; then
    cp -p "$f" "$work/bin/"
  fi
done
export DISPLAY=":$display" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
  XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
bus="without a session bus"
if [ "${NO_SESSION_BUS:-0}" != 1 ] && command -v dbus-daemon >/dev/null &&
  started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null); then
  export DBUS_SESSION_BUS_ADDRESS=${started%%$'\n'*}
  bus_pid=${started##*$'\n'}
  bus="on a session bus of their own"
fi

run() { # <title> <program> -> "map_ms maxrss_kb"
  local out
  out=$(cd "$work" && "$probe" "$1" "$settle_ms" "$2" 2>/dev/null) || {
    echo "$2 did not show its window \"$1\"" >&2
    exit 1
  }
  echo "$out" | sed -E 's/map_ms=([0-9.]+) maxrss_kb=([0-9]+) cpu_ms=([0-9.]+)/\1 \2 \3/'
}

# One unmeasured run of each: varnotek's first start writes its settings and skin.
run Varnotek "$work/bin/varnotek" >/dev/null
run Minimal "$minimal" >/dev/null

: >"$work/varnotek.txt"
: >"$work/minimal.txt"
for _ in $(seq "$runs"); do
  run Varnotek "$work/bin/varnotek" >>"$work/varnotek.txt"
  run Minimal "$minimal" >>"$work/minimal.txt"
done

median() { # <file> <column>
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

v_ms=$(median "$work/varnotek.txt" 1)
m_ms=$(median "$work/minimal.txt" 1)
v_kb=$(median "$work/varnotek.txt" 2)
m_kb=$(median "$work/minimal.txt" 2)
v_cpu=$(median "$work/varnotek.txt" 3)
m_cpu=$(median "$work/minimal.txt" 3)

awk -v runs="$runs" -v bus="$bus" -v vms="$v_ms" -v mms="$m_ms" -v vkb="$v_kb" -v mkb="$m_kb" \
  -v vcpu="$v_cpu" -v mcpu="$m_cpu" 'BEGIN {
  tr = vms / mms; mr = vkb / mkb
  printf "median of %d runs     start-up to map    peak memory    processor time   (%s)\n", runs, bus
  printf "varnotek              %9.1f ms       %7.1f MiB    %7.1f ms\n", vms, vkb / 1024, vcpu
  printf "minimal Qt program    %9.1f ms       %7.1f MiB    %7.1f ms\n", mms, mkb / 1024, mcpu
  printf "ratio                 %9.2f x        %7.2f x      %7.2f x\n", tr, mr, vcpu / mcpu
  printf "goal                    <= 1.20 %-6s    <= 1.30 %s\n", tr <= 1.2 ? "met" : "MISSED", mr <= 1.3 ? "met" : "MISSED"
}'
