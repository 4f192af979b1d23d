#!/usr/bin/env bash
# Quillet started on a card: it stands where its command line asks, its Save writes the card in
# Quillet's dialect without a dialog, and the program ends.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

card="$HOME/Nom de famille,Prenom.vcf"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nom;Prenom;;\r\nEMAIL;PREF;INTERNET:a@b.fr\r\nTEL;WORK;VOICE:01 02\r\nEND:VCARD\r\n' >"$card"

# Top 1500 and left 3000 twips: 100 and 200 pixels.
e2e_start quillet "\"$card" ";1500;3000\""
pid=$E2E_LAST_PID
wid=$(e2e_wait_window "Fiche Client")
read -r x y w h <<<"$(e2e_geometry "$wid")"
[[ "$x $y" == "200 100" ]] || e2e_fail "window at $x $y, expected 200 100"
[[ "$w $h" == "664 481" ]] || e2e_fail "window size $w x $h, expected 664 x 481"

# The family name box (600, 675 twips), then the Save button, moved to 1750 in its frame
# (4650, 5850 twips): its middle is at 6400 + 975, 6025 + 232 twips.
e2e_click $((x + 173)) $((y + 54))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "Dupont"
e2e_click $((x + 491)) $((y + 417))
e2e_wait_exit "$pid"

e2e_wait_content "$card" $'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;Prenom;;\r\nEMAIL:a@b.fr\r\nTEL;WORK:01 02\r\nEND:VCARD\r'
e2e_pass
