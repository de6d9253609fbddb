#!/usr/bin/env bash
# A new owner's main road with the real application under Xvfb. HOME is a temporary folder
# with no project, so the window shows the onboarding wizard and no daemon runs. `onboard`
# then runs through zelk-invoke with the configuration the wizard's own code builds for a
# standard-track run; it writes the session tree and registers the project, and the
# application's set-up step starts the stand-in daemon on it. The application, opened again,
# boots the Control Room for the new project. Screenshots are kept in the build folder:
# wizard-main-road-wizard.png and wizard-main-road-control-room.png.
#
#   tests/wizard/main_road_xvfb.sh <build folder> <source folder>
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home="$work/home"
mkdir -p "$home"

(cd "$src/gui" && npx esbuild e2e/wizard-support/onboard-config.ts --bundle --platform=node \
  --format=esm --log-level=warning --outfile="$work/onboard-config.mjs")
node "$work/onboard-config.mjs" >"$work/onboard-args.json"

cat >"$work/inside.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export HOME="$home" ZELK_STANDIN_LOG="$work/requests.jsonl"
pid=""
stop() { [ -z "\$pid" ] && return 0; kill \$pid 2>/dev/null || true; wait \$pid 2>/dev/null || true; pid=""; }
trap stop EXIT
failed() { echo "FAIL: \$*" >&2; echo "--- application output" >&2; cat "$work"/app*.log >&2 || true;
           echo "--- daemon requests" >&2; cat "$work/requests.jsonl" >&2 2>/dev/null || true; exit 1; }
start_app() {
  "$build/zelk" >"$work/app-\$1.log" 2>&1 &
  pid=\$!
  window=""
  for _ in \$(seq 1 300); do
    window=\$(xdotool search --onlyvisible --pid \$pid --name '^ZELK\$' 2>/dev/null | head -1 || true)
    [ -n "\$window" ] && return 0
    kill -0 \$pid 2>/dev/null || failed "the application exited"
    sleep 0.1
  done
  failed "no visible window titled ZELK"
}

# 1. No project: the wizard, and no daemon.
start_app first
sleep 4
import -window "\$window" "$build/wizard-main-road-wizard.png"
[ ! -e "$work/requests.jsonl" ] || failed "a daemon answered before onboarding"

# 2. onboard, as the wizard's launch sends it.
"$build/zelk-invoke" onboard "\$(cat "$work/onboard-args.json")" >"$work/onboard-reply.json" ||
  failed "onboard: \$(cat "$work/onboard-reply.json")"
session=\$(node -e 'const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")); if (!r.sessionPath) process.exit(1); process.stdout.write(r.sessionPath)' "$work/onboard-reply.json") ||
  failed "onboard answered without a session path: \$(cat "$work/onboard-reply.json")"
[ -f "\$session/zelk.yaml" ] || failed "no zelk.yaml in \$session"
[ -f "\$session/.zelk/session-meta.json" ] || failed "no session metadata in \$session"
grep -q '"Robot Garage"' "\$session/zelk.yaml" || failed "zelk.yaml does not name the project"
grep -qF "\$session" "$home/.zelk/sessions.json" || failed "the project is not registered"

# 3. The set-up step sees zelk.yaml and starts the daemon on the new project.
for _ in \$(seq 1 300); do
  [ -S "\$session/.zelk/zelk.sock" ] && break
  sleep 0.1
done
[ -S "\$session/.zelk/zelk.sock" ] || failed "the daemon did not start on \$session"

# 4. Opened again, the page finds an initialized project and boots the Control Room, whose
#    first reads reach the daemon.
stop
: >"$work/requests.jsonl"
start_app second
for _ in \$(seq 1 300); do
  grep -q '"method":"role.list"' "$work/requests.jsonl" 2>/dev/null && break
  kill -0 \$pid 2>/dev/null || failed "the application exited"
  sleep 0.1
done
grep -q '"method":"role.list"' "$work/requests.jsonl" || failed "the Control Room did not read the team"
sleep 2
import -window "\$window" "$build/wizard-main-road-control-room.png"
echo "project \$session onboarded; daemon requests after the restart: \$(wc -l <"$work/requests.jsonl")"
echo "screenshots: $build/wizard-main-road-wizard.png $build/wizard-main-road-control-room.png"
INNER
chmod +x "$work/inside.sh"
# Its own first display number, apart from the other window tests (see tools/xvfb-preamble.sh).
xvfb-run -a -n 160 -s "-screen 0 1600x1000x24" "$work/inside.sh"
