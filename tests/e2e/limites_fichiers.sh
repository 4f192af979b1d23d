#!/usr/bin/env bash
# The real programs at the limits of their files. A named pipe at slide.wav does not hold up
# Varnotek's exit. Under a file-size limit (prlimit --fsize) a write past it fails like one on
# a full disk instead of ending the program: Varnotek slides its windows (the sound's shared
# memory is such a write) and a time-log record that would pass the limit is refused whole,
# said, and the log left as it was; Quillet's save says it failed, keeps the window and the edits
# and leaves the card as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# start_limited <bytes> <program> [arguments...]: as e2e_start, under a file-size limit.
start_limited() {
    local octets="$1" program="$2"
    shift 2
    prlimit --fsize="$octets" -- "$E2E_BIN/$program" "$@" >"$E2E_TMP/$program.log" 2>&1 &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
}

# windows_named <name> <count>: true when at least that many visible windows have the name.
windows_named() {
    (($(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | wc -l) >= $2))
}

# --- A named pipe at slide.wav: open the main window (a slide plays the sound), then quit.
rm "$E2E_BIN/slide.wav"
mkfifo "$E2E_BIN/slide.wav"
e2e_varnotek_open
e2e_click $((1652 + 20 + 230 + 6)) $((85 + 6 + 6))
e2e_wait_exit "$E2E_VARNOTEK_PID"
rm "$E2E_BIN/slide.wav"
cp "$1/slide.wav" "$E2E_BIN/slide.wav"

# --- Varnotek under a 1 MB limit, far below the sound's shared memory, with a time log just
# under it: the road "Temps passé" to its stop.
limite=1000000
dossier="$HOME/Documents/~dossiers/Dupont,Jean"
mkdir -p "$dossier/Contrat bail" "$HOME/Documents/~fiches"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Dupont;Jean;;\r\nEND:VCARD\r\n' \
    >"$HOME/Documents/~fiches/Dupont,Jean.vcf"
log="$dossier/Temps_Passés.prn"
printf 'Client\tDossier\tDate\tD\xc3\xa9but\tTemps pass\xc3\xa9\r\n' >"$log"
head -c $((limite - 22 - $(stat -c %s "$log"))) /dev/zero | tr '\0' '.' >>"$log"
printf '\r\n' >>"$log"
cp "$log" "$E2E_TMP/log.orig"

# A first start again, so that the default skin is written under the limit too.
rm -rf "$E2E_BIN/skins" "$E2E_BIN/icones"
printf '[General]\r\nIndex=Non\r\n' >"$E2E_BIN/varnotek.ini"
start_limited "$limite" varnotek
pid=$E2E_LAST_PID
main=$(e2e_wait_window Varnotek)
e2e_wait_geometry "$main" "1900 85 268 85"
e2e_click 1905 125
e2e_wait_geometry "$main" "1652 85 268 85"
e2e_click $((1652 + 20 + 23 + 20)) $((85 + 40))
e2e_wait_geometry "$main" "1652 85 268 210"
e2e_varnotek_choose "Dupont Jean" "Contrat bail"
e2e_wait_window_at Varnotek "1672 0 248 85" >/dev/null
e2e_click $((1672 + 188)) $((0 + 54))
# The warning: a third window named Varnotek, over the main window and the stopwatch.
e2e_wait_for "the warning that the time was not logged" windows_named Varnotek 3
kill -0 "$pid" || e2e_fail "varnotek ended: $(tail -n 3 "$E2E_TMP/varnotek.log")"
cmp -s "$log" "$E2E_TMP/log.orig" || e2e_fail "the time log changed: $(tail -c 120 "$log" | od -c)"
kill "$pid"
e2e_wait_exit "$pid"

# --- Quillet under a limit smaller than the card it saves.
card="$HOME/carte.vcf"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nom;Prenom;;\r\nEND:VCARD\r\n' >"$card"
cp "$card" "$E2E_TMP/carte.orig"
start_limited 60 quillet "$card"
pid=$E2E_LAST_PID
wid=$(e2e_wait_window "Fiche Client")
# The organisation box (1125, 5175 twips), then Save.
e2e_quillet_type_and_save "$wid" 100 355 "Acme et fils"
# The warning box, titled like the window.
e2e_wait_for "the warning that the card was not saved" windows_named "Fiche Client" 2
kill -0 "$pid" || e2e_fail "quillet ended: $(tail -n 3 "$E2E_TMP/quillet.log")"
cmp -s "$card" "$E2E_TMP/carte.orig" || e2e_fail "the card changed: $(od -c "$card" | head)"
e2e_pass
