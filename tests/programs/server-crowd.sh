# Beside 100 clients that send their requests a byte every 3 s and 3,000 that connect and say nothing, a player still
# logs in and changes a balance at once, and again once the slow ones have been cut off and come back.
. "$(dirname "$0")/server.bash" "$1"
trap 'kill $server ${crowd:-} 2>/dev/null; rm -rf "$work"' EXIT
# The crowd holds a few thousand sockets, and the server takes all the files it may have.
hard=$(ulimit -Hn)
if [ "$hard" = unlimited ] || [ "$hard" -gt 8192 ]; then ulimit -Sn 8192; else ulimit -Sn "$hard"; fi
[ "$(ulimit -Sn)" -ge 4000 ] || { echo "This needs 4,000 open files, and only $hard may be open" >&2; exit 1; }
port=${address##*:}

# Every address of 127/8 is this machine: the crowd comes from others than the player's.
python3 - "$port" >"$work/crowd" 2>&1 <<'END' &
import socket, sys, time

port = int(sys.argv[1])
slow_request = b"POST /api/loginWithDevice HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" * 50

def connect(source):
    line = socket.socket()
    line.bind((source, 0))
    line.settimeout(5)
    line.connect(("127.0.0.1", port))
    line.setblocking(False)
    return line

idle = [connect(f"127.0.0.{2 + n // 250}") for n in range(3000)]
slow = [[connect("127.0.0.20"), 0] for _ in range(100)]
print("ready", flush=True)
while True:
    for n, line in enumerate(idle):
        try:
            if line.recv(1) == b"":
                raise ConnectionError
        except BlockingIOError:
            pass
        except OSError:
            line.close()
            idle[n] = connect(f"127.0.0.{2 + n // 250}")
    for entry in slow:
        try:
            entry[0].send(slow_request[entry[1]:entry[1] + 1])
            entry[1] += 1
        except OSError:
            entry[0].close()
            entry[:] = [connect("127.0.0.20"), 0]
    time.sleep(3)
END
crowd=$!
for _ in $(seq 600); do grep -qs ready "$work/crowd" && break; sleep 0.05; done
grep -q ready "$work/crowd"

# Prints the answer, and fails unless it came within 2 s.
timed() {
    curl -sf --max-time 10 -w '\n%{time_total}\n' -H 'Content-Type: application/json' \
        -H "X-Session-Ticket: ${ticket:-}" -d "$2" "$address/api/$1" >"$work/answer"
    echo "$1 took $(tail -1 "$work/answer") s" >&2
    awk 'END { exit !($1 < 2) }' "$work/answer"
    head -1 "$work/answer"
}
play() {
    ticket=
    ticket=$(timed loginWithDevice '{"kind":"custom","deviceId":"player"}' | sed 's/.*"ticket":"\([0-9a-f]*\)".*/\1/')
    timed addCurrency "{\"changeId\":\"$1\",\"code\":\"GM\",\"amount\":5}" | grep -qF '{"data":{}}'
}
play first
sleep 12
play second
kill -0 $crowd
timed getBalances '{}' | grep -qF '"GM":10,'
