#!/usr/bin/env bash
# Builds the optimised tree and prints how quorvelin-cli keeps a rate, as the
# peer of a veth pair captures it: --rate 10Mbit over 10 s, --rate 25% of the
# veth's reported speed, and the gaps between frames at 100000 frames/s
# (median, 99th percentile, frames in the first millisecond). Other quorvelin-cli builds may be compared,
# alternating run by run: LABEL=PATH arguments (the first names this tree's
# as "after" when any is given). Needs root: it moves into a network
# namespace of its own and never sends on this machine's interfaces.
# QV_BUILD_DIR picks the build tree (default build/); QV_BENCH_CPU the CPU
# of the sender (default 0); the capture takes another.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QV_BUILD_DIR:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON ${QV_CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)" --target rate_bench quorvelin-cli | grep -v "^\[" || true
clis=()
if [ $# -gt 0 ]; then clis=("after=$PWD/$dir/cli/quorvelin-cli" "$@"); fi
exec "$dir/bench/send/rate_bench" "${clis[@]}"
