#!/usr/bin/env bash
# The close boxes of the docked windows under a window manager (openbox): each closes its window
# on the first click once the main window has folded, also when the window is not the active
# one, and the main window slides open again (the preferences load it again; the builder brings
# the tools bar back).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm.sh"
e2e_setup "$1"
wm_start openbox

# fermetures_ouvre: opens the folded main window with its tab strip.
fermetures_ouvre() {
    e2e_click 1905 125
    e2e_wait_geometry "$main" "1652 85 268 85"
}

# fermetures_ferme <window id> <x> <y>: clicks the close box at x, y once and waits until the
# window is gone and the main window is open again.
fermetures_ferme() {
    e2e_click "$2" "$3"
    e2e_wait_for "window $1 to close" fermetures_partie "$1"
    e2e_wait_geometry "$main" "1652 85 268 85"
}

fermetures_partie() {
    ! xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1"
}

# fermetures_attend_varnotek <"x y width height">: prints the id of a visible Varnotek window
# (the docked windows share the main window's name) standing there.
fermetures_attend_varnotek() {
    e2e_wait_window_at Varnotek "$1"
}

# fermetures_barre: presses "Utilitaires" on the open main window; prints the id of the tools
# bar (no entries: 300 twips high) once it stands under the folded main window.
fermetures_barre() {
    e2e_click $((1652 + 20 + 23 + 53 * 3 + 20)) $((85 + 40))
    fermetures_attend_varnotek "1672 170 248 20"
    e2e_wait_geometry "$main" "1900 85 268 85"
}

printf '[General]\r\nIndex=Non\r\nTempo=50\r\n' >"$E2E_BIN/varnotek.ini"
e2e_start varnotek
pid=$E2E_LAST_PID
main=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$main" "1900 85 268 85"

# The about box from the header's "?" key, closed once the main window has folded.
fermetures_ouvre
wm_wait_focus "$main"
xdotool type "?"
about=$(e2e_wait_window "A propos de Varnotek")
e2e_wait_geometry "$about" "1672 170 248 233"
e2e_wait_geometry "$main" "1900 85 268 85"
fermetures_ferme "$about" $((1672 + 224 + 9)) $((170 + 6 + 9))

# The tools bar, closed once the main window has folded.
bar=$(fermetures_barre)
fermetures_ferme "$bar" $((1672 + 230 + 6)) $((170 + 4 + 6))

# The tools bar again, while the main window, opened with its tab strip, is the active window:
# the bar's close box closes it all the same.
bar=$(fermetures_barre)
fermetures_ouvre
e2e_click $((1672 + 230 + 6)) $((170 + 4 + 6))
e2e_wait_for "the tools bar to close" fermetures_partie "$bar"
e2e_wait_geometry "$main" "1652 85 268 85"

# The preferences from the header's menu, closed with their cross: the main window is loaded
# again and opens.
xdotool mousemove --sync 1772 155 click 3
menu=$(e2e_wait_window Dossiers)
read -r mx my mw mh < <(e2e_geometry "$menu")
e2e_click $((mx + mw / 2)) $((my + 12))
prefs=$(e2e_wait_window "Paramètres de fonctionnement")
e2e_wait_geometry "$prefs" "1671 170 249 420"
e2e_wait_geometry "$main" "1900 85 268 85"
e2e_click $((1671 + 231 + 6)) $((170 + 4 + 6))
e2e_wait_for "the preferences to close" fermetures_partie "$prefs"
main=$(e2e_wait_window_at Varnotek "1652 85 268 85")

# The windows of the client actions, each through the selection panel with a typed client
# (and a matter for the stopwatch), closed once the main window has folded.
fermetures_choix() {
    fermetures_ouvre
    e2e_click $((1652 + 20 + 23 + 53 * ($1 - 1) + 20)) $((85 + 40))
    e2e_wait_geometry "$main" "1652 85 268 210"
    e2e_click $((1652 + 163)) $((85 + 124))
    wm_wait_focus "$main"
    xdotool type --delay 20 "Martin Paul"
    e2e_click $((1652 + 163)) $((85 + 151))
    xdotool type --delay 20 "Vente"
    e2e_click $((1652 + 106)) $((85 + 189))
}

fermetures_choix 2
card=$(e2e_wait_window "Fiche Client")
e2e_wait_geometry "$card" "1249 560 671 489"
e2e_wait_geometry "$main" "1900 85 268 85"
fermetures_ferme "$card" $((1249 + 654 + 6)) $((560 + 4 + 6))

fermetures_choix 1
stopwatch=$(fermetures_attend_varnotek "1672 0 248 85")
e2e_wait_geometry "$main" "1900 85 268 85"
fermetures_ferme "$stopwatch" $((1672 + 230 + 6)) $((0 + 6 + 6))

fermetures_choix 3
browser=$(fermetures_attend_varnotek "1670 170 250 428")
e2e_wait_geometry "$main" "1900 85 268 85"
fermetures_ferme "$browser" $((1670 + 232 + 6)) $((170 + 3 + 6))

# The builder, from the tools bar's menu: its close box brings the bar back instead.
bar=$(fermetures_barre)
xdotool mousemove --sync $((1672 + 100)) $((170 + 10)) click 3
menu=$(e2e_wait_window Outils)
read -r mx my mw mh < <(e2e_geometry "$menu")
e2e_click $((mx + mw / 2)) $((my + mh / 2))
builder=$(fermetures_attend_varnotek "1672 170 248 300")
e2e_click $((1672 + 230 + 6)) $((170 + 4 + 6))
e2e_wait_for "the builder to close" fermetures_partie "$builder"
fermetures_attend_varnotek "1672 170 248 20" >/dev/null

kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
