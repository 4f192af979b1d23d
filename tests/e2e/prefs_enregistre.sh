#!/usr/bin/env bash
# The preferences of the real program: opened from the main window, a setting changed, applied
# and saved with the dialog's save button lands in varnotek.ini, and the main window is loaded
# again and opens.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# e2e_wait_new_window <name> <old id> [seconds]: prints the id of a visible window of that name
# other than the old one.
e2e_wait_new_window() {
    e2e_poll "${3:-0}" prefs_new_window "$1" "$2" ||
        e2e_fail "no new window named $1 after $(e2e_deadline "${3:-0}")s"
}

prefs_new_window() {
    local wid
    wid=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | grep -vx "$2" |
        head -n 1 || true)
    [[ -n "$wid" ]] && echo "$wid"
}

prefs_index_oui() {
    [[ "$(e2e_ini_value "$ini" General Index)" == "Oui" ]]
}

ini="$E2E_BIN/varnotek.ini"
printf '[General]\r\nIndex=Non\r\nTempo=50\r\nInternet=navigateur\r\n' >"$ini"
e2e_varnotek_open
main=$E2E_MAIN
# Opened with its tab strip, the main window gives its header the keyboard focus; the
# preferences' button lies past the window's visible width, next in the keyboard order.
xdotool key Tab space
prefs=$(e2e_wait_window "Paramètres de fonctionnement")
# Slid in under the main window, which folds.
e2e_wait_geometry "$prefs" "1671 170 249 420"
e2e_wait_geometry "$main" "1900 85 268 85"

# "Index alphabétique" set to "Oui", applied, then saved.
e2e_click 1802 264
e2e_click 1798 520
e2e_click 1795 564

e2e_poll 0 prefs_index_oui ||
    e2e_fail "Index is '$(e2e_ini_value "$ini" General Index)'"
[[ "$(e2e_ini_value "$ini" Menus Clic)" == "double" ]] || e2e_fail "Clic not written"
[[ "$(e2e_ini_value "$ini" General Internet)" == "navigateur" ]] || e2e_fail "Internet lost"

# The main window is a new one, loaded again, and slides open; the dialog is gone.
reloaded=$(e2e_wait_new_window Varnotek "$main")
e2e_wait_geometry "$reloaded" "1652 85 268 85"
e2e_wait_no_window "Paramètres de fonctionnement"
e2e_pass
