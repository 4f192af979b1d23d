#!/usr/bin/env bash
# A web entry in the real program with no external browser set: the program loads the web
# browser's library, whose window opens at the top left corner up to the tools bar and takes
# the local page's title as its caption.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

page="$E2E_TMP/page.html"
printf '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Page des outils</title></head><body><p>Bonjour.</p></body></html>\n' >"$page"
{
    printf '[General]\r\nIndex=Non\r\n[Menus]\r\nClic=Simple\r\nPixels=32\r\n'
    printf '[Choix1]\r\nIcone=/nulle/part.ico\r\nTitre=Page\r\nCommande=%s\r\nType=url\r\n' "$page"
} >"$E2E_BIN/varnotek.ini"

e2e_varnotek_open
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN
e2e_click $((1652 + 20 + 23 + 53 * 3 + 20)) $((85 + 40))
# One entry: a bar 780 twips high under the main window.
e2e_wait_window_at Varnotek "1672 170 248 52" >/dev/null
e2e_click $((1672 + 17 + 16)) $((170 + 10 + 16))

browser=$(e2e_wait_window "Page des outils" 120)
e2e_wait_geometry "$browser" "0 0 1672 1080"
kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
