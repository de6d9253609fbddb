#!/usr/bin/env bash
# The real application in a real window under Xvfb, with HOME in a temporary folder that
# holds one project, and the stand-in daemon: the page's api_call requests must reach the
# daemon, and the window must have its configured size and minimum. A screenshot is kept
# in the build folder (shell-window.png).
#
#   tests/shell/window_xvfb.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

home="$work/home"
project="$home/projects/demo"
mkdir -p "$project" "$home/.zelk"
printf 'project_name: "demo"\n' >"$project/zelk.yaml"
printf '[{"path": "%s", "created": "2026-01-31T09:05:00Z"}]\n' "$project" >"$home/.zelk/sessions.json"

cat >"$work/inside.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export HOME="$home" ZELK_STANDIN_LOG="$work/requests.jsonl" G_MESSAGES_DEBUG=zelk-shell
"$build/zelk" >"$work/app.log" 2>&1 &
pid=\$!
stop() { kill \$pid 2>/dev/null || true; wait \$pid 2>/dev/null || true; }
trap stop EXIT
failed() { echo "FAIL: \$*" >&2; echo "--- application output" >&2; cat "$work/app.log" >&2 || true;
           echo "--- daemon requests" >&2; cat "$work/requests.jsonl" >&2 2>/dev/null || true; exit 1; }

# The page asks for the route "roles" once it has booted; the route table sends role.list.
for _ in \$(seq 1 300); do
  grep -q '"method":"role.list"' "$work/requests.jsonl" 2>/dev/null && break
  kill -0 \$pid 2>/dev/null || failed "the application exited"
  sleep 0.1
done
grep -q '"method":"role.list"' "$work/requests.jsonl" 2>/dev/null || failed "no api_call request reached the daemon"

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
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1600x1000x24" "$work/inside.sh"
