#!/usr/bin/env bash
# Renders every window's picture with the real fonts under Xvfb, in both
# languages: Japanese into docs/screenshots/, English into docs/screenshots/en/.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build/, the optimised tree)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-"$root/build"}
tools=(quorvelin-screenshot sheet_screenshots batch_screenshot capture_frames_screenshot
       dialog_screenshots)
cmake --build "$build" --target "${tools[@]}"

# The X11 platform's D-Bus connection leaks at exit in a sanitizer build.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
for lang in ja en; do
  out="$root/docs/screenshots"
  [[ $lang == en ]] && out+=/en
  mkdir -p "$out"
  shoot() { xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tools/$1" --lang "$lang" "$2"; }
  shoot quorvelin-screenshot "$out/main-window.png"
  shoot sheet_screenshots "$out"
  shoot batch_screenshot "$out/batch-send.png"
  shoot capture_frames_screenshot "$out/capture-frames.png"
  shoot dialog_screenshots "$out"
done
echo "screenshots written to docs/screenshots/ (ja) and docs/screenshots/en/ (en)"
