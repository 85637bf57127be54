#!/usr/bin/env bash
# Builds the optimised tree and prints the figures of the window's list of a
# capture's frames on a capture of FRAMES (default 3,000,000) small frames:
# the time to the first rows shown and to the whole list, the memory while
# the list is open and after it closes, the list made whole first (as the
# window made it before) beside the list made as rows are shown; then
# `quorvelin-cli frames` on the same file, whose memory stays flat.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-3000000}
bash scripts/build.sh release capture_list_bench quorvelin-cli >/dev/null

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Classic pcap of 60-byte IPv4 UDP frames between benchmarking addresses,
# the source port stepping so that no two frames are alike.
/usr/bin/python3 - "$dir/big.pcap" "$frames" <<'PY'
import struct, sys
head = bytes.fromhex("02000000000202000000000108004500002e000000004011"
                     "0000c6120001c6120002")
with open(sys.argv[1], "wb") as out:
    out.write(struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 262144, 1))
    chunk = []
    for i in range(int(sys.argv[2])):
        frame = head + struct.pack(">HHHH", 1024 + i % 60000, 53, 26, 0) + bytes(18)
        chunk.append(struct.pack("<IIII", i, 0, 60, 60) + frame)
        if len(chunk) == 100000:
            out.write(b"".join(chunk))
            chunk = []
    out.write(b"".join(chunk))
PY
echo "capture of $frames frames: $(du -h "$dir/big.pcap" | cut -f1)"
for mode in "" --whole; do
  /usr/bin/time -f "  total %e s, peak memory %M KiB" \
    ./build/bench/capture/capture_list_bench $mode "$dir/big.pcap"
done
/usr/bin/time -f "quorvelin-cli frames: %e s, peak memory %M KiB" \
  ./build/cli/quorvelin-cli frames "$dir/big.pcap" >/dev/null
