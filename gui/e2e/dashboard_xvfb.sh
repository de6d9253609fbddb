#!/usr/bin/env bash
# The real application under Xvfb with the stand-in daemon's sample team: the page must
# boot to the dashboard (its drift poll reads each agent's receipts, receipt.history, which
# nothing else asks for at start) and draw it. The screenshot is kept as <build>/page-dashboard.png.
#
#   gui/e2e/dashboard_xvfb.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

home="$work/home"
project="$home/projects/harbor"
mkdir -p "$project" "$home/.zelk"
printf 'project_name: "harbor"\n' >"$project/zelk.yaml"
printf '[{"path": "%s", "created": "2026-01-31T09:05:00Z"}]\n' "$project" >"$home/.zelk/sessions.json"

cat >"$work/inside.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export HOME="$home" ZELK_STANDIN_LOG="$work/requests.jsonl"
"$build/zelk" >"$work/app.log" 2>&1 &
pid=\$!
stop() { kill \$pid 2>/dev/null || true; wait \$pid 2>/dev/null || true; }
trap stop EXIT
failed() { echo "FAIL: \$*" >&2; echo "--- application output" >&2; cat "$work/app.log" >&2 || true; exit 1; }

for _ in \$(seq 1 300); do
  grep -q '"method":"receipt.history"' "$work/requests.jsonl" 2>/dev/null && break
  kill -0 \$pid 2>/dev/null || failed "the application exited"
  sleep 0.1
done
grep -q '"method":"receipt.history"' "$work/requests.jsonl" 2>/dev/null || failed "the dashboard never polled receipt.history"
# Let the first full load and a live update or two land and be drawn.
sleep 4

window=\$(xdotool search --onlyvisible --pid \$pid --name '^ZELK\$' | head -1)
[ -n "\$window" ] || failed "no visible window titled ZELK"
import -window "\$window" "$build/page-dashboard.png"
# A drawn dashboard is anything but one flat colour inside the window's frame.
spread=\$(convert "$build/page-dashboard.png" -crop 1000x600+150+100 -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="\$spread" 'BEGIN { exit !(s > 0.02) }' || failed "the window looks blank (grey spread \$spread)"
echo "dashboard drawn (grey spread \$spread); screenshot $build/page-dashboard.png"
INNER
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1600x1000x24" "$work/inside.sh"
