# Sourced by the benchmarks that start the programs under Xvfb: a display, a home and XDG
# folders of their own, a copy of the programs and one session bus for the whole measurement.
#
# The programs run on a session bus of their own, started once, as a desktop session has one.
# Without it each run would start a bus of its own through dbus-launch (Qt's accessibility
# bridge asks for the session bus), and the probe, which stops each program with its process
# group, would stop that bus with it: every run would pay a bus start that a session pays once.
# A window with child widgets meets that cost before its window is mapped, the minimal
# program, which has none, after it. NO_SESSION_BUS=1 measures without it.
#
# The X server is started as the tests start theirs (tests/e2e/xvfb.sh): on a display number
# that it finds free, or on the one given as BENCH_DISPLAY_NUMBER (say 99 for :99).

source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb.sh"

# bench_start <build folder> [needed files...]: sets probe and minimal (the start-up probe and the
# minimal Qt program), stops when the build lacks them or a needed file, then opens the session.
bench_start() {
  local build=$1 f
  shift
  probe=$build/bench/startup/startup_probe
  minimal=$build/bench/startup/startup_minimal
  for f in "$probe" "$minimal" "$@"; do
    if [ ! -e "$f" ]; then
      echo "missing $f: build the tree first (cmake --build $build)" >&2
      exit 2
    fi
  done
  bench_session "$build"
}

# bench_session <build folder>: sets work (a temporary folder removed on exit, the programs in
# work/bin) and bus (how the programs reach a session bus), and exports the display and folders.
bench_session() {
  local build=$1 f started
  work=$(mktemp -d)
  bench_xvfb_pid=
  bench_bus_pid=
  trap bench_cleanup EXIT

  if ! xvfb_start "$work" 30 "${BENCH_DISPLAY_NUMBER:-}"; then
    echo "Xvfb did not start" >&2
    exit 2
  fi
  bench_xvfb_pid=$XVFB_PID

  mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/runtime" "$work/bin"
  chmod 700 "$work/runtime"
  # Only the programs and their companion files: a settings file or skin that a user's run
  # left in the build's bin folder would change what is measured.
  for f in "$build/bin"/*; do
    if [ -f "$f" ] && { [ -x "$f" ] || [[ "$f" == *.so || "$f" == *.wav ]]; }; then
      cp -p "$f" "$work/bin/"
    fi
  done
  export HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  bus="without a session bus"
  if [ "${NO_SESSION_BUS:-0}" != 1 ] && command -v dbus-daemon >/dev/null &&
    started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null); then
    export DBUS_SESSION_BUS_ADDRESS=${started%%$'\n'*}
    bench_bus_pid=${started##*$'\n'}
    bus="on a session bus of their own"
  fi
}

bench_cleanup() {
  if [ -n "$bench_bus_pid" ]; then
    kill "$bench_bus_pid" 2>/dev/null || true
  fi
  if [ -n "$bench_xvfb_pid" ]; then
    kill "$bench_xvfb_pid" 2>/dev/null || true
    wait "$bench_xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}

# bench_run <probe> <settle ms> <title> <program> [arguments...]: prints
# "map_ms maxrss_kb cpu_ms paint_ms" (paint_ms -1 when no paint came while it settled).
bench_run() {
  local out probe=$1 settle=$2 title=$3
  shift 3
  out=$(cd "$work" && "$probe" "$title" "$settle" "$@" 2>/dev/null) || {
    echo "$1 did not show its window \"$title\"" >&2
    exit 1
  }
  echo "$out" | sed -E \
    's/map_ms=([0-9.]+) maxrss_kb=([0-9]+) cpu_ms=([0-9.]+) paint_ms=([0-9.-]+)/\1 \2 \3 \4/'
}

# bench_median <file> <column>
bench_median() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
  if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# bench_in_turn <runs> <file A> <command A> <file B> <command B>: runs the two commands in turn,
# so that both meet the same load, each run's line appended to its file.
bench_in_turn() {
  : >"$2"
  : >"$4"
  for _ in $(seq "$1"); do
    "$3" >>"$2"
    "$5" >>"$4"
  done
}

# bench_idle <pid>: waits until the process uses less than a twentieth of a core over a second
# (or has ended): the work it left for after its window's map is then done.
bench_idle() {
  local a b
  for _ in $(seq 900); do
    a=$(awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null) || return 0
    sleep 1
    b=$(awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null) || return 0
    [ $((b - a)) -lt 5 ] && return 0
  done
}

# bench_callgrind_run <title> <output> <valgrind option, may be empty> <program> [arguments...]:
# runs the program under valgrind's callgrind until its window "<title>" is mapped and the work
# it left for after the map is done, then stops it.
bench_callgrind_run() {
  local title=$1 out=$2 option=$3 pid
  shift 3
  (cd "$work" && exec valgrind --tool=callgrind --callgrind-out-file="$out" ${option:+"$option"} \
    "$@" >/dev/null 2>&1) &
  pid=$!
  timeout 600 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null 2>&1 || true
  bench_idle "$pid"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# bench_callgrind <title> <output> <program> [arguments...]: prints the instructions the program
# ran until its window "<title>" was mapped and the work it left for after the map was done
# (load-independent, unlike the times). Nothing printed when it fails.
bench_callgrind() {
  bench_callgrind_run "$1" "$2" "" "${@:3}"
  sed -n 's/^totals: *//p' "$2" 2>/dev/null | head -n 1 || true
}

# bench_callgrind_paint <title> <output> <program> [arguments...]: prints the instructions the
# program ran from its start to the end of its first paint (a Qt Widgets window's first painting
# and flush). Nothing printed when it fails.
bench_callgrind_paint() {
  bench_callgrind_run "$1" "$2" "--dump-after=QWidgetRepaintManager::paintAndFlush*" "${@:3}"
  sed -n 's/^summary: *//p' "$2.1" 2>/dev/null | head -n 1 || true
}
