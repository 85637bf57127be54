#!/usr/bin/env bash
# Configures and builds Quorvelin. Usage: scripts/build.sh [release|sanitize]
#   release   optimised build in build/ (the default)
#   sanitize  tests with AddressSanitizer and UBSan in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-release}
case "$mode" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF) ;;
  *) echo "usage: $0 [release|sanitize]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
