# Purchases whose answers are lost, or whose game dies, arrive once from a real server too, and none is left pending.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
export no_proxy='*'

"$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/data" >"$work/out" &
server=$!
for _ in $(seq 200); do grep -qs Listening "$work/out" && break; sleep 0.05; done
address=$(sed 's/^Listening on //' "$work/out")

mkdir "$work/profile"
echo "{\"backendServer\": \"$address\", \"balanceServer\": \"$address\"}" >"$work/profile/settings.json"
"$build/playtest" "$(dirname "$0")/../scenarios/store-lost-answers.play" --profile "$work/profile"
[ ! -e "$work/profile/backend.db" ]

call() { curl -sf -H 'Content-Type: application/json' -H "X-Session-Ticket: ${ticket:-}" -d "$2" "$address/api/$1"; }
login=$(call loginWithDevice "{\"kind\":\"android\",\"deviceId\":\"$(cat "$work/profile/device-id")\"}")
grep -qF '"newlyCreated":false' <<<"$login"
ticket=$(sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/' <<<"$login")
call pendingPurchases '{}' | grep -F '{"data":{"purchases":[]}}'
