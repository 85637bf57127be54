// Saves a picture of the list of a capture's frames (キャプチャから読み込み)
// as FILE.png, for the README and for checking the layout by eye. Run it
// under a real (virtual) display with a Japanese font:
//   xvfb-run -a capture_frames_screenshot docs/screenshots/capture-frames.png
#include <pcap/pcap.h>

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "CCaptureFrames.h"
#include "CaptureFrameIndex.h"
#include "Controls.h"
#include "SaveWhenShown.h"
#include "ToolApplication.h"
#include "resource.h"

namespace {

std::vector<uint8_t> FromHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

// A short exchange between documentation addresses, as a capture holds it.
const char* const kFrames[] = {
    "ffffffffffff0200c0000201080600010800060400010200c0000201c000020100000000"
    "0000c0000202",
    "0200c00002010200c0000202080600010800060400020200c0000202c00002020200c000"
    "0201c0000201",
    "0200c00002020200c000020108004500002c000140004001b6ccc0000201c00002020800"
    "a27f123400016162636465666768696a6b6c6d6e6f70",
    "0200c00002010200c000020208004500002c000140004001b6ccc0000202c00002010000"
    "aa7f123400016162636465666768696a6b6c6d6e6f70",
    "0200c00002020200c000020108004500002c0001400040064e94c0000201c6336402c000"
    "005000000001000000006002faf0f0ac0000020405b4",
    "0200c00002010200c000020208004500002c0001400040064e94c6336402c00002010050"
    "c00000001388000000026012faf0dd130000020405b4",
    "0200c00002020200c00002018100a0640800450000390001400040114e49c0000201c633"
    "6435cf0800350025c8c0abcd01000001000000000000076578616d706c6503636f6d0000010001",
    "3333000000010200c000020186dd6000000000103a4020010db800000000000000000000"
    "0001ff02000000000000000000000000000180001f2e007700016162636465666768",
    "01005e0102030200c000020108004500001c00010000010206dac0000201ef0102031600"
    "f8faef010203",
};

// The frames above as a classic pcap file.
void WriteCapture(const std::string& path) {
    pcap_t* dead = pcap_open_dead(DLT_EN10MB, 262144);
    pcap_dumper_t* out = pcap_dump_open(dead, path.c_str());
    for (const char* hex : kFrames) {
        const std::vector<uint8_t> frame = FromHex(hex);
        pcap_pkthdr header{};
        header.caplen = header.len = static_cast<bpf_u_int32>(frame.size());
        pcap_dump(reinterpret_cast<u_char*>(out), &header, frame.data());
    }
    pcap_dump_close(out);
    pcap_close(dead);
}

}  // namespace

int main(int argc, char** argv) {
    ToolApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--lang ja|en] FILE.png\n", argv[0]);
        return 2;
    }
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exchange.pcap"));
    WriteCapture(path.toStdString());
    auto index = std::make_unique<CaptureFrameIndex>(path.toStdString());
    if (!index->Open().ok)
        return 1;
    CCaptureFrames dialog(path, std::move(index), nullptr);
    dialog.show();
    while (dialog.IsListing())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto* list = FindControl<QTableView>(dialog, IDC_CAPTURE_FRAME_LIST);
    list->selectRow(4);
    return SaveWhenShown(dialog, argv[1]);
}
