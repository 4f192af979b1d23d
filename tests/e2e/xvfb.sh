# The X server of the tests and the benchmarks, sourced by tests/e2e/lib.sh and bench/session.sh.
#
# xvfb_start <folder> <seconds> [display number]: starts Xvfb (1920x1080x24) on the display
# number given, or else on one that the server itself finds free, so that runs side by side
# never share a display. Either way the server writes the number once it listens: a number
# already in use is never taken for ours. Then waits until the display answers a client. On a
# loaded machine a server may be slow to come up or fail: each attempt is given <seconds>, and
# the server is started again, up to three times. The server never resets when its last client
# leaves, so that short-lived clients (xdotool, a probe, the companion program) cannot make the
# next one find it resetting. Sets XVFB_PID, exports DISPLAY and returns 0; returns 1 when no
# attempt worked, having said why. The server's output goes to <folder>/xvfb.log.
XVFB_PID=""

xvfb_start() {
    local folder="$1" seconds="$2" wanted="${3:-}" numero="$1/display" attempt deadline n
    local display_args=()
    if [[ -n "$wanted" ]]; then
        display_args=(":$wanted")
    fi
    XVFB_PID=""
    for attempt in 1 2 3; do
        : >"$numero"
        Xvfb "${display_args[@]}" -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
            3>"$numero" >"$folder/xvfb.log" 2>&1 &
        XVFB_PID=$!
        deadline=$((SECONDS + seconds))
        n=""
        while ((SECONDS < deadline)) && kill -0 "$XVFB_PID" 2>/dev/null; do
            n=$(head -n 1 "$numero" 2>/dev/null || true)
            if [[ "$n" =~ ^[0-9]+$ ]] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        echo "Xvfb attempt $attempt failed (display '${n:-${wanted}}'): $(tail -n 3 "$folder/xvfb.log")" >&2
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    return 1
}
