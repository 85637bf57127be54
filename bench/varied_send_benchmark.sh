#!/usr/bin/env bash
# Builds the optimised tree and prints the rate of frames varied in their
# destination MAC address, IPv6 source and one offset field against the same
# frames unvaried, short and long, in one run on one veth pair and one CPU.
# Needs root: the benchmark moves itself into a network namespace of its own
# with a veth pair (qv0 -> qv1) and never sends on this machine's interfaces.
# QV_BUILD_DIR picks the build tree (default build/); QV_BENCH_CPU the CPU
# (default 0).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${QV_BUILD_DIR:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON ${QV_CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)" --target varied_send_bench | grep -v "^\[" || true
exec taskset -c "${QV_BENCH_CPU:-0}" "$dir/bench/send/varied_send_bench"
