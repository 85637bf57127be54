#!/usr/bin/env bash
# Builds the optimised tree and prints the sending figures on one veth pair
# and one CPU: quorvelin-cli send unstepped and stepped against trafgen with
# one CPU, a million 60- and 1514-byte frames a run, runs alternating in
# pairs and the ratio taken pair by pair; then the accuracy of --rate. Needs root: the benchmark moves itself into a
# network namespace of its own with a veth pair (qv0 -> qv1) and never sends
# on this machine's interfaces. QV_BUILD_DIR picks the build tree (default
# build/); QV_BENCH_CPU the CPU (default 0, where trafgen pins its one worker
# whatever the mask it is given).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v trafgen >/dev/null 2>&1; then
  echo "Installing netsniff-ng for trafgen"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends netsniff-ng >/dev/null ||
    { "${sudo_cmd[@]}" apt-get update -qq &&
      "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends netsniff-ng >/dev/null; } ||
    echo "netsniff-ng could not be installed: the figures go without trafgen"
fi

dir=${QV_BUILD_DIR:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON ${QV_CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)" --target send_bench quorvelin-cli | grep -v "^\[" || true
exec taskset -c "${QV_BENCH_CPU:-0}" "$dir/bench/send/send_bench"
