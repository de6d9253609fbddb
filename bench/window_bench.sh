#!/usr/bin/env bash
# The real window under Xvfb with the stand-in daemon's sample team, the dashboard open and
# nothing else happening:
#   - the time from process start to the page's first check_status call;
#   - CPU of zelk, the web process and the network process over an idle minute with the
#     window focused, then over one with another window focused, in per cent of one core,
#     and their proportional memory (PSS) at the end;
#   - a screenshot after the focused minute (<build>/window-bench.png), to compare by eye.
# Its peers, each at the application window's size and measured the same way (CPU of all of a
# peer's processes focused and in the background, PSS at the end; bench/support/idle-peer.bash):
#   chromium        Debian's Chromium in --app mode on our own built page (the desktop fake
#                   answering the sample team, an update pushed every 2 s);
#   chromium-blank  the same Chromium on a blank dark page that reads the same updates;
#   webkit-blank    the application's own engine on a blank dark page handed the same updates
#                   as the application hands them (<build>/bare_window).
# The two blank ones are the floors: what the engine costs before the page does anything.
# Each round runs the window and then each peer, in turn, three rounds; each figure is the
# median of its rounds (the idle minute is three rounds of 20 s).
#
#   bench/window_bench.sh <build folder> [<reference build folder>]
#
# With a reference build (for instance main's), each round also runs the reference, the same
# way, and the figures stand side by side; the screenshots' difference is printed as the share
# of pixels that differ (the animated dots freeze in any phase).
# ZELK_BENCH_IDLE_SECONDS (20), ZELK_BENCH_SETTLE_SECONDS (10) and ZELK_BENCH_ROUNDS (3)
# change the run. ZELK_BENCH_PROFILE=<folder>
# also records where this build's zelk and web process spend each measured minute (perf, 499
# samples a second, with call graphs: <folder>/cpu.data and bgcpu.data, and per thread and
# library <folder>/cpu.txt and bgcpu.txt); the recording costs CPU, so its figures are not
# for comparing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
reference=""
if [ -n "${2:-}" ]; then reference=$(cd "$2" && pwd); fi
idle=${ZELK_BENCH_IDLE_SECONDS:-20}
settle=${ZELK_BENCH_SETTLE_SECONDS:-10}
rounds=${ZELK_BENCH_ROUNDS:-3}
page="$build/page/client"
peers=(chromium chromium-blank webkit-blank)
if [ ! -f "$page/index.html" ] || [ ! -x "$build/bare_window" ] || ! command -v chromium >/dev/null; then
  echo "window_bench: no built page, bare_window or chromium; the peers are left out"
  peers=()
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/tools/xvfb-preamble.sh"

# One idle run of <build>/zelk; figures as "key value" lines in <out>, screenshot <shot>.
{
  echo '#!/usr/bin/env bash'
  declare -f registered_project
  cat <<'INNER'
set -euo pipefail
zelk=$1 out=$2 shot=$3 idle=$4 settle=$5 profile=${6:-}
run=$(mktemp -d)
home="$run/home"
registered_project "$home" harbor
export HOME="$home" ZELK_STANDIN_LOG="$run/requests.jsonl" G_MESSAGES_DEBUG=zelk-shell LC_ALL=C
start=$(date +%s.%N)
# GLib writes debug lines to standard output.
"$zelk" >"$run/output.log" 2>&1 &
pid=$!
stop() { kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$run"; }
trap stop EXIT
failed() { echo "window_bench: $*" >&2; cat "$run/output.log" >&2 || true; exit 1; }

for _ in $(seq 1 300); do
  grep -q 'command check_status' "$run/output.log" && break
  sleep 0.05
done
line=$(grep -m1 'command check_status' "$run/output.log" || true)
[ -n "$line" ] || failed "no check_status call within 15 s"
# GLib stamps debug lines with the local wall-clock time of day (HH:MM:SS.mmm).
stamp=$(echo "$line" | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]*' | head -1)
python3 - "$start" "$stamp" >>"$out" <<'PY'
import sys, time
start = float(sys.argv[1])
h, m, s = sys.argv[2].split(":")
lt = time.localtime(start)
midnight = time.mktime((lt.tm_year, lt.tm_mon, lt.tm_mday, 0, 0, 0, 0, 0, -1))
print(f"first_check_status_s {midnight + int(h) * 3600 + int(m) * 60 + float(s) - start:.3f}")
PY

# The dashboard has booted once its drift poll reads each agent's receipts.
for _ in $(seq 1 300); do
  grep -q '"method":"receipt.history"' "$run/requests.jsonl" 2>/dev/null && break
  kill -0 $pid 2>/dev/null || failed "the application exited"
  sleep 0.1
done
grep -q '"method":"receipt.history"' "$run/requests.jsonl" 2>/dev/null || failed "the dashboard never opened"
window=$(xdotool search --onlyvisible --pid $pid --name '^ZELK$' | head -1)
[ -n "$window" ] || failed "no visible window titled ZELK"
# No window manager runs under Xvfb: give the window the input focus, as a user would.
web=$(pgrep -P $pid -x WebKitWebProces | head -1 || true)
network=$(pgrep -P $pid -x WebKitNetworkPr | head -1 || true)
[ -n "$web" ] || failed "no web process"
ticks() { [ -n "$1" ] && awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)
# CPU of the three processes over the idle period, as "<prefix>_<process>_pct" lines.
measure_cpu() {
  local z0 w0 n0 t0 z1 w1 n1 t1
  z0=$(ticks $pid) w0=$(ticks "$web") n0=$(ticks "$network") t0=$(date +%s.%N)
  if [ -n "$profile" ]; then
    # linux-perf's program, named by its path: the package diverts /usr/bin/perf, and a lookup
    # of the bare name's package reads the diversion line instead.
    local profiler=/usr/bin/perf
    "$profiler" record -F 499 -g -p "$pid,$web" -o "$profile/$1.data" -- sleep "$idle" >"$profile/$1.log" 2>&1 ||
      echo "window_bench: the profile recording failed, see $profile/$1.log" >&2
    "$profiler" report -i "$profile/$1.data" --no-children --sort comm,dso -g none --stdio 2>/dev/null |
      grep -v '^#' | grep -v '^$' | head -25 >"$profile/$1.txt" || true
  else
    sleep "$idle"
  fi
  z1=$(ticks $pid) w1=$(ticks "$web") n1=$(ticks "$network") t1=$(date +%s.%N)
  python3 - >>"$out" <<PY
elapsed = $t1 - $t0
for name, a, b in (("zelk", $z0, $z1), ("web", $w0, $w1), ("network", $n0, $n1)):
    print(f"$1_{name}_pct {100.0 * (b - a) / $hz / elapsed:.1f}")
PY
}
# No window manager runs under Xvfb: give the window the input focus, as a user would.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep "$settle"
measure_cpu cpu
import -window "$window" "$shot"
# Then the window in the background: the pointer off the window and the input focus on the
# root window (with the pointer over it, the window would still get the keyboard).
xdotool mousemove 1590 990
xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ {print $4}')"
sleep 2
measure_cpu bgcpu

pss() { [ -n "$1" ] && awk '/^Pss:/ {print $2; exit}' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }
rss=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status)
python3 - >>"$out" <<PY
for name, kb in (("zelk", $(pss $pid)), ("web", $(pss "$web")), ("network", $(pss "$network"))):
    print(f"pss_{name}_mb {kb / 1024:.0f}")
print(f"pss_total_mb {($(pss $pid) + $(pss "$web") + $(pss "$network")) / 1024:.0f}")
print(f"rss_zelk_mb {$rss / 1024:.0f}")
PY
INNER
} >"$work/one-run.sh"
chmod +x "$work/one-run.sh"

run_build() {  # <build folder> <figures file> <screenshot> [<profile folder>]
  xvfb-run -a -s "-screen 0 1600x1000x24" "$work/one-run.sh" "$1/zelk" "$2" "$3" "$idle" "$settle" "${4:-}"
}
profile=""
if [ -n "${ZELK_BENCH_PROFILE:-}" ]; then mkdir -p "$ZELK_BENCH_PROFILE" && profile=$(cd "$ZELK_BENCH_PROFILE" && pwd); fi

size=""
[ ${#peers[@]} -gt 0 ] && size=$("$build/bare_window" --window-size)
run_peer() {  # <kind>: its figures as "<kind> <key> <value>" lines in peers.txt
  mkdir -p "$work/$1"
  xvfb-run -a -s "-screen 0 1600x1000x24" bash "$here/bench/support/idle-peer.bash" "$1" "$here" "$build" "$page" "$work" \
    "$idle" "$settle" "$size" >>"$work/peers.txt" || echo "window_bench: the $1 peer failed in a round" >&2
}
: >"$work/peers.txt"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for round in $(seq 1 "$rounds"); do
  if [ -n "$reference" ]; then run_build "$reference" "$work/reference.txt" "$work/reference-$round.png"; fi
  run_build "$build" "$work/this.txt" "$work/this-$round.png" "$profile"
  for kind in "${peers[@]}"; do run_peer "$kind"; done
done
cp "$work/this-$rounds.png" "$build/window-bench.png"
cp "$work/peer.png" "$build/idle-peer.png" 2>/dev/null || true
diff_share=""
if [ -n "$reference" ]; then
  cp "$work/reference-$rounds.png" "$build/window-bench-reference.png"
  # Pixels that differ by more than a tenth of the range, as a share of all pixels.
  differing=$(compare -metric AE -fuzz 10% "$work/reference-$rounds.png" "$work/this-$rounds.png" null: 2>&1 || true)
  total=$(identify -format '%[fx:w*h]' "$work/this-$rounds.png")
  diff_share=$(python3 -c "print(f'{100.0 * float(\"${differing%% *}\") / $total:.2f}')" 2>/dev/null || echo "?")
fi

python3 - "$work/this.txt" "${reference:+$work/reference.txt}" "$idle" "$settle" "$rounds" "$diff_share" "$reference" "$load_before" "$work/peers.txt" "$size" <<'PY'
import statistics, sys
def load(path):
    figures = {}
    if not path: return figures
    for line in open(path):
        key, value = line.split()
        figures.setdefault(key, []).append(float(value))
    return {k: statistics.median(v) for k, v in figures.items()}
this, ref = load(sys.argv[1]), load(sys.argv[2])
for figures in (this, ref):
    for prefix in ("cpu", "bgcpu"):
        parts = [f"{prefix}_{name}_pct" for name in ("zelk", "web", "network")]
        if all(key in figures for key in parts):
            figures[f"{prefix}_all_pct"] = sum(figures[key] for key in parts)
idle, settle, rounds, diff_share, ref_path, load_before = sys.argv[3:9]
load_after = " ".join(open("/proc/loadavg").read().split()[:3])
rows = [
    ("first check_status call (s)", "first_check_status_s", "< 1.5", "{:.3f}"),
    ("zelk CPU (% of one core)", "cpu_zelk_pct", "< 5", "{:.1f}"),
    ("web process CPU (% of one core)", "cpu_web_pct", "< 15", "{:.1f}"),
    ("network process CPU (%)", "cpu_network_pct", "", "{:.1f}"),
    ("in the background: zelk CPU (%)", "bgcpu_zelk_pct", "< 5", "{:.1f}"),
    ("in the background: web process CPU", "bgcpu_web_pct", "< 15", "{:.1f}"),
    ("in the background: network process", "bgcpu_network_pct", "", "{:.1f}"),
    ("focused: the three together (%)", "cpu_all_pct", "", "{:.1f}"),
    ("in the background: the three together", "bgcpu_all_pct", "< 1", "{:.1f}"),
    ("zelk PSS (MB)", "pss_zelk_mb", "", "{:.0f}"),
    ("web process PSS (MB)", "pss_web_mb", "", "{:.0f}"),
    ("network process PSS (MB)", "pss_network_mb", "", "{:.0f}"),
    ("total PSS (MB)", "pss_total_mb", "< 300", "{:.0f}"),
    ("zelk resident (MB)", "rss_zelk_mb", "< 60", "{:.0f}"),
]
print(f"idle window: dashboard with the sample team, {idle} s focused after {settle} s to settle, then"
      f" {idle} s in the background; median of {rounds} round(s); load average {load_before} before, {load_after} after")
print(f"  {'':34} {'this build':>11} {'reference' if ref else '':>11} {'goal':>7}")
for label, key, goal, fmt in rows:
    mine = fmt.format(this[key]) if key in this else "-"
    theirs = fmt.format(ref[key]) if key in ref else ""
    print(f"  {label:34} {mine:>11} {theirs:>11} {goal:>7}")
if ref:
    print(f"  reference: {ref_path}")
    print(f"  screenshots differ in {diff_share} % of pixels (window-bench.png, window-bench-reference.png)")
peer_rounds = {}
for line in open(sys.argv[9]):
    kind, key, value = line.split()
    peer_rounds.setdefault((kind, key), []).append(float(value))
if peer_rounds:
    kinds = ("chromium", "chromium-blank", "webkit-blank")
    print(f"the idle window's peers at {sys.argv[10].replace(',', 'x')}, in turn with the window in each round: Chromium --app on"
          " the built page, and each engine on a blank page handed the same updates (median of the rounds; n: rounds measured)")
    print(f"  {'':22}" + "".join(f"{k:>16}" for k in kinds))
    for key, fmt in (("focused_cpu_pct", "{:.1f}"), ("background_cpu_pct", "{:.1f}"), ("pss_total_mb", "{:.0f}")):
        cells = []
        for k in kinds:
            values = peer_rounds.get((k, key), [])
            cells.append(f"{fmt.format(statistics.median(values))} (n={len(values)})" if values else "not measured")
        print(f"  {key:22}" + "".join(f"{c:>16}" for c in cells))
PY
