#!/usr/bin/env bash
# A card that exists but cannot be read (here larger than any card is read to) is never
# replaced unasked. In Quillet started on it and in Varnotek's card window, the Save button
# brings up the Save dialog; cancelled, the card is left whole and the window stays open.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# write_big_card <file>: a card with a 9 MB line, more than the 8 MiB a card is read to.
write_big_card() {
    {
        printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Martin;Paul;;\r\nNOTE:'
        head -c 9000000 /dev/zero | tr '\0' 'x'
        printf '\r\nEND:VCARD\r\n'
    } >"$1"
}

# cancel_save_dialog: waits for the Save dialog, then closes it with Escape.
cancel_save_dialog() {
    local dialog
    dialog=$(e2e_wait_window Enregistrer)
    xdotool windowfocus --sync "$dialog" key Escape
    e2e_wait_no_window Enregistrer
}

# --- Quillet on the card: type a first name, Save.
card="$HOME/grande.vcf"
write_big_card "$card"
cp "$card" "$E2E_TMP/grande.orig"
e2e_start quillet "$card"
pid=$E2E_LAST_PID
wid=$(e2e_wait_window "Fiche Client")
# The first name box (825, 1050 twips), then Save.
e2e_quillet_type_and_save "$wid" 60 75 "Jean"
cancel_save_dialog
cmp -s "$card" "$E2E_TMP/grande.orig" || e2e_fail "Quillet replaced the card"
kill -0 "$pid" || e2e_fail "quillet ended"
e2e_first_window "Fiche Client" >/dev/null || e2e_fail "Quillet's window closed"
kill "$pid"
e2e_wait_exit "$pid"

# --- Varnotek's card window on the client's card: Save without touching anything.
mkdir -p "$HOME/Documents/~fiches"
fiche="$HOME/Documents/~fiches/Martin,Paul.vcf"
mv "$card" "$fiche"
e2e_varnotek_selection 2
e2e_varnotek_choose "Martin Paul"
window=$(e2e_wait_window "Fiche Client")
e2e_wait_geometry "$window" "1249 560 671 489"
e2e_click $((1249 + 495)) $((560 + 421))
cancel_save_dialog
cmp -s "$fiche" "$E2E_TMP/grande.orig" || e2e_fail "Varnotek replaced the card"
e2e_first_window "Fiche Client" >/dev/null || e2e_fail "the card window closed"
kill -0 "$E2E_VARNOTEK_PID" || e2e_fail "varnotek ended"
e2e_pass
