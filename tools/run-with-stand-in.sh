#!/usr/bin/env bash
# Starts the application from a build folder. The daemon it starts is the one the supervisor
# finds: a real daemon-bundle.cjs when one is installed, otherwise the stand-in the build placed.
set -euo pipefail
build=${1:-build}
exec "$build/zelk"
