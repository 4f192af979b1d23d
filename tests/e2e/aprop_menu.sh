#!/usr/bin/env bash
# The main menu and the about box in the real program. A right click on the header of the open
# main window pops the menu with its two settings entries; "A propos..." brings the about box in
# at the right edge under the main window, which folds; the box's close button takes it away and
# opens the main window again. With a tray host running, the tray icon's right click pops the
# whole menu, whose first entry opens the main window on the list of every client and whose last
# ends the program; its left click folds the main window.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# menu_geometry: "x y width height" of the pop-up menu "Dossiers" once it shows.
menu_geometry() {
    local wid
    wid=$(e2e_wait_window Dossiers)
    e2e_geometry "$wid"
}

# start_tray_host: runs trayer at the bottom right of the screen and waits for its panel.
start_tray_host() {
    trayer --edge bottom --align right --widthtype request --expand false \
        >"$E2E_TMP/trayer.log" 2>&1 &
    E2E_PIDS+=("$!")
    TRAY_PANEL=$(e2e_wait_window panel)
}

# tray_icon: prints the centre "x y" of the icon in the panel; fails while it holds none.
tray_icon() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$TRAY_PANEL")
    ((w >= 16)) && echo "$((x + w / 2)) $((y + h / 2))"
}

# wait_tray_icon: waits until the panel holds an icon; prints the icon's centre "x y".
wait_tray_icon() {
    e2e_poll 0 tray_icon || e2e_fail "no icon in the tray"
}

# --- Without the tray icon: the header's menu and the about box.
printf '[General]\r\nTrayIcon=Non\r\n' >"$E2E_BIN/varnotek.ini"
e2e_varnotek_open
pid=$E2E_VARNOTEK_PID
main=$E2E_MAIN

# A right click on the header under the launch buttons.
xdotool mousemove --sync 1772 155 click 3
read -r mx my mw mh < <(menu_geometry)
# Three entries, far shorter than the whole menu; "A propos..." is the last.
((mh < 80)) || e2e_fail "the header's menu is $mh pixels high"
e2e_click $((mx + mw / 2)) $((my + mh - 10))

about=$(e2e_wait_window "A propos de Varnotek")
e2e_wait_geometry "$about" "1672 170 248 233"
e2e_wait_geometry "$main" "1900 85 268 85"

# Its close button, 3360, 90 twips into the box.
e2e_click $((1672 + 224 + 9)) $((170 + 6 + 9))
e2e_wait_no_window "A propos de Varnotek"
e2e_wait_geometry "$main" "1652 85 268 85"

# The close picture ends the program.
e2e_click $((1652 + 20 + 230 + 6)) $((85 + 6 + 6))
e2e_wait_exit "$pid"

# --- With a tray host: the tray icon's menu.
start_tray_host
printf '[General]\r\nTrayIcon=Oui\r\n' >"$E2E_BIN/varnotek.ini"
e2e_start varnotek
pid=$E2E_LAST_PID
main=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$main" "1920 85 268 85"
read -r ix iy < <(wait_tray_icon)

xdotool mousemove --sync "$ix" "$iy" click 3
read -r mx my mw mh < <(menu_geometry)
((mh > 100)) || e2e_fail "the tray's menu is only $mh pixels high"
# "Temps passé...", the first entry: the main window opens on the list of every client.
e2e_click $((mx + mw / 2)) $((my + 12))
e2e_wait_geometry "$main" "1652 85 268 210"

# The left click folds the open main window wholly past the edge.
xdotool mousemove --sync "$ix" "$iy" click 1
e2e_wait_geometry "$main" "1920 85 268 85"

# "Quitter", the last entry, ends the program.
xdotool mousemove --sync "$ix" "$iy" click 3
read -r mx my mw mh < <(menu_geometry)
e2e_click $((mx + mw / 2)) $((my + mh - 10))
e2e_wait_exit "$pid"
e2e_pass
