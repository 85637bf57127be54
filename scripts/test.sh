#!/usr/bin/env bash
# Installs what is missing, checks the layers, builds with sanitizers, runs
# every test, then each fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-layers.sh
bash scripts/build.sh sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
bash scripts/fuzz.sh "${QV_FUZZ_SECONDS:-20}"
