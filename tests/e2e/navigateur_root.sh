#!/usr/bin/env bash
# A web entry in the real program run as root with the web engine's sandbox on (no
# QTWEBENGINE_DISABLE_SANDBOX): the engine, which would end the whole program there, is never
# loaded; the user is told why, the address goes to the desktop's browser, and the program
# goes on.
source "$(dirname "$0")/lib.sh"
[[ "$(id -u)" == 0 ]] || { echo "SKIP: needs root"; exit 77; }
unset QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
e2e_setup "$1"
e2e_start_wm

# The desktop's browser, as the desktop's opener starts it: records what it was given.
trace="$E2E_TMP/ouvert.txt"
mkdir -p "$E2E_TMP/bureau"
cat >"$E2E_TMP/bureau/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >"$trace.tmp" && mv "$trace.tmp" "$trace"
SCRIPT
chmod +x "$E2E_TMP/bureau/xdg-open"
export PATH="$E2E_TMP/bureau:$PATH"

page="$E2E_TMP/page.html"
printf '<!DOCTYPE html><html><head><title>Page des outils</title></head></html>\n' >"$page"
{
    printf '[General]\r\nIndex=Non\r\n[Menus]\r\nClic=Simple\r\nPixels=32\r\n'
    printf '[Choix1]\r\nIcone=/nulle/part.ico\r\nTitre=Page\r\nCommande=%s\r\nType=url\r\n' "$page"
} >"$E2E_BIN/varnotek.ini"

e2e_varnotek_open
pid=$E2E_VARNOTEK_PID
e2e_click $((1652 + 20 + 23 + 53 * 3 + 20)) $((85 + 40))
e2e_wait_window_at Varnotek "1672 170 248 52" >/dev/null
e2e_click $((1672 + 17 + 16)) $((170 + 10 + 16))

message=$(e2e_wait_window "Navigateur Web")
e2e_wait_content "$trace" "file://$page"
kill -0 "$pid" || e2e_fail "varnotek ended"
xdotool windowactivate --sync "$message" key Return
e2e_wait_no_window "Navigateur Web"
kill -0 "$pid" || e2e_fail "varnotek ended"
grep -q 'Running as root' "$E2E_TMP/varnotek.log" && e2e_fail "the web engine was started"
e2e_pass
