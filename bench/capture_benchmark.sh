#!/usr/bin/env bash
# Builds the optimised tree and prints the capture listing figures: libpcap's
# reader beside ours on 100,000 frames (pcap and pcapng), then
# `quorvelin-cli frames` on 100,000 and 1,000,000 frames, its time and its
# peak memory, which stays flat as the listing grows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release capture_bench quorvelin-cli >/dev/null
./build/bench/capture/capture_bench --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true "$@"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for frames in 100000 1000000; do
  # Classic pcap of one 60-byte IPv4 UDP frame between benchmarking addresses.
  python3 - "$dir/$frames.pcap" "$frames" <<'PY'
import struct, sys
frame = bytes.fromhex("020000000002020000000001080045000032000000004011"
                      "0000c6120001c6120002040004000012000000000000")
frame += bytes(60 - len(frame))
with open(sys.argv[1], "wb") as out:
    out.write(struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 262144, 1))
    record = struct.pack("<IIII", 0, 0, len(frame), len(frame)) + frame
    out.write(record * int(sys.argv[2]))
PY
  /usr/bin/time -f "frames, $frames frames: %e s, peak memory %M KiB" \
    ./build/cli/quorvelin-cli frames "$dir/$frames.pcap" >/dev/null
done
