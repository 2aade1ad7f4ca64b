# A pack bought on a full disk in the device's own account, granted but never confirmed, and then taken along by a join
# to the player's account in the same run, counts in that account alone: the account left gives back its gems and
# copper, and holds nothing pending, on a real server.
. "$(dirname "$0")/devices.bash"

links_the_identity | play first
own=$(own_account second)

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
wait 20
END

play second <<END
wait 20
held 15
pending 0
agree
END

joined=$(identity_account)
echo "own account: $(balances "$own"), pending $(ticket=$own call pendingPurchases '{}')"
echo "joined account: $(balances "$joined"), pending $(ticket=$joined call pendingPurchases '{}')"
[ "$(balances "$own")" = "25 50" ]
[ "$(balances "$joined")" = "325 1550" ]
ticket=$own call pendingPurchases '{}' | grep -q '"purchases":\[\]'
