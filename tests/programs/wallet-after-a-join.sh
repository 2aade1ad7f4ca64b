# The wallet is that of the account that the device is in, from the moment it is there, and every change of gems
# counts once, in the account where it was made: devices join a social identity's account on a real server whose
# answers are lost or late.
. "$(dirname "$0")/joining.bash" "$1"

# A press of the social login that links the device to the identity's account.
join() { printf '%s\n' "tap @Settings" 'tap "Facebook Login"' 'tap "Confirm"'; }
# The 10-gem deal of the store, bought from the battle.
buy_the_deal() { printf '%s\n' "tap @StoreButton" "wait 1" "tap @BuyDeal" "tap @Close"; }

# Another identity, whose account holds the 25 starting gems and no game.
play lone <<END
wait 2
save onboarded.json
wait 2
$(join)
see "Facebook account linked successfully." 3
END

# A copy that this game can't read, such as a later version's, is neither offered nor overwritten.
ticket=$(call loginWithSocial "{\"token\":\"$(cat "$work/lone/social-identity")\"}" |
    sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
call writeUserData '{"values":{"SaveGame":"{\"SaveVersion\":\"Save_v9.9\",\"StageDat\":{\"StageIndex\":40}}"}}' >/dev/null
play later lone <<END
$(at_the_boss)
$(join)
wait 5
gone "Cloud Save"
wallet 25 50
tap "OK"
slash until stage 6 200
wait 1
restart
wait 3
gone "Cloud Save"
stage 6
agree
END
[ "$(cloud_stage lone)" = 40 ]

# Two devices link one new identity at once, one of them held back on the line: the identity stays in the account
# that got it first, and the other device is told that its link failed.
mkdir -p "$work/slow-twin" && echo "identity-of-two-devices" >"$work/slow-twin/social-identity"
play slow-twin <<END &
wait 2
save onboarded.json
wait 2
line holds linkSocial 900
$(join)
wait 2
shot $work/slow-twin-pressed.png
wait 900
see "Facebook Link Failed" 5
gone "Facebook account linked successfully."
END
slow=$!
for _ in $(seq 600); do [ -e "$work/slow-twin-pressed.png" ] && break; sleep 0.05; done
# Its clock stands still meanwhile.
kill -STOP "$(pgrep -P $slow)"
play quick-twin slow-twin <<END
wait 2
save onboarded.json store-open.json
wait 2
$(buy_the_deal)
wallet 15
$(join)
see "Facebook account linked successfully." 5
END
kill -CONT "$(pgrep -P $slow)"
wait $slow
[ "$(account_gems quick-twin)" = 15 ]
