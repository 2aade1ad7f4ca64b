# Sourced by the tests of one player on several devices, beside a real server: `play NAME` plays the script on the
# standard input on a new device, or again on that device if it has played before. A device after the first has the first
# one's social identity.
. "$(dirname "${BASH_SOURCE[0]}")/server.bash" "$1"

play() {
    mkdir -p "$work/$1"
    echo "{\"backendServer\": \"$address\", \"balanceServer\": \"$address\"}" >"$work/$1/settings.json"
    [ "$1" = first ] || cp "$work/first/social-identity" "$work/$1"
    cat >"$work/$1.play"
    "$build/playtest" "$work/$1.play" --profile "$work/$1"
    [ ! -e "$work/$1/backend.db" ]
}
