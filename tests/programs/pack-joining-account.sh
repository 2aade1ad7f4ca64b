# A pack whose answers were lost on the device's own account, and that a quit left undelivered, arrives once in the
# player's account that the device joins at its next start, before it has looked for the purchase again.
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

# Plays the script on the standard input on a new device, which has the first one's identity if there is one.
play() {
    mkdir "$work/$1"
    echo "{\"backendServer\": \"$address\", \"balanceServer\": \"$address\"}" >"$work/$1/settings.json"
    [ "$1" = first ] || cp "$work/first/social-identity" "$work/$1"
    cat >"$work/$1.play"
    "$build/playtest" "$work/$1.play" --profile "$work/$1"
}

play first <<END
wait 2
save onboarded.json
wait 2
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Facebook account linked successfully." 3
tap "OK"
END

play second <<END
wait 2
save onboarded.json store-open.json one-weak-tower.json
wait 2
held 3
tap @StoreButton
see "Frosty Friends"
network lossy
tap @BuyPack2
tap "Confirm"
wait 3
gone "Transaction Failed!"
restart
network on
wait 3
tap @Settings
tap "Facebook Login"
tap "Confirm"
wait 30
held 15
pending 0
agree
restart
wait 20
held 15
agree
END
