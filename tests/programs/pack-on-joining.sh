# A device that joins the player's account looks at once at what that account holds pending for it: a pack that the
# device paid for, waiting there, arrives in the same run, once, on a real server.
. "$(dirname "$0")/devices.bash"

linked_at_stage_9 | play first
own=$(own_account second)
joined=$(identity_account)
ticket=$joined call creditPurchase \
    "{\"changeId\":\"paid-on-second\",\"itemId\":\"pack_1\",\"keepPending\":true,\"device\":\"$(store_name second)\"}" >/dev/null

play second <<END
wait 2
save onboarded.json store-open.json
wait 2
held 3
tap @Settings
wait 0.5
tap "Facebook Login"
tap "Confirm"
see "Cloud Save" 5
tap "Keep mine"
wait 15
held 15
pending 0
agree
restart
wait 20
held 15
pending 0
agree
END

echo "own account: $(balances "$own"); joined account: $(balances "$joined")"
[ "$(balances "$own")" = "25 50" ]
[ "$(balances "$joined")" = "325 1550" ]
ticket=$joined call pendingPurchases '{}' | grep -q '"purchases":\[\]'
