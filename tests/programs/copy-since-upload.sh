# What a device did after its last cloud copy went up reaches a second device that takes the copy over, on a real
# server: a pack that was bought and confirmed at once is in the copy, and gems spent since are read from the server
# even when the first answer of that read is lost.
. "$(dirname "$0")/devices.bash"

play first <<END
$(linked_at_stage_9)
$(buys_the_pack)
wait 5
pending 0
tap @ItemsButton
tap @item_periodic_damage
tap @Accept
wait 2
agree
END

play second <<END
$(offered_the_copy)
network loses GetBalances
tap "Load cloud"
wait 3
network on
stage 9
wait 20
held 15
pending 0
agree
END
