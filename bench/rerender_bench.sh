#!/usr/bin/env bash
# The dashboard drawn again per pushed update, by React's production build in jsdom, at x1,
# x10 and x100, beside its first render and the update's merge in the same run.
# Usage: bench/rerender_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || { mkdir -p "${1:-$here/build}"; cd "${1:-$here/build}" && pwd; })"
out="$build/rerender-bench"
cd "$here/gui"
ZELK_BENCH_OUT="$out" node_modules/.bin/vite build -c "$here/bench/rerender_bench.vite.mjs" >/dev/null
heap=()
if [ "${ZELK_BENCH_RERENDER_X100:-}" = 1 ]; then heap=(--max-old-space-size=12288); fi
NODE_ENV=production NODE_PATH="$here/gui/node_modules" exec node "${heap[@]}" "$out/rerender_bench.cjs"
