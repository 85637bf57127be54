#!/usr/bin/env bash
# Fails when a toolkit-free file includes Qt, or frame/ or files/ includes
# libpcap: the compiler finds both headers anyway, so only this check keeps
# the layers.
# Usage: scripts/check-layers.sh [source root]   (default: this checkout)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The dialogs of dump/ and batch/ (and the batch list's table model) may use
# Qt; every other file there is core.
# A new dialog is added here, so that a new core file is checked by default.
dialogs='^(dump/CFrameDump|batch/CMpacket|batch/CMpline|batch/BatchListModel)\.(h|cpp)$'
# language/ words texts with Qt's catalogue in the window and a compiled table
# in the command-line tool; the table's side is core.
language_qt='^language/(Translation|MakeCatalogueTable)\.(h|cpp)$'

qt_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Z][A-Za-z0-9]*|Qt[A-Za-z0-9]*/[^>"]*|Qt[A-Za-z0-9]*|ui_[^>"]*)[>"]'
pcap_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]pcap([/.-][^>"]*)?[>"]'

sources() {
    local folder
    for folder in "$@"; do
        [[ -d $folder ]] && find "$folder" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \)
    done | sort
}

failed=0
# Reports file:line for each include of pattern in the files given.
refuse() {
    local pattern=$1 what=$2 hit
    shift 2
    (($#)) || return 0
    while IFS= read -r hit; do
        local file=${hit%%:*} rest=${hit#*:}
        echo "$file:${rest%%:*}: $what: ${rest#*:}" >&2
        failed=1
    done < <(grep -HnE "$pattern" "$@" || true)
}

mapfile -t toolkit_free < <(sources files frame send capture; sources dump batch | grep -Ev "$dialogs"
                            sources language | grep -Ev "$language_qt")
mapfile -t pcap_free < <(sources files frame)
refuse "$qt_include" "Qt include in a toolkit-free file" "${toolkit_free[@]}"
refuse "$pcap_include" "libpcap include in files/ or frame/ (they know nothing of libpcap)" \
    "${pcap_free[@]}"

if ((failed)); then
    echo "check-layers: refused; see the layers in DESIGN.md" >&2
    exit 1
fi
echo "check-layers: ok"
