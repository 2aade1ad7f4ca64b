# A pack that is granted reaches the account's cloud copy before its purchase is confirmed, on a real server, so that a
# device that takes the copy over has it: when the disk refused the grant's first write, and when the first upload of
# the copy holding it never arrived.
. "$(dirname "$0")/devices.bash"

play first <<END
$(linked_at_stage_9)
tap @StoreButton
see "Frosty Friends"
disk full
tap @BuyPack2
tap "Confirm"
wait 3
gone "Transaction Failed!"
tap @Close
held 15
pending 1
disk fine
wait 20
pending 0
agree
END

play second <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
stage 9
wait 20
held 15
pending 0
agree
tap? @Close
tap @StoreButton
see "Starter Pack"
network drops WriteUserData
tap @BuyPack1
tap "Confirm"
wait 3
gone "Transaction Failed!"
tap @Close
held 27
wait 20
pending 1
network on
wait 20
pending 0
agree
END

play third <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
stage 9
wait 20
held 27
pending 0
agree
END
