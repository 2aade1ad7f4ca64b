# A pack bought on a full disk, granted but never confirmed as its save wasn't stored, and then left behind by a join
# to the player's account in the same run, arrives once in that account's game at the next start, and isn't sold again,
# on a real server. It counts in that account alone: the device's own account gives back its gems and copper, and holds
# nothing pending.
. "$(dirname "$0")/devices.bash"

links_the_identity | play first
own=$(own_account second)

play second <<END
wait 2
save onboarded.json store-open.json
wait 2
$(joins_after_a_pack_on_a_full_disk)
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

joined=$(identity_account)
echo "own account: $(balances "$own"); joined account: $(balances "$joined")"
[ "$(balances "$own")" = "25 50" ]
[ "$(balances "$joined")" = "325 1550" ]
ticket=$own call pendingPurchases '{}' | grep -q '"purchases":\[\]'
