#!/usr/bin/env bash
# The web browser's page under a window manager (openbox), in the real program: a link to
# another window opens its page in the browser's own window, and the page's alert, confirm and
# prompt stand in French windows whose answers reach the page.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
e2e_start_wm

# The page of the web browser's own test: blocks of 400 x 100 pixels down its left side (a
# link to another window, a window.open, alert, confirm, prompt); its title reads "Liens" once
# it takes clicks.
donnees="$(cd "$(dirname "$0")/../tools/donnees" && pwd)"
e2e_varnotek_web_entry Liens "$donnees/page_liens.html"
pid=$E2E_VARNOTEK_PID
browser=$(e2e_wait_window "Liens")

# navigateur_dedans: the top left corner of the browser's inside on the screen, under its
# frame's title bar.
navigateur_dedans() {
    xwininfo -id "$browser" | awk '/Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 } END { print x, y }'
}
# navigateur_clic <y>: a click in the middle of the block at y pixels down the page (under the
# 45-pixel toolbar).
navigateur_clic() {
    local x y
    read -r x y <<<"$(navigateur_dedans)"
    e2e_click $((x + 200)) $((y + 45 + $1))
}
# navigateur_titre <title>: true once the browser's window (the same one) bears that title.
navigateur_titre() { [[ "$(xdotool getwindowname "$browser" 2>/dev/null || true)" == "$1" ]]; }
# navigateur_accueil: back to the page with the toolbar's home button.
navigateur_accueil() {
    local x y
    read -r x y <<<"$(navigateur_dedans)"
    e2e_click $((x + 21)) $((y + 22))
    e2e_wait_for "the home page again" navigateur_titre "Liens"
}

# The link with target="_blank", then the script's window.open: the page opens in the browser's
# window, no other window shows.
for bloc in 50 170; do
    navigateur_clic "$bloc"
    e2e_wait_for "the linked page in the browser's window (block at $bloc)" \
        navigateur_titre "Page deux"
    [[ "$(xdotool search --onlyvisible --name '^Page deux$' | wc -l)" == 1 ]] ||
        e2e_fail "another window shows the linked page"
    navigateur_accueil
done

# navigateur_dialogue <y> <title> <keys...>: clicks the block, waits for the page's dialog of
# that title over the browser (none with Qt's English title), then answers it with the keys.
navigateur_dialogue() {
    local bloc="$1" titre="$2" dialogue
    shift 2
    navigateur_clic "$bloc"
    dialogue=$(e2e_wait_window "$titre")
    [[ -z "$(xdotool search --name '^Javascript' 2>/dev/null || true)" ]] ||
        e2e_fail "a dialog with the web engine's English title shows"
    xdotool windowactivate --sync "$dialogue" 2>/dev/null || true
    xdotool key --delay 50 "$@"
    e2e_wait_no_window "$titre"
}
navigateur_dialogue 290 "Message de la page Web" Return
e2e_wait_for "the page told of the closed alert" navigateur_titre "Alerte vue"
navigateur_dialogue 410 "Message de la page Web" Escape
e2e_wait_for "the page told of the refusal" navigateur_titre "Refusée"
navigateur_dialogue 530 "Invite de la page Web" M a r t i n Return
e2e_wait_for "the page given the name typed" navigateur_titre "Nom : Martin"
kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
