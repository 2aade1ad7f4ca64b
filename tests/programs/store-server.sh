# Purchases whose answers are lost, or whose game dies, arrive once from a real server too, a pack that may still
# arrive is sold nowhere meanwhile, and none is left pending.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
export no_proxy='*'

"$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/data" >"$work/out" &
server=$!
for _ in $(seq 200); do grep -qs Listening "$work/out" && break; sleep 0.05; done
address=$(sed 's/^Listening on //' "$work/out")

call() { curl -sf -H 'Content-Type: application/json' -H "X-Session-Ticket: ${ticket:-}" -d "$2" "$address/api/$1"; }

# Each on a device of its own.
for script in store-lost-answers store-pack-once; do
    mkdir "$work/$script"
    echo "{\"backendServer\": \"$address\", \"balanceServer\": \"$address\"}" >"$work/$script/settings.json"
    "$build/playtest" "$(dirname "$0")/../scenarios/$script.play" --profile "$work/$script"
    [ ! -e "$work/$script/backend.db" ]

    ticket=
    login=$(call loginWithDevice "{\"kind\":\"android\",\"deviceId\":\"$(cat "$work/$script/device-id")\"}")
    grep -qF '"newlyCreated":false' <<<"$login"
    ticket=$(sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/' <<<"$login")
    call pendingPurchases '{}' | grep -F '{"data":{"purchases":[]}}'
done
