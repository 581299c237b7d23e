#!/usr/bin/env bash
# Configures and builds everything into build/ (the program folder is build/praxeum).
# Extra arguments go to the configure step (scripts/test.sh turns warnings into errors).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
