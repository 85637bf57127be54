#!/usr/bin/env bash
# Builds the optimised tree and prints the frame assembly and hex dump figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release >/dev/null
./build/bench/frame/frame_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@"
