#!/usr/bin/env bash
# The page's sizes and the time to the dashboard's first render in headless Chromium.
# Usage: bench/page_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || { mkdir -p "${1:-$here/build}"; cd "${1:-$here/build}" && pwd; })"
cd "$here/gui"
exec node e2e/page-bench.mjs "$build"
