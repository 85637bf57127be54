#!/usr/bin/env bash
# tshark reads each frame of the table (tests/frames/*.hex) with every
# checksum check it has switched on, and finds nothing malformed and no bad
# checksum. A second dissector, so that the table does not only agree with
# itself. Usage: check_frame_table.sh [FRAMES_DIR]
set -euo pipefail
frames=${1:-"$(dirname "$0")/../frames"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ICMP, ICMPv6 and IGMP checksums are checked without being asked.
checks=(-o ip.check_checksum:TRUE -o tcp.check_checksum:TRUE -o udp.check_checksum:TRUE)
failed=0
for hex in "$frames"/*.hex; do
  name=$(basename "$hex" .hex)
  { printf '0000 '; grep -v '^#' "$hex" | tr '\n' ' '; echo; } > "$work/$name.txt"
  text2pcap -q "$work/$name.txt" "$work/$name.pcap"
  if ! tshark -n -r "$work/$name.pcap" -V "${checks[@]}" > "$work/$name.out" 2>&1; then
    echo "$name: tshark failed:" >&2
    cat "$work/$name.out" >&2
    failed=1
  fi
  if grep -Eiq 'malformed|\[(checksum status: )?bad\]|incorrect, should be|Expert Info \(Error' "$work/$name.out"; then
    echo "$name: tshark finds fault:" >&2
    grep -Ei 'malformed|bad\]|incorrect|Expert Info \(Error' "$work/$name.out" >&2
    failed=1
  fi
done
exit "$failed"
