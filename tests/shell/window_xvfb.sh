#!/usr/bin/env bash
# The real application in a real window under Xvfb, with HOME in a temporary folder that
# holds one project, and the stand-in daemon: the page's api_call requests must reach the
# daemon, and the window must have its configured size and minimum. A screenshot is kept
# in the build folder (shell-window.png).
#
#   tests/shell/window_xvfb.sh <build folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb-preamble.sh"
xvfb_project "$1" demo

{ xvfb_inside_start G_MESSAGES_DEBUG=zelk-shell; cat <<INNER
# The page asks for the route "roles" once it has booted; the route table sends role.list.
wait_for_request role.list || failed "no api_call request reached the daemon"

window=\$(xdotool search --onlyvisible --pid \$pid --name '^ZELK\$' | head -1)
[ -n "\$window" ] || failed "no visible window titled ZELK"
width=\$(xwininfo -id "\$window" | awk '/Width:/ {print \$2}')
height=\$(xwininfo -id "\$window" | awk '/Height:/ {print \$2}')
hints=\$(xprop -id "\$window" WM_NORMAL_HINTS)
min_width=\$(echo "\$hints" | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1/p')
min_height=\$(echo "\$hints" | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\2/p')
# Without a compositor the window draws a plain border of its own around the content.
frame=\$((width - 1280))
[ \$frame -ge 0 ] && [ \$frame -le 40 ] || failed "window width \$width, expected 1280 plus its border"
[ \$((height - 800)) -eq \$frame ] || failed "window \${width}x\${height}, expected 1280x800 plus a border of \$frame"
[ "\$min_width" = \$((900 + frame)) ] && [ "\$min_height" = \$((600 + frame)) ] ||
  failed "minimum size \${min_width}x\${min_height}, expected 900x600 plus a border of \$frame"

# The poller's update, emitted on a worker thread, reaches the page's listener through the
# main context (the debug log names each delivery).
for _ in \$(seq 1 150); do
  grep -q 'event zelk-update to listener' "$work/app.log" && break
  sleep 0.1
done
grep -q 'event zelk-update to listener' "$work/app.log" || failed "no zelk-update reached the page"

sleep 0.5
import -window "\$window" "$build/shell-window.png"
echo "window \${width}x\${height} (content 1280x800), minimum \${min_width}x\${min_height}; screenshot $build/shell-window.png"
echo "daemon requests: \$(wc -l <"$work/requests.jsonl")"
INNER
} >"$work/inside.sh"
xvfb_run_inside 140