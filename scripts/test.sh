#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Pacequill and runs every test: the unit, behaviour and
# end-to-end tests, then the unit and behaviour tests and the session scenario again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs=$(nproc)

echo "=== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACEQUILL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j "$jobs"
echo "=== build with sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPACEQUILL_SANITIZE=ON \
  -DPACEQUILL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-sanitize -j "$jobs"

status=0
echo "=== tests"
(cd build && ctest --output-on-failure --no-tests=error -j "$jobs") || status=1
echo "=== tests with sanitizers"
(cd build-sanitize &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --no-tests=error -j "$jobs" -L 'unit|behaviour|e2e') || status=1
exit "$status"
