# Gems whose purchase waits on the device that paid, as its disk was full, are granted by that device, on a real server.
# Another device that joins the account meanwhile (its upload then dropped, so that no copy waits for the paying device)
# finds them among the account's purchases at its next start, shows them as "Pending" and leaves them to it; the paying
# device grants and confirms them at its next start.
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
restart
wait 5
wallet 675 50
pending 1
tap @StoreButton
wait 0.5
tap? "Got it!"
tap? @CloseHelp
wait 0.5
see @BuyGems1
see "Pending"
gone @BuyGems2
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
see @BuyGems2
gone "Pending"
wallet 675 50
agree
END
