#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
dir=build-fuzz
CXX=clang++ cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc)"

# Each target with its own options: the ones that build frames may not
# allocate more than a frame could ever need, and the command-line parser's
# complaints and help texts are dropped (crash reports still show).
targets=(
  "definition_loader_fuzz -malloc_limit_mb=16"
  "definition_json_fuzz -malloc_limit_mb=64"
  "text_to_address_fuzz"
  "number_parser_fuzz"
  "payload_text_fuzz -malloc_limit_mb=16"
  "batch_list_fuzz"
  "hex_dump_fuzz"
  "command_line_fuzz -close_fd_mask=3"
  "frame_import_fuzz"
  "arrival_counter_fuzz"
  "capture_reader_fuzz -malloc_limit_mb=64"
)
for entry in "${targets[@]}"; do
  read -r target options <<<"$entry"
  corpus="$dir/corpus-$target"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${target%_fuzz}"
  echo "== $target: ${seconds}s"
  log="$dir/$target.log"
  # shellcheck disable=SC2086 # options are separate words
  if ! "$dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 $options \
      -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "FAILED: $target (inputs that crash are saved in the current directory)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::)' "$log"
done
