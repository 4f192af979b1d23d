#!/usr/bin/env bash
# Docking under a desktop's window manager (mutter, kwin_x11, xfwm4 or openbox): the main window
# starts folded with its tab strip on screen, opens with the tab strip, folds when the selector's
# OK brings a window in; the card window and the stopwatch slide in to their exact places; the
# boxes that the user clicks take typing and the clipboard; a click under the open main window's
# visible part reaches the window beneath; with the tray option and a tray host the folded
# window lies wholly off screen.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm.sh"
wm="${2:?window manager}"
e2e_setup "$1"
wm_start "$wm"

# docking_selection <launch button> <client>: opens the folded main window with its tab strip,
# presses the launch button, types the client into the selection panel and presses OK.
docking_selection() {
    local bouton="$1" client="$2"
    e2e_click 1905 125
    e2e_wait_geometry "$main" "1652 85 268 85"
    e2e_click $((1652 + 20 + 23 + 53 * (bouton - 1) + 20)) $((85 + 40))
    e2e_wait_geometry "$main" "1652 85 268 210"
    e2e_click $((1652 + 163)) $((85 + 124))
    wm_wait_focus "$main"
    xdotool type --delay 20 "$client"
}
docking_ok() {
    e2e_click $((1652 + 106)) $((85 + 189))
}

printf '[General]\r\nIndex=Non\r\n' >"$E2E_BIN/varnotek.ini"
e2e_start varnotek
pid=$E2E_LAST_PID
main=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$main" "1900 85 268 85"

# The card window: the typed client's card, typing and the clipboard in its boxes.
docking_selection 2 "Martin Paul"
docking_ok
card=$(e2e_wait_window "Fiche Client")
e2e_wait_geometry "$card" "1249 560 671 489"
e2e_wait_geometry "$main" "1900 85 268 85"
# Organisation (5235 twips down), then its text copied into Url (6360 down).
e2e_click $((1249 + 193)) $((560 + 358))
wm_wait_focus "$card"
xdotool type --delay 20 "Acme"
xdotool key ctrl+a ctrl+c
e2e_click $((1249 + 193)) $((560 + 433))
xdotool key ctrl+v
e2e_click $((1249 + 495)) $((560 + 421))
fiche="$HOME/Documents/~fiches/Martin,Paul.vcf"
e2e_poll 0 grep -q '^URL:' "$fiche" 2>/dev/null || true
tr -d '\r' <"$fiche" >"$E2E_TMP/fiche.txt"
grep -qx 'ORG:Acme' "$E2E_TMP/fiche.txt" || e2e_fail "typing lost in the card: $(cat "$E2E_TMP/fiche.txt")"
grep -qx 'URL:Acme' "$E2E_TMP/fiche.txt" || e2e_fail "clipboard lost in the card: $(cat "$E2E_TMP/fiche.txt")"
e2e_wait_geometry "$main" "1900 85 268 85"

# The stopwatch on a typed client: at the top right corner, and the time goes to that client.
docking_selection 1 "Durand Luc"
e2e_click $((1652 + 163)) $((85 + 151))
xdotool type --delay 20 "Vente"
docking_ok
# docking_other_window: prints a visible Varnotek window other than the main one.
docking_other_window() {
    xdotool search --onlyvisible --name '^Varnotek$' 2>/dev/null | grep -vx "$main" | head -n 1 |
        grep .
}
stopwatch=$(e2e_poll 0 docking_other_window) || e2e_fail "no stopwatch"
e2e_wait_geometry "$stopwatch" "1672 0 248 85"
e2e_wait_geometry "$main" "1900 85 268 85"
log="$HOME/Documents/~dossiers/Durand,Luc/Temps_Passés.prn"
e2e_click $((1672 + 188)) $((0 + 54))
e2e_poll 0 test -s "$log" || true
[[ -s "$log" ]] || e2e_fail "no time log for the typed client"
IFS=$'\t' read -r client dossier _ <<<"$(tr -d '\r' <"$log" | tail -n 1)"
[[ "$client" == "Durand Luc" && "$dossier" == "Vente" ]] || e2e_fail "time logged for '$client' '$dossier'"
e2e_wait_geometry "$main" "1652 85 268 85"
# The stopwatch slid out and closed.
docking_stopwatch_gone() {
    ! xdotool search --onlyvisible --name '^Varnotek$' 2>/dev/null | grep -qx "$stopwatch"
}
e2e_poll 0 docking_stopwatch_gone || true
! xdotool search --onlyvisible --name '^Varnotek$' 2>/dev/null | grep -qx "$stopwatch" ||
    e2e_fail "the stopwatch stayed"

# The open main window over the about box: a click under the window's visible part, on the
# box's close box, reaches the box (the main window takes no click where it shows nothing).
xdotool mousemove --sync 1772 155 click 3
menu=$(e2e_wait_window Dossiers)
read -r mx my mw mh < <(e2e_geometry "$menu")
e2e_click $((mx + mw / 2)) $((my + mh - 10))
about=$(e2e_wait_window "A propos de Varnotek")
e2e_wait_geometry "$about" "1672 170 248 233"
e2e_wait_geometry "$main" "1900 85 268 85"
e2e_click 1905 125
e2e_wait_geometry "$main" "1652 85 268 85"
e2e_click $((1672 + 224 + 9)) $((170 + 6 + 9))
e2e_wait_no_window "A propos de Varnotek"

kill -0 "$pid" || e2e_fail "varnotek ended"
kill "$pid"
e2e_wait_exit "$pid"

# With the tray option and a tray host, the folded window lies wholly off screen.
command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"
trayer --edge bottom --align left --widthtype request >"$E2E_TMP/trayer.log" 2>&1 &
E2E_PIDS+=("$!")
e2e_wait_window panel >/dev/null
printf '[General]\r\nIndex=Non\r\nTrayIcon=Oui\r\n' >"$E2E_BIN/varnotek.ini"
e2e_start varnotek
main=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$main" "1920 85 268 85"
e2e_pass
