#!/usr/bin/env bash
# Prints the packages of tools/deps/debian-packages.txt (or the file given) that this machine
# lacks: neither installed nor provided by an installed package (a Node.js package that brings
# its own npm provides `npm`, and installing Debian's npm beside it would replace it).
set -euo pipefail
list=${1:-tools/deps/debian-packages.txt}
present=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Provides}\n' 2>/dev/null |
  awk '$1 == "ii" { $1 = ""; gsub(/\([^)]*\)/, ""); gsub(/,/, " "); print }' | tr ' ' '\n' | sed 's/:.*//' |
  grep -v '^$' | sort -u)
grep -vE '^\s*(#|$)' "$list" | while read -r package; do
  grep -qxF "$package" <<<"$present" || echo "$package"
done
