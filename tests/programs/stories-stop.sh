# The story checker, stopped by SIGTERM or Ctrl-C while its stories play, leaves no server, no game and no story folder.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
checker=
trap 'kill $checker 2>/dev/null || true; rm -rf "$work"' EXIT

descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do
        echo "$child"
        descendants "$child"
    done
}

for signal in TERM INT; do
    mkdir -p "$work/$signal"
    TMPDIR="$work/$signal" python3 "$root/tests/stories/run" "$build" --seeds 308,7005 --jobs 2 --no-shorten \
        >"$work/$signal.out" 2>&1 &
    checker=$!
    # Both stories have a server of their own; stop once they are playing.
    for _ in $(seq 600); do
        [ "$(pgrep -P $checker -x plomwick-server | wc -l)" -ge 2 ] && pgrep -P $checker -x playtest >/dev/null && break
        sleep 0.05
    done
    children=$(descendants $checker)
    [ "$(pgrep -P $checker -x plomwick-server | wc -l)" -ge 2 ] || { echo "no servers started ($signal)"; exit 1; }
    [ -n "$(ls "$work/$signal")" ] || { echo "no story folder ($signal)"; exit 1; }
    kill -$signal $checker
    for _ in $(seq 200); do kill -0 $checker 2>/dev/null || break; sleep 0.05; done
    if kill -0 $checker 2>/dev/null; then echo "the checker goes on after SIG$signal"; exit 1; fi
    wait $checker || true
    for child in $children; do
        if kill -0 "$child" 2>/dev/null; then echo "left running after SIG$signal: $(ps -o args= -p "$child")"; exit 1; fi
    done
    if [ -n "$(ls "$work/$signal")" ]; then echo "left behind after SIG$signal: $(ls "$work/$signal")"; exit 1; fi
done
