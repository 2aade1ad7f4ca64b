# Sourced by the tests of one player on several devices: a real server of their own, and `play NAME`, which plays the
# script on the standard input on a new device. A device after the first has the first one's social identity.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
export no_proxy='*'

"$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/data" >"$work/out" &
server=$!
for _ in $(seq 200); do grep -qs Listening "$work/out" && break; sleep 0.05; done
address=$(sed 's/^Listening on //' "$work/out")
cp -r "$(dirname "$0")/../scenarios/saves" "$work"

play() {
    mkdir "$work/$1"
    echo "{\"backendServer\": \"$address\", \"balanceServer\": \"$address\"}" >"$work/$1/settings.json"
    [ "$1" = first ] || cp "$work/first/social-identity" "$work/$1"
    cat >"$work/$1.play"
    "$build/playtest" "$work/$1.play" --profile "$work/$1"
    [ ! -e "$work/$1/backend.db" ]
}
