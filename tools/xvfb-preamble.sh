# What the window tests under Xvfb share, sourced by each of them: a scratch HOME holding one
# registered project, and the start of the script that runs inside Xvfb (the application
# started with that HOME and the stand-in daemon's request log, stopped on exit; `failed` to
# stop with the application's output and the daemon's requests; `wait_for_request` to wait for
# the page to make the daemon answer a method).
#
#   source tools/xvfb-preamble.sh
#   xvfb_project <build folder> <project name>   # sets build, work (removed on exit), home, project
#   registered_project <home> <project name>     # the same project in another scratch home
#   { xvfb_inside_start [NAME=value ...]; cat <<INNER
#   ...the test's own steps...
#   INNER
#   } >"$work/inside.sh"
#   xvfb_run_inside <first display number>
#
# xvfb-run -a takes the first display number whose lock file is free, which two runs started at
# the same moment can both take; each test starts its search at its own number, far from the
# others', so tests that run side by side never race for one display.

# <home>/projects/<name> with its zelk.yaml, registered in <home>/.zelk/sessions.json as the one
# project there (the benchmarks under Xvfb make theirs with it as well).
registered_project() {
  mkdir -p "$1/projects/$2" "$1/.zelk"
  printf 'project_name: "%s"\n' "$2" >"$1/projects/$2/zelk.yaml"
  printf '[{"path": "%s", "created": "2026-01-31T09:05:00Z"}]\n' "$1/projects/$2" >"$1/.zelk/sessions.json"
}

xvfb_project() {
  build=$(cd "$1" && pwd)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT

  home="$work/home"
  project="$home/projects/$2"
  registered_project "$home" "$2"
}

# Prints the start of the inside script; extra NAME=value words join the application's environment.
xvfb_inside_start() {
  cat <<INNER
#!/usr/bin/env bash
set -euo pipefail
export HOME="$home" ZELK_STANDIN_LOG="$work/requests.jsonl"${*:+ $*}
"$build/zelk" >"$work/app.log" 2>&1 &
pid=\$!
stop() { kill \$pid 2>/dev/null || true; wait \$pid 2>/dev/null || true; }
trap stop EXIT
failed() { echo "FAIL: \$*" >&2; echo "--- application output" >&2; cat "$work/app.log" >&2 || true;
           echo "--- daemon requests" >&2; cat "$work/requests.jsonl" >&2 2>/dev/null || true; exit 1; }
# Waits up to 30 s for the daemon to be asked for the method; fails at once when the
# application exits.
wait_for_request() {
  for _ in \$(seq 1 300); do
    grep -q "\"method\":\"\$1\"" "$work/requests.jsonl" 2>/dev/null && return 0
    kill -0 \$pid 2>/dev/null || failed "the application exited"
    sleep 0.1
  done
  grep -q "\"method\":\"\$1\"" "$work/requests.jsonl" 2>/dev/null
}
INNER
}

xvfb_run_inside() {
  chmod +x "$work/inside.sh"
  xvfb-run -a -n "$1" -s "-screen 0 1600x1000x24" "$work/inside.sh"
}
