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

# The opening of the first device of several stories: a new player's game, linked to the social login and at stage 9,
# with 3 copies of cards and items.
linked_at_stage_9() {
    printf '%s\n' "wait 2" "save onboarded.json store-open.json before-first-upload.json" "wait 2" "tap @Settings" \
        'tap "Facebook Login"' 'tap "Confirm"' 'see "Facebook account linked successfully." 3' 'tap "OK"' \
        'see "Facebook Connected"' 'tap "OK"' "slash until stage 9 200" "wait 1" "held 3"
}

# The opening of a later device of several stories: a new player's game presses the social login and is offered the
# account's cloud copy.
offered_the_copy() {
    printf '%s\n' "wait 2" "save onboarded.json" "wait 2" "tap @Settings" 'tap "Facebook Login"' 'tap "Confirm"' \
        'see "Cloud Save" 3'
}

# A first device links the identity from a fresh game.
links_the_identity() {
    printf '%s\n' "wait 2" "save onboarded.json" "wait 2" "tap @Settings" 'tap "Facebook Login"' 'tap "Confirm"' \
        'see "Facebook account linked successfully." 3' 'tap "OK"'
}

# The second pack, bought at stage 9 and come into the game: its cards and items make 15.
buys_the_pack() {
    printf '%s\n' "tap @StoreButton" 'see "Frosty Friends"' "tap @BuyPack2" 'tap "Confirm"' "wait 3" \
        'gone "Transaction Failed!"' "tap @Close" "held 15"
}

# The second pack, bought while the disk refuses every write: the store takes the payment all the same.
buys_a_pack_on_a_full_disk() {
    printf '%s\n' "held 3" "disk full" "tap @StoreButton" 'see "Frosty Friends"' "tap @BuyPack2" 'tap "Confirm"' \
        "wait 3" 'gone "Transaction Failed!"'
}

# That pack, and then the social login pressed in the same run, with the disk full still.
joins_after_a_pack_on_a_full_disk() {
    buys_a_pack_on_a_full_disk
    printf '%s\n' 'tap? "OK"' 'tap? "Got it!"' "tap? @CloseHelp" "tap? @Close" "tap? @Close" "wait 0.5" "tap @Settings" \
        "wait 0.5" 'tap "Facebook Login"' 'tap "Confirm"'
}

# own_account NAME: the device's own account, made ahead of its first start so that its ticket is at hand after the
# device has left it; prints that ticket.
own_account() {
    mkdir -p "$work/$1"
    od -An -tx1 -N16 /dev/urandom | tr -d ' \n' >"$work/$1/device-id"
    call loginWithDevice "{\"kind\":\"android\",\"deviceId\":\"$(cat "$work/$1/device-id")\",\"model\":\"Test\"}" |
        sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/'
}

# The ticket of the account that the social identity is in.
identity_account() {
    call loginWithSocial "{\"token\":\"$(cat "$work/first/social-identity")\"}" | sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/'
}

# balances TICKET: the gems and copper of that ticket's account, as "GM KC".
balances() {
    ticket=$1 call getBalances '{}' | sed 's/.*"GM":\(-*[0-9]*\).*"KC":\(-*[0-9]*\).*/\1 \2/'
}

# The name that the store gives the backend for the device of that profile, which a purchase is pending for.
store_name() {
    printf 'custom:%s' "$(cat "$work/$1/device-id")" | sha256sum | cut -d' ' -f1
}
