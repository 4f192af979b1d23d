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
# files of the bin folder to a temporary folder ($E2E_BIN), makes a temporary HOME with XDG folders and a Documents folder, and sets a
# trap that stops the programs and Xvfb and removes the temporary folders on exit.

set -euo pipefail

E2E_TMP=""
E2E_BIN=""
E2E_XVFB_PID=""
E2E_PIDS=()

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n "$E2E_XVFB_PID" ]]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    if [[ -n "$E2E_TMP" && -d "$E2E_TMP" ]]; then
        rm -rf "$E2E_TMP"
    fi
}

# Starts Xvfb on a display number that the server itself finds free (it writes the number once
# it is ready), so that tests run side by side never share a display. Exports DISPLAY.
e2e_start_xvfb() {
    local numero="$E2E_TMP/display" i n
    Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$numero" 2>/dev/null &
    E2E_XVFB_PID=$!
    for i in $(seq 1 100); do
        n=$(head -n 1 "$numero" 2>/dev/null || true)
        if [[ -n "$n" ]]; then
            export DISPLAY=":$n"
            return 0
        fi
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    e2e_fail "Xvfb did not start"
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
# matches, waiting up to the given time (default 20 s).
e2e_wait_window() {
    local name="$1" seconds="${2:-20}" i wid
    for i in $(seq 1 $((seconds * 10))); do
        wid=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
        if [[ -n "$wid" ]]; then
            echo "$wid"
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "no window named $name after ${seconds}s"
}

# e2e_geometry <window id>: prints "x y width height".
e2e_geometry() {
    local wid="$1"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_wait_geometry <window id> <expected "x y width height"> [seconds]: waits until the window
# stands there; fails with the last geometry seen otherwise.
e2e_wait_geometry() {
    local wid="$1" expected="$2" seconds="${3:-20}" i seen=""
    for i in $(seq 1 $((seconds * 10))); do
        seen=$(e2e_geometry "$wid" 2>/dev/null || true)
        [[ "$seen" == "$expected" ]] && return 0
        sleep 0.1
    done
    e2e_fail "window $wid at '$seen', expected '$expected'"
}

# e2e_click <x> <y>: a left click at a screen position.
e2e_click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# e2e_wait_exit <pid> [seconds]: waits for a program to end; fails when it does not.
e2e_wait_exit() {
    local pid="$1" seconds="${2:-20}" i
    for i in $(seq 1 $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "program $pid still running after ${seconds}s"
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

# e2e_varnotek_selection <button 1-4>: starts varnotek without the letter strip, opens the main
# window with its tab strip and presses the launch button (Lance(n) at 350 + 800 (n - 1), 300
# twips in the header, which starts 20 pixels into the window); returns once the selection
# panel has rolled down (1275 + 1950 - 80 twips high). Sets E2E_MAIN (the main window's id)
# and E2E_VARNOTEK_PID.
e2e_varnotek_selection() {
    local bouton="${1:?launch button}"
    printf '[General]\r\nIndex=Non\r\n' >"$E2E_BIN/varnotek.ini"
    e2e_start varnotek
    E2E_VARNOTEK_PID=$E2E_LAST_PID
    E2E_MAIN=$(e2e_wait_window Varnotek)
    e2e_wait_geometry "$E2E_MAIN" "1900 85 268 85"
    e2e_click 1905 125
    e2e_wait_geometry "$E2E_MAIN" "1652 85 268 85"
    e2e_click $((1652 + 20 + 23 + 53 * (bouton - 1) + 20)) $((85 + 40))
    e2e_wait_geometry "$E2E_MAIN" "1652 85 268 210"
}

e2e_pass() {
    echo "PASS"
}
