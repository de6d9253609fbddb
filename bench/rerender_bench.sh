#!/usr/bin/env bash
# The page's cost of a pushed update at x1 (50 agents), x10 (500) and x100 (5,000, the stress
# run: it must finish, it has no time goal) in headless Chromium, layout and paint included: the
# first update of the team, one with the same content and one with 1 % changed, each beside the
# same payload handed to a listener that only keeps it, pushed in turn in the same page.
# Usage: bench/rerender_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || { mkdir -p "${1:-$here/build}"; cd "${1:-$here/build}" && pwd; })"
cd "$here/gui"
exec node e2e/update-bench.mjs "$build" x1 x10 x100
