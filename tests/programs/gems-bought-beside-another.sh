# Two devices of one account buy the same gems at once, on a real server. The backend sells no product again while an
# earlier purchase of it waits to be confirmed, so the second buyer is refused: it is told that the gems are being
# bought on another device, and buys them once that purchase has settled there.
. "$(dirname "$0")/devices.bash"

play first <<END
$(linked_at_stage_9)
END

play second <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
END

play first <<END &
wait 2
network drops ConfirmPurchase
tap @StoreButton
wait 0.5
tap? "Got it!"
tap? @CloseHelp
wait 0.5
await $work/asked
tap @BuyGems2
tap "Confirm"
wait 3
gone "Transaction Failed!"
pending 1
mark $work/credited
await $work/refused
network on
wait 20
pending 0
mark $work/settled
END
first=$!
play second <<END &
wait 2
tap @StoreButton
wait 0.5
tap? "Got it!"
tap? @CloseHelp
wait 0.5
tap @BuyGems2
see "Pretend Store"
mark $work/asked
await $work/credited
tap "Confirm"
see "being bought on another device" 3
tap "OK"
see "Pending"
mark $work/refused
await $work/settled
gone "Pending" 20
tap @BuyGems2
tap "Confirm"
wait 3
gone "Transaction Failed!"
see "Cloud Save" 5
tap "Keep mine"
wait 20
pending 0
restart
wait 5
wallet 1325
agree
END
second=$!
wait $second
wait $first
