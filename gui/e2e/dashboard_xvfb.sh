#!/usr/bin/env bash
# The real application under Xvfb with the stand-in daemon's sample team: the page must
# boot to the dashboard (its drift poll reads each agent's receipts, receipt.history, which
# nothing else asks for at start) and draw it. The screenshot is kept as <build>/page-dashboard.png.
#
#   gui/e2e/dashboard_xvfb.sh <build folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb-preamble.sh"
xvfb_project "$1" harbor

{ xvfb_inside_start; cat <<INNER
wait_for_request receipt.history || failed "the dashboard never polled receipt.history"
# Let the first full load and a live update or two land (4 s), then wait until the window is
# drawn: a drawn dashboard is anything but one flat colour inside the window's frame. A loaded
# machine may take much longer to draw; the wait ends at the first drawn frame.
sleep 4
window=""
spread=0
for _ in \$(seq 1 60); do
  kill -0 \$pid 2>/dev/null || failed "the application exited"
  [ -n "\$window" ] || window=\$(xdotool search --onlyvisible --pid \$pid --name '^ZELK\$' | head -1 || true)
  if [ -n "\$window" ]; then
    import -window "\$window" "$build/page-dashboard.png"
    spread=\$(convert "$build/page-dashboard.png" -crop 1000x600+150+100 -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="\$spread" 'BEGIN { exit !(s > 0.02) }' && break
  fi
  sleep 1
done
[ -n "\$window" ] || failed "no visible window titled ZELK"
awk -v s="\$spread" 'BEGIN { exit !(s > 0.02) }' || failed "the window looks blank (grey spread \$spread)"
echo "dashboard drawn (grey spread \$spread); screenshot $build/page-dashboard.png"
INNER
} >"$work/inside.sh"
xvfb_run_inside 120