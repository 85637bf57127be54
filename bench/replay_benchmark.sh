#!/usr/bin/env bash
# Builds the optimised tree and prints how fast quorvelin-cli replay
# --topspeed sends a capture of a million frames against a definition's
# unstepped run of the same frames (target >= 0.9x), with 60- and 1514-byte
# frames, on one CPU and one veth pair; and its largest resident set for a
# capture of a tenth of the frames, which must be the same (the capture is
# read as it is sent, never loaded whole). The two programs alternate, pair
# by pair, and the ratio is taken per pair; its median is reported.
# A replay copies every byte of the capture out of the page cache, which
# the definition's run, sending one frame again and again, never does: each
# pair also times reading the capture alone (dd, in the replay's 256 kB
# reads) and prints send / (send + that read), about the most the ratio can
# be here. The capture is written by quorvelin-cli pcap, in large writes that
# leave it in large folios of the page cache; a file written in small
# pieces and still cached in single pages reads (and replays) slower.
# Needs root: the runs go inside a network namespace of their own (qv0 ->
# qv1) and never send on this machine's interfaces. QV_BUILD_DIR picks the
# build tree (default build/), QV_BENCH_CPU the CPU (default 0),
# QV_REPLAY_ROUNDS the pairs (default 7), QV_REPLAY_FRAMES the frames
# (default 1000000). QV_BASELINE_CLI, when set, names another build's
# quorvelin-cli whose send of the same definitions alternates with this
# build's, to show that sending a definition kept its speed.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${QV_BUILD_DIR:-build}
if [ -z "${QV_REPLAY_INSIDE:-}" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QV_CMAKE_FLAGS:-} >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target quorvelin-cli | grep -v "^\[" || true
  QV_REPLAY_INSIDE=1 exec unshare --net "$0" "$@"
fi

ip link add qv0 type veth peer name qv1
ip link set lo up && ip link set qv0 up && ip link set qv1 up
echo 1 >/proc/sys/net/ipv6/conf/all/disable_ipv6

cli=$(realpath "$dir/cli/quorvelin-cli")
cpu=${QV_BENCH_CPU:-0}
rounds=${QV_REPLAY_ROUNDS:-7}
frames=${QV_REPLAY_FRAMES:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "seconds max_rss_kb" of one run on the CPU, from /usr/bin/time -v.
timed() {
  taskset -c "$cpu" /usr/bin/time -v "$@" 2>"$work/time" >/dev/null ||
    { cat "$work/time" >&2; exit 1; }
  awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0;
                for (i = 1; i <= n; i++) s = s * 60 + t[i] }
              /Maximum resident set size/ { rss = $2 }
              END { print s, rss }' "$work/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "replay --topspeed against send, $frames frames, CPU $cpu, $rounds alternating pairs"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for length in 60 1514; do
  payload=$((length - 42))
  cat >"$work/def.json" <<JSON
{ "frameCount": $frames, "intervalMs": 0,
  "mac": { "srcAddr": "02:51:56:00:00:01", "dstAddr": "02:51:56:00:00:02" },
  "ip": { "srcAddr": "198.18.0.1", "dstAddr": "198.19.0.1" },
  "payload": { "length": "$payload" } }
JSON
  "$cli" pcap "$work/def.json" -o "$work/big.pcap" -t 0 >/dev/null 2>&1
  "$cli" pcap "$work/def.json" -o "$work/small.pcap" -t 0 -c $((frames / 10)) >/dev/null 2>&1
  : >"$work/ratios"; : >"$work/replay"; : >"$work/send"; : >"$work/read"; : >"$work/ceiling"
  for ((round = 0; round < rounds; round++)); do
    read -r replaySeconds replayRss < <(timed "$cli" replay "$work/big.pcap" -i qv0 --topspeed)
    read -r sendSeconds sendRss < <(timed "$cli" send "$work/def.json" -i qv0)
    readSeconds=$(LC_ALL=C taskset -c "$cpu" dd if="$work/big.pcap" of=/dev/null bs=256k 2>&1 |
                  awk '/copied/ { print $(NF - 3) }')
    echo "$frames / $replaySeconds" | bc -l >>"$work/replay"
    echo "$frames / $sendSeconds" | bc -l >>"$work/send"
    echo "$sendSeconds / $replaySeconds" | bc -l >>"$work/ratios"
    echo "$readSeconds" >>"$work/read"
    echo "$sendSeconds / ($sendSeconds + $readSeconds)" | bc -l >>"$work/ceiling"
  done
  if [ -n "${QV_BASELINE_CLI:-}" ]; then
    : >"$work/baseline"
    for ((round = 0; round < rounds; round++)); do
      read -r baseSeconds _ < <(timed "$QV_BASELINE_CLI" send "$work/def.json" -i qv0)
      read -r sendSeconds _ < <(timed "$cli" send "$work/def.json" -i qv0)
      echo "$baseSeconds / $sendSeconds" | bc -l >>"$work/baseline"
    done
  fi
  read -r _ smallRss < <(timed "$cli" replay "$work/small.pcap" -i qv0 --topspeed)
  printf '%d-byte frames (capture %s MB)\n' "$length" "$(($(stat -c %s "$work/big.pcap") / 1000000))"
  printf '  replay --topspeed  %8.0f frames/s (median, whole program)\n' "$(median <"$work/replay")"
  printf '  send, unstepped    %8.0f frames/s\n' "$(median <"$work/send")"
  printf '  replay/send        %8.2f (median of the pairs; target >= 0.90) [%s]\n' \
    "$(median <"$work/ratios")" "$(sort -g "$work/ratios" | xargs printf '%.2f ' | sed 's/ $//')"
  printf '  reading the capture alone %.3f s (median); send/(send + read) %.2f\n' \
    "$(median <"$work/read")" "$(median <"$work/ceiling")"
  printf '  max RSS: replay of %d frames %d kB, of %d frames %d kB; send %d kB\n' \
    "$frames" "$replayRss" "$((frames / 10))" "$smallRss" "$sendRss"
  if [ -n "${QV_BASELINE_CLI:-}" ]; then
    printf '  send, this build / %s: %.3f (median of %d pairs) [%s]\n' "$QV_BASELINE_CLI" \
      "$(median <"$work/baseline")" "$rounds" \
      "$(sort -g "$work/baseline" | xargs printf '%.3f ' | sed 's/ $//')"
  fi
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
