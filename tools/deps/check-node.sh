#!/usr/bin/env bash
# Checks that Node.js 20 or later and npm are here (the page's tools and the daemon need them),
# before anything is installed and again after. Debian 12's own nodejs package is 18, which
# these tools cannot use: installing it would only fail later, inside `npm ci`.
#   tools/deps/check-node.sh before   # before the packages are installed: node may still be absent
#   tools/deps/check-node.sh after    # once they are: node and npm must both be here
set -u
needed=20
how="install Node.js $needed or later (Debian 13's nodejs package, or the Node.js project's own packages for Debian), then run make again"

major() { sed -E 's/^v?([0-9]+).*/\1/' <<<"$1"; }

if command -v node >/dev/null 2>&1; then
  version=$(node --version 2>/dev/null)
  if [ "$(major "$version")" -lt "$needed" ] 2>/dev/null || [ -z "$version" ]; then
    echo "Node.js $needed or later is needed; this machine has node $version: $how." >&2
    exit 1
  fi
elif [ "${1:-after}" = before ]; then
  candidate=$(apt-cache policy nodejs 2>/dev/null | awk '/Candidate:/ {print $2}')
  case "$candidate" in
    "" | "(none)") ;;  # the package lists are not read yet: checked again once installed
    *)
      if [ "$(major "${candidate#*:}")" -lt "$needed" ] 2>/dev/null; then
        echo "Node.js $needed or later is needed; this machine's package sources offer nodejs $candidate: $how." >&2
        exit 1
      fi
      ;;
  esac
  exit 0
else
  echo "Node.js is missing: $how." >&2
  exit 1
fi

if [ "${1:-after}" = after ] && ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing beside node $version: install Debian's npm package (or a Node.js package that brings npm), then run make again." >&2
  exit 1
fi
exit 0
