# A pack whose confirm never got through is granted once on the device that bought it, and a second device that takes
# its cloud copy over only confirms it, on a real server. A third device buys a pack whose answer comes while the copy
# is offered to it, and finds it in the copy that it loads.
. "$(dirname "$0")/devices.bash"

play first <<END
wait 2
save onboarded.json store-open.json before-first-upload.json
wait 2
held 3
network drops ConfirmPurchase
tap @StoreButton
see "Frosty Friends"
tap @BuyPack2
tap "Confirm"
wait 3
tap @Close
held 15
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Facebook account linked successfully." 3
tap "OK"
see "Facebook Connected"
tap "OK"
slash until stage 9 200
wait 1
held 15
pending 1
END

play second <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
stage 9
wait 20
held 15
pending 0
restart
wait 20
held 15
agree
END

play third <<END
wait 2
save onboarded.json store-open.json
wait 2
held 3
network holds LinkDevice CreditPurchase
tap @Settings
tap "Facebook Login"
tap "Confirm"
wait 1
tap @Close
tap @StoreButton
see "Starter Pack"
tap @BuyPack1
tap "Confirm"
wait 1
network holds CreditPurchase
see "Cloud Save" 3
network on
wait 2
tap "Load cloud"
wait 20
stage 9
held 27
pending 0
agree
END
