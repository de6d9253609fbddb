#!/usr/bin/env bash
# Yeln proxy against its upstream, in one run: wrk through the proxy and straight to the
# same fake upstream (fake daemon answering at once), at 1 and 32 connections; then the
# proxy's resident memory before any load and after at least 100,000 proxied requests.
# Usage: bench/yeln_bench.sh <build folder>. Loopback only; every wrk run is bounded.
set -euo pipefail

BUILD=${1:?usage: $0 <build folder>}
HELPER="$BUILD/yeln_bench_helper"
SECONDS_PER_RUN=${YELN_BENCH_SECONDS:-5}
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
"$HELPER" proxy "$WORK" "http://127.0.0.1:$UPSTREAM_PORT/mcp" >"$WORK/proxy.out" & PROXY_PID=$!
PIDS+=($PROXY_PID)
PROXY_PORT=$(read_value "$WORK/proxy.out" proxy_port)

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

PROXIED=0
# run <label> <port> <connections>: prints one line, sets P50 P99 RPS.
run() {
  local label=$1 port=$2 conns=$3 threads=1 out
  [ "$conns" -gt 1 ] && threads=4
  out=$(wrk -t"$threads" -c"$conns" -d"${SECONDS_PER_RUN}s" --latency -s "$WORK/post.lua" \
    "http://127.0.0.1:$port/tools")
  RPS=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  P50=$(to_ms "$(awk '$1 == "50%" {print $2}' <<<"$out")")
  P99=$(to_ms "$(awk '$1 == "99%" {print $2}' <<<"$out")")
  local count errors
  count=$(awk '/requests in/ {print $1}' <<<"$out")
  errors=$(awk '/Non-2xx|Socket errors/' <<<"$out" | tr '\n' ' ')
  [ "$label" = proxy ] && PROXIED=$((PROXIED + count))
  printf '%-7s c=%-3s %10s req/s   p50 %8s ms   p99 %8s ms   (%s requests) %s\n' \
    "$label" "$conns" "$RPS" "$P50" "$P99" "$count" "$errors"
}

RSS_START=$(rss_kib)
echo "Yeln proxy vs direct upstream, ${SECONDS_PER_RUN}s per run"
for conns in 1 32; do
  run direct "$UPSTREAM_PORT" "$conns"; D50=$P50; D99=$P99
  run proxy "$PROXY_PORT" "$conns"; X50=$P50; X99=$P99
  awk -v c="$conns" -v a="$X50" -v b="$D50" -v x="$X99" -v y="$D99" 'BEGIN {
    printf "added   c=%-3s p50 %+.3f ms   p99 %+.3f ms", c, a - b, x - y
    if (c == 32) printf "   (goal: under 0.5 ms and 2 ms)"
    printf "\n" }'
done

# Memory: at start (before any load), once warm (after the runs above), and after at
# least 100,000 further proxied requests, each bounded run at 32 connections.
sleep 1
RSS_WARM=$(rss_kib)
WARM_COUNT=$PROXIED
while [ $((PROXIED - WARM_COUNT)) -lt 100000 ]; do run proxy "$PROXY_PORT" 32 >/dev/null; done
sleep 1
RSS_END=$(rss_kib)
awk -v s="$RSS_START" -v w="$RSS_WARM" -v e="$RSS_END" -v n="$((PROXIED - WARM_COUNT))" 'BEGIN {
  printf "proxy resident memory: %d KiB at start, %d KiB warm, %d KiB after %d more requests\n", s, w, e, n
  printf "  after vs start %+.1f%%, after vs warm %+.1f%% (goal: within 10%%)\n",
    (e - s) * 100 / s, (e - w) * 100 / w }'
