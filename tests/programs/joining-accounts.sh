# Devices that set out to join the account of a social identity, on a real server whose answers are lost or late: each
# ends in the account that it believes it is in, with that account's gems and game.
. "$(dirname "$0")/joining.bash" "$1"

# The social identity's account: 675 gems and a game at stage 9.
play owner <"$(dirname "$0")/linked-player.play"
[ "$(cloud_stage owner)" = 9 ]

# The link's answer is lost, and the game quits before its link back has left.
play quitter owner <<END
$(at_the_boss)
wallet 25 50
$(join_losing_the_link 30)
see "Device Link Failed" 5
restart
wait 3
gone "Cloud Save"
stage 5
wallet 25 50
agree
slash until stage 6 200
wait 1
agree
END
[ "$(cloud_stage owner)" = 9 ]

# The social login is pressed again while the first link is failing, and a stage is passed meanwhile.
play twice owner <<END
$(at_the_boss)
$(join_losing_the_link 10)
tap "Facebook Login"
see "Device Link Failed" 5
tap "OK"
tap "OK"
tap? "OK"
slash until stage 6 200
wait 12
restart
wait 3
gone "Cloud Save"
wallet 25 50
agree
END
[ "$(cloud_stage owner)" = 9 ]

# The device's own login, retried once the network is back, would land between the social login and the link.
play late owner <<END
$(at_the_boss)
slash until stage 6 200
wait 1
network off
restart
wait 2
network on
line holds loginWithSocial 10
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 30
see "Stage 9"
tap "Load cloud"
wait 3
stage 9
wallet 675 50
restart
wait 20
gone "Cloud Save"
stage 9
wallet 675 50
agree
END

# The social login is pressed before the device has logged in at all in that run, and the link's answer is lost.
play early owner <<END
$(at_the_boss)
network off
restart
wait 12
network on
line loses linkDevice
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Device Link Failed" 5
tap "OK"
tap "OK"
wait 40
gone "Cloud Save"
slash until stage 6 200
wait 1
restart
wait 20
gone "Cloud Save"
stage 6
wallet 25 50
agree
END
[ "$(cloud_stage owner)" = 9 ]

# A link back is owed from the start before, and its answer is lost too; the social login is pressed again before the
# next try, and the link's answer is lost once more.
play again owner <<END
$(at_the_boss)
$(join_losing_the_link 30)
see "Device Link Failed" 5
restart
line loses linkDevice
wait 0.5
network off
wait 3
network on
line loses linkDevice
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Device Link Failed" 5
tap "OK"
tap "OK"
wait 20
gone "Cloud Save"
restart
wait 20
gone "Cloud Save"
wallet 25 50
agree
END
[ "$(cloud_stage owner)" = 9 ]

# A join goes through, and none of the game's writes since reach the disk: its save still believes the device to be in
# its own account.
play forgetful owner <<END
$(at_the_boss)
END
mkdir "$work/written" && cp "$work/forgetful"/preferences.db* "$work/written"
play forgetful <<END
wait 3
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 5
END
rm "$work/forgetful"/preferences.db* && cp "$work/written"/* "$work/forgetful"
play forgetful <<END
wait 3
see "Cloud Save" 20
see "Stage 9"
wait 30
wallet 675 50
agree
END
[ "$(cloud_stage owner)" = 9 ]

# One device with two identities: its game in the first identity's account is offered again after it has taken the
# second one's over.
play lone <<END
wait 2
save onboarded.json
wait 2
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Facebook account linked successfully." 3
END
play switcher lone <<END
$(at_the_boss)
tap @Settings
tap "Facebook Login"
tap "Confirm"
wait 3
gone "Cloud Save"
tap "OK"
slash until stage 6 200
wait 1
END
[ "$(cloud_stage lone)" = 6 ]
play switcher owner <<END
wait 3
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Stage 9" 5
tap "Load cloud"
wait 3
stage 9
END
play switcher lone <<END
wait 3
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 5
see "Stage 6"
END

# Gems spent in the device's own account, one while its answer is lost and one without a network, are not charged
# again in the account that it joins.
play spender owner <<END
wait 2
save onboarded.json store-open.json before-first-upload.json
wait 2
tap @StoreButton
wait 1
tap @BuyGems2
tap "Confirm"
wait 1
tap @Close
line loses subtractCurrency
tap @ItemsButton
tap @item_periodic_damage
tap @Accept
wallet 615
tap? @Close
network off
tap @StoreButton
wait 1
tap @BuyDeal
wallet 605
tap @Close
network on
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 5
restart
wait 3
see "Cloud Save" 5
tap "Keep mine"
restart
wait 20
wallet 675 50
agree
END
