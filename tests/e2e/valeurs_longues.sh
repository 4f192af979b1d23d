#!/usr/bin/env bash
# A card with values of 500,000 characters (a card the readers accept) in both card windows,
# under a window manager as on a desktop: a click into the box in Quillet, Tab onto it in
# Varnotek's card window, End, a typed letter and Save are each taken, the window never
# freezes, and a long value the user did not change is saved whole.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm.sh"
e2e_setup "$1"
# With its session bus, as on a desktop: the toolkit's accessibility bridge is on it.
wm_start openbox

longue=$(head -c 500000 /dev/zero | tr '\0' 'a')
autre=$(head -c 500000 /dev/zero | tr '\0' 'b')

# --- Quillet: a click into the organisation box (1125, 5175 twips), End, a letter, Save.
card="$HOME/Long,Valeur.vcf"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Long;Valeur;;\r\nORG:%s\r\nSPOUSE:%s\r\nEND:VCARD\r\n' \
    "$longue" "$autre" >"$card"
e2e_start quillet "$card"
pid=$E2E_LAST_PID
wid=$(e2e_wait_window "Fiche Client")
# xdotool counts a framed window's corner with its frame: the window's own corner is
# xwininfo's.
x=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { print $4 }')
y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ { print $4 }')
e2e_click $((x + 100)) $((y + 355))
xdotool key --clearmodifiers End
xdotool type --delay 20 "X"
e2e_click $((x + 491)) $((y + 417))
e2e_wait_exit "$pid"
e2e_wait_content "$card" \
    $'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Long;Valeur;;\r\nORG:'"${longue}X"$'\r\nSPOUSE:'"$autre"$'\r\nEND:VCARD\r'

# --- Varnotek's card window: Save has the focus; Tab six times reaches the children box.
fiche="$HOME/Documents/~fiches/Long,Valeur.vcf"
mkdir -p "$HOME/Documents/~fiches"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Long;Valeur;;\r\nSPOUSE:%s\r\nCHILDREN:%s\r\nEND:VCARD\r\n' \
    "$autre" "$longue" >"$fiche"
e2e_varnotek_selection 2
e2e_varnotek_choose "Long Valeur"
carte=$(e2e_wait_window "Fiche Client")
e2e_wait_geometry "$carte" "1249 560 671 489"
# A click on the message panel at its foot (60, 6855 twips) gives the window the keyboard.
e2e_click $((1249 + 300)) $((560 + 465))
wm_wait_focus "$carte"
xdotool key --clearmodifiers Tab Tab Tab Tab Tab Tab End
xdotool type --delay 20 "Z"
# Save (1750 in Frame3 at 4695, 5910 twips).
e2e_click $((1249 + 495)) $((560 + 421))
e2e_wait_no_window "Fiche Client"
e2e_wait_content "$fiche" \
    $'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Long;Valeur;;\r\nSPOUSE:'"$autre"$'\r\nCHILDREN:'"${longue}Z"$'\r\nEND:VCARD\r'
kill -0 "$E2E_VARNOTEK_PID" || e2e_fail "varnotek ended"
e2e_pass
