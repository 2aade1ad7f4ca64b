# One player on three devices and a real server: the second takes the cloud copy over, and the third keeps its own game.
. "$(dirname "$0")/server.bash" "$1"

# Plays the script on the standard input on a new device, which has the first one's identity if there is one.
play() {
    mkdir "$work/$1"
    echo "{\"backendServer\": \"$address\", \"balanceServer\": \"$address\"}" >"$work/$1/settings.json"
    [ "$1" = first ] || cp "$work/first/social-identity" "$work/$1"
    cat >"$work/$1.play"
    "$build/playtest" "$work/$1.play" --profile "$work/$1"
    [ ! -e "$work/$1/backend.db" ]
}

play first <"$(dirname "$0")/linked-player.play"

play second <<END
wait 2
save onboarded.json
wait 2
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 3
see "Stage 9"
wait 1
shot $build/shots/cloud-offer.png
tap "Load cloud"
wait 3
stage 9
wallet 675 50
restart
wait 2
gone "Cloud Save"
stage 9
wallet 675 50
agree
END

play third <<END
wait 2
save onboarded.json
wait 2
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 3
tap "Keep mine"
stage 1
wallet 25 50
restart
wait 2
gone "Cloud Save"
stage 1
wallet 675 50
agree
END
