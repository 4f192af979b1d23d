#!/usr/bin/env bash
# Quillet under a window manager (openbox): the window's outside, title bar and borders
# included, is 9960 x 7215 twips (664 x 481 pixels), centred on the screen, or with its corner
# where the command line asks.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
e2e_start_wm

# quillet_cadre <expected "x y width height">: waits until Quillet's frame stands there.
quillet_cadre() {
    local wid
    wid=$(e2e_wait_window "Fiche Client")
    e2e_poll 0 e2e_frame_at "$wid" "$1" ||
        e2e_fail "Quillet's frame at '$(e2e_frame "$wid" || true)', expected '$1'"
}

# Without a card: centred on the 1920 x 1080 screen.
e2e_start quillet
pid=$E2E_LAST_PID
quillet_cadre "628 299 664 481"
kill "$pid"
e2e_wait_exit "$pid"
e2e_wait_no_window "Fiche Client"

# On a card, top 1500 and left 3000 twips: the frame's corner at 200, 100 pixels.
card="$HOME/Nom,Prenom.vcf"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nom;Prenom;;\r\nEND:VCARD\r\n' >"$card"
e2e_start quillet "$card;1500;3000"
pid=$E2E_LAST_PID
quillet_cadre "200 100 664 481"
kill -0 "$pid" || e2e_fail "quillet ended"
e2e_pass
