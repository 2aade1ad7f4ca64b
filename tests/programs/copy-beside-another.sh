# Two devices play one cloud copy at the same time on a real server: the first plays on to the next stage while the
# second buys a pack, and both upload. The upload that comes second, made from the older copy, isn't written over the
# other: that device is asked which game to keep. The game kept, and a third device that then takes the copy over, have
# the pack that the account paid for.
. "$(dirname "$0")/devices.bash"

play first <<END
$(linked_at_stage_9)
END

play second <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
stage 9
held 3
END

play first <<END &
wait 2
bot until stage 10 300
wait 3
see "Cloud Save" 5
shot $build/shots/copy-beside-another.png
tap "Keep mine"
wait 5
stage 10
wait 20
held 17
pending 0
agree
END
first=$!
play second <<END &
wait 2
$(buys_the_pack)
wait 10
pending 0
END
second=$!
wait $second
wait $first

play third <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
stage 10
wait 20
pending 0
held 17
END
