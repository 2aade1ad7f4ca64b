# The game, killed outright at random moments of fast play, always comes back with its progress.
# usage: game-kill.sh BUILD [KILLS]
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$(realpath "$(dirname "$0")/../scenarios/saves")" "$work/saves"

play() { echo "$1" >"$work/script.play" && exec "$build/playtest" "$work/script.play" --profile "$work/profile" --seed "$2" >/dev/null; }

# Read from a copy, so that the game itself has to recover from whatever the kill left.
best_wave() {
    rm -rf "$work/copy" && cp -r "$work/profile" "$work/copy"
    /usr/bin/python3 - "$work/copy/preferences.db" <<'END'
import json, sqlite3, sys
(save,) = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM preferences WHERE key = 'Save_v1.2'").fetchone()
print(json.loads(save)["StageDat"]["MaxWave"])
END
}

(play "save regular.json armoury.json" 0)
first=$(best_wave)
best=$first
for ((kill = 1; kill <= ${2:-20}; ++kill)); do
    play "bot 1000000" $kill &
    sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL $!
    wait $! 2>/dev/null || (($? == 137))
    now=$(best_wave)
    ((now >= best)) || { echo "FAILED: wave $best became $now" >&2; exit 1; }
    best=$now
done
(play "wait 5" 0)
(($(best_wave) >= best)) || { echo "FAILED: the last start lost wave $best" >&2; exit 1; }
echo "From wave $first to $best"
