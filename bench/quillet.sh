#!/usr/bin/env bash
# Quillet's start beside the minimal Qt Widgets program, in turn under Xvfb on one session bus:
# the wall time from the start to the mapped card window (opened on a card named on the command
# line) and to its first paint (what the user first sees), the peak resident memory and the
# processor time. With CALLGRIND=1, one run of each under valgrind's callgrind gives the
# instructions, which the machine's load does not change.
#
#   bench/quillet.sh [build-folder] [runs]      (defaults: build, 21)
#
# The same minimal window with one caption and one text box is measured beside them: the least
# any window with text pays (the desktop's font configuration and the accessibility bus, both
# before its map), which the minimal program, drawing no text, does not. Goal: Quillet's first
# paint within 1.3 times that window's.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-21}
settle_ms=${SETTLE_MS:-500}

source "$root/bench/session.sh"
bench_start "$build" "$build/bin/quillet" "$build/bench/startup/startup_minimal_caption"
caption=$build/bench/startup/startup_minimal_caption

run() { bench_run "$probe" "$settle_ms" "$@"; }

carte=$work/Dupont,Jean.vcf
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;Jean;;\r\nFN:Dupont Jean\r\nEND:VCARD\r\n' >"$carte"
run "Fiche Client" "$work/bin/quillet" "$carte" >/dev/null
run Minimal "$minimal" >/dev/null
run Minimal "$caption" >/dev/null

: >"$work/quillet.txt"
: >"$work/minimal.txt"
: >"$work/caption.txt"
for _ in $(seq "$runs"); do
  run "Fiche Client" "$work/bin/quillet" "$carte" >>"$work/quillet.txt"
  run Minimal "$minimal" >>"$work/minimal.txt"
  run Minimal "$caption" >>"$work/caption.txt"
done

q_ms=$(bench_median "$work/quillet.txt" 1)
m_ms=$(bench_median "$work/minimal.txt" 1)
q_kb=$(bench_median "$work/quillet.txt" 2)
m_kb=$(bench_median "$work/minimal.txt" 2)
q_cpu=$(bench_median "$work/quillet.txt" 3)
m_cpu=$(bench_median "$work/minimal.txt" 3)
q_paint=$(bench_median "$work/quillet.txt" 4)
m_paint=$(bench_median "$work/minimal.txt" 4)
c_paint=$(bench_median "$work/caption.txt" 4)
c_ms=$(bench_median "$work/caption.txt" 1)
c_kb=$(bench_median "$work/caption.txt" 2)
c_cpu=$(bench_median "$work/caption.txt" 3)

awk -v runs="$runs" -v bus="$bus" -v qms="$q_ms" -v mms="$m_ms" -v qkb="$q_kb" -v mkb="$m_kb" \
  -v qcpu="$q_cpu" -v mcpu="$m_cpu" -v cms="$c_ms" -v ckb="$c_kb" -v ccpu="$c_cpu" \
  -v qp="$q_paint" -v mp="$m_paint" -v cp="$c_paint" 'BEGIN {
  printf "median of %d runs in turn (%s); load: ", runs, bus
  getline l < "/proc/loadavg"; split(l, a, " "); printf "%s %s %s\n", a[1], a[2], a[3]
  printf "                      start to map   start to first paint   peak memory   processor time\n"
  printf "quillet               %9.1f ms      %9.1f ms        %7.1f MiB    %7.1f ms\n", qms, qp, qkb / 1024, qcpu
  printf "minimal Qt program    %9.1f ms      %9.1f ms        %7.1f MiB    %7.1f ms\n", mms, mp, mkb / 1024, mcpu
  printf "minimal with a caption%9.1f ms      %9.1f ms        %7.1f MiB    %7.1f ms\n", cms, cp, ckb / 1024, ccpu
  printf "quillet / minimal     %9.2f x       %9.2f x         %7.2f x      %7.2f x\n", qms / mms, qp / mp, qkb / mkb, qcpu / mcpu
  printf "quillet / caption     %9.2f x       %9.2f x         %7.2f x      %7.2f x\n", qms / cms, qp / cp, qkb / ckb, qcpu / ccpu
  printf "goal: first paint within 1.30 x the caption window: %s\n", qp / cp <= 1.3 ? "met" : "MISSED"
}'

if [ "${CALLGRIND:-0}" = 1 ]; then
  q_ir=$(bench_callgrind "Fiche Client" "$work/callgrind.quillet" "$work/bin/quillet" "$carte")
  m_ir=$(bench_callgrind Minimal "$work/callgrind.minimal" "$minimal")
  c_ir=$(bench_callgrind Minimal "$work/callgrind.caption" "$caption")
  q_pir=$(bench_callgrind_paint "Fiche Client" "$work/peint.quillet" "$work/bin/quillet" "$carte")
  c_pir=$(bench_callgrind_paint Minimal "$work/peint.caption" "$caption")
  awk -v q="${q_ir:-0}" -v m="${m_ir:-0}" -v c="${c_ir:-0}" -v qp="${q_pir:-0}" -v cp="${c_pir:-0}" 'BEGIN {
    printf "callgrind, start to the map and the work after it: quillet %.1f M instructions, minimal %.1f M: %.2f x\n",
      q / 1e6, m / 1e6, (m > 0 ? q / m : 0)
    printf "                                                   minimal with a caption %.1f M: %.2f x\n",
      c / 1e6, (m > 0 ? c / m : 0)
    printf "callgrind, start to the end of the first paint: quillet %.1f M, minimal with a caption %.1f M: %.2f x\n",
      qp / 1e6, cp / 1e6, (cp > 0 ? qp / cp : 0) }'
fi
