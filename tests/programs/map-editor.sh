# A map that is painted in the editor's real window looks the same after a restart.
. "$(dirname "$0")/windows.bash"

said() { grep -q "$1" "$work/log"; }
click() { xdotool mousemove "$1" "$2" click 1; }

# look NAME [OTHER LEAST MOST]: takes a picture, in which that share of the grid's pixels differs from the other's.
look() {
    /usr/bin/python3 - "$build/shots" "$@" <<'END'
import sys
from PIL import Image, ImageChops, ImageGrab
folder, name, *other = sys.argv[1:]
screen, grid = ImageGrab.grab((0, 0, 720, 1280)), (0, 110, 520, 965)
screen.save(f"{folder}/editor-{name}.png")
if not other:
    sys.exit(len(set(screen.getdata())) < 300)
changes = ImageChops.difference(screen, Image.open(f"{folder}/editor-{other[0]}.png")).crop(grid).convert("L").getdata()
sys.exit(not float(other[1]) <= sum(change > 8 for change in changes) / len(changes) <= float(other[2]))
END
}

# At 720 by 1280 a pixel is an interface unit.
start() {
    "$build/plomwick-map-editor" glade >"$work/log" &
    editor=$!
    find_window "Plomwick map editor"
    xdotool windowsize --sync "$window" 720 1280 windowmove "$window" 0 0 mousemove 300 50 sleep 0.5
    soon look start
}

stop() {
    kill -TERM $editor
    wait $editor || fail "the editor didn't close cleanly"
}

start
xdotool key o
soon look grid start 0.05 0.5
xdotool key Return
soon look filled grid 0.8 1
xdotool keydown r
click 270 540
soon said ') 4 7$'
xdotool keyup r
click 572 310
click 572 444
soon look selected filled 0.03 0.1
xdotool sleep 0.5 key space
soon look painted selected 0.01 0.1
click 270 540
xdotool sleep 0.5 key w sleep 0.2 key w keydown e sleep 0.7 keyup e
soon look moved painted 0.03 0.1
xdotool key Escape
click 470 48
soon said 'Saved glade'
soon look saved moved 0.001 0.02
stop

/usr/bin/python3 - "$work/data/plomwick/_data/MapGridData/glade.json" <<'END'
import json, sys
cells = json.load(open(sys.argv[1]))["CellList"]
row = [cell for cell in cells if cell["Row"] == 7]
assert [cell["CurrentTileId"] for cell in row] == (["green_road", "green_tree"] * 5)[:9], row
assert sum(cell["CurrentTileId"] == "green_light" for cell in cells) == 14 * 9
assert abs(row[4]["CurrentTilePosition"]["y"] - 7.7) < 0.001 and row[4]["CurrentTileRotation"]["z"] > 0, row[4]
END

start
click 630 48
soon said 'Loaded glade'
# Where the turned tile overlaps its neighbours, another may now lie on top.
soon look loaded saved 0 0.002
stop
