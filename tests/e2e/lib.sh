# Shared helpers for the tests of the real programs under Xvfb. Source it from a test script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_setup "$1"          # $1: the build's bin folder
#   e2e_start varnotek      # starts $E2E_BIN/varnotek in the background
#   wid=$(e2e_wait_window Varnotek)
#   ...
#   e2e_pass
#
# e2e_setup starts Xvfb on a free display (1920x1080x24), copies the programs and their companion
# files of the bin folder to a temporary folder ($E2E_BIN), makes a temporary HOME with XDG
# folders and a Documents folder, and sets a trap that stops the programs, Xvfb and the desktop
# helpers and removes the temporary folders on exit.
#
# Tests run on loaded machines: every wait is on an effect (a window, a geometry, a file, the end
# of a program), never a fixed sleep, and no deadline is shorter than E2E_MIN_WAIT seconds
# (default 90): a deadline only bounds how long a broken program is waited for.

set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

E2E_TMP=""
E2E_BIN=""
E2E_PIDS=()
E2E_HELPER_PIDS=()
E2E_MIN_WAIT=${E2E_MIN_WAIT:-90}

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# e2e_deadline [seconds]: prints the given deadline in seconds, raised to E2E_MIN_WAIT.
e2e_deadline() {
    local seconds="${1:-0}"
    ((seconds > E2E_MIN_WAIT)) || seconds=$E2E_MIN_WAIT
    echo "$seconds"
}

# e2e_poll <seconds> <command> [arguments...]: runs the command every tenth of a second until it
# succeeds (returns 0) or the deadline (at least E2E_MIN_WAIT) has passed (returns 1). Every
# wait of these helpers is one of these.
e2e_poll() {
    local deadline
    deadline=$((SECONDS + $(e2e_deadline "$1")))
    shift
    while ((SECONDS < deadline)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}" "${E2E_HELPER_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}" "${E2E_HELPER_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n "$XVFB_PID" ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [[ -n "$E2E_TMP" && -d "$E2E_TMP" ]]; then
        rm -rf "$E2E_TMP"
    fi
}

# Starts Xvfb on a free display (tests/e2e/xvfb.sh), with a deadline of at least E2E_MIN_WAIT
# for each attempt. Exports DISPLAY.
e2e_start_xvfb() {
    xvfb_start "$E2E_TMP" "$(e2e_deadline)" || e2e_fail "Xvfb did not start"
}

# e2e_start_helper <name> <command...>: starts a desktop helper in the background; it is
# stopped on exit. Its output goes to $E2E_TMP/<name>.log.
e2e_start_helper() {
    local name="$1"
    shift
    "$@" >"$E2E_TMP/$name.log" 2>&1 &
    E2E_HELPER_PIDS+=($!)
}

# e2e_start_wm: starts a window manager (openbox) for tests that need window activation and
# focus as on a real desktop, and waits until it manages the screen. Windows then get frames
# and placement from it: tests of exact geometry run without it.
e2e_start_wm() {
    e2e_start_helper openbox openbox --sm-disable
    e2e_poll 0 e2e_has_wm ||
        e2e_fail "the window manager did not start: $(tail -n 3 "$E2E_TMP/openbox.log")"
}

e2e_has_wm() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# e2e_start_tray: starts a notification area (trayer) for tests of the tray icon, and waits
# until its panel is on screen (it owns the tray selection before it shows its panel).
e2e_start_tray() {
    e2e_start_helper trayer trayer --edge bottom --align right --widthtype request \
        --height 24 --SetDockType true --transparent false
    e2e_poll 0 e2e_has_tray ||
        e2e_fail "the notification area did not start: $(tail -n 3 "$E2E_TMP/trayer.log")"
}

e2e_has_tray() {
    [[ -n "$(xdotool search --onlyvisible --class '^trayer$' 2>/dev/null || true)" ]]
}

# e2e_copy_programs <bin folder> <destination>: copies the programs and their companion files
# (the executables, the sound module, the slide sound), never what a user's run left there:
# the settings file, skins/ and icones/ of the build's bin folder belong to whoever ran it.
e2e_copy_programs() {
    local source_bin="$1" destination="$2" f
    mkdir -p "$destination"
    for f in "$source_bin"/*; do
        [[ -f "$f" ]] || continue
        if [[ -x "$f" || "$f" == *.so || "$f" == *.wav ]]; then
            cp -p "$f" "$destination/"
        fi
    done
}

# e2e_setup <bin folder>
e2e_setup() {
    local source_bin="${1:?bin folder}"
    [[ -d "$source_bin" ]] || e2e_fail "no bin folder $source_bin"
    E2E_TMP=$(mktemp -d)
    chmod 700 "$E2E_TMP"
    trap e2e_cleanup EXIT
    E2E_BIN="$E2E_TMP/bin"
    e2e_copy_programs "$source_bin" "$E2E_BIN"
    export HOME="$E2E_TMP/home"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_CACHE_HOME="$HOME/.cache"
    export XDG_DATA_HOME="$HOME/.local/share"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" \
        "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # The documents folder as the desktop's user folders name it.
    printf 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    e2e_start_xvfb
}

# e2e_start <program> [arguments...]: starts a program of the copied bin folder in the
# background; its pid is in E2E_LAST_PID.
e2e_start() {
    local program="$1"
    shift
    "$E2E_BIN/$program" "$@" >"$E2E_TMP/$program.log" 2>&1 &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
}

# e2e_wait_window <name> [seconds]: prints the id of the first visible window whose name
# matches, waiting up to the given time (at least E2E_MIN_WAIT).
e2e_wait_window() {
    e2e_poll "${2:-0}" e2e_first_window "$1" ||
        e2e_fail "no window named $1 after $(e2e_deadline "${2:-0}")s"
}

# e2e_first_window <name>: prints the id of the first visible window of that name; fails when
# there is none.
e2e_first_window() {
    local wid
    wid=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$wid" ]] && echo "$wid"
}

# e2e_wait_no_window <name> [seconds]: waits until no visible window has that name.
e2e_wait_no_window() {
    e2e_poll "${2:-0}" e2e_no_window "$1" || e2e_fail "window $1 still visible"
}

e2e_no_window() {
    [[ -z "$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null || true)" ]]
}

# e2e_geometry <window id>: prints "x y width height" of what the user sees of the window: its
# place, and its size, or the size of its shape when it has one (the main window keeps the size
# of its tallest view and shows only its top part).
e2e_geometry() {
    local wid="$1" forme
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    forme=$(xwininfo -shape -id "$wid" 2>/dev/null |
        sed -n 's/^ *Window shape extents: *\([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    if [[ -n "$forme" ]]; then
        read -r WIDTH HEIGHT <<<"$forme"
    fi
    echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_wait_geometry <window id> <expected "x y width height"> [seconds]: waits until the window
# stands there; fails with the last geometry seen otherwise.
e2e_wait_geometry() {
    e2e_poll "${3:-0}" e2e_is_at "$1" "$2" ||
        e2e_fail "window $1 at '$(e2e_geometry "$1" 2>/dev/null || true)', expected '$2'"
}

e2e_is_at() {
    [[ "$(e2e_geometry "$1" 2>/dev/null || true)" == "$2" ]]
}

# e2e_wait_window_at <name> <"x y width height"> [seconds]: prints the id of a visible window
# of that name standing there, once one does (several windows may share a name).
e2e_wait_window_at() {
    e2e_poll "${3:-0}" e2e_window_at "$1" "$2" || e2e_fail "no window named $1 at '$2'"
}

# e2e_window_at <name> <"x y width height">: prints the id of a visible window of that name
# standing there; fails when there is none.
e2e_window_at() {
    local wid
    for wid in $(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null || true); do
        if e2e_is_at "$wid" "$2"; then
            echo "$wid"
            return 0
        fi
    done
    return 1
}

# e2e_frame <window id>: prints the outside of the window's frame, title bar and borders
# included, as "x y width height": its inside on the screen grown by the frame extents the
# window manager set on it.
e2e_frame() {
    local x y w h l r t b
    read -r x y w h <<<"$(xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
    IFS=', ' read -r l r t b <<<"$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS = //p')"
    [[ -n "$x" && -n "$b" ]] || return 1
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# e2e_frame_at <window id> <x y width height>: true once the frame's outside stands there, each
# edge within a pixel.
e2e_frame_at() {
    local vu attendu i
    read -r -a vu <<<"$(e2e_frame "$1" || true)"
    read -r -a attendu <<<"$2"
    ((${#vu[@]} == 4)) || return 1
    # The edges: left, top, right, bottom.
    vu=("${vu[0]}" "${vu[1]}" $((vu[0] + vu[2])) $((vu[1] + vu[3])))
    attendu=("${attendu[0]}" "${attendu[1]}" $((attendu[0] + attendu[2])) $((attendu[1] + attendu[3])))
    for i in 0 1 2 3; do
        ((vu[i] - attendu[i] <= 1 && attendu[i] - vu[i] <= 1)) || return 1
    done
}

# e2e_wait_file <file> [seconds]: waits until the file exists and is not empty.
e2e_wait_file() {
    e2e_poll "${2:-0}" test -s "$1" || e2e_fail "no file $1"
}

# e2e_wait_content <file> <expected content> [seconds]: waits until the file holds exactly the
# expected text (as $(cat) gives it: without its last line end); fails with its bytes otherwise.
e2e_wait_content() {
    e2e_poll "${3:-0}" e2e_holds "$1" "$2" || e2e_fail "$1 holds: $(od -c "$1" 2>&1 | head -20)"
}

e2e_holds() {
    [[ -f "$1" && "$(cat "$1")" == "$2" ]]
}

# e2e_click <x> <y>: a left click at a screen position.
e2e_click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# e2e_wait_for <what> <command> [arguments...]: waits until the command succeeds (a test's own
# function, for instance); fails naming what was awaited.
e2e_wait_for() {
    local what="$1"
    shift
    e2e_poll 0 "$@" || e2e_fail "$what did not happen within $(e2e_deadline)s"
}

# e2e_wait_exit <pid> [seconds]: waits for a program to end; fails when it does not.
e2e_wait_exit() {
    e2e_poll "${2:-0}" e2e_ended "$1" ||
        e2e_fail "program $1 still running after $(e2e_deadline "${2:-0}")s"
    wait "$1" 2>/dev/null || true
}

e2e_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# e2e_ini_value <file> <section> <key>: prints the value of a key of a settings file (CR LF).
e2e_ini_value() {
    local file="$1" section="$2" key="$3"
    tr -d '\r' <"$file" | awk -v s="[$section]" -v k="$key" '
        tolower($0) == tolower(s) { inside = 1; next }
        /^\[/ { inside = 0 }
        inside {
            i = index($0, "=")
            if (i > 0 && tolower(substr($0, 1, i - 1)) == tolower(k)) { print substr($0, i + 1); exit }
        }'
}

# e2e_varnotek_open: starts varnotek over the settings file already in the test's program
# folder, waits until it is docked folded, then opens it with a click on its tab strip. Sets
# E2E_VARNOTEK_PID and E2E_MAIN (the main window's id).
e2e_varnotek_open() {
    e2e_start varnotek
    E2E_VARNOTEK_PID=$E2E_LAST_PID
    E2E_MAIN=$(e2e_wait_window Varnotek)
    e2e_wait_geometry "$E2E_MAIN" "1900 85 268 85"
    e2e_click 1905 125
    e2e_wait_geometry "$E2E_MAIN" "1652 85 268 85"
}

# e2e_varnotek_selection <button 1-4>: starts varnotek without the letter strip, opens the main
# window with its tab strip and presses the launch button (Lance(n) at 350 + 800 (n - 1), 300
# twips in the header, which starts 20 pixels into the window); returns once the selection
# panel has rolled down (1275 + 1950 - 80 twips high). Sets E2E_MAIN (the main window's id)
# and E2E_VARNOTEK_PID.
e2e_varnotek_selection() {
    local bouton="${1:?launch button}"
    printf '[General]\r\nIndex=Non\r\n' >"$E2E_BIN/varnotek.ini"
    e2e_varnotek_open
    e2e_click $((1652 + 20 + 23 + 53 * (bouton - 1) + 20)) $((85 + 40))
    e2e_wait_geometry "$E2E_MAIN" "1652 85 268 210"
}

# e2e_varnotek_choose <client> [matter]: in the rolled-down selection panel, types the client in
# the client list Combo1 and, when given, the matter in the matter list Combo2 (1155, 90 and
# 1155, 495 twips in Saisie at 60, 450 in the panel at 30), then presses OK (SSCommand3 at 1400,
# 1500 in the panel).
e2e_varnotek_choose() {
    e2e_click $((1652 + 163)) $((85 + 124))
    xdotool type --delay 20 "${1:?client}"
    if [ -n "${2:-}" ]; then
        e2e_click $((1652 + 163)) $((85 + 151))
        xdotool type --delay 20 "$2"
    fi
    e2e_click $((1652 + 106)) $((85 + 189))
}

# e2e_varnotek_web_entry <title> <address>: starts varnotek with one web entry of that title and
# address on its tools bar (the internal browser shows it), opens the main window, shows the
# tools bar with the fourth launch button and starts the entry (the bar stands under the main
# window, 780 twips high with one entry). Sets E2E_VARNOTEK_PID and E2E_MAIN.
e2e_varnotek_web_entry() {
    {
        printf '[General]\r\nIndex=Non\r\n[Menus]\r\nClic=Simple\r\nPixels=32\r\n'
        printf '[Choix1]\r\nIcone=/nulle/part.ico\r\nTitre=%s\r\nCommande=%s\r\nType=url\r\n' \
            "${1:?title}" "${2:?address}"
    } >"$E2E_BIN/varnotek.ini"
    e2e_varnotek_open
    e2e_click $((1652 + 20 + 23 + 53 * 3 + 20)) $((85 + 40))
    e2e_wait_window_at Varnotek "1672 170 248 52" >/dev/null
    e2e_click $((1672 + 17 + 16)) $((170 + 10 + 16))
}

# e2e_quillet_type_and_save <window> <x> <y> <text>: in Quillet's card window, clicks the box at
# x, y pixels into the window, types the text and presses Save (moved to 1750 in its frame at
# 4650, 5850 twips: its middle at 6400 + 975, 6025 + 232 twips).
e2e_quillet_type_and_save() {
    local x y
    read -r x y _ _ <<<"$(e2e_geometry "$1")"
    e2e_click $((x + $2)) $((y + $3))
    xdotool type --delay 20 "$4"
    e2e_click $((x + 491)) $((y + 417))
}

e2e_pass() {
    echo "PASS"
}
