# A pack whose answers were lost on the device's own account, and that a quit left undelivered, arrives once in the
# player's account that the device joins at its next start, before it has looked for the purchase again.
. "$(dirname "$0")/devices.bash"

links_the_identity | play first

play second <<END
wait 2
save onboarded.json store-open.json one-weak-tower.json
wait 2
held 3
tap @StoreButton
see "Frosty Friends"
network lossy
tap @BuyPack2
tap "Confirm"
wait 3
gone "Transaction Failed!"
restart
network on
wait 3
tap @Settings
tap "Facebook Login"
tap "Confirm"
wait 30
held 15
pending 0
agree
restart
wait 20
held 15
agree
END
