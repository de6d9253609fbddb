#!/usr/bin/env bash
# What the window shows before the page has drawn: its web process is stopped as soon as it
# exists, so nothing of the page is painted, and the window must still be dark (the page's own
# background), not the toolkit's light grey or the web view's white. A screenshot is kept in
# the build folder (shell-first-frame.png).
#
#   tests/shell/first_frame_xvfb.sh <build folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb-preamble.sh"
xvfb_project "$1" demo

{ xvfb_inside_start; cat <<INNER
web=""
for _ in \$(seq 1 3000); do
  web=\$(pgrep -P \$pid -f WebKitWebProcess | head -1 || true)
  [ -n "\$web" ] && break
  kill -0 \$pid 2>/dev/null || failed "the application exited"
  sleep 0.01
done
[ -n "\$web" ] || failed "no web process started"
kill -STOP "\$web"
resume() { kill -CONT "\$web" 2>/dev/null || true; stop; }
trap resume EXIT

window=""
for _ in \$(seq 1 300); do
  window=\$(xdotool search --onlyvisible --pid \$pid --name '^ZELK\$' 2>/dev/null | head -1 || true)
  [ -n "\$window" ] && break
  sleep 0.1
done
[ -n "\$window" ] || failed "no visible window titled ZELK"
sleep 1
import -window "\$window" "$build/shell-first-frame.png"
# Mean brightness over the whole window, 0 (black) to 1 (white); the page's background is
# about 0.03, the toolkit's grey about 0.95.
mean=\$(convert "$build/shell-first-frame.png" -colorspace Gray -format '%[fx:mean]' info:)
echo "first frame mean brightness \$mean; screenshot $build/shell-first-frame.png"
awk -v m="\$mean" 'BEGIN { exit !(m < 0.15) }' || failed "the window is light (mean brightness \$mean) before the page draws"
INNER
} >"$work/inside.sh"
xvfb_run_inside 150
