#!/usr/bin/env bash
# A deliverable opened from the Project Vault in headless Chromium at one line (the floor), 1,000,
# 10,000 and 100,000 lines and about 10 MB: from the click to its first lines drawn and to the page
# free again, the longest task and frame gap while opening and while scrolling to the end, beside
# a page showing the same text as one plain text in the same run.
# Usage: bench/markdown_open_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" 2>/dev/null && pwd || { mkdir -p "${1:-$here/build}"; cd "${1:-$here/build}" && pwd; })"
cd "$here/gui"
exec node e2e/markdown-open-bench.mjs "$build"
