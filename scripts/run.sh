#!/usr/bin/env bash
# Installs what is missing, builds Quorvelin and starts the application,
# passing on its arguments (a .qvf file to open).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh release quorvelin quorvelin-cli
exec ./build/app/quorvelin "$@"
