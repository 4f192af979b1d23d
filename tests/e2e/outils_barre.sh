#!/usr/bin/env bash
# The tools bar in the real program: "Utilitaires" slides in the bar docked under the main
# window with the entries of the settings file, the main window folds; a double click on an
# entry starts its program (a recording script in a folder with a blank) from its own folder.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

outils="$E2E_TMP/mes outils"
trace="$E2E_TMP/lance.txt"
mkdir -p "$outils"
cat >"$outils/enregistre" <<SCRIPT
#!/bin/sh
{ pwd; echo "\$#"; } >"$trace.tmp" && mv "$trace.tmp" "$trace"
SCRIPT
chmod +x "$outils/enregistre"

{
    printf '[General]\r\nIndex=Non\r\n[Menus]\r\nClic=Double\r\nPixels=32\r\n'
    printf '[Choix1]\r\nIcone=%s\r\nTitre=Enregistre\r\nCommande=%s\r\nType=exe\r\n' \
        "$E2E_BIN/icones/calculatrice.ico" "$outils/enregistre"
    printf '[Choix2]\r\nIcone=/nulle/part.ico\r\nTitre=Site\r\nCommande=www.exemple.fr\r\nType=url\r\n'
    printf '[Choix3]\r\nIcone=/nulle/part.ico\r\nTitre=Autre\r\nCommande=/bin/true\r\nType=exe\r\n'
    # Behind a section with a missing key: never read.
    printf '[Choix4]\r\nTitre=Incomplet\r\n[Choix5]\r\nIcone=a\r\nTitre=b\r\nCommande=c\r\nType=exe\r\n'
} >"$E2E_BIN/varnotek.ini"

e2e_varnotek_open
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN
# "Utilitaires", the fourth launch button.
e2e_click $((1652 + 20 + 23 + 53 * 3 + 20)) $((85 + 40))

# Three entries: 150 + 3 x 500 - 20 + 150 = 1780 twips high, under the main window's 85
# pixels, its right edge on the screen's.
bar=$(e2e_wait_window_at Varnotek "1672 170 248 119")
e2e_wait_geometry "$main" "1900 85 268 85"

# Ico(1) at 250, 150 twips, 480 twips square.
xdotool mousemove --sync $((1672 + 17 + 16)) $((170 + 10 + 16)) click --repeat 2 --delay 80 1
e2e_poll 0 test -s "$trace" || e2e_fail "the entry's program did not start"
[[ "$(sed -n 1p "$trace")" == "$outils" ]] || e2e_fail "started in $(sed -n 1p "$trace")"
[[ "$(sed -n 2p "$trace")" == 0 ]] || e2e_fail "started with arguments"
kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_geometry "$bar" >/dev/null || e2e_fail "the bar closed"
e2e_pass
