#!/usr/bin/env bash
# Named pipes where Varnotek reads as it starts and as it first slides: the desktop's
# user-folders file and the slide sound's player module. Only a regular file is read there:
# Varnotek shows its window, opens it with its slide and quits, as without them.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# Opens the main window (a slide, with its sound), then clicks its close picture.
ouvre_et_quitte() {
    e2e_varnotek_open
    e2e_click $((1652 + 20 + 230 + 6)) $((85 + 6 + 6))
    e2e_wait_exit "$E2E_VARNOTEK_PID"
}

# --- A pipe at ~/.config/user-dirs.dirs: the documents folder is the default one.
dirs="$XDG_CONFIG_HOME/user-dirs.dirs"
rm "$dirs"
mkfifo "$dirs"
ouvre_et_quitte
[[ -d "$HOME/Documents/~fiches" ]] || e2e_fail "the documents folder was not the default one"
rm "$dirs"

# --- A pipe at the player module: the first slide opens the main window.
rm "$E2E_BIN/varnotek_son.so"
mkfifo "$E2E_BIN/varnotek_son.so"
ouvre_et_quitte
e2e_pass
