#!/usr/bin/env bash
# Start-up of the real window under Xvfb: the time from process start to the page's first
# check_status call, and the resident memory of the native process (and, for information,
# of the web view's helper processes) after 30 s.
#
#   bench/window_bench.sh <build folder>
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
settle=${ZELK_BENCH_SETTLE_SECONDS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

cat >"$work/run.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export HOME="$work/home" G_MESSAGES_DEBUG=zelk-shell LC_ALL=C
start=\$(date +%s.%N)
# GLib writes debug lines to standard output.
"$build/zelk" >"$work/output.log" 2>&1 &
pid=\$!
for _ in \$(seq 1 300); do
  grep -q 'command check_status' "$work/output.log" && break
  sleep 0.05
done
line=\$(grep -m1 'command check_status' "$work/output.log" || true)
if [ -z "\$line" ]; then echo "no check_status call within 15 s" >&2; cat "$work/output.log" >&2; kill \$pid; exit 1; fi
# GLib stamps debug lines with the local wall-clock time of day (HH:MM:SS.mmm).
stamp=\$(echo "\$line" | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]*' | head -1)
python3 - "\$start" "\$stamp" <<'PY'
import sys, time
start = float(sys.argv[1])
h, m, s = sys.argv[2].split(":")
lt = time.localtime(start)
midnight = time.mktime((lt.tm_year, lt.tm_mon, lt.tm_mday, 0, 0, 0, 0, 0, -1))
first = midnight + int(h) * 3600 + int(m) * 60 + float(s)
print(f"first check_status call: {first - start:.3f} s after process start (goal: under 1.5 s)")
PY
sleep $settle
rss=\$(awk '/^VmRSS/ {print \$2}' /proc/\$pid/status)
anon=\$(awk '/^RssAnon/ {print \$2}' /proc/\$pid/status)
file=\$(awk '/^RssFile/ {print \$2}' /proc/\$pid/status)
echo "native process resident memory after $settle s: \$((rss / 1024)) MB (goal: under 60 MB)"
echo "  of which private (anonymous): \$((anon / 1024)) MB; shared library and file pages: \$((file / 1024)) MB"
for child in \$(pgrep -P \$pid || true); do
  name=\$(cat /proc/\$child/comm 2>/dev/null || echo '?')
  crss=\$(awk '/^VmRSS/ {print \$2}' /proc/\$child/status 2>/dev/null || echo 0)
  echo "  helper \$name: \$((crss / 1024)) MB"
done
kill \$pid
wait \$pid 2>/dev/null || true
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1600x1000x24" "$work/run.sh"
