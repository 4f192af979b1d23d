#!/usr/bin/env bash
# The tools' figures, under Xvfb:
#  1. varnotek's start-up time and peak memory with 99 tool entries in its settings file, beside
#     the minimal Qt Widgets program, with the start-up benchmark's goals (bench/startup.sh);
#  2. the first opening of the internal web browser in a running program: from the request for
#     the window (its library loaded then) to a local page's title and the end of its load, and
#     the peak memory then.
#
#   bench/outils.sh [build-folder] [runs]      (defaults: build, 10)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-10}
settle_ms=${SETTLE_MS:-500}

navigateur=$build/bench/navigateur/navigateur_bench
source "$root/bench/session.sh"
bench_start "$build" "$navigateur" "$build/bin/varnotek" "$build/bin/varnotek_web.so"

run() { bench_run "$probe" "$settle_ms" "$@"; }

# One unmeasured run writes the first start's settings and skin; the 99 entries come after.
# The settings without them are kept, so that each round also starts varnotek without them:
# on a busy machine only figures of the same moment compare.
run Varnotek "$work/bin/varnotek" >/dev/null
run Minimal "$minimal" >/dev/null
cp "$work/bin/varnotek.ini" "$work/sans.ini"
for n in $(seq 1 99); do
  printf '[Choix%d]\r\nIcone=%s\r\nTitre=Outil %d\r\nCommande=/usr/bin/outil%d\r\nType=exe\r\n' \
    "$n" "$work/bin/icones/calculatrice.ico" "$n" "$n"
done >>"$work/bin/varnotek.ini"
cp "$work/bin/varnotek.ini" "$work/avec.ini"

: >"$work/varnotek.txt"
: >"$work/sans.txt"
: >"$work/minimal.txt"
for _ in $(seq "$runs"); do
  run Varnotek "$work/bin/varnotek" >>"$work/varnotek.txt"
  run Minimal "$minimal" >>"$work/minimal.txt"
  cp "$work/sans.ini" "$work/bin/varnotek.ini"
  run Varnotek "$work/bin/varnotek" >>"$work/sans.txt"
  cp "$work/avec.ini" "$work/bin/varnotek.ini"
done

v_ms=$(bench_median "$work/varnotek.txt" 1)
m_ms=$(bench_median "$work/minimal.txt" 1)
v_kb=$(bench_median "$work/varnotek.txt" 2)
m_kb=$(bench_median "$work/minimal.txt" 2)
s_ms=$(bench_median "$work/sans.txt" 1)
s_kb=$(bench_median "$work/sans.txt" 2)

awk -v runs="$runs" -v vms="$v_ms" -v mms="$m_ms" -v vkb="$v_kb" -v mkb="$m_kb" \
  -v sms="$s_ms" -v skb="$s_kb" 'BEGIN {
  tr = vms / mms; mr = vkb / mkb
  printf "99 tool entries, median of %d runs   start-up to map    peak memory\n", runs
  printf "varnotek                            %9.1f ms       %7.1f MiB\n", vms, vkb / 1024
  printf "varnotek without tool entries       %9.1f ms       %7.1f MiB\n", sms, skb / 1024
  printf "minimal Qt program                  %9.1f ms       %7.1f MiB\n", mms, mkb / 1024
  printf "ratio                               %9.2f x        %7.2f x\n", tr, mr
  printf "goal                                  <= 1.20 %-6s    <= 1.30 %s\n", tr <= 1.2 ? "met" : "MISSED", mr <= 1.3 ? "met" : "MISSED"
}'

# The web browser. As root the web engine starts only without its sandbox.
page="$work/page.html"
printf '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Banc</title></head><body><p>Page locale.</p></body></html>\n' >"$page"
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
: >"$work/web.txt"
for _ in $(seq "$runs"); do
  out=$(cd "$work" && "$navigateur" "$work/bin/varnotek_web.so" "$page" Banc 2>/dev/null) || {
    echo "the web browser did not show the page" >&2
    exit 1
  }
  echo "$out" | sed -E 's/fenetre_ms=([0-9.-]+) titre_ms=([0-9.-]+) charge_ms=([0-9.-]+) maxrss_kb=([0-9]+)/\1 \2 \3 \4/' >>"$work/web.txt"
done
awk -v runs="$runs" -v f="$(bench_median "$work/web.txt" 1)" -v t="$(bench_median "$work/web.txt" 2)" \
  -v c="$(bench_median "$work/web.txt" 3)" -v kb="$(bench_median "$work/web.txt" 4)" 'BEGIN {
  printf "\nweb browser, first opening, median of %d runs\n", runs
  printf "window made (library loaded)        %9.1f ms\n", f
  printf "page title shown                    %9.1f ms\n", t
  printf "page loaded                         %9.1f ms\n", c
  printf "peak memory of the program then     %9.1f MiB\n", kb / 1024
}'
