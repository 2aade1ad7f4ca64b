# A server that is killed outright still has everything that it acknowledged.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT

serve() {
    : >"$work/out"
    "$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/data" >"$work/out" &
    server=$!
    for _ in $(seq 200); do grep -q Listening "$work/out" && break; sleep 0.05; done
    address=$(sed 's/^Listening on //' "$work/out")
}
call() { curl -sf --noproxy '*' -H 'Content-Type: application/json' -H "X-Session-Ticket: ${ticket:-}" -d "$2" "$address/api/$1"; }

serve
ticket=$(call loginWithDevice '{"kind":"custom","deviceId":"tester"}' | sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
for change in 1 2 3 4 5; do
    call addCurrency "{\"changeId\":\"$change\",\"code\":\"GM\",\"amount\":10}" >/dev/null
    kill -KILL $server
    wait $server 2>/dev/null || true
    serve
done
call getBalances '{}' | grep '"GM":50,'
