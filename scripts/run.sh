#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the delivered bank.
# Without a display it starts one with Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/praxeum/praxeum
fi
exec build/praxeum/praxeum
