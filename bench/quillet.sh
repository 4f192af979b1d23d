#!/usr/bin/env bash
# Quillet's start beside the minimal Qt Widgets program, in turn under Xvfb on one session bus:
# the wall time from the start to the mapped card window (opened on a card named on the command
# line), the peak resident memory and the processor time. With CALLGRIND=1, one run of each
# under valgrind's callgrind gives the instructions, which the machine's load does not change.
#
#   bench/quillet.sh [build-folder] [runs]      (defaults: build, 21)
#
# Goal: start-up within 1.2 times the minimal program's.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-21}
settle_ms=${SETTLE_MS:-500}

source "$root/bench/session.sh"
bench_start "$build" "$build/bin/quillet"

run() { bench_run "$probe" "$settle_ms" "$@"; }

carte=$work/Dupont,Jean.vcf
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;Jean;;\r\nFN:Dupont Jean\r\nEND:VCARD\r\n' >"$carte"
run "Fiche Client" "$work/bin/quillet" "$carte" >/dev/null
run Minimal "$minimal" >/dev/null

run_quillet() { run "Fiche Client" "$work/bin/quillet" "$carte"; }
run_minimal() { run Minimal "$minimal"; }
bench_in_turn "$runs" "$work/quillet.txt" run_quillet "$work/minimal.txt" run_minimal

q_ms=$(bench_median "$work/quillet.txt" 1)
m_ms=$(bench_median "$work/minimal.txt" 1)
q_kb=$(bench_median "$work/quillet.txt" 2)
m_kb=$(bench_median "$work/minimal.txt" 2)
q_cpu=$(bench_median "$work/quillet.txt" 3)
m_cpu=$(bench_median "$work/minimal.txt" 3)

awk -v runs="$runs" -v bus="$bus" -v qms="$q_ms" -v mms="$m_ms" -v qkb="$q_kb" -v mkb="$m_kb" \
  -v qcpu="$q_cpu" -v mcpu="$m_cpu" 'BEGIN {
  printf "median of %d runs in turn (%s); load: ", runs, bus
  getline l < "/proc/loadavg"; split(l, a, " "); printf "%s %s %s\n", a[1], a[2], a[3]
  printf "                      start-up to map    peak memory    processor time\n"
  printf "quillet               %9.1f ms       %7.1f MiB    %7.1f ms\n", qms, qkb / 1024, qcpu
  printf "minimal Qt program    %9.1f ms       %7.1f MiB    %7.1f ms\n", mms, mkb / 1024, mcpu
  printf "ratio                 %9.2f x        %7.2f x      %7.2f x\n", qms / mms, qkb / mkb, qcpu / mcpu
  printf "goal                    <= 1.20 %s\n", qms / mms <= 1.2 ? "met" : "MISSED"
}'

if [ "${CALLGRIND:-0}" = 1 ]; then
  q_ir=$(bench_callgrind "Fiche Client" "$work/callgrind.quillet" "$work/bin/quillet" "$carte")
  m_ir=$(bench_callgrind Minimal "$work/callgrind.minimal" "$minimal")
  awk -v q="${q_ir:-0}" -v m="${m_ir:-0}" 'BEGIN {
    printf "callgrind, start to the map and the work after it: quillet %.1f M instructions, minimal %.1f M: %.2f x\n",
      q / 1e6, m / 1e6, (m > 0 ? q / m : 0) }'
fi
