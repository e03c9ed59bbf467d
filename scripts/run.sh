#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and opens the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No screen: run on a virtual one.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/gearcalc
fi
exec build/gearcalc
