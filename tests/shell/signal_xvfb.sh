#!/usr/bin/env bash
# The real application under Xvfb, ended by SIGTERM, SIGINT and SIGHUP in turn: each ends the
# daemon's whole process group as closing the window does, so the child the daemon started is
# no orphan left running, and the application exits with 128 + the signal's number. The daemon
# is the test fixture that starts one long-lived child (tests/support/fixtures/parent-daemon.cjs),
# put beside a copy of the application, where it looks for its daemon first.
#
#   tests/shell/signal_xvfb.sh <build folder>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../tools/xvfb-preamble.sh"
xvfb_project "$1" signalled
mkdir -p "$work/bin"
cp "$build/zelk" "$work/bin/zelk"
cp "$here/../support/fixtures/parent-daemon.cjs" "$work/bin/daemon-bundle.cjs"

cat >"$work/inside.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export HOME="$home"
failed() { echo "FAIL: \$*" >&2; echo "--- application output" >&2; cat "$work/app.log" >&2 || true; exit 1; }
# Runs, and is no zombie waiting to be collected. The state is read once: the shell may collect
# an ended child between a look at its /proc entry and the read of it, and a process whose entry
# cannot be read is gone.
alive() { local state; state=\$(sed -n 's/.*) \(.\).*/\1/p' /proc/\$1/stat 2>/dev/null) || return 1
          [ -n "\$state" ] && [ "\$state" != Z ]; }
for signal in TERM INT HUP; do
  rm -f "$project/.zelk/children"
  # A job started in the background of a script ignores SIGINT unless told otherwise.
  env --default-signal=INT "$work/bin/zelk" >"$work/app.log" 2>&1 &
  pid=\$!
  for _ in \$(seq 1 300); do
    [ -s "$project/.zelk/children" ] && break
    alive \$pid || failed "the application exited before its daemon started"
    sleep 0.1
  done
  [ -s "$project/.zelk/children" ] || failed "the daemon did not start its child"
  child=\$(head -1 "$project/.zelk/children")
  alive \$child || failed "the daemon's child is not running"

  # The engine's helper processes: the next round starts once they too have gone, so that two
  # rounds never share the scratch home's web storage.
  helpers=\$(pgrep -P \$pid || true)
  kill -\$signal \$pid 2>/dev/null || failed "the application had ended before SIG\$signal"
  for _ in \$(seq 1 200); do alive \$pid || break; sleep 0.1; done
  alive \$pid && { kill -KILL \$pid 2>/dev/null || true; failed "SIG\$signal did not end the application"; }
  status=0
  wait \$pid || status=\$?
  expected=\$((128 + \$(kill -l \$signal)))
  [ \$status -eq \$expected ] || failed "SIG\$signal: exit status \$status, expected \$expected"
  for _ in \$(seq 1 100); do alive \$child || break; sleep 0.1; done
  alive \$child && { kill -KILL \$child; failed "SIG\$signal left the daemon's child \$child running"; }
  for helper in \$helpers; do
    for _ in \$(seq 1 200); do alive \$helper || break; sleep 0.1; done
  done
  echo "SIG\$signal: exit status \$status, the daemon's child \$child ended"
done
INNER
xvfb_run_inside 180
