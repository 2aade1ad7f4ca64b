# The wallet is that of the account that the device is in, from the moment it is there, and every change of gems
# counts once, in the account where it was made: devices join a social identity's account on a real server whose
# answers are lost or late.
. "$(dirname "$0")/joining.bash" "$1"

# A press of the social login that links the device to the identity's account.
join() { printf '%s\n' "tap @Settings" 'tap "Facebook Login"' 'tap "Confirm"'; }
# The 10-gem deal of the store, bought from the battle.
buy_the_deal() { printf '%s\n' "tap @StoreButton" "wait 1" "tap @BuyDeal" "tap @Close"; }

# The social identity's account: 675 gems and a game at stage 9.
play owner <"$(dirname "$0")/linked-player.play"
# Another identity, whose account holds the 25 starting gems and no game.
play lone <<END
wait 2
save onboarded.json
wait 2
$(join)
see "Facebook account linked successfully." 3
END

# A device keeps its own game in the account that it joins, whose gems it plays with from then on.
play keeper owner <<END
$(at_the_boss)
wallet 25 50
$(join)
see "Cloud Save" 5
wallet 675 50
tap "Keep mine"
wallet 675 50
agree
restart
wait 3
gone "Cloud Save"
wallet 675 50
agree
END
[ "$(account_gems owner)" = 675 ]

# One that bought gems joins an account that holds fewer: they stay in its own account, and it can't spend them.
play buyer lone <<END
wait 2
save onboarded.json store-open.json before-first-upload.json
wait 2
tap @StoreButton
wait 1
tap @BuyGems2
tap "Confirm"
wait 1
tap @Close
wallet 675
$(join)
wait 5
gone "Cloud Save"
wallet 25 50
agree
restart
wait 3
wallet 25 50
agree
END
[ "$(account_gems lone)" = 25 ]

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

# The game dies while the link's answer is on its way: the next start finds the device in the account it joined, and
# offers its game with its gems.
play killed owner <<END
$(at_the_boss)
network holds LinkDevice
$(join)
wait 2
crash
wait 3
see "Cloud Save" 5
wallet 675 50
tap "Keep mine"
wallet 675 50
agree
END
[ "$(account_gems owner)" = 675 ]

# The same with a purchase of gems that may still arrive from before the join: its gems come through the store's list
# once the copy is answered, and the joined account's balances aren't kept out meanwhile.
play other-owner <"$(dirname "$0")/linked-player.play"
play killed-buyer other-owner <<END
$(at_the_boss)
line holds creditPurchase 30
tap @StoreButton
wait 1
tap @BuyGems1
tap "Confirm"
wait 1
crash
wait 3
network holds LinkDevice
$(join)
wait 2
crash
wait 3
see "Cloud Save" 5
wallet 675 50
tap "Keep mine"
wait 15
agree
END

# A deal bought while the link, or the joined account's balances, are on their way is paid from the game on screen,
# in the account that it was in.
play dealer owner <<END
$(at_the_boss)
line holds linkDevice 10
$(join)
tap "OK"
$(buy_the_deal)
wallet 15 50
see "Cloud Save" 15
wallet 675 50
tap "Load cloud"
wait 3
stage 9
wallet 675 50
agree
END
[ "$(account_gems owner)" = 675 ]
play slow-reader owner <<END
$(at_the_boss)
line holds getBalances 10
$(join)
wait 1
tap "OK"
$(buy_the_deal)
wallet 15 50
see "Cloud Save" 15
wallet 675 50
tap "Keep mine"
agree
END
[ "$(account_gems owner)" = 675 ]

# The link's answer is lost and its link back never leaves; a second press finds the device in the identity's account,
# and offers that account's game with its gems.
play presser owner <<END
$(at_the_boss)
line loses linkDevice
network drops LinkDeviceWith
$(join)
see "Device Link Failed" 5
tap "OK"
network on
wait 2
tap "Facebook Login"
wait 3
gone "Facebook account linked successfully."
see "Cloud Save" 5
see "Stage 9"
wallet 675 50
tap "Keep mine"
agree
END
[ "$(account_gems owner)" = 675 ]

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

# A balance read that leaves while a purchase of gems, or of a pack with gems and copper, is in doubt doesn't count
# them a second time. shop DEVICE PRODUCT GEMS COPPER: after a late pack, the player buys the product while the read
# is tried again, and the first answer to its purchase is lost after a while.
shop() {
    play "$1" <<END
wait 2
save onboarded.json store-open.json one-weak-tower.json
wait 2
tap @StoreButton
see "Frosty Friends"
network lossy
tap @BuyPack2
tap "Confirm"
wait 3
gone "Transaction Failed!"
network loses GetBalances
wait 15
wallet 25 50
network on
line loses creditPurchase 10
tap @$2
tap "Confirm"
wait 30
wallet $3 $4
agree
END
}
shop gem-shopper BuyGems1 425 1550
shop pack-shopper BuyPack1 575 2550

# Once the joined account's gems are on screen, what is spent is spent there, while its game is still to be read.
play spender owner <<END
$(at_the_boss)
line loses readUserData
$(join)
wait 3
tap "OK"
wallet 675 50
$(buy_the_deal)
wallet 665 50
agree
restart
wait 3
see "Cloud Save" 5
tap "Keep mine"
wallet 665 50
agree
END
[ "$(account_gems owner)" = 665 ]

# What was given or spent in the game on screen reaches the account that it was in, once, however its run ends. leave
# DEVICE GEMS BEFORE AFTER: the device's own account holds GEMS after the lines that the function BEFORE prints ahead
# of a join and AFTER behind it, and the next start.
watch_a_video() { printf '%s\n' 'tap "GEM"' "wait 1" 'tap "Watch"' "wait 7" 'tap? "Collect"' "wait 1"; }
play host <<END
wait 2
save onboarded.json
wait 2
$(join)
see "Facebook account linked successfully." 3
END
leave() {
    local device=$1 gems=$2 own own_gems
    play "$device" <<END
wait 2
save onboarded.json store-open.json villager.json all-villages.json
wait 3
wallet 25
END
    own=$(call loginWithDevice "{\"kind\":\"android\",\"deviceId\":\"$(cat "$work/$device/device-id")\"}" |
        sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
    play "$device" host <<END
wait 3
$("$3")
$(join)
wait 3
tap? "OK"
$("$4")
END
    play "$device" <<END
wait 5
wallet 25
agree
END
    own_gems=$(ticket=$own call getBalances '{}' | grep -o '"GM":-*[0-9]*' | grep -o -- '-*[0-9]*$')
    echo "$device: its own account holds $own_gems gems (of $gems), the joined one $(account_gems host) (of 25)"
    [ "$own_gems" = "$gems" ] && [ "$(account_gems host)" = 25 ]
}
# The game ends while the joined account's balances are on their way: what was done meanwhile is sent at the next start.
hold_the_read() { echo "line holds getBalances 30"; }
leave_early() { leave "$1" "$2" hold_the_read "$3"; }
leave_early viewer 30 watch_a_video
leave_early dealer-leaving 15 buy_the_deal
# Bought while no save could be stored, and killed once one was.
buy_on_a_full_disk() { printf '%s\n' "disk full" "$(buy_the_deal)" "wait 1" "disk fine" "away 1" "crash"; }
leave_early full-disk-dealer 15 buy_on_a_full_disk
# Killed before any save held it: the deal is undone on the device, and in the account.
buy_and_die_on_a_full_disk() { printf '%s\n' "disk full" "$(buy_the_deal)" "wait 1" "crash"; }
leave_early full-disk-crash 25 buy_and_die_on_a_full_disk
# A spend that never reached the backend is sent after the join to the account left, and never gets there either.
buy_unheard() { printf '%s\n' "network drops SubtractCurrency" "$(buy_the_deal)" "wait 3"; }
keep_mine() { printf '%s\n' "wait 5" 'tap? "Keep mine"' "wait 1" "network on" "wait 3"; }
leave unheard-dealer 15 buy_unheard keep_mine
# The same spend, and the game dies while the link's answer is on its way.
buy_unheard_and_link() { printf '%s\n' "$(buy_unheard)" "network holds LinkDevice"; }
die() { printf '%s\n' "wait 2" "crash"; }
leave unlinked-dealer 15 buy_unheard_and_link die
# Spent offline, and the game dies while the joined account's balances are on their way: the spend waits in the save's
# queue, and reaches the account that it was made in at the next start, which finds the device in the joined one.
buy_offline() { printf '%s\n' "network off" "$(buy_the_deal)" "wait 1" "network on" "wait 2" "$(hold_the_read)"; }
leave offline-dealer 15 buy_offline die
