# A pack bought on a full disk, granted but never confirmed as its save wasn't stored, and then left behind by a join
# to the player's account in the same run, arrives once in that account's game at the next start, and isn't sold again,
# on a real server.
. "$(dirname "$0")/devices.bash"

links_the_identity | play first

play second <<END
wait 2
save onboarded.json store-open.json
wait 2
$(buys_a_pack_on_a_full_disk)
tap? "OK"
tap? "Got it!"
tap? @CloseHelp
tap? @Close
tap? @Close
wait 0.5
tap @Settings
wait 0.5
tap "Facebook Login"
tap "Confirm"
wait 3
tap? "OK"
tap? "OK"
tap? @Close
END

play second <<END
wait 20
held 15
pending 0
agree
tap? @Close
tap @StoreButton
wait 0.5
tap? "Got it!"
tap? @CloseHelp
see "Purchased"
gone @BuyPack2
END
