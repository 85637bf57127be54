#include "CaptureFile.h"

#include <pcap/pcap.h>

#include <memory>

namespace {

struct PcapCloser {
    void operator()(pcap_t* handle) const { pcap_close(handle); }
};

std::string LinkTypeName(int linkType) {
    const char* name = pcap_datalink_val_to_name(linkType);
    return name != nullptr ? name : std::to_string(linkType);
}

}  // namespace

CaptureReadResult ReadCaptureFrames(const std::string& path,
                                    const std::function<bool(const CapturedFrame&)>& each) {
    char error[PCAP_ERRBUF_SIZE] = "";
    std::unique_ptr<pcap_t, PcapCloser> capture(pcap_open_offline(path.c_str(), error));
    if (!capture)
        return {false,
                "キャプチャファイル(pcap/pcapng)として読み込めません。\n" + std::string(error)};
    const int linkType = pcap_datalink(capture.get());
    if (linkType != DLT_EN10MB)
        return {false, "イーサネット以外のキャプチャ(リンク種別 " + LinkTypeName(linkType) +
                           ")は読み込めません。"};

    pcap_pkthdr* header = nullptr;
    const u_char* bytes = nullptr;
    for (int number = 1;; ++number) {
        const int read = pcap_next_ex(capture.get(), &header, &bytes);
        if (read == PCAP_ERROR_BREAK)  // the end of the file
            return {};
        if (read != 1)
            return {false, "キャプチャファイルを最後まで読めません。\n" +
                               std::string(pcap_geterr(capture.get()))};
        if (!each({number, bytes, header->caplen, header->len}))
            return {};
    }
}
