#!/usr/bin/env bash
# The install steps' checks on made-up machines. tools/deps/check-node.sh: each case gives the
# node and npm on the PATH (or none) and the nodejs version the package sources offer, and
# expects the verdict and, for a refusal, the start of its one line. tools/deps/missing-packages.sh:
# a package provided by an installed one is not missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# case <name> <phase> <node version or -> <npm: yes/no> <candidate or -> <expected exit> [<line start>]
case_() {
  local name=$1 phase=$2 node=$3 npm=$4 candidate=$5 expected=$6 line=${7:-}
  local bin="$scratch/$name"
  mkdir -p "$bin"
  for tool in bash sed awk; do ln -sf "$(command -v "$tool")" "$bin/$tool"; done
  [ "$node" = - ] || printf '#!/bin/sh\necho %s\n' "$node" >"$bin/node"
  [ "$npm" = yes ] && printf '#!/bin/sh\necho 10.0.0\n' >"$bin/npm"
  if [ "$candidate" = - ]; then printf '#!/bin/sh\necho "  Candidate: (none)"\n' >"$bin/apt-cache"
  else printf '#!/bin/sh\necho "  Candidate: %s"\n' "$candidate" >"$bin/apt-cache"; fi
  chmod +x "$bin"/*
  local said status
  said=$(PATH="$bin" bash "$here/check-node.sh" "$phase" 2>&1)
  status=$?
  if [ "$status" != "$expected" ] || [[ "$said" != "$line"* ]] || [ "$(wc -l <<<"$said")" -gt 1 ]; then
    echo "FAIL $name: exit $status (expected $expected), said: $said"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

case_ current-node before v20.20.2 yes 18.20.4+dfsg-1~deb12u3 0
case_ newer-node after v22.1.0 yes - 0
case_ old-node-before before v18.20.4 yes - 1 "Node.js 20 or later is needed; this machine has node v18.20.4"
case_ old-node-after after v18.20.4 yes - 1 "Node.js 20 or later is needed; this machine has node v18.20.4"
case_ debian-12-sources before - no 18.20.4+dfsg-1~deb12u3 1 "Node.js 20 or later is needed; this machine's package sources offer nodejs 18.20.4"
case_ newer-sources before - no 20.19.2+dfsg-1 0
case_ lists-not-read before - no - 0
case_ still-absent after - no - 1 "Node.js is missing"
case_ no-npm after v20.20.2 no - 1 "npm is missing beside node v20.20.2"
case_ no-npm-yet before v20.20.2 no - 0

# What dpkg says is installed here: a Node.js package that provides npm, a package only
# unpacked (not installed), and an architecture-qualified one.
bin="$scratch/dpkg"
mkdir -p "$bin"
for tool in bash sed awk grep sort tr; do ln -sf "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/dpkg-query" <<'DPKG'
#!/bin/sh
printf 'ii  nodejs nodejs-dev, nodejs-doc (= 20.20.2), npm\n'
printf 'iU  cmake \n'
printf 'ii  libssl-dev:amd64 \n'
printf 'ii  xvfb \n'
DPKG
chmod +x "$bin/dpkg-query"
printf '# a comment\nnodejs\nnpm\ncmake\n\nlibssl-dev\nxvfb\nchromium\n' >"$scratch/packages.txt"
missing=$(PATH="$bin" bash "$here/missing-packages.sh" "$scratch/packages.txt" | tr '\n' ' ')
if [ "$missing" = "cmake chromium " ]; then echo "ok   missing-packages"
else echo "FAIL missing-packages: said '$missing', expected 'cmake chromium '"; failures=$((failures + 1)); fi

[ "$failures" = 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "all cases passed"
