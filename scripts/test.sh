#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test (windows on
# the offscreen platform); then builds the program and the tests a second time, into
# build-sanitize/, with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every
# test there too. Either sanitizer stops a test at its first error, leaks included.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

scripts/build.sh -DQUIZMERE_WERROR=ON
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIZMERE_WERROR=ON -DQUIZMERE_SANITIZE=ON \
    -DQUIZMERE_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
cd build-sanitize
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
