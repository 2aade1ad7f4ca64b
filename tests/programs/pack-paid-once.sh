# A pack bought on a full disk is on its way at the next start, though "Pending" never reached the disk: that start
# doesn't sell it again before the store's list of purchases has been read, so a purchase whose answer would be lost
# can't charge for it a second time, on a real server.
. "$(dirname "$0")/devices.bash"

play first <<END
wait 2
save onboarded.json store-open.json
wait 2
$(buys_a_pack_on_a_full_disk)
pending 1
END

play first <<END
network drops CreditPurchase
wait 2
tap @StoreButton
wait 1
tap? @BuyPack2
tap? "Confirm"
wait 20
held 15
pending 0
see "Purchased"
END

play first <<END
wait 20
held 15
pending 0
agree
tap? @Close
tap @StoreButton
see "Purchased"
gone @BuyPack2
END
