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
# The programs run on a session bus of their own (bench/session.sh says why); NO_SESSION_BUS=1
# measures without it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-10}
settle_ms=${SETTLE_MS:-500}

source "$root/bench/session.sh"
bench_start "$build" "$build/bin/varnotek"

run() { bench_run "$probe" "$settle_ms" "$@"; }

# One unmeasured run of each: varnotek's first start writes its settings and skin.
run Varnotek "$work/bin/varnotek" >/dev/null
run Minimal "$minimal" >/dev/null

run_varnotek() { run Varnotek "$work/bin/varnotek"; }
run_minimal() { run Minimal "$minimal"; }
bench_in_turn "$runs" "$work/varnotek.txt" run_varnotek "$work/minimal.txt" run_minimal

v_ms=$(bench_median "$work/varnotek.txt" 1)
m_ms=$(bench_median "$work/minimal.txt" 1)
v_kb=$(bench_median "$work/varnotek.txt" 2)
m_kb=$(bench_median "$work/minimal.txt" 2)
v_cpu=$(bench_median "$work/varnotek.txt" 3)
m_cpu=$(bench_median "$work/minimal.txt" 3)

awk -v runs="$runs" -v bus="$bus" -v vms="$v_ms" -v mms="$m_ms" -v vkb="$v_kb" -v mkb="$m_kb" \
  -v vcpu="$v_cpu" -v mcpu="$m_cpu" 'BEGIN {
  tr = vms / mms; mr = vkb / mkb
  printf "median of %d runs     start-up to map    peak memory    processor time   (%s)\n", runs, bus
  printf "varnotek              %9.1f ms       %7.1f MiB    %7.1f ms\n", vms, vkb / 1024, vcpu
  printf "minimal Qt program    %9.1f ms       %7.1f MiB    %7.1f ms\n", mms, mkb / 1024, mcpu
  printf "ratio                 %9.2f x        %7.2f x      %7.2f x\n", tr, mr, vcpu / mcpu
  printf "goal                    <= 1.20 %-6s    <= 1.30 %s\n", tr <= 1.2 ? "met" : "MISSED", mr <= 1.3 ? "met" : "MISSED"
}'
