#!/usr/bin/env bash
# The internal web browser under a window manager (openbox), in the real program: its frame
# fills the screen's height up to the tools bar; a return from the tools bar goes home; closing
# the window unloads it, and the next web entry opens a new one at its first place with a new
# page.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
e2e_start_wm

# The page counts its loads in its tab (sessionStorage):
# its title is "Page <loads>".
page="$E2E_TMP/page.html"
cat >"$page" <<'HTML'
<!DOCTYPE html><html><head><meta charset="utf-8"><title>Accueil</title>
<script>
var chargements = Number(sessionStorage.getItem("chargements") || 0) + 1;
sessionStorage.setItem("chargements", chargements);
window.onload = function () { document.title = "Page " + chargements; };
</script></head><body>
<p>Bonjour.</p>
</body></html>
HTML
{
    printf '[General]\r\nIndex=Non\r\n[Menus]\r\nClic=Simple\r\nPixels=32\r\n'
    printf '[Choix1]\r\nIcone=/nulle/part.ico\r\nTitre=Page\r\nCommande=%s\r\nType=url\r\n' "$page"
} >"$E2E_BIN/varnotek.ini"

navigateur_aucune_fenetre() {
    [[ -z "$(xdotool search --name "$1" 2>/dev/null || true)" ]]
}
# navigateur_page <x> <y>: a point of the page, in pixels from its top left corner (under the
# 45-pixel toolbar).
navigateur_page() {
    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$browser")"
    echo "$((x + $1)) $((y + 45 + $2))"
}
# The entry on the tools bar, under the main window, 780 twips high with one entry.
navigateur_entree() {
    local bar
    bar=$(e2e_wait_window_at Varnotek "1672 170 248 52")
    e2e_click $((1672 + 17 + 16)) $((170 + 10 + 16))
    echo "$bar"
}

e2e_varnotek_open
pid=$E2E_VARNOTEK_PID
e2e_click $((1652 + 20 + 23 + 53 * 3 + 20)) $((85 + 40))
bar=$(navigateur_entree)
browser=$(e2e_wait_window "Page 1")
# Where the window manager shows the browser when it is first loaded.
e2e_wait_geometry "$browser" "$(e2e_geometry "$browser")"
premiere=$(e2e_geometry "$browser")
# Its frame, not only its inside, meets the screen's top left corner, the tools bar's left edge
# and the screen's bottom.
read -r barre_x _ <<<"$(e2e_geometry "$bar")"
ecran_h=$(xwininfo -root | awk '/Height:/ { print $2 }')
place="0 0 $barre_x $ecran_h"
e2e_poll 0 e2e_frame_at "$browser" "$place" ||
    e2e_fail "browser's frame at '$(e2e_frame "$browser" || true)', expected '$place'"

# The user goes to the tools bar, then back to the page: home again, in the same tab.
# The bar itself must hold the focus before the page is clicked again. Even then, the X server
# moves the focus at once and a loaded program later: it may take both moves in as one and never
# see the bar active, as no user clicking at human speed would make it. So the round is made
# again, a few times at the most, until a home load shows; a browser that never goes home still
# fails.
navigateur_quittee() { [[ "$(xdotool getwindowfocus 2>/dev/null || true)" == "$bar" ]]; }
navigateur_revenue() { [[ -n "$(xdotool search --name '^Page [2-9]$' 2>/dev/null || true)" ]]; }
for _ in 1 2 3 4 5; do
    e2e_click $((1672 + 200)) $((170 + 45))
    e2e_wait_for "the tools bar taking the focus" navigateur_quittee
    read -r px py <<<"$(navigateur_page 400 300)"
    e2e_click "$px" "$py"
    E2E_MIN_WAIT=15 e2e_poll 15 navigateur_revenue && break
done
e2e_wait_for "a home load after the return from the tools bar" navigateur_revenue

# The user moves and shrinks the window, then closes it: the window is gone, not hidden.
xdotool windowmove "$browser" 200 150 windowsize "$browser" 700 500
navigateur_retaille() { [[ "$(e2e_geometry "$browser" 2>/dev/null || true)" == *" 700 500" ]]; }
e2e_wait_for "the browser resized" navigateur_retaille
xdotool windowactivate --sync "$browser" key alt+F4
e2e_wait_for "the closed browser unloaded" navigateur_aucune_fenetre "^Page [0-9]+$"
kill -0 "$pid" || e2e_fail "varnotek ended"

# The next web entry: a new window at its first place, a new page.
e2e_click $((1672 + 17 + 16)) $((170 + 10 + 16))
browser=$(e2e_wait_window "Page 1")
e2e_wait_geometry "$browser" "$premiere"
e2e_poll 0 e2e_frame_at "$browser" "$place" ||
    e2e_fail "browser's frame at '$(e2e_frame "$browser" || true)', expected '$place'"
kill -0 "$pid" || e2e_fail "varnotek ended"
e2e_pass
