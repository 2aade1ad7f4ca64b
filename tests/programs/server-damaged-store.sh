# A server whose store is damaged doesn't start on an empty one in its place: it names the file and leaves it as it is,
# and with a sound copy put back every player finds their account as it was.
set -euo pipefail
build=$1
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill $server 2>/dev/null; rm -rf "$work"' EXIT

serve() {
    : >"$work/out"
    "$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/data" >"$work/out" 2>"$work/err" &
    server=$!
    for _ in $(seq 200); do grep -q Listening "$work/out" && break; sleep 0.05; done
    address=$(sed 's/^Listening on //' "$work/out")
}
stop() {
    kill $server
    wait $server || true
    server=
}
call() { curl -sf --noproxy '*' -H 'Content-Type: application/json' -H "X-Session-Ticket: ${ticket:-}" -d "$2" "$address/api/$1"; }
login() { call loginWithDevice "{\"kind\":\"custom\",\"deviceId\":\"$1\"}"; }

serve
for player in $(seq 40); do
    ticket=$(login "player$player" | sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
    call addCurrency "{\"changeId\":\"c$player\",\"code\":\"GM\",\"amount\":$((100 + player))}" >/dev/null
done
stop
cp "$work/data/backend.db" "$work/sound.db"

half=$(($(stat -c %s "$work/sound.db") / 2))
for damage in "dd if=/dev/zero of=$work/data/backend.db bs=100 count=1 conv=notrunc status=none" \
    "truncate -s $half $work/data/backend.db"; do
    cp "$work/sound.db" "$work/data/backend.db"
    $damage
    before=$(sha256sum <"$work/data/backend.db")
    status=0
    timeout 10 "$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/data" >"$work/out" 2>"$work/err" || status=$?
    if grep -q Listening "$work/out" || [ $status != 1 ]; then
        echo "started on a damaged store ($damage): $status" >&2
        exit 1
    fi
    grep -qF "$work/data/backend.db is damaged, and the server doesn't start on it" "$work/err"
    grep -qF "put back a copy of it" "$work/err"
    [ "$(sha256sum <"$work/data/backend.db")" = "$before" ]
    [ "$(ls "$work/data")" = backend.db ]
done

cp "$work/sound.db" "$work/data/backend.db"
serve
login player7 | grep -qF '"newlyCreated":false'
ticket=$(login player7 | sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
call getBalances '{}' | grep -qF '"GM":107,'
