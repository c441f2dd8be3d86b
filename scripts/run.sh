#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Pacequill and starts it. Arguments go to the program:
#   scripts/run.sh [WORK_MINUTES [BREAK_MINUTES [REPEATS]]]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-program.sh build
exec build/bin/pacequill "$@"
