#!/usr/bin/env bash
# A large practice beside an empty one, under Xvfb on one session bus: varnotek started in turn
# on a documents folder with N client cards and M client folders and on an empty one. Each start
# is met by a click on the tab strip sent the moment the main window maps, as a user who opens
# the window at once. For each: the wall time from the start until that click is answered (the
# window starts to slide open), to the window's first paint and to its map; the peak resident
# memory and the processor time of the whole run (start, click, then SETTLE_MS of idle: work
# left for after the map is counted there). With CALLGRIND=1, one run of each under valgrind's
# callgrind gives the instructions from the start until the program is idle after its map,
# which the machine's load does not change.
#
#   bench/grandcabinet.sh [build-folder] [runs] [cards] [folders]
#   (defaults: build, 21, 100000, 20000)
#
# Goals: the answered click within 1.5 times the empty start's, peak memory at most 30 MiB
# above it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-21}
cartes=${3:-100000}
dossiers=${4:-20000}
settle_ms=${SETTLE_MS:-500}

source "$root/bench/session.sh"
bench_start "$build" "$build/bin/varnotek"

# One start of a program folder's varnotek, clicked on its tab strip at the map: prints
# "map_ms maxrss_kb cpu_ms paint_ms click_ms".
run() {
  local out
  out=$(cd "$work" && PROBE_CLICK=10,40 "$probe" Varnotek "$settle_ms" "$1" 2>/dev/null) || {
    echo "$1 did not show its window" >&2
    exit 1
  }
  awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] } }
    END { print v["map_ms"], v["maxrss_kb"], v["cpu_ms"], v["paint_ms"], v["click_ms"] }' <<<"$out"
}

# The first start writes the settings and the skin; the large practice gets a copy of the
# program folder whose settings name its own documents folder.
run "$work/bin/varnotek" >/dev/null
cp -a "$work/bin" "$work/grand"
docs=$work/cabinet
mkdir -p "$docs/~fiches" "$docs/~dossiers"
# Family names spread over the letters, accented ones and one card in ten without a comma.
awk -v n="$cartes" 'BEGIN {
  split("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z É", l, " ")
  for (i = 0; i < n; i++) {
    nom = l[(i * 7) % 27 + 1] "nom" i
    print (i % 10 == 9) ? nom ".vcf" : nom ",Prenom.vcf"
  }
}' | (cd "$docs/~fiches" && xargs touch)
awk -v n="$dossiers" 'BEGIN { for (i = 0; i < n; i++) print "Client" i ",Prenom" }' |
  (cd "$docs/~dossiers" && xargs mkdir)
ini=$work/grand/varnotek.ini
awk -v chemin="$docs" '
  /^\[/ { dans = (tolower($0) ~ /^\[documents\]/) }
  dans && tolower($0) ~ /^chemin[ \t]*=/ { next }
  { print }
  dans && /^\[/ { printf "Chemin=%s\r\n", chemin; fait = 1 }
  END { if (!fait) printf "[Documents]\r\nChemin=%s\r\n", chemin }
' "$ini" >"$ini.new"
mv "$ini.new" "$ini"
run "$work/grand/varnotek" >/dev/null

: >"$work/grand.txt"
: >"$work/vide.txt"
for _ in $(seq "$runs"); do
  run "$work/grand/varnotek" >>"$work/grand.txt"
  run "$work/bin/varnotek" >>"$work/vide.txt"
done

# The medians of the map, memory, processor, paint and click columns, then the worst click.
summary() {
  local f=$1 c
  for c in 1 2 3 4 5; do
    printf '%s ' "$(bench_median "$f" "$c")"
  done
  cut -d' ' -f5 "$f" | sort -g | tail -n 1
}
read -r g_ms g_kb g_cpu g_paint g_clic g_max < <(summary "$work/grand.txt")
read -r v_ms v_kb v_cpu v_paint v_clic v_max < <(summary "$work/vide.txt")

awk -v runs="$runs" -v bus="$bus" -v n="$cartes" -v m="$dossiers" \
  -v gms="$g_ms" -v vms="$v_ms" -v gkb="$g_kb" -v vkb="$v_kb" -v gcpu="$g_cpu" -v vcpu="$v_cpu" \
  -v gpaint="$g_paint" -v vpaint="$v_paint" -v gclic="$g_clic" -v vclic="$v_clic" \
  -v gmax="$g_max" -v vmax="$v_max" 'BEGIN {
  printf "median of %d runs in turn (%s); load: ", runs, bus
  getline l < "/proc/loadavg"; split(l, a, " "); printf "%s %s %s\n", a[1], a[2], a[3]
  printf "                          click answered (worst)  first paint    map        peak memory   processor\n"
  printf "%6d cards %6d folders %8.1f ms (%6.1f)   %7.1f ms %7.1f ms %8.1f MiB %8.1f ms\n", n, m, gclic, gmax, gpaint, gms, gkb / 1024, gcpu
  printf "empty documents folder    %8.1f ms (%6.1f)   %7.1f ms %7.1f ms %8.1f MiB %8.1f ms\n", vclic, vmax, vpaint, vms, vkb / 1024, vcpu
  printf "ratio / difference        %8.2f x               %7.2f x  %7.2f x  %+7.1f MiB %8.2f x\n", gclic / vclic, gpaint / vpaint, gms / vms, (gkb - vkb) / 1024, gcpu / vcpu
  printf "goals: click answered <= 1.50 x %s, <= +30 MiB %s\n", gclic / vclic <= 1.5 ? "met" : "MISSED", (gkb - vkb) / 1024 <= 30 ? "met" : "MISSED"
}'

if [ "${CALLGRIND:-0}" = 1 ]; then
  g_ir=$(bench_callgrind Varnotek "$work/callgrind.grand" "$work/grand/varnotek")
  v_ir=$(bench_callgrind Varnotek "$work/callgrind.vide" "$work/bin/varnotek")
  awk -v g="${g_ir:-0}" -v v="${v_ir:-0}" 'BEGIN {
    printf "callgrind, start to the map and the work after it: large %.1f M instructions, empty %.1f M: %.2f x\n",
      g / 1e6, v / 1e6, (v > 0 ? g / v : 0) }'
fi
