#!/usr/bin/env bash
# Guards the user's own files while the tests or the benchmarks run: they work with HOME in a
# scratch folder and must never reach the real home's .zelk folder (nor $ZELK_HOME).
#
#   real-home-guard.sh snapshot <state file> [<scratch home>]
#       records every entry of the guarded folders (type, size, modification time); empties
#       and makes the scratch home when one is given
#   real-home-guard.sh check <state file>
#       fails, naming what changed, when the guarded folders differ from the snapshot
#
# The real home is both $HOME as the guard sees it and the user database's entry (what the
# application falls back on when HOME is not set).
set -euo pipefail

mode=${1:?snapshot or check} state=${2:?state file}

guarded_folders() {
  local database_home
  database_home=$(getent passwd "$(id -u)" | cut -d: -f6 || true)
  {
    [ -n "${HOME:-}" ] && echo "$HOME/.zelk"
    [ -n "$database_home" ] && echo "$database_home/.zelk"
    [ -n "${ZELK_HOME:-}" ] && echo "$ZELK_HOME"
  } | LC_ALL=C sort -u
}

listing() {
  local folder
  while IFS= read -r folder; do
    if [ -e "$folder" ] || [ -L "$folder" ]; then
      find "$folder" -printf '%p %y %s %T@\n' 2>/dev/null || true
    else
      echo "$folder absent"
    fi
  done < <(guarded_folders) | LC_ALL=C sort
}

case "$mode" in
  snapshot)
    mkdir -p "$(dirname "$state")"
    listing > "$state"
    if [ -n "${3:-}" ]; then
      rm -rf "$3"
      mkdir -p "$3"
    fi
    ;;
  check)
    [ -f "$state" ] || { echo "real-home-guard: no snapshot at $state" >&2; exit 2; }
    if ! changes=$(diff "$state" <(listing)); then
      echo "real-home-guard: the run changed the real home's files (< before, > after):" >&2
      echo "$changes" >&2
      exit 1
    fi
    echo "real-home-guard: untouched: $(guarded_folders | tr '\n' ' ')"
    ;;
  *)
    echo "usage: real-home-guard.sh snapshot|check <state file> [<scratch home>]" >&2
    exit 2
    ;;
esac
