# The installed game and the dialogs in real windows.
. "$(dirname "$0")/windows.bash"

# refuses TEXT COMMAND...: the command fails with one line, which holds the text.
refuses() {
    local said
    said=$(timeout 60 "${@:2}" 2>&1) && fail "${*:2} succeeded"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected '$1', got '$said'"
}

# Makes the window 1000 by 960, so that the picture is at half size with bars of 230 at its sides.
widen() {
    find_window "$1"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((HEIGHT > WIDTH)) || fail "the window is ${WIDTH}x$HEIGHT"
    xdotool windowsize --sync "$window" 1000 960 windowmove "$window" 0 0
}

shows_a_letterboxed_picture() {
    /usr/bin/python3 - "$build/shots/$1.png" <<'END'
import sys
from PIL import ImageGrab
screen = ImageGrab.grab((0, 0, 1000, 960))
screen.save(sys.argv[1])
left, middle, right = (len(set(screen.crop((a, 0, b, 960)).getdata())) for a, b in ((0, 229), (231, 769), (771, 1000)))
sys.exit(not (left == right == 1 and middle > 300))
END
}

cmake --install "$build" --prefix "$work/usr" >/dev/null
game=$work/usr/bin/plomwick
refuses "No display" env -u DISPLAY "$game"

"$game" &
player=$!
widen Plomwick
soon shows_a_letterboxed_picture window
# Only the main scene stores these.
soon grep -rqs AudioSettings "$work/data/plomwick"
refuses "already running" "$game"
kill -TERM $player
wait $player || fail "the game didn't close cleanly"
grep -q "No sound device" "$work/data/plomwick/plomwick.log" || fail "the log doesn't say why the game is silent"

rm "$work/usr/share/plomwick/sound/"b*.ogg
refuses "sound/b" "$game"
rm "$work/usr/share/plomwick/art/index.json"
refuses "art/index.json" "$game"

mkfifo "$work/tour"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/heard "$build/dialog-tour" >"$work/tour" &
tour=$!
exec 4<"$work/tour"
widen Dialogs
for dialog in info error question confirmation; do
    read -r -t 60 -u 4 _ x y || fail "the $dialog dialog didn't come"
    soon shows_a_letterboxed_picture "window-$dialog"
    xdotool mousemove $((230 + x / 2)) $((y / 2)) click 1
done
read -r -t 60 -u 4 result && [[ $result == done ]] || fail "the dialogs weren't all answered"
hears_music() { sox -V1 -t f32 -r 44100 -c 1 "$work/heard" -n trim -2 stat 2>&1 | awk '/^RMS +amp/ {loud = $3 > 0.02} END {exit !loud}'; }
soon hears_music
# A window that is put away gives the sound device back, and takes it again with the music.
holds_no_device() { [[ $(readlink /proc/$tour/fd/*) != */heard* ]]; }
window=$(xdotool search --onlyvisible --name '^Dialogs$')
xdotool windowunmap "$window"
soon holds_no_device
rm "$work/heard"
xdotool windowmap "$window"
soon test -s "$work/heard"
soon hears_music
kill -TERM $tour
wait $tour || fail "the tour didn't close cleanly"
