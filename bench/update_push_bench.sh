#!/usr/bin/env bash
# The page's cost of one pushed update (the stand-in's sample team) in headless Chromium, beside
# a script that only parses the same payload. UPDATE_BENCH_PROFILE=changed|same adds the functions
# the pushes spend their time in.
# Usage: bench/update_push_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || { mkdir -p "${1:-$here/build}"; cd "${1:-$here/build}" && pwd; })"
cd "$here/gui"
exec node e2e/update-bench.mjs "$build"
