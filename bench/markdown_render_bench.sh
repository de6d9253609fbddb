#!/usr/bin/env bash
# A deliverable drawn to a string by React's production build (what users run), per 1,000
# lines at 1,000, 10,000 and 20,000 lines, beside the same text as plain paragraphs in the same run.
# Usage: bench/markdown_render_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || { mkdir -p "${1:-$here/build}"; cd "${1:-$here/build}" && pwd; })"
out="$build/markdown_render_bench.cjs"
cd "$here/gui"
NODE_PATH="$here/gui/node_modules" node_modules/.bin/esbuild "$here/bench/markdown_render_bench.tsx" --bundle --platform=node \
  --jsx=automatic --define:process.env.NODE_ENV='"production"' --log-level=error --outfile="$out"
exec node "$out"
