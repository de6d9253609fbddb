#!/usr/bin/env bash
# The idle window's peers, under Xvfb, each at the application window's size and measured the
# way window_bench.sh measures the real window (which `make bench` runs in the same run): CPU
# of all of a peer's processes over an idle minute focused, then over one in the background,
# in per cent of one core, and their proportional memory (PSS) at the end.
#   chromium        Debian's Chromium in --app mode on our own built page (the desktop fake
#                   answering the sample team, an update pushed every 2 s);
#   chromium-blank  the same Chromium on a blank dark page that reads the same updates;
#   webkit-blank    the application's own engine on a blank dark page handed the same updates
#                   as the application hands them (<build>/bare_window).
# The two blank ones are the floors: what the engine costs before the page does anything.
# A screenshot of the first after its focused minute (<build>/idle-peer.png), to see that the
# page drew.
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
[ -x "$build/bare_window" ] || { echo "idle_peer_bench: no $build/bare_window; skipped"; exit 0; }
command -v chromium >/dev/null || { echo "idle_peer_bench: no chromium; skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=$("$build/bare_window" --window-size)

cat >"$work/peer.sh" <<'INNER'
#!/usr/bin/env bash
# One peer: <kind> as above; its figures as "<kind> <key> <value>" lines on standard output.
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
[ -n "$window" ] || { echo "idle_peer_bench: no $kind window" >&2; cat "$run/peer.log" >&2; exit 1; }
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
INNER
chmod +x "$work/peer.sh"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for kind in chromium chromium-blank webkit-blank; do
  mkdir -p "$work/$kind"
  xvfb-run -a -s "-screen 0 1600x1000x24" "$work/peer.sh" "$kind" "$here" "$build" "$page" "$work" "$idle" "$settle" "$size" >>"$work/figures.txt"
done
cp "$work/peer.png" "$build/idle-peer.png" 2>/dev/null || true

python3 - "$work/figures.txt" "$size" "$load_before" <<'PY'
import sys
figures = {}
for line in open(sys.argv[1]):
    kind, key, value = line.split()
    figures[(kind, key)] = value
size, load_before = sys.argv[2:4]
load_after = " ".join(open("/proc/loadavg").read().split()[:3])
kinds = ("chromium", "chromium-blank", "webkit-blank")
print(f"== the idle window's peers at {size.replace(',', 'x')}: Chromium --app on the built page, and each engine on a blank"
      f" page handed the same updates (load average {load_before} before, {load_after} after; compare with"
      " window_bench.sh's figures of the same run)")
print(f"  {'':22}" + "".join(f"{k:>16}" for k in kinds))
for key in ("focused_cpu_pct", "background_cpu_pct", "pss_total_mb"):
    print(f"  {key:22}" + "".join(f"{figures.get((k, key), '-'):>16}" for k in kinds))
PY
