# Two devices join one account before any game has been uploaded there, and find no copy. The first passes two stages
# and uploads; the second then passes one, and its upload isn't written over the first one's game: it is asked which
# game to keep, on a real server. So is the device that linked the identity, which has never read the account's copy,
# when it passes its first stage afterwards.
. "$(dirname "$0")/devices.bash"

links_the_identity | play first

joins_an_empty_account() {
    printf '%s\n' "wait 2" "save onboarded.json" "wait 2" "tap @Settings" 'tap "Facebook Login"' 'tap "Confirm"' \
        "wait 5" 'gone "Cloud Save"'
}
joins_an_empty_account | play second
joins_an_empty_account | play third

play second <<END &
wait 2
bot until stage 3 300
wait 5
mark $work/uploaded
wait 20
gone "Cloud Save"
END
second=$!
play third <<END &
wait 2
await $work/uploaded
bot until stage 2 300
see "Cloud Save" 10
tap "Load cloud"
wait 5
stage 3
END
third=$!
wait $second
wait $third

play first <<END
wait 2
bot until stage 2 300
see "Cloud Save" 10
tap "Load cloud"
wait 5
stage 3
END
