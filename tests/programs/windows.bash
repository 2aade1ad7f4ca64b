# Sourced by the tests of real windows: a profile and an X server of their own. Pictures go to <build>/shots.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=no-such-device
# The desktop bus library keeps a buffer for good when it finds no session.
echo "leak:libdbus-1" >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0

fail() { echo "FAILED: $*" >&2; exit 1; }

soon() {
    local end=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < end)) || fail "$*"
        sleep 0.2
    done
}

has_drawn() { /usr/bin/python3 -c 'from PIL import ImageGrab; exit(ImageGrab.grab().getcolors(300) is not None)'; }

# find_window TITLE: sets `window`. Until it has drawn, a program may still place its window itself.
find_window() {
    soon has_drawn
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$")
}

Xvfb -displayfd 3 -screen 0 1400x1300x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
soon test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
