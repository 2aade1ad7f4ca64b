# Two devices of one player spend more gems than the account holds, one online and one that played offline, both at
# once on a real server: the account ends at 0, however many devices see it short, and every wallet agrees with it.
. "$(dirname "$0")/devices.bash"

# The identity's account: 675 gems and 50 copper.
play first <"$(dirname "$0")/linked-player.play"

# The second device takes the copy over, and then spends 170 gems on items without a network.
play second <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
wallet 675 50
network off
restart
wait 3
tap @ItemsButton
tap @item_periodic_damage
tap @Accept
wallet 615
tap @item_periodic_damage
tap @Accept 2
wallet 555
tap @item_periodic_gold
tap @Accept
wallet 505
END

# Once the first has read the account's 675 gems and spends 560 of them on copper, the second comes online with its 170.
copper_tiers() {
    printf '%s\n' "wait 3" "tap @StoreButton" "wait 1" "shot $work/in-the-store.png"
    for _ in $(seq 14); do printf '%s\n' "tap @BuyCopperTier1" "wait 0.2"; done
    printf '%s\n' "wallet 115" "tap @Close" "wait 3"
}
play first <<<"$(copper_tiers)" &
spender=$!
for _ in $(seq 600); do [ -e "$work/in-the-store.png" ] && break; sleep 0.05; done
play second <<<"$(printf '%s\n' "network on" "wait 10")"
wait $spender

# Each device starts twice, as a device that found the account short would make up for it at its next start; then
# each plays with what the account holds.
for device in first second first second; do play "$device" <<<"wait 10"; done
echo "The account holds $(balances "$(identity_account)") gems and copper"
for device in first second; do
    play "$device" <<END
wait 10
wallet 0 2850
agree
END
done
[ "$(balances "$(identity_account)")" = "0 2850" ]
