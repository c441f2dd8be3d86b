#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every source file of the project names its licence in its first lines, as
# an SPDX identifier: the C++ sources, the scripts and the build files.
#   scripts/check-licence-headers.sh [TREE]
set -euo pipefail
tree=${1:-$(dirname "$0")/..}
cd "$tree"
missing=0
while IFS= read -r -d '' file; do
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no licence line: $file"
    missing=1
  fi
done < <(find app bench engine platform settings windows tests scripts .ci resources debian/rules \
  CMakeLists.txt \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' \
  -o -name CMakeLists.txt -o -name run -o -name rules \) -type f -print0)
exit "$missing"
