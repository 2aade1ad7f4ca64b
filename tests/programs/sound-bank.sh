# The clips that the game names are exactly those that the build renders.
set -euo pipefail
bank=$(dirname "$0")/../../src/data/SoundBank.h

named() {
    sed -nE 's/^ *Clip \w+ = "(.+)";/\1/p' "$bank"
    sed -nE 's/.* = Variants\("(.+)", ([0-9]+)\);/\1 \2/p' "$bank" | while read -r name count; do
        seq -f "$name-%g" "$count"
    done
}
diff <(named | sort) <(basename -s .ogg "$1"/data/sound/*.ogg | sort)
