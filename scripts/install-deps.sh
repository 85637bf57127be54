#!/usr/bin/env bash
# Installs the Debian packages Quorvelin needs to build, run and test, only
# those that are missing. Safe to run again.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config
  # frame model and sending
  libpcap-dev
  # the command-line tool's parser and JSON lines (header-only)
  libcli11-dev nlohmann-json3-dev
  # the application
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  # the Qt Linguist catalogue (lupdate, lrelease and their CMake functions) and
  # the translations of Qt's own dialogs
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # screenshots and UI tests under a virtual display, with a Japanese font
  xvfb xauth fonts-noto-cjk
  # the Latin font the English walk measures its texts in
  fonts-dejavu-core
  # manual pages: built from scdoc, checked with groff, read with man
  scdoc groff-base man-db
  # tests, benchmarks, fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # network namespaces for the transmitting tests
  iproute2 util-linux
  # a second dissector that checks the frames of the table tests
  tshark
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
