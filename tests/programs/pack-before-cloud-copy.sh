# A pack bought while the device has yet to look at its account's cloud copy, whose read was lost, arrives in the game
# that the player goes on with: here the copy, loaded at the next start.
. "$(dirname "$0")/devices.bash"

play first <"$(dirname "$0")/linked-player.play"

play second <<END
wait 2
save onboarded.json store-open.json
wait 2
held 3
network loses ReadUserData
tap @Settings
tap "Facebook Login"
tap "Confirm"
wait 3
gone "Cloud Save"
tap? "OK"
tap? "OK"
tap? @Close
tap @StoreButton
see "Frosty Friends"
tap @BuyPack2
tap "Confirm"
wait 15
gone "Transaction Failed!"
restart
network on
see "Cloud Save" 30
tap "Load cloud"
wait 20
stage 9
held 15
pending 0
agree
restart
wait 20
gone "Cloud Save"
held 15
agree
END
