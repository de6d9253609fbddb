#!/usr/bin/env bash
# The page's own work at x1, x10 and x100, each beside its reference in the same run: one
# pushed update merged (beside reading its text), and a deliverable read and drawn (beside
# splitting it into lines). Node, no browser.
# Usage: bench/page_units_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here/gui"
exec npx vitest bench --run --color=false core/store/live-merge.bench.ts pages/dashboard/panels/artifact/markdown.bench.ts
