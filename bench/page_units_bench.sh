#!/usr/bin/env bash
# The page's own work at x1, x10 and x100, each beside its reference in the same run: one
# pushed update merged (beside reading its text), and a deliverable read and drawn (beside
# splitting it into lines). Node, no browser.
# Usage: bench/page_units_bench.sh <build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here/gui"
NO_COLOR=1 FORCE_COLOR=0 exec npx vitest bench --run core/store/live-merge.bench.ts pages/dashboard/panels/artifact/markdown.bench.ts
