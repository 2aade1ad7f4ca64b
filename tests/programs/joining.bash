# Sourced by the stories of devices that join the account of a social identity, beside a real server.
. "$(dirname "${BASH_SOURCE[0]}")/server.bash" "$1"

# play DEVICE [IDENTITY]: plays the standard input on that device, made on its first use. With IDENTITY, it is the
# player whose social identity that other device holds.
play() {
    mkdir -p "$work/$1"
    echo "{\"backendServer\": \"$address\", \"balanceServer\": \"$address\"}" >"$work/$1/settings.json"
    [ -z "${2:-}" ] || cp "$work/$2/social-identity" "$work/$1"
    cat >"$work/$1.play"
    "$build/playtest" "$work/$1.play" --profile "$work/$1"
    [ ! -e "$work/$1/backend.db" ]
}

# The stage of the cloud copy in the account of that device's social identity.
cloud_stage() {
    local ticket
    ticket=$(call loginWithSocial "{\"token\":\"$(cat "$work/$1/social-identity")\"}" |
        sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
    call readUserData '{}' | grep -o 'StageIndex\\":[0-9]*' | grep -o '[0-9]*$'
}

# The opening of most stories: a device of a regular player, at a boss.
at_the_boss() { printf '%s\n' "wait 2" "save onboarded.json store-open.json at-the-boss.json" "wait 2"; }

# join_losing_the_link S: the social login is pressed; the link is held back S seconds before it leaves, and its
# answer is lost.
join_losing_the_link() {
    printf '%s\n' "line loses linkDevice" "line holds linkDevice $1" "tap @Settings" 'tap "Facebook Login"' 'tap "Confirm"'
}

# The gems in the account of that device's social identity.
account_gems() {
    local ticket
    ticket=$(call loginWithSocial "{\"token\":\"$(cat "$work/$1/social-identity")\"}" |
        sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
    call getBalances '{}' | grep -o '"GM":-*[0-9]*' | grep -o -- '-*[0-9]*$'
}
