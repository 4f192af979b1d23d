#!/usr/bin/env bash
# First start of Varnotek: the companion writes the default skin, which is recorded in the
# settings; the main window docks closed at the right screen edge; the two top folders are made
# in the documents folder; the tab strip opens and folds the window; the close picture ends
# the program.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

e2e_start varnotek
pid=$E2E_LAST_PID
wid=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$wid" "1900 85 268 85"

[[ -d "$HOME/Documents/~dossiers" ]] || e2e_fail "~dossiers not made"
[[ -d "$HOME/Documents/~fiches" ]] || e2e_fail "~fiches not made"

[[ -f "$E2E_BIN/skins/DEFAUT/couleur.txt" ]] || e2e_fail "default skin not written"
ini="$E2E_BIN/varnotek.ini"
[[ "$(e2e_ini_value "$ini" General Skins)" == "$E2E_BIN/skins/DEFAUT" ]] ||
    e2e_fail "Skins not recorded: $(e2e_ini_value "$ini" General Skins)"
[[ "$(e2e_ini_value "$ini" General Icones)" == "$E2E_BIN/icones" ]] ||
    e2e_fail "Icones not recorded"

# The tab strip: the 20 pixels left on screen. Open, then fold back.
e2e_click 1905 125
e2e_wait_geometry "$wid" "1652 85 268 85"
e2e_click $((1652 + 5)) 125
e2e_wait_geometry "$wid" "1900 85 268 85"

# Open again and click the close picture (3450, 90 twips in the header, which starts 300 twips
# into the window).
e2e_click 1905 125
e2e_wait_geometry "$wid" "1652 85 268 85"
e2e_click $((1652 + 20 + 230 + 6)) $((85 + 6 + 6))
e2e_wait_exit "$pid"
e2e_pass
