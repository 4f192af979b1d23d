#!/usr/bin/env bash
# The main road "Temps passé": open the main window, press the launch button, type a client and
# a matter, OK; the stopwatch slides in at the top right corner; VALIDER appends one record to
# the client's time log and the main window slides open again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

e2e_varnotek_selection 1
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN

# The selection panel rolls down 1170 twips into the window: client list Combo1 and matter list
# Combo2 (1155, 90 and 1155, 495 in Saisie at 60, 450 in the panel at 30), OK SSCommand3 at
# 1400, 1500 in the panel.
e2e_click $((1652 + 163)) $((85 + 124))
xdotool type --delay 20 "Dupont Jean"
e2e_click $((1652 + 163)) $((85 + 151))
xdotool type --delay 20 "Contrat bail"
sleep 0.3
e2e_click $((1652 + 106)) $((85 + 189))

# The stopwatch: 3720 x 1275 twips, docked at the top right corner once slid in.
stopwatch=""
for i in $(seq 1 200); do
    for wid in $(xdotool search --onlyvisible --name '^Varnotek$' 2>/dev/null || true); do
        if [[ "$(e2e_geometry "$wid" 2>/dev/null || true)" == "1672 0 248 85" ]]; then
            stopwatch=$wid
        fi
    done
    [[ -n "$stopwatch" ]] && break
    sleep 0.1
done
[[ -n "$stopwatch" ]] || e2e_fail "no stopwatch at the top right corner"
# The main window folded while the stopwatch came in.
e2e_wait_geometry "$main" "1900 85 268 85"

log="$HOME/Documents/~dossiers/Dupont,Jean/Temps_Passés.prn"
[[ -d "$HOME/Documents/~dossiers/Dupont,Jean/Contrat bail" ]] || e2e_fail "matter folder not made"
[[ ! -e "$log" ]] || e2e_fail "time logged before the stop"

# VALIDER: SSCommand2 at 2100, 590 twips, 1455 x 435.
sleep 1.2
e2e_click $((1672 + 188)) $((0 + 54))
for i in $(seq 1 100); do
    [[ -s "$log" ]] && break
    sleep 0.1
done
[[ -s "$log" ]] || e2e_fail "no time log written"
e2e_wait_geometry "$main" "1652 85 268 85"
for i in $(seq 1 50); do
    [[ -z "$(xdotool search --onlyvisible --name '^Varnotek$' 2>/dev/null | grep -vx "$main" || true)" ]] && break
    sleep 0.1
done

tr -d '\r' <"$log" >"$E2E_TMP/log.txt"
[[ "$(wc -l <"$E2E_TMP/log.txt")" == 2 ]] || e2e_fail "log: $(cat "$E2E_TMP/log.txt")"
[[ "$(head -n 1 "$E2E_TMP/log.txt")" == $'Client\tDossier\tDate\tDébut\tTemps passé' ]] ||
    e2e_fail "header: $(head -n 1 "$E2E_TMP/log.txt")"
record=$(tail -n 1 "$E2E_TMP/log.txt")
IFS=$'\t' read -r client dossier jour debut duree <<<"$record"
[[ "$client" == "Dupont Jean" && "$dossier" == "Contrat bail" ]] || e2e_fail "record: $record"
[[ "$jour" == "$(date +%d/%m/%Y)" ]] || e2e_fail "date: $jour"
[[ "$debut" =~ ^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$ ]] || e2e_fail "start: $debut"
[[ "$duree" =~ ^00:0[0-9]:[0-5][0-9]$ && "$duree" != "00:00:00" ]] || e2e_fail "time spent: $duree"
kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
