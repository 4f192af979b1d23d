#!/usr/bin/env bash
# The main road "Temps passé": open the main window, press the launch button, type a client and
# a matter, OK; the stopwatch slides in at the top right corner; VALIDER appends one record to
# the client's time log and the main window slides open again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

e2e_varnotek_selection 1
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN

e2e_varnotek_choose "Dupont Jean" "Contrat bail"

# The stopwatch: 3720 x 1275 twips, docked at the top right corner once slid in.
e2e_wait_window_at Varnotek "1672 0 248 85" >/dev/null
# The main window folded while the stopwatch came in.
e2e_wait_geometry "$main" "1900 85 268 85"

log="$HOME/Documents/~dossiers/Dupont,Jean/Temps_Passés.prn"
[[ -d "$HOME/Documents/~dossiers/Dupont,Jean/Contrat bail" ]] || e2e_fail "matter folder not made"
[[ ! -e "$log" ]] || e2e_fail "time logged before the stop"

# VALIDER: SSCommand2 at 2100, 590 twips, 1455 x 435. The stopwatch counts whole seconds: a
# little over one must pass for the time spent not to be nil (a span of time, not a wait).
sleep 1.2
e2e_click $((1672 + 188)) $((0 + 54))
log_complet() { [[ -f "$log" && "$(wc -l <"$log")" -ge 2 ]]; }
e2e_wait_for "the time log's record" log_complet
e2e_wait_geometry "$main" "1652 85 268 85"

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
