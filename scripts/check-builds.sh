#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a newcomer and a packager do, which the tests' own builds do not
# show: with only the program's own dependencies installed and GoogleTest hidden from CMake,
# as scripts/run.sh builds it; and in Release. Then the benchmark's programs (bench/), which
# no other build compiles, with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

echo "=== the program as scripts/run.sh builds it, without GoogleTest"
scripts/build-program.sh build-check-plain -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
echo "=== the program in Release"
scripts/build-program.sh build-check-release -DCMAKE_BUILD_TYPE=Release
echo "=== the benchmark's programs"
scripts/install-deps.sh --tests
cmake -S bench -B build-check-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" >/dev/null
cmake --build build-check-bench -j"$(nproc)"
