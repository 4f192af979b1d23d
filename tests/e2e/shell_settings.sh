#!/usr/bin/env bash
# Settings read at start: a documents root that does not exist is replaced by the documents
# folder, which is saved; with the tray option on a desktop without a notification area the
# closed window keeps its tab strip on screen (the WM test checks it with a tray host).
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

ini="$E2E_BIN/varnotek.ini"
printf '[General]\r\nTempo=50\r\n[Documents]\r\nChemin=/nulle/part/documents\r\n' >"$ini"
e2e_start varnotek
pid=$E2E_LAST_PID
wid=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$wid" "1900 85 268 85"
[[ "$(e2e_ini_value "$ini" Documents Chemin)" == "$HOME/Documents" ]] ||
    e2e_fail "Chemin is '$(e2e_ini_value "$ini" Documents Chemin)'"
[[ -d "$HOME/Documents/~fiches" ]] || e2e_fail "~fiches not made in the fallback folder"
[[ ! -e /nulle ]] || e2e_fail "the missing root was made"
kill "$pid"
e2e_wait_exit "$pid"

printf '[General]\r\nTrayIcon=Oui\r\nTempo=50\r\n' >"$ini"
e2e_start varnotek
wid=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$wid" "1900 85 268 85"
e2e_pass
