# A player still logs in and changes a balance at once beside others that are slow, silent or greedy: 100 clients that
# send their requests a byte every 3 s and 3,000 that connect and say nothing, also once the slow ones have been cut
# off and come back; then one address, and nine together, that leave large answers untaken, one that trickles long
# bodies, twenty that each keep their share of the workers busy, and newcomers to a server that is full.
. "$(dirname "$0")/server.bash" "$1"
trap 'kill $server ${crowd:-} ${small:-} 2>/dev/null; rm -rf "$work"' EXIT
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

# Prints the answer, and fails unless it came within 2 s: by its own return, as a command substitution runs it
# without errexit.
timed() {
    curl -sf --max-time 10 -w '\n%{time_total}\n' -H 'Content-Type: application/json' \
        -H "X-Session-Ticket: ${ticket:-}" -d "$2" "$address/api/$1" >"$work/answer" || return 1
    echo "$1 took $(tail -1 "$work/answer") s" >&2
    awk 'END { exit !($1 < 2) }' "$work/answer" || return 1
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
kill $crowd
wait $crowd 2>/dev/null || true
crowd=

# The server's memory now and at its highest, in MB.
memory() { awk '/^Vm(RSS|HWM)/ { printf "%s %d MB  ", $1, $2 / 1024 } END { print "" }' /proc/$server/status; }

# Hoarders store 8 MB in their account, and then each of the addresses given asks for it on a few connections that
# never take their answers, and holds large requests half sent, up to whatever room is left.
hoard() {
    python3 - "$port" "$@" >"$work/hoarder" 2>&1 <<'END' &
import json, socket, sys, threading, time

port = int(sys.argv[1])
sources, reads = sys.argv[2:-1], int(sys.argv[-1])

def connect(source=sources[0]):
    line = socket.socket()
    line.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    line.bind((source, 0))
    line.settimeout(5)
    line.connect(("127.0.0.1", port))
    return line

def request(operation, body, ticket=""):
    body = json.dumps(body).encode()
    return (f"POST /api/{operation} HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
            f"X-Session-Ticket: {ticket}\r\nContent-Length: {len(body)}\r\nConnection: close\r\n\r\n").encode() + body

def ask(operation, body, ticket=""):
    line = connect()
    line.sendall(request(operation, body, ticket))
    answer = b""
    while chunk := line.recv(1 << 16):
        answer += chunk
    line.close()
    return json.loads(answer.split(b"\r\n\r\n", 1)[1])

def closed(line):
    try:
        return line.recv(1) == b""
    except BlockingIOError:
        return False
    except OSError:
        return True

ticket = ask("loginWithDevice", {"kind": "custom", "deviceId": "hoarder"})["data"]["ticket"]
if not ask("readUserData", {}, ticket)["data"]["values"]:
    for key in range(16):
        ask("writeUserData", {"values": {f"k{key}": "x" * 500_000}}, ticket)

# Answers that are never taken, then half-sent requests that take up whatever room is left, to the last few bytes.
def hoard(source, ready):
    held = []
    while True:
        for line in held:
            line.close()
        held = []
        for _ in range(reads):
            line = connect(source)
            line.sendall(request("readUserData", {}, ticket))
            held.append(line)
        started = time.time()
        time.sleep(2)
        size = 400_000
        while size >= 16 and len(held) < 250:
            line = connect(source)
            try:
                line.sendall(b"POST /api/writeUserData HTTP/1.1\r\nHost: x\r\nContent-Length: 524000\r\n\r\n" + b"y" * size)
            except OSError:
                pass
            line.setblocking(False)
            time.sleep(0.05)
            if closed(line):
                line.close()
                size //= 4
            else:
                held.append(line)
        ready.wait()
        time.sleep(max(0, started + 10 - time.time()))

ready = threading.Barrier(len(sources), action=lambda: print("ready", flush=True))
for source in sources:
    threading.Thread(target=hoard, args=(source, ready), daemon=True).start()
threading.Event().wait()
END
    crowd=$!
    for _ in $(seq 600); do grep -qs ready "$work/hoarder" && break; sleep 0.05; done
    grep -q ready "$work/hoarder"
}
unhoard() {
    kill $crowd
    wait $crowd 2>/dev/null || true
    crowd=
}

# One address leaves 52 answers untaken; another still plays, and the server's memory stays within bounds.
echo "before the hoarder: $(memory)" >&2
hoard 127.0.0.30 52
sleep 2
play hoarded
sleep 3
play hoarded-again
echo "beside the hoarder: $(memory)" >&2
# The sanitizers keep freed memory a while.
grep -qs 'PLOMWICK_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" || awk '/^VmHWM/ { exit !($2 < 200 * 1024) }' /proc/$server/status
unhoard

# Nine addresses that each hold all they may hold all the server may between them: another still plays.
hoard 127.0.0.3{1..9} 3
sleep 2
play hoarded-by-nine
echo "beside nine hoarders: $(memory)" >&2
unhoard

# The server's processor time over the next SECONDS, in cores.
busy() {
    local before after
    before=$(awk '{ print $14 + $15 }' /proc/$server/stat)
    sleep "$1"
    after=$(awk '{ print $14 + $15 }' /proc/$server/stat)
    echo "$before $after $(getconf CLK_TCK) $1" | awk '{ printf "%.2f\n", ($2 - $1) / $3 / $4 }'
}
# Until the hoarder's last requests are answered.
for _ in $(seq 30); do awk -v load="$(busy 0.5)" 'BEGIN { exit !(load < 0.1) }' && break; done

# One address trickles long chunked bodies a byte at a time: the server keeps to its work, and another still plays.
python3 - "$port" >"$work/trickler" 2>&1 <<'END' &
import socket, sys, time

port = int(sys.argv[1])
head = b"POST /api/addCurrency HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
chunk = b"1\r\n \r\n"

def connect():
    line = socket.socket()
    line.bind(("127.0.0.40", 0))
    line.settimeout(5)
    line.connect(("127.0.0.1", port))
    line.sendall(head + chunk * 150_000)
    line.setblocking(False)
    return line

lines = [connect() for _ in range(20)]
print("ready", flush=True)
for sent in range(1_000_000):
    for n, line in enumerate(lines):
        try:
            line.send(chunk[sent % len(chunk):][:1])
        except OSError:
            line.close()
            lines[n] = connect()
    time.sleep(0.01)
END
crowd=$!
for _ in $(seq 600); do grep -qs ready "$work/trickler" && break; sleep 0.05; done
grep -q ready "$work/trickler"
sleep 1
load=$(busy 3)
echo "beside the trickler the server used $load of a core" >&2
play trickled
kill -0 $crowd
awk -v load="$load" 'BEGIN { exit !(load < 0.5) }'
kill $crowd
wait $crowd 2>/dev/null || true
crowd=

# Twenty addresses each keep all the workers they may have busy reading the hoarder's 8 MB: a player from another
# address goes to a worker before their requests that wait, and so waits only for those that the workers have. Counted
# in the reads answered meanwhile, as their time is the machine's.
python3 - "$port" >"$work/readers" 2>&1 <<'END'
import json, socket, sys, threading, time

port = int(sys.argv[1])

def request(operation, body, ticket=""):
    body = json.dumps(body).encode()
    return (f"POST /api/{operation} HTTP/1.1\r\nHost: x\r\nX-Session-Ticket: {ticket}\r\n"
            f"Content-Length: {len(body)}\r\nConnection: close\r\n\r\n").encode() + body

def ask(source, data):
    line = socket.socket()
    line.bind((source, 0))
    line.settimeout(30)
    line.connect(("127.0.0.1", port))
    line.sendall(data)
    answer = b""
    while chunk := line.recv(1 << 20):
        answer += chunk
    line.close()
    return answer.split(b"\r\n\r\n", 1)[1]

ticket = json.loads(ask("127.0.0.60", request("loginWithDevice", {"kind": "custom", "deviceId": "hoarder"})))["data"]["ticket"]
read, stop, answered = request("readUserData", {}, ticket), threading.Event(), [0]

def reader(source):
    while not stop.is_set():
        ask(source, read)
        answered[0] += 1

readers = [threading.Thread(target=reader, args=(f"127.0.0.{60 + n // 4}",)) for n in range(80)]
for thread in readers:
    thread.start()
time.sleep(1.5)
started, before = time.time(), answered[0]
ask("127.0.0.1", request("loginWithDevice", {"kind": "custom", "deviceId": "player"}))
print(f"{time.time() - started:.2f} s, while {answered[0] - before} reads were answered", flush=True)
stop.set()
for thread in readers:
    thread.join()
END
echo "a login beside 20 busy addresses took $(cat "$work/readers")" >&2
# The workers hold 16 at most.
awk '{ exit !($4 < 32) }' "$work/readers"

# A server that may open 100 files holds 50 connections. Once they are taken, two newcomers come while it is stopped,
# so that in one turn of its loop the second is given the socket number of the connection that made room for the first,
# and that connection's news comes after: each newcomer still has its whole answer.
(ulimit -n 100 && exec "$build/plomwick-server" --listen 127.0.0.1:0 --data "$work/small") >"$work/small-out" &
small=$!
for _ in $(seq 200); do grep -qs Listening "$work/small-out" && break; sleep 0.05; done
python3 - "$(sed 's/.*://' "$work/small-out")" $small <<'END' >"$work/newcomers"
import json, os, signal, socket, sys, time

port, server = int(sys.argv[1]), int(sys.argv[2])

def connect(source):
    line = socket.socket()
    line.bind((source, 0))
    line.settimeout(5)
    line.connect(("127.0.0.1", port))
    return line

def request(operation, body, ticket=""):
    body = json.dumps(body).encode()
    return (f"POST /api/{operation} HTTP/1.1\r\nHost: x\r\nX-Session-Ticket: {ticket}\r\n"
            f"Content-Length: {len(body)}\r\nConnection: close\r\n\r\n").encode() + body

def answer(line):
    answer = b""
    try:
        while chunk := line.recv(1 << 16):
            answer += chunk
    except OSError:
        pass
    line.close()
    head, _, body = answer.partition(b"\r\n\r\n")
    return head, body

def ask(operation, body, ticket=""):
    line = connect("127.0.0.51")
    line.sendall(request(operation, body, ticket))
    return json.loads(answer(line)[1])

ticket = ask("loginWithDevice", {"kind": "custom", "deviceId": "newcomer"})["data"]["ticket"]
for key in range(16):
    ask("writeUserData", {"values": {f"k{key}": "x" * 500_000}}, ticket)
idle = [connect("127.0.0.50") for _ in range(60)]
time.sleep(0.5)
os.kill(server, signal.SIGSTOP)
try:
    newcomers = [connect("127.0.0.51") for _ in range(2)]
    for line in newcomers:
        line.sendall(request("readUserData", {}, ticket))
    idle[0].sendall(b"P")
finally:
    os.kill(server, signal.SIGCONT)
for line in newcomers:
    head, body = answer(line)
    length = [int(field.split(b":")[1]) for field in head.split(b"\r\n") if field.lower().startswith(b"content-length:")]
    print(f"{len(body)} of {length[0] if length else '?'} bytes")
END
echo "answers to newcomers at a full server: $(paste -sd, "$work/newcomers")" >&2
[ "$(awk '$1 == $3' "$work/newcomers" | wc -l)" = 2 ]

# Once all its places are taken by whole requests that wait for the workers, here held up by the data's lock, a newcomer
# still has one of their places, and its answer.
python3 - "$(sed 's/.*://' "$work/small-out")" "$work/small/backend.db" <<'END' >"$work/waiting"
import socket, sqlite3, sys, time

port = int(sys.argv[1])

def connect(source):
    line = socket.socket()
    line.bind((source, 0))
    line.settimeout(5)
    line.connect(("127.0.0.1", port))
    return line

def first_line(line):
    try:
        answer = line.recv(1 << 16)
    except OSError:
        answer = b""
    return answer.split(b"\r\n")[0].decode() if answer else "no answer"

body = b'{"kind":"custom","deviceId":"waiting"}'
request = b"POST /api/loginWithDevice HTTP/1.1\r\nHost: x\r\nContent-Length: %d\r\n\r\n%s" % (len(body), body)
lock = sqlite3.connect(sys.argv[2], isolation_level=None)
lock.execute("BEGIN IMMEDIATE")
waiting = [connect("127.0.0.52") for _ in range(50)]
for line in waiting:
    line.sendall(request)
time.sleep(0.3)
newcomer = connect("127.0.0.53")
newcomer.sendall(request)
time.sleep(0.3)
lock.execute("ROLLBACK")
print(first_line(newcomer))
END
echo "a newcomer beside whole requests that wait: $(cat "$work/waiting")" >&2
grep -q '^HTTP/1.1 200' "$work/waiting"
