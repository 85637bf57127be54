#!/usr/bin/env bash
# Installs what is missing, builds Quorvelin and starts it. Until the window
# exists this prints the hex dump of the default frame definition.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh release
exec ./build/cli/quorvelin-cli dump "$@"
