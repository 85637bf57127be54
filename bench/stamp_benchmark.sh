#!/usr/bin/env bash
# Builds the optimised tree, then, in a network namespace of its own with a
# veth pair (qv0 -> qv1), never on this machine's interfaces (needs root):
#  1. the rate of stamped against unstamped runs of a million frames at
#     interval 0 on one CPU, 60-byte Ethernet frames and 74-byte IPv4/UDP
#     ones (whose checksum follows the stamp), runs alternating, the ratio
#     taken pair by pair;
#  2. a million 60-byte frames at interval 0 sent on qv0 and counted on qv1
#     (send --receive): received must equal sent.
# QV_BUILD_DIR picks the build tree (default build/); QV_BENCH_CPU the
# sending CPU of the first measurement (default 0); QV_BENCH_PAIRS the pairs
# (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${QV_BUILD_DIR:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON ${QV_CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)" --target quorvelin-cli | grep -v "^\[" || true

if [ "${1:-}" != --inside ]; then
  exec unshare --net "$0" --inside
fi

cli=$dir/cli/quorvelin-cli
cpu=${QV_BENCH_CPU:-0}
pairs=${QV_BENCH_PAIRS:-7}
frames=1000000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ip link set lo up
ip link add qv0 type veth peer name qv1
ip link set qv0 up
ip link set qv1 up
sysctl -qw net.ipv6.conf.qv0.disable_ipv6=1 net.ipv6.conf.qv1.disable_ipv6=1

mac='"mac": {"srcAddr": "02:51:56:00:00:01", "dstAddr": "02:51:56:00:00:02"}'
# 14 + 46: the shortest frame, its payload long enough for the 32-byte stamp.
cat >"$work/ethernet.json" <<JSON
{"frameCount": $frames, "intervalMs": 0, "network": "other", "transport": "raw", $mac,
 "payload": {"length": "46"}}
JSON
cat >"$work/udp.json" <<JSON
{"frameCount": $frames, "intervalMs": 0, "network": "ipv4", "transport": "udp", $mac,
 "ip": {"srcAddr": "198.18.0.1", "dstAddr": "198.19.0.1"},
 "payload": {"length": "32"}}
JSON

# "wall cpu": the seconds one whole send took, on the clock and on the CPU.
seconds() {
  /usr/bin/time -f '%e %U %S' -o "$work/time" taskset -c "$cpu" "$cli" send "$@" -i qv0 \
    >/dev/null 2>&1
  awk '{printf "%s %.2f", $1, $2 + $3}' "$work/time"
}

# "median [all, sorted]" of numbers on standard input.
spread() {
  sort -g | awk '{a[NR] = $1} END {printf "%.3f [", a[int((NR + 1) / 2)];
                 for (i = 1; i <= NR; ++i) printf "%s%.3f", (i > 1 ? " " : ""), a[i]; print "]"}'
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "1. $frames frames a run at interval 0, CPU $cpu, $pairs pairs (stamped / unstamped rate)"
for shape in ethernet udp; do
  : >"$work/wall"; : >"$work/cpu"
  for ((pair = 0; pair < pairs; ++pair)); do
    if ((pair % 2 == 0)); then
      plain=$(seconds "$work/$shape.json"); stamped=$(seconds "$work/$shape.json" --stamp)
    else
      stamped=$(seconds "$work/$shape.json" --stamp); plain=$(seconds "$work/$shape.json")
    fi
    read -r plainWall plainCpu <<<"$plain"
    read -r stampedWall stampedCpu <<<"$stamped"
    echo "$plainWall / $stampedWall" | bc -l >>"$work/wall"
    echo "$plainCpu / $stampedCpu" | bc -l >>"$work/cpu"
    printf '   %s pair %d: unstamped %s s (CPU %s s), stamped %s s (CPU %s s)\n' "$shape" "$pair" \
      "$plainWall" "$plainCpu" "$stampedWall" "$stampedCpu"
  done
  echo "   $shape: ratio on the clock $(spread <"$work/wall"), on the CPU $(spread <"$work/cpu")"
done

echo "2. $frames 60-byte frames at interval 0, qv0 -> qv1, send --receive (3 runs)"
for run in 1 2 3; do
  "$cli" send "$work/ethernet.json" -i qv0 --receive qv1 --json | grep '"type":"receive"'
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
