#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test (windows on
# the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DQUIZMERE_WERROR=ON
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
