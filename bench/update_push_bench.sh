#!/usr/bin/env bash
# The page's cost of a pushed update of the stand-in daemon's sample team in headless Chromium:
# the first, one with the same content and one that changed, each beside the same payload
# handed to a listener that only keeps it, pushed in turn in the same page.
# UPDATE_BENCH_PROFILE=changed|same adds the functions the pushes spend their time in.
# Usage: bench/update_push_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || { mkdir -p "${1:-$here/build}"; cd "${1:-$here/build}" && pwd; })"
cd "$here/gui"
exec node e2e/update-bench.mjs "$build" sample
