#!/usr/bin/env bash
# First start of Varnotek: the main window docks closed at the right screen edge, the two top
# folders are made in the documents folder, and a click on the close picture ends the program.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

e2e_start varnotek
pid=$E2E_LAST_PID
wid=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$wid" "1900 85 268 85"

[[ -d "$HOME/Documents/~dossiers" ]] || e2e_fail "~dossiers not made"
[[ -d "$HOME/Documents/~fiches" ]] || e2e_fail "~fiches not made"

# The close picture lies in the header, which is off screen while the window is closed:
# open the window with its tab strip first, then click the close picture.
e2e_click 1905 125
e2e_wait_geometry "$wid" "1652 85 268 85"
# Picture2 at 3450, 90 twips in the header, which starts 300 twips into the window.
e2e_click $((1652 + 20 + 230 + 6)) $((85 + 6 + 6))
e2e_wait_exit "$pid"
e2e_pass
