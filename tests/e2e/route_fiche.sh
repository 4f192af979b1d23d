#!/usr/bin/env bash
# The road "Fiche client": a typed client, OK; the card window slides in showing the card stub;
# a typed organisation and the Save button write the card in Varnotek's dialect, the window
# closes at once and the main window stays folded.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# "Fiche client" is the second launch button.
e2e_varnotek_selection 2
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN

e2e_varnotek_choose "Martin Paul"

# The card window: 10065 x 7335 twips, its bottom 465 twips above the screen's, slid in.
card=$(e2e_wait_window "Fiche Client")
e2e_wait_geometry "$card" "1249 560 671 489"
e2e_wait_geometry "$main" "1900 85 268 85"
fiche="$HOME/Documents/~fiches/Martin,Paul.vcf"
e2e_wait_file "$fiche"

# The organisation box (1170, 5235 twips), then Save (1750 in Frame3 at 4695, 5910).
e2e_click $((1249 + 193)) $((560 + 358))
xdotool type --delay 20 "Acme"
e2e_click $((1249 + 495)) $((560 + 421))
e2e_wait_no_window "Fiche Client"

e2e_wait_content "$fiche" $'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Martin;Paul;;\r\nFN:Martin Paul\r\nORG:Acme\r\nEND:VCARD\r'
[[ "$(e2e_geometry "$main")" == "1900 85 268 85" ]] || e2e_fail "main window opened"
kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
