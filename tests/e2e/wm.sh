# Window managers for the tests of the real programs under Xvfb. Source it after lib.sh and
# e2e_setup:
#
#   source "$(dirname "$0")/wm.sh"
#   wm_start openbox        # mutter, kwin_x11, xfwm4 or openbox on $DISPLAY, ready on return
#
# A manager that cannot start, or does not announce itself in time, fails the test: a test that
# went on without it would pass without having tried what it is about.

# The command line that starts a manager by itself on $DISPLAY, replacing any other.
wm_command() {
    case "$1" in
    mutter) echo "mutter --x11 --replace --sm-disable" ;;
    kwin_x11) echo "kwin_x11 --replace" ;;
    xfwm4) echo "xfwm4 --replace --compositor=off --sm-client-disable" ;;
    openbox) echo "openbox --replace --sm-disable" ;;
    *) e2e_fail "unknown window manager $1" ;;
    esac
}

# wm_ready: true once a window manager has announced itself on the root window: its check
# window (_NET_SUPPORTING_WM_CHECK) exists and names itself the same way.
wm_ready() {
    local check own
    check=$(xprop -root -notype 32x ' $0\n' _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        awk '/^_NET_SUPPORTING_WM_CHECK/ { print $2 }')
    [[ "$check" =~ ^0x[0-9a-f]+$ ]] || return 1
    own=$(xprop -id "$check" -notype 32x ' $0\n' _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        awk '/^_NET_SUPPORTING_WM_CHECK/ { print $2 }')
    [[ "$own" == "$check" ]]
}

# wm_start <manager> [seconds]: starts the manager with a session bus of its own (mutter and
# kwin_x11 want one) and waits until it is ready (at least E2E_MIN_WAIT).
wm_start() {
    local wm="$1" seconds="${2:-0}" command bus
    command=$(wm_command "$wm")
    command -v "${command%% *}" >/dev/null || e2e_fail "$wm is not installed (scripts/install-deps.sh)"
    command -v dbus-daemon >/dev/null || e2e_fail "dbus-daemon is not installed"
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        e2e_fail "no session bus for $wm"
    export DBUS_SESSION_BUS_ADDRESS="${bus%%$'\n'*}"
    E2E_PIDS+=("${bus##*$'\n'}")
    # The managers look for their settings and caches under the test's own HOME.
    $command >"$E2E_TMP/$wm.log" 2>&1 &
    WM_PID=$!
    E2E_PIDS+=("$WM_PID")
    e2e_poll "$seconds" wm_started "$wm" && return 0
    tail -n 20 "$E2E_TMP/$wm.log" >&2 || true
    e2e_fail "$wm not ready after $(e2e_deadline "$seconds")s"
}

# wm_started <manager>: true once the manager started by wm_start is ready; fails the test at
# once when it has ended.
wm_started() {
    wm_ready && return 0
    if ! kill -0 "$WM_PID" 2>/dev/null; then
        tail -n 20 "$E2E_TMP/$1.log" >&2 || true
        e2e_fail "$1 could not start"
    fi
    return 1
}

# wm_wait_focus <window id> [seconds]: waits until the window has the keyboard focus, so that
# the keys typed next reach it.
wm_wait_focus() {
    e2e_poll "${2:-0}" wm_has_focus "$1" ||
        e2e_fail "window $1 never took the keyboard (focus: $(xdotool getwindowfocus 2>/dev/null || true))"
}

wm_has_focus() {
    [[ "$(xdotool getwindowfocus 2>/dev/null || true)" == "$1" ]]
}
