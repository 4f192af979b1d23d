#!/usr/bin/env bash
# A web entry in the real program with no external browser set: the program loads the web
# browser's library, whose window opens at the top left corner up to the tools bar and takes
# the local page's title as its caption.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

page="$E2E_TMP/page.html"
printf '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Page des outils</title></head><body><p>Bonjour.</p></body></html>\n' >"$page"
e2e_varnotek_web_entry Page "$page"
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN

browser=$(e2e_wait_window "Page des outils" 120)
e2e_wait_geometry "$browser" "0 0 1672 1080"
kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
