#!/usr/bin/env bash
# One idle peer of the window (bench/window_bench.sh names the kinds): chromium, chromium-blank or
# webkit-blank; its figures as "<kind> <key> <value>" lines on standard output.
set -euo pipefail
kind=$1 here=$2 build=$3 page=$4 work=$5 idle=$6 settle=$7 size=$8
run="$work/$kind"
export HOME="$run/home" LC_ALL=C
mkdir -p "$HOME"
mode=""
[[ "$kind" == *-blank ]] && mode=blank
node "$here/bench/idle_peer_serve.mjs" "$page" "$run" $mode >"$run/url.txt" &
server=$!
for _ in $(seq 1 100); do [ -s "$run/url.txt" ] && break; sleep 0.1; done
url=$(head -1 "$run/url.txt")
profile="$run/profile"
if [ "$kind" = webkit-blank ]; then
  "$build/bare_window" "$run/page/update.json" >"$run/peer.log" 2>&1 &
else
  chromium --app="$url" --user-data-dir="$profile" --no-sandbox --no-first-run --disable-sync \
    --disable-background-networking --disable-component-update --test-type --window-size="$size" >"$run/peer.log" 2>&1 &
fi
peer=$!
stop() { kill $peer $server 2>/dev/null || true; wait $peer 2>/dev/null || true; wait $server 2>/dev/null || true; }
trap stop EXIT
window=""
for _ in $(seq 1 150); do
  if [ "$kind" = webkit-blank ]; then
    window=$(xdotool search --onlyvisible --pid $peer --name '^BARE$' 2>/dev/null | head -1 || true)
  else
    window=$(xdotool search --onlyvisible --class chromium 2>/dev/null | head -1 || true)
  fi
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "idle-peer: no $kind window" >&2; cat "$run/peer.log" >&2; exit 1; }
procs() {
  if [ "$kind" = webkit-blank ]; then echo $peer; pgrep -P $peer || true; else pgrep -f -- "--user-data-dir=$profile" || true; fi
}
ticks() { local sum=0 p; for p in $(procs); do sum=$((sum + $(awk '{print $14 + $15}' "/proc/$p/stat" 2>/dev/null || echo 0))); done; echo $sum; }
hz=$(getconf CLK_TCK)
measure() {
  local a b t0 t1
  a=$(ticks) t0=$(date +%s.%N)
  sleep "$idle"
  b=$(ticks) t1=$(date +%s.%N)
  python3 -c "print(f'$kind $1 {100.0 * ($b - $a) / $hz / ($t1 - $t0):.1f}')"
}
# No window manager runs under Xvfb: give the window the input focus, as a user would.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep "$settle"
measure focused_cpu_pct
[ "$kind" = chromium ] && import -window "$window" "$work/peer.png"
# Then in the background: the pointer off the window and the input focus on the root window.
xdotool mousemove 1590 990
xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ {print $4}')"
sleep 2
measure background_cpu_pct
pss=0
for p in $(procs); do pss=$((pss + $(awk '/^Pss:/ {print $2; exit}' "/proc/$p/smaps_rollup" 2>/dev/null || echo 0))); done
echo "$kind pss_total_mb $((pss / 1024))"
