#!/usr/bin/env bash
# A link planted in a shared documents folder at a client's time log, leading to a file outside
# it: the stop never writes through it. Varnotek says that the time was not logged, keeps the
# stopwatch, and the outside file and the link stay as they were.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

docs="$HOME/Documents"
mkdir -p "$docs/~dossiers/Dupont,Jean/Contrat bail" "$docs/~fiches"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;Jean;;\r\nEND:VCARD\r\n' \
    >"$docs/~fiches/Dupont,Jean.vcf"
dehors="$HOME/profil.sh"
printf 'echo ok\n' >"$dehors"
cp "$dehors" "$E2E_TMP/profil.orig"
log="$docs/~dossiers/Dupont,Jean/Temps_Passés.prn"
ln -s "$dehors" "$log"

e2e_varnotek_selection 1
pid=$E2E_VARNOTEK_PID
e2e_varnotek_choose "Dupont Jean" "Contrat bail"
e2e_wait_window_at Varnotek "1672 0 248 85" >/dev/null
# VALIDER on the stopwatch.
e2e_click $((1672 + 188)) $((0 + 54))
# The warning: a third window named Varnotek, over the main window and the stopwatch.
trois_fenetres() { (($(xdotool search --onlyvisible --name '^Varnotek$' 2>/dev/null | wc -l) >= 3)); }
e2e_wait_for "the warning that the time was not logged" trois_fenetres
kill -0 "$pid" || e2e_fail "varnotek ended: $(tail -n 3 "$E2E_TMP/varnotek.log")"
cmp -s "$dehors" "$E2E_TMP/profil.orig" || e2e_fail "the outside file changed: $(od -c "$dehors")"
[[ -L "$log" ]] || e2e_fail "the link at the time log was replaced"
e2e_pass
