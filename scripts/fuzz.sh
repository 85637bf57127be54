#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
dir=build-fuzz
CXX=clang++ cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc)"

for target in definition_loader_fuzz text_to_address_fuzz frame_import_fuzz; do
  corpus="$dir/corpus-$target"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${target%_fuzz}"
  echo "== $target: ${seconds}s"
  log="$dir/$target.log"
  if ! "$dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "FAILED: $target (inputs that crash are saved in the current directory)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::)' "$log"
done
