# A device that keeps its own game in the player's account gets the packs that the account owns, as one that takes the
# copy over does, and without their gems and copper a second time: the store sells them there no more.
. "$(dirname "$0")/devices.bash"

play first <<END
$(linked_at_stage_9)
$(buys_the_pack)
wait 20
pending 0
agree
wallet 325
END

play second <<END
wait 2
save onboarded.json store-open.json
wait 2
held 3
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 3
tap "Keep mine"
wait 20
tap? @Close
tap @StoreButton
see "Purchased"
gone "Frosty Friends"
held 15
wallet 325
pending 0
agree
END
