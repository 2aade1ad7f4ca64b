# The wallet is that of the account that the device is in, from the moment it is there, and every change of gems
# counts once, in the account where it was made: devices join a social identity's account on a real server whose
# answers are lost or late.
. "$(dirname "$0")/joining.bash" "$1"

# A press of the social login that links the device to the identity's account.
join() { printf '%s\n' "tap @Settings" 'tap "Facebook Login"' 'tap "Confirm"'; }
# The 10-gem deal of the store, bought from the battle.
buy_the_deal() { printf '%s\n' "tap @StoreButton" "wait 1" "tap @BuyDeal" "tap @Close"; }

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
