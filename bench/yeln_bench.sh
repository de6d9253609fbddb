#!/usr/bin/env bash
# Yeln proxy against its upstream, in one run: wrk through the proxy and straight to the
# same fast native upstream (a fast native daemon answering at once), at 1 and 32
# connections, the runs interleaved and repeated, medians printed; then the proxy's
# resident memory before any load and after at least 100,000 proxied requests.
# Usage: bench/yeln_bench.sh <build folder>. Loopback only; every wrk run is bounded.
#   YELN_BENCH_SECONDS   seconds per wrk run (5)
#   YELN_BENCH_ROUNDS    interleaved rounds per connection count (3)
#   YELN_BENCH_BASELINE  another build's yeln_bench_helper: its proxy is run in the same
#                        rounds against the same stand-ins and printed as "before"
set -euo pipefail

BUILD=${1:?usage: $0 <build folder>}
HELPER="$BUILD/yeln_bench_helper"
SECONDS_PER_RUN=${YELN_BENCH_SECONDS:-5}
ROUNDS=${YELN_BENCH_ROUNDS:-3}
BASELINE=${YELN_BENCH_BASELINE:-}
# The application's worker pool has one thread per processor; so does the proxy here.
POOL_THREADS=$(nproc)
if ! command -v wrk >/dev/null; then echo "wrk not installed; skipped"; exit 0; fi
[ -x "$HELPER" ] || { echo "missing $HELPER (build first)"; exit 1; }

WORK=$(mktemp -d /tmp/yeln-bench-XXXXXX)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# Waits for "<key>=<value>" in a file and prints the value.
read_value() {
  local file=$1 key=$2
  for _ in $(seq 100); do
    if grep -q "^$key=" "$file" 2>/dev/null; then grep "^$key=" "$file" | cut -d= -f2; return; fi
    sleep 0.05
  done
  echo "no $key from helper" >&2; cat "$file" >&2; exit 1
}

"$HELPER" services "$WORK" >"$WORK/services.out" & PIDS+=($!)
UPSTREAM_PORT=$(read_value "$WORK/services.out" upstream_port)
"$HELPER" proxy "$WORK" "http://127.0.0.1:$UPSTREAM_PORT/mcp" "$POOL_THREADS" >"$WORK/proxy.out" &
PROXY_PID=$!
PIDS+=($PROXY_PID)
PROXY_PORT=$(read_value "$WORK/proxy.out" proxy_port)
if [ -n "$BASELINE" ]; then
  "$BASELINE" proxy "$WORK" "http://127.0.0.1:$UPSTREAM_PORT/mcp" "$POOL_THREADS" >"$WORK/before.out" &
  BEFORE_PID=$!
  PIDS+=($BEFORE_PID)
  BEFORE_PORT=$(read_value "$WORK/before.out" proxy_port)
fi

cat >"$WORK/post.lua" <<'LUA'
wrk.method = "POST"
wrk.body = '{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"search"}}'
wrk.headers["Content-Type"] = "application/json"
LUA

rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$PROXY_PID/status"; }
# Latency text (e.g. 412.00us, 1.20ms, 2s) in milliseconds.
to_ms() {
  awk -v v="$1" 'BEGIN {
    n = v + 0; u = v; sub(/^[0-9.]+/, "", u);
    if (u == "us") n /= 1000; else if (u == "s") n *= 1000; else if (u == "m") n *= 60000;
    printf "%.3f", n }'
}

# CPU time (user + system) a process has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
TICK_US=$((1000000 / $(getconf CLK_TCK)))

PROXIED=0
# run <label> <port> <connections>: sets P50 P99 RPS, appends "<rps> <p50> <p99>" to
# $WORK/<label>.<connections>.
run() {
  local label=$1 port=$2 conns=$3 threads=1 out pid= ticks=0
  [ "$conns" -gt 1 ] && threads=4
  case $label in proxy) pid=$PROXY_PID ;; before) pid=$BEFORE_PID ;; esac
  [ -n "$pid" ] && ticks=$(cpu_ticks "$pid")
  out=$(wrk -t"$threads" -c"$conns" -d"${SECONDS_PER_RUN}s" --latency -s "$WORK/post.lua" \
    "http://127.0.0.1:$port/tools")
  RPS=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  P50=$(to_ms "$(awk '$1 == "50%" {print $2}' <<<"$out")")
  P99=$(to_ms "$(awk '$1 == "99%" {print $2}' <<<"$out")")
  local count errors
  count=$(awk '/requests in/ {print $1}' <<<"$out")
  errors=$(awk '/Non-2xx|Socket errors/' <<<"$out" | tr '\n' ' ')
  [ -n "$errors" ] && echo "  $label c=$conns: $errors" >&2
  [ "$label" = proxy ] && PROXIED=$((PROXIED + count))
  local cpu_us=0
  [ -n "$pid" ] && cpu_us=$(( ($(cpu_ticks "$pid") - ticks) * TICK_US / (count > 0 ? count : 1) ))
  echo "$RPS $P50 $P99 $cpu_us" >>"$WORK/$label.$conns"
}

# median <file> <column>
median() { sort -g -k"$2,$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {print v[int((NR + 1) / 2)]}'; }

report() {
  local label=$1 conns=$2
  printf '%-7s c=%-3s %10s req/s   p50 %7s ms   p99 %7s ms' "$label" "$conns" \
    "$(median "$WORK/$label.$conns" 1)" "$(median "$WORK/$label.$conns" 2)" "$(median "$WORK/$label.$conns" 3)"
  [ "$label" != direct ] && printf '   %4s us CPU per request' "$(median "$WORK/$label.$conns" 4)"
  printf '\n' 
}

added() {
  local label=$1 conns=$2
  awk -v l="$label" -v c="$conns" -v a="$(median "$WORK/$label.$conns" 2)" \
      -v b="$(median "$WORK/direct.$conns" 2)" -v x="$(median "$WORK/$label.$conns" 3)" \
      -v y="$(median "$WORK/direct.$conns" 3)" 'BEGIN {
    printf "added   c=%-3s p50 %+.3f ms   p99 %+.3f ms   (%s)\n", c, a - b, x - y, l }'
}

RSS_START=$(rss_kib)
echo "Yeln proxy vs direct upstream, ${SECONDS_PER_RUN}s per run, medians of $ROUNDS interleaved rounds"
for conns in 1 32; do
  for _ in $(seq "$ROUNDS"); do
    run direct "$UPSTREAM_PORT" "$conns"
    [ -n "$BASELINE" ] && run before "$BEFORE_PORT" "$conns"
    run proxy "$PROXY_PORT" "$conns"
  done
  report direct "$conns"
  [ -n "$BASELINE" ] && report before "$conns"
  report proxy "$conns"
  [ -n "$BASELINE" ] && added before "$conns"
  added proxy "$conns"
done
echo "goals: added p50 at c=1 at most 0.6 ms; proxy req/s at c=32 at least twice the figure before"
if [ -n "$BASELINE" ]; then
  awk -v a="$(median "$WORK/proxy.32" 1)" -v b="$(median "$WORK/before.32" 1)" 'BEGIN {
    printf "throughput at c=32: %.2fx the figure before\n", a / b }'
fi

# Memory: at start (before any load), once warm (after the runs above), and after at
# least 100,000 further proxied requests, each bounded run at 32 connections.
sleep 1
RSS_WARM=$(rss_kib)
WARM_COUNT=$PROXIED
while [ $((PROXIED - WARM_COUNT)) -lt 100000 ]; do run proxy "$PROXY_PORT" 32; done
sleep 1
RSS_END=$(rss_kib)
awk -v s="$RSS_START" -v w="$RSS_WARM" -v e="$RSS_END" -v n="$((PROXIED - WARM_COUNT))" 'BEGIN {
  printf "proxy resident memory: %d KiB at start, %d KiB warm, %d KiB after %d more requests\n", s, w, e, n
  printf "  after vs start %+.1f%%, after vs warm %+.1f%% (goal: within 10%%)\n",
    (e - s) * 100 / s, (e - w) * 100 / w }'
