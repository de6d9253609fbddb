#!/usr/bin/env bash
# The poller's two-second cycle against the Node stand-in daemon serving a team of 50, 500 and
# 5,000 agents: the real window (under Xvfb) runs on a scratch project whose roster holds the
# team, and the stand-in's request log, stamped as each line lands, shows when each cycle
# starts (its first request) and when it sends its last gate request. Printed per size: the
# median time between cycle starts beside the 2 s period, and the median span of a cycle.
#
#   bench/poller_standin_bench.sh <build folder>
# ZELK_BENCH_POLL_SECONDS (30) sets how long each size runs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
seconds=${ZELK_BENCH_POLL_SECONDS:-30}
[ -x "$build/zelk" ] || { echo "poller_standin_bench: no $build/zelk; skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/tools/xvfb-preamble.sh"

{
  echo '#!/usr/bin/env bash'
  declare -f registered_project
  cat <<'INNER'
set -euo pipefail
zelk=$1 agents=$2 seconds=$3 out=$4
run=$(mktemp -d)
home="$run/home"
project="$home/projects/big"
registered_project "$home" big
mkdir -p "$project/.zelk/acp"
python3 - "$project/.zelk/acp/team-roster.json" "$agents" <<'PY'
import json, sys
path, n = sys.argv[1], int(sys.argv[2])
entries = [{"agent_id": f"agent_{i:05d}", "name": f"Agent {i}", "title": "Chief of Staff" if i == 0 else f"Engineer {i}",
            "role_slug": f"role-{i}", "framework": "claude", "status": "working", "health": 100,
            "current_task": None, "activated_at": "2026-01-31T09:05:00Z", "is_chief_of_staff": i == 0} for i in range(n)]
json.dump({"entries": entries, "protocol": "ACP", "updated_at": "2026-01-31T09:05:00Z", "version": 1}, open(path, "w"))
PY
export HOME="$home" ZELK_STANDIN_LOG="$run/requests.jsonl" LC_ALL=C
: >"$run/requests.jsonl"
# Each request line stamped with the moment it landed in the log.
python3 - "$run/requests.jsonl" "$run/stamped.txt" "$seconds" <<'PY' &
import sys, time
src, dst, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3]) + 20
end = time.monotonic() + seconds
with open(src) as f, open(dst, "w") as out:
    rest = ""
    while time.monotonic() < end:
        chunk = f.read()
        if not chunk:
            time.sleep(0.01)
            continue
        now = time.monotonic()
        rest += chunk
        *lines, rest = rest.split("\n")
        for line in lines:
            method = line.split('"method":"', 1)[1].split('"', 1)[0] if '"method":"' in line else "?"
            out.write(f"{now:.3f} {method}\n")
PY
watcher=$!
"$zelk" >"$run/output.log" 2>&1 &
pid=$!
stop() { kill $pid $watcher 2>/dev/null || true; wait $pid 2>/dev/null || true; wait $watcher 2>/dev/null || true; rm -rf "$run"; }
trap stop EXIT
# Wait for the first cycle, then let it run.
for _ in $(seq 1 600); do grep -q ' digest.get' "$run/stamped.txt" 2>/dev/null && break; sleep 0.1; done
sleep "$seconds"
python3 - "$run/stamped.txt" "$agents" >>"$out" <<'PY'
import statistics, sys
stamps = [line.split() for line in open(sys.argv[1]) if line.strip()]
starts = [float(t) for t, m in stamps if m == "digest.get"]
cycles = []
for a, b in zip(starts, starts[1:] + [float("inf")]):
    gates = [float(t) for t, m in stamps if m == "gate.get" and a <= float(t) < b]
    if gates and b != float("inf"):
        cycles.append(max(gates) - a)
periods = [b - a for a, b in zip(starts, starts[1:])]
n = sys.argv[2]
if len(periods) < 2:
    print(f"{n} agents: fewer than three cycles in the run (cycle starts seen: {len(starts)})")
else:
    print(f"{n} agents: {len(periods)} cycles; time between cycle starts median {statistics.median(periods):.2f} s "
          f"(max {max(periods):.2f}) beside the 2.00 s period; cycle span to its last gate request median "
          f"{statistics.median(cycles) if cycles else float('nan'):.2f} s")
PY
INNER
} >"$work/one-size.sh"
chmod +x "$work/one-size.sh"
for agents in 50 500 5000; do
  xvfb-run -a -s "-screen 0 1600x1000x24" "$work/one-size.sh" "$build/zelk" "$agents" "$seconds" "$work/figures.txt"
done
echo "== poller cycle on the stand-in daemon (loadavg $(cut -d' ' -f1-3 /proc/loadavg))"
cat "$work/figures.txt"
