# One player on three devices and a real server: the second takes the cloud copy over, and the third keeps its own game.
. "$(dirname "$0")/devices.bash"

play first <<END
wait 2
save onboarded.json store-open.json before-first-upload.json
wait 2
tap @StoreButton
wait 1
tap @BuyGems2
tap "Confirm"
wait 1
tap @Close
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Facebook account linked successfully." 3
tap "OK"
see "Facebook Connected"
tap "OK"
slash until stage 9 200
wait 1
wallet 675 50
agree
END

play second <<END
wait 2
save onboarded.json
wait 2
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 3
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
wait 2
save onboarded.json
wait 2
tap @Settings
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 3
tap "Keep mine"
stage 1
wallet 25 50
restart
wait 2
gone "Cloud Save"
stage 1
wallet 675 50
agree
END
