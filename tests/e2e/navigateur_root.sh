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
e2e_varnotek_web_entry Page "$page"
pid=$E2E_VARNOTEK_PID

message=$(e2e_wait_window "Navigateur Web")
e2e_wait_content "$trace" "file://$page"
kill -0 "$pid" || e2e_fail "varnotek ended"
xdotool windowactivate --sync "$message" key Return
e2e_wait_no_window "Navigateur Web"
kill -0 "$pid" || e2e_fail "varnotek ended"
grep -q 'Running as root' "$E2E_TMP/varnotek.log" && e2e_fail "the web engine was started"
e2e_pass
