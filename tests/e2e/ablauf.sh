# shellcheck shell=bash
# Bookkeeping of the end-to-end run, sourced by scripts/test-40-x11.sh: the tally of
# checks, the processes started (each stopped again by its PID) and bounded waits.

bestanden=0
gescheitert=0
gestartet=()

# gelungen TEXT...
gelungen() {
    bestanden=$((bestanden + 1))
    echo "ok   $*"
}

# misslungen NAME [DETAIL...]
misslungen() {
    gescheitert=$((gescheitert + 1))
    local detail="${*:2}"
    echo "FAIL $1${detail:+ — $detail}"
}

# pruefe NAME COMMAND...: one check; the command explains a failure on stderr.
pruefe() {
    local name=$1
    shift
    if "$@"; then gelungen "$name"; else misslungen "$name"; fi
}

# warte_bis SECONDS COMMAND...: polls every tenth of a second; false on time-out.
warte_bis() {
    local ende=$((SECONDS + $1)) start=$EPOCHREALTIME
    shift
    while ! "$@"; do
        if [ "$SECONDS" -gt "$ende" ]; then return 1; fi
        sleep 0.1
    done
    wartezeit=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
}

# starte LOG COMMAND...: runs the command in the background, output to LOG; its PID
# lands in $pid and on the list of processes to stop.
starte() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    pid=$!
    gestartet+=("$pid")
}

# laeuft PID: the process runs (an ended child that was not yet waited for does not).
laeuft() {
    kill -0 "$1" 2>/dev/null && ! grep -qs '^[0-9]* (.*) Z' "/proc/$1/stat"
}

beendet() {
    ! laeuft "$1"
}

# stoppe PID: TERM, up to three seconds of grace, then KILL.
stoppe() {
    local p=$1 i
    if laeuft "$p"; then
        kill -TERM "$p" 2>/dev/null
        for i in $(seq 30); do
            laeuft "$p" || break
            sleep 0.1
        done
        laeuft "$p" && kill -KILL "$p" 2>/dev/null
    fi
    wait "$p" 2>/dev/null
    local rest=()
    for i in "${gestartet[@]}"; do [ "$i" = "$p" ] || rest+=("$i"); done
    gestartet=("${rest[@]}")
}

# Stops whatever is still running, newest first.
stoppe_alle() {
    local i
    for ((i = ${#gestartet[@]} - 1; i >= 0; i--)); do stoppe "${gestartet[i]}"; done
}
