#!/bin/bash
# Installs what is missing, builds Pacequill and starts it. Arguments go to the program:
#   scripts/run.sh [WORK_MINUTES [BREAK_MINUTES [REPEATS]]]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pacequill -j "$(nproc)"
exec build/bin/pacequill "$@"
