# Sourced by the tests that play against a real server: a folder of their own with the scenarios' saves, and the server
# on a port of its own. Sets `build`, `work` and `address`; `call OPERATION BODY` asks the server, with $ticket if set.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
export no_proxy='*'

"$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/data" >"$work/out" &
server=$!
for _ in $(seq 200); do grep -qs Listening "$work/out" && break; sleep 0.05; done
address=$(sed 's/^Listening on //' "$work/out")
cp -r "$(dirname "${BASH_SOURCE[0]}")/../scenarios/saves" "$work"

call() { curl -sf -H 'Content-Type: application/json' -H "X-Session-Ticket: ${ticket:-}" -d "$2" "$address/api/$1"; }
