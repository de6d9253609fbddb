#!/usr/bin/env bash
# The idle window's peer: Debian's Chromium in --app mode on our own built page (the desktop
# fake answering the sample team), under Xvfb, measured the way window_bench.sh measures the
# real window (which `make bench` runs in the same run): CPU of all of Chromium's processes
# over an idle minute focused, then over one in the background, in per cent of one core, and
# their proportional memory (PSS) at the end; a screenshot after the focused minute
# (<build>/idle-peer.png), to see that the page drew.
#
#   bench/idle_peer_bench.sh <build folder>
# ZELK_BENCH_IDLE_SECONDS (60) and ZELK_BENCH_SETTLE_SECONDS (10) change the run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
idle=${ZELK_BENCH_IDLE_SECONDS:-60}
settle=${ZELK_BENCH_SETTLE_SECONDS:-10}
page="$build/page/client"
[ -f "$page/index.html" ] || { echo "idle_peer_bench: no built page in $page; skipped"; exit 0; }
command -v chromium >/dev/null || { echo "idle_peer_bench: no chromium; skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/peer.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
here=$1 page=$2 work=$3 idle=$4 settle=$5
export HOME="$work/home" LC_ALL=C
mkdir -p "$HOME"
node "$here/bench/idle_peer_serve.mjs" "$page" "$work" >"$work/url.txt" &
server=$!
for _ in $(seq 1 100); do [ -s "$work/url.txt" ] && break; sleep 0.1; done
url=$(head -1 "$work/url.txt")
profile="$work/profile"
chromium --app="$url" --user-data-dir="$profile" --no-sandbox --no-first-run --disable-sync \
  --disable-background-networking --disable-component-update --test-type --window-size=1440,900 >"$work/chromium.log" 2>&1 &
browser=$!
stop() { kill $browser $server 2>/dev/null || true; wait $browser 2>/dev/null || true; wait $server 2>/dev/null || true; }
trap stop EXIT
window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --onlyvisible --class chromium 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "idle_peer_bench: no Chromium window" >&2; cat "$work/chromium.log" >&2; exit 1; }
procs() { pgrep -f -- "--user-data-dir=$profile" || true; }
ticks() { local sum=0 p; for p in $(procs); do sum=$((sum + $(awk '{print $14 + $15}' "/proc/$p/stat" 2>/dev/null || echo 0))); done; echo $sum; }
hz=$(getconf CLK_TCK)
measure() {
  local a b t0 t1
  a=$(ticks) t0=$(date +%s.%N)
  sleep "$idle"
  b=$(ticks) t1=$(date +%s.%N)
  python3 -c "print(f'$1 {100.0 * ($b - $a) / $hz / ($t1 - $t0):.1f}')"
}
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep "$settle"
measure focused_cpu_pct
import -window "$window" "$work/peer.png"
xdotool mousemove 1590 990
xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ {print $4}')"
sleep 2
measure background_cpu_pct
pss=0
for p in $(procs); do pss=$((pss + $(awk '/^Pss:/ {print $2; exit}' "/proc/$p/smaps_rollup" 2>/dev/null || echo 0))); done
echo "pss_total_mb $((pss / 1024))"
INNER
chmod +x "$work/peer.sh"
xvfb-run -a -s "-screen 0 1600x1000x24" "$work/peer.sh" "$here" "$page" "$work" "$idle" "$settle" >"$work/figures.txt"
cp "$work/peer.png" "$build/idle-peer.png" 2>/dev/null || true
echo "== the idle window's peer: Chromium --app on the built page (loadavg $(cut -d' ' -f1-3 /proc/loadavg); compare with window_bench.sh's figures of the same run)"
awk '{printf "  chromium %-20s %s\n", $1, $2}' "$work/figures.txt"
