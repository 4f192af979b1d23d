#!/usr/bin/env bash
# Quillet given a card whose file name is not UTF-8 (brought from Windows): it reads that very
# file, and its Save writes it under its own name, no other.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

mkdir "$HOME/cartes"
card="$HOME/cartes/Dupont,J"$'\xe9'"an.vcf"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;J\xe9an;;\r\nEND:VCARD\r\n' >"$card"

e2e_start quillet "$card"
pid=$E2E_LAST_PID
wid=$(e2e_wait_window "Fiche Client")
# The organisation box (1125, 5175 twips), then Save.
e2e_quillet_type_and_save "$wid" 100 355 "Acme"
e2e_wait_exit "$pid"

e2e_wait_content "$card" $'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;J\xc3\xa9an;;\r\nORG:Acme\r\nEND:VCARD\r'
[[ "$(ls -A "$HOME/cartes" | wc -l)" == 1 ]] || e2e_fail "other files: $(ls -A "$HOME/cartes")"
e2e_pass
