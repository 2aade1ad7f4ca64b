# Two devices play one cloud copy at the same time on a real server: the first plays on to the next stage while the
# second buys a pack, and both upload. The upload that comes second, made from the older copy, isn't written over the
# other: that device is asked which game to keep. The game kept, and a third device that then takes the copy over, have
# the pack that the account paid for.
. "$(dirname "$0")/devices.bash"

play first <<END
$(linked_at_stage_9)
END

play second <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
stage 9
held 3
END

# The upload of the pack's game may land before this device reads the copy at its start, which then asks at once, or
# after it, and then this device's upload at the next stage is refused and asks. The player answers whenever it comes
# and plays on to that stage. How many cards the bot has upgraded by then depends on when the pack came, so the game
# uploaded at the end is the third device's measure.
play first <<END >"$work/first.out" &
wait 2
bot until "Cloud Save" 300
facts
shot $build/shots/copy-beside-another.png
tap "Keep mine"
wait 20
facts
bot until stage 10 300
wait 5
stage 10
wait 20
pending 0
agree
facts
END
first=$!
play second <<END &
wait 2
$(buys_the_pack)
wait 10
pending 0
END
second=$!
wait $second
wait $first || { cat "$work/first.out"; exit 1; }
held=($(sed -n 's/^facts .*"held":\([0-9]*\).*/\1/p' "$work/first.out"))
# The pack's 12 cards and items come into the game kept at the answer, or came before the question with a look at the
# account's packs; without them it holds the 3 it had, or fewer once the bot has upgraded.
[ "${held[1]}" -ge 12 ] || { echo "held ${held[*]}: the pack hasn't come into the game kept"; exit 1; }

play third <<END
$(offered_the_copy)
tap "Load cloud"
wait 3
stage 10
wait 20
pending 0
held ${held[2]}
END
