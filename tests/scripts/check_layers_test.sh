#!/usr/bin/env bash
# Runs the layer check over a small tree: what it must refuse, with file and
# line, and what it must let pass.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{files,frame,send,capture,dump,batch}

put() { printf '%s\n' "${@:2}" > "$tree/$1"; }
# Allowed: libc and C++ headers, libpcap outside frame/, Qt in the dialogs,
# look-alikes and commented-out includes.
put frame/Clean.h '#include <queue>' '#include "QuorvelinLimits.h"' '// #include <QString>'
put files/Reading.cpp '#include <fcntl.h>' '#include "FileResult.h"'
put send/Sender.cpp '#include <pcap/pcap.h>' '#include <pcap.h>'
put dump/CFrameDump.cpp '#include <QDialog>' '#include "ui_FrameDump.h"'
put batch/CMpacket.h '#include <QTimer>'
"$check" "$tree" >/dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }

# Refused, each at its line.
put frame/Record.cpp '#include "Archive.h"' '#include <pcap/pcap.h>' '#include <QString>'
put send/Progress.h '' '#  include <QtCore/QObject>'
put capture/Reader.cpp '#include <QFile>'
put files/Replacing.cpp '#include <QSaveFile>' '#include <pcap.h>'
put dump/HexDump.cpp '#include "ui_FrameDump.h"'
put batch/Sequencer.h '#include <QtWidgets>'
if output=$("$check" "$tree" 2>&1); then
    echo "FAIL: the faulty tree passed"
    exit 1
fi
status=0
for expected in frame/Record.cpp:2: frame/Record.cpp:3: send/Progress.h:2: capture/Reader.cpp:1: \
    dump/HexDump.cpp:1: batch/Sequencer.h:1: files/Replacing.cpp:1: files/Replacing.cpp:2:; do
    grep -q "^$expected" <<<"$output" || { echo "FAIL: $expected not reported"; status=1; }
done
[[ $(grep -c '^[a-z]*/.*: .* include' <<<"$output") == 8 ]] || { echo "FAIL: other reports:"; status=1; }
((status == 0)) || echo "$output"
exit $status
