#!/usr/bin/env bash
# Configures and builds Quorvelin. Usage: scripts/build.sh [release|sanitize] [TARGET...]
#   release   optimised build in build/ (the default)
#   sanitize  tests with AddressSanitizer and UBSan in build-sanitize/, any
#             compiler warning an error
# TARGETs, when given, are built instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-release}
shift || true
targets=()
for target in "$@"; do targets+=(--target "$target"); done
case "$mode" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF -DQV_WARNINGS_AS_ERRORS=ON) ;;
  *) echo "usage: $0 [release|sanitize]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
