# A join in the middle of a run holds the packs again until the account joined has been looked at: a pack bought on a
# full disk in the device's own account, and taken along into the player's account whose copy the device takes, isn't
# sold there meanwhile, and arrives once, on a real server.
. "$(dirname "$0")/devices.bash"

linked_at_stage_9 | play first
own=$(own_account second)

play second <<END
wait 2
save onboarded.json store-open.json
wait 2
$(joins_after_a_pack_on_a_full_disk)
see "Cloud Save" 5
tap "Load cloud"
wait 0.2
tap @StoreButton
tap? "Got it!"
tap? @CloseHelp
tap? @BuyPack2
tap? "Confirm"
wait 20
held 15
agree
END

play second <<END
wait 3
tap? "Load cloud"
wait 20
held 15
pending 0
agree
END

joined=$(identity_account)
echo "own account: $(balances "$own"); joined account: $(balances "$joined")"
echo "the store was asked $(grep -c "Purchasing" "$work/second/plomwick.log") times"
[ "$(grep -c "Purchasing" "$work/second/plomwick.log")" = 1 ]
[ "$(balances "$own")" = "25 50" ]
[ "$(balances "$joined")" = "325 1550" ]
ticket=$own call pendingPurchases '{}' | grep -q '"purchases":\[\]'

# Or whose own game it keeps, where the pack was granted already: there it is only confirmed, and the wallet holds its
# gems and copper from the account joined in the same run.
own=$(own_account third)
play third <<END
wait 2
save onboarded.json store-open.json
wait 2
$(joins_after_a_pack_on_a_full_disk)
see "Cloud Save" 5
tap "Keep mine"
disk fine
wait 20
held 15
pending 0
agree
END

echo "own account: $(balances "$own"); joined account: $(balances "$joined")"
[ "$(balances "$own")" = "25 50" ]
[ "$(balances "$joined")" = "625 3050" ]
ticket=$joined call pendingPurchases '{}' | grep -q '"purchases":\[\]'
