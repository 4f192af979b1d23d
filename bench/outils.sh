#!/usr/bin/env bash
# The tools' figures, under Xvfb:
#  1. varnotek's start-up time and peak memory with 99 tool entries in its settings file, beside
#     the minimal Qt Widgets program, with the start-up benchmark's goals (bench/startup.sh);
#  2. the first opening of the internal web browser in a running program: from the request for
#     the window (its library loaded then) to a local page's title and the end of its load, and
#     the peak memory then; and from the program's start, in turn with its yardstick, a minimal
#     web-engine window (bench/navigateur/minimalweb.cpp), with the memory of the web engine's
#     processes counted.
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

# The web browser, in turn with its yardstick: a program that shows one web-engine window on the
# same page, the engine linked in. Both clocks start before the program does (its libraries
# load with it), and the memory counts the web engine's own processes. As root the web engine
# starts only without its sandbox.
page="$work/page.html"
printf '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Banc</title></head><body><p>Page locale.</p></body></html>\n' >"$page"
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
web_minimal=$build/bench/navigateur/navigateur_minimal
# Prints the values of a line "name=value name=value ...", in order.
valeurs() { sed -E 's/[a-z_]+=//g'; }
web_run() {
  local out
  out=$(cd "$work" && BENCH_DEPART=$EPOCHREALTIME "$@" 2>/dev/null) || {
    echo "$1 did not show the page" >&2
    exit 1
  }
  echo "$out" | valeurs
}
: >"$work/web.txt"
: >"$work/webmin.txt"
for _ in $(seq "$runs"); do
  web_run "$navigateur" "$work/bin/varnotek_web.so" "$page" Banc >>"$work/web.txt"
  if [ -x "$web_minimal" ]; then
    web_run "$web_minimal" "$page" Banc >>"$work/webmin.txt"
  fi
done
m() { bench_median "$1" "$2"; }
awk -v runs="$runs" -v f="$(m "$work/web.txt" 1)" -v t="$(m "$work/web.txt" 2)" \
  -v c="$(m "$work/web.txt" 3)" -v kb="$(m "$work/web.txt" 4)" \
  -v dt="$(m "$work/web.txt" 5)" -v dc="$(m "$work/web.txt" 6)" -v pss="$(m "$work/web.txt" 7)" \
  -v rss="$(m "$work/web.txt" 8)" -v n="$(m "$work/web.txt" 10)" 'BEGIN {
  printf "\nweb browser, first opening, median of %d runs; load: ", runs
  getline l < "/proc/loadavg"; split(l, a, " "); printf "%s %s %s\n", a[1], a[2], a[3]
  printf "from the request in a running program:\n"
  printf "window made (library loaded)        %9.1f ms\n", f
  printf "page title shown                    %9.1f ms\n", t
  printf "page loaded                         %9.1f ms\n", c
  printf "peak memory of the program then     %9.1f MiB\n", kb / 1024
  printf "from the program start (bench/navigateur/navigateur_bench):\n"
  printf "page title shown                    %9.1f ms\n", dt
  printf "page loaded                         %9.1f ms\n", dc
  printf "memory with the engine (%d processes) %7.1f MiB proportional, %.1f MiB resident\n", n, pss / 1024, rss / 1024
}'
if [ -s "$work/webmin.txt" ]; then
  awk -v dt="$(m "$work/web.txt" 5)" -v dc="$(m "$work/web.txt" 6)" -v pss="$(m "$work/web.txt" 7)" \
    -v mt="$(m "$work/webmin.txt" 1)" -v mc="$(m "$work/webmin.txt" 2)" \
    -v mpss="$(m "$work/webmin.txt" 3)" -v mrss="$(m "$work/webmin.txt" 4)" \
    -v mn="$(m "$work/webmin.txt" 6)" 'BEGIN {
    printf "the yardstick, one web-engine window (bench/navigateur/minimalweb.cpp):\n"
    printf "page title shown                    %9.1f ms   ratio %.2f x\n", mt, dt / mt
    printf "page loaded                         %9.1f ms   ratio %.2f x\n", mc, dc / mc
    printf "memory with the engine (%d processes) %7.1f MiB proportional, %.1f MiB resident; ratio %.2f x\n", mn, mpss / 1024, mrss / 1024, pss / mpss
  }'
fi
