# A pack whose purchase is pending is granted by the device that paid for it, and only there, on a real server. Another
# device of the account shows it as "Pending" and doesn't sell it; the paying device gets it at its next start, whether
# its answers were lost or only its confirm.
. "$(dirname "$0")/devices.bash"

play first <<END
$(linked_at_stage_9)
tap? @Close
tap @StoreButton
see "Frosty Friends"
network loses CreditPurchase GetPendingPurchases
tap @BuyPack2
tap "Confirm"
wait 10
gone "Transaction Failed!"
see "Pending"
held 3
END

play second <<END
wait 2
save onboarded.json
wait 2
network loses GetPendingPurchases
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 3
tap "Load cloud"
wait 3
stage 9
tap? @Close
tap @StoreButton
see "Frosty Friends"
tap? @BuyPack2
tap? "Confirm"
wait 3
gone "Transaction Failed!"
see "Pending"
network on
wait 30
see "Pending"
held 3
pending 1
agree
END

play first <<END
wait 20
held 15
pending 0
agree
tap? @Close
tap @StoreButton
see "Purchased"
network drops ConfirmPurchase
tap @BuyPack1
tap "Confirm"
wait 3
held 27
END

play second <<END
wait 30
held 3
pending 1
tap? @Close
tap @StoreButton
wait 1
see "Pending"
agree
END

play first <<END
wait 20
held 27
pending 0
agree
END
