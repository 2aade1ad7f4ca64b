# Gems whose purchase waits on the device that paid, as its disk was full, are granted by that device, on a real server.
# Another device that joins the account meanwhile shows them as "Pending" and leaves them to it, also when its upload
# is dropped; the paying device grants and confirms them at its next start.
. "$(dirname "$0")/devices.bash"

play first <<END
wait 2
save onboarded.json store-open.json
wait 2
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Facebook account linked successfully." 3
tap "OK"
see "Facebook Connected"
tap "OK"
tap? @Close
wallet 25 50
disk full
tap @StoreButton
wait 0.5
tap? "Got it!"
tap? @CloseHelp
wait 0.5
tap @BuyGems2
tap "Confirm"
wait 3
gone "Transaction Failed!"
wallet 675 50
pending 1
END

play second <<END
wait 2
save onboarded.json store-open.json
wait 2
network drops WriteUserData
tap @Settings
tap "Facebook Login"
tap "Confirm"
wait 3
tap? "OK"
tap? "OK"
tap? @Close
wait 5
wallet 675 50
pending 1
tap @StoreButton
wait 0.5
tap? "Got it!"
tap? @CloseHelp
wait 0.5
see "Pending"
network on
wait 20
pending 1
see "Pending"
agree
END

play first <<END
wait 20
wallet 675 50
pending 0
agree
END

play second <<END
wait 2
tap? "Load cloud"
wait 20
pending 0
tap @StoreButton
wait 0.5
tap? "Got it!"
tap? @CloseHelp
wait 0.5
gone "Pending"
wallet 675 50
agree
END
