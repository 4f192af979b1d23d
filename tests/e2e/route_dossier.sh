#!/usr/bin/env bash
# The road "Dossier client": a typed client and matter, OK; the folder browser slides in under
# the folded main window at the right screen edge; a new document of the type named in an Ext
# section is made in the client's folder and its program (a recording script whose folder name
# holds a blank) is started with the document's path; a double click on the document in the
# file list starts it again; its close box opens the main window again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# The program of the type: it writes its arguments, one a line, where the test reads them.
outils="$E2E_TMP/mes outils"
mkdir -p "$outils"
lance="$E2E_TMP/lance.txt"
cat >"$outils/enregistre" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >"$lance.part"
mv "$lance.part" "$lance"
SCRIPT
chmod +x "$outils/enregistre"

# wait_file <path>: waits until the file exists.
wait_file() {
    e2e_poll 0 test -e "$1" || e2e_fail "no file $1"
}

# As e2e_varnotek_selection, over settings that also name the document type.
printf '[General]\r\nIndex=Non\r\n[Ext01]\r\nExtension=.txt\r\nProgramme=%s\r\nType=Texte\r\nCreation=Oui\r\n' \
    "$outils/enregistre" >"$E2E_BIN/varnotek.ini"
e2e_varnotek_open
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN
# "Dossier client" is the third launch button.
e2e_click $((1652 + 20 + 23 + 53 * 2 + 20)) $((85 + 40))
e2e_wait_geometry "$main" "1652 85 268 210"

e2e_varnotek_choose "Martin Paul" "Litige"

# The browser: 3750 x 6420 twips, right below the main window (85 + 85), slid in to the edge.
browser=$(e2e_poll 0 e2e_window_at Varnotek "1670 170 250 428") ||
    e2e_fail "no folder browser under the main window at the right edge"
e2e_wait_geometry "$main" "1900 85 268 85"
client="$HOME/Documents/~dossiers/Martin,Paul"
[[ -d "$client/Litige" ]] || e2e_fail "matter folder not made"

# The new-document panel SSPanel3 at 90, 4215: type box Combo1 at 150, 580, name box NewDoc at
# 150, 1250, the create button SSCommand2 at 1000, 1640.
e2e_click $((1670 + 16 + 100)) $((170 + 320 + 10))
xdotool type --delay 20 "Texte"
e2e_click $((1670 + 16 + 100)) $((170 + 364 + 10))
xdotool type --delay 20 "Note d'audience"
e2e_click $((1670 + 73 + 48)) $((170 + 390 + 14))

wait_file "$lance"
[[ -f "$client/Note d'audience.txt" ]] || e2e_fail "no document in the client's folder: $(ls -la "$client"; cat "$lance")"
[[ ! -s "$client/Note d'audience.txt" ]] || e2e_fail "the new document is not empty"
[[ "$(cat "$lance")" == "$client/Note d'audience.txt" ]] || e2e_fail "started with: $(cat "$lance")"
rm -f "$lance"

# A click on the root node (Outline1 at 115, 115) lists the new document in File1 (at 90,
# 1680); a double click on it, the default click mode, starts its program again.
e2e_click $((1670 + 8 + 40)) $((170 + 8 + 8))
xdotool mousemove --sync $((1670 + 6 + 60)) $((170 + 112 + 9)) click --repeat 2 --delay 80 1
wait_file "$lance"
[[ "$(cat "$lance")" == "$client/Note d'audience.txt" ]] || e2e_fail "opened with: $(cat "$lance")"

# The close box Picture2 (3490, 50): the browser slides out and the main window opens again.
e2e_click $((1670 + 233 + 6)) $((170 + 3 + 6))
e2e_wait_geometry "$main" "1652 85 268 85"
seul_principal() {
    [[ -z "$(xdotool search --onlyvisible --name '^Varnotek$' 2>/dev/null | grep -vx "$main" || true)" ]]
}
e2e_poll 0 seul_principal || e2e_fail "browser still open"

kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
