# A device whose game's time runs far ahead, as a clock once at 2080 and then put right leaves it, takes over the cloud
# copy of a device whose clock is right, on a real server: the Battle Brew that the copy holds, bought
# with gems, has its time left.
. "$(dirname "$0")/devices.bash"

play first <<END
$(cat "$(dirname "$0")/linked-player.play")
tap @ItemsButton
tap @item_periodic_damage
tap @Accept
tap @Close
tap @StoreButton
wait 1
tap @BuyGems2
tap "Confirm"
wait 3
tap @Close
tap @ActiveItems
see "03:5"
END

play second <<END
wait 2
save onboarded.json
clock at 2080
wait 2
tap? "Collect"
wait 2
clock right
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 3
tap "Load cloud"
wait 3
stage 9
tap @ActiveItems
see "Battle Brew"
see "03:5"
gone "d - "
END
