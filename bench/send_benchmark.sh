#!/usr/bin/env bash
# Builds the optimised tree and prints the sending figures: a bare
# pcap_sendpacket loop against quorvelin-cli send, unstepped and stepped, in
# one run. Needs root: the benchmark moves itself into a network namespace of
# its own with a veth pair (qv0 -> qv1) and never sends on this machine's
# interfaces. QV_BUILD_DIR picks the build tree (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${QV_BUILD_DIR:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QV_CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)" --target send_bench quorvelin-cli | grep -v "^\[" || true
"$dir/bench/send/send_bench" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true "$@"
