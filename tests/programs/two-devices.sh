# One player on three devices and a real server: the second takes the cloud copy over, and the third keeps its own game
# and plays it with the account's gems.
. "$(dirname "$0")/devices.bash"

play first <"$(dirname "$0")/linked-player.play"

play second <<END
$(offered_the_copy)
see "Stage 9"
wait 1
shot $build/shots/cloud-offer.png
tap "Load cloud"
wait 3
stage 9
wallet 675 50
restart
wait 2
gone "Cloud Save"
stage 9
wallet 675 50
agree
END

play third <<END
$(offered_the_copy)
tap "Keep mine"
stage 1
wallet 675 50
agree
restart
wait 2
gone "Cloud Save"
stage 1
wallet 675 50
agree
END
