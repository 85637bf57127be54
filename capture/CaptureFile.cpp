#include "CaptureFile.h"

#include <pcap/pcap.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "FileReading.h"
#include "Wording.h"

namespace {

struct PcapCloser {
    void operator()(pcap_t* handle) const { pcap_close(handle); }
};

// libpcap reads the capture, from a file opened as every file is read: what
// is no regular file is refused before libpcap could wait on it for ever.
pcap_t* OpenCapture(const std::string& path, std::string& reason) {
    const FileWording wording = FileWording::Plain();  // as libpcap words it
    int fd = -1;
    if (FileResult opened = OpenRegularFile(path, wording, fd); !opened.ok) {
        reason = opened.message;
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        reason = wording(errno, path);
        close(fd);
        return nullptr;
    }
    char error[PCAP_ERRBUF_SIZE] = "";
    pcap_t* capture = pcap_fopen_offline(file, error);
    if (capture == nullptr) {  // the file is still ours
        reason = error;
        std::fclose(file);
    }
    return capture;
}

std::string LinkTypeName(int linkType) {
    const char* name = pcap_datalink_val_to_name(linkType);
    return name != nullptr ? name : std::to_string(linkType);
}

}  // namespace

CaptureReadResult ReadCaptureFrames(const std::string& path,
                                    const std::function<bool(const CapturedFrame&)>& each) {
    std::string reason;
    const std::unique_ptr<pcap_t, PcapCloser> capture(OpenCapture(path, reason));
    if (!capture)
        return {false, Wording(QV_TEXT("Capture",
                                       "キャプチャファイル(pcap/pcapng)として読み込めません。\n%1"),
                               {reason})};
    const int linkType = pcap_datalink(capture.get());
    if (linkType != DLT_EN10MB)
        return {false,
                Wording(QV_TEXT("Capture",
                                "イーサネット以外のキャプチャ(リンク種別 %1)は読み込めません。"),
                        {LinkTypeName(linkType)})};

    pcap_pkthdr* header = nullptr;
    const u_char* bytes = nullptr;
    for (int number = 1;; ++number) {
        const int read = pcap_next_ex(capture.get(), &header, &bytes);
        if (read == PCAP_ERROR_BREAK)  // the end of the file
            return {};
        if (read != 1)
            return {false,
                    Wording(QV_TEXT("Capture", "キャプチャファイルを最後まで読めません。\n%1"),
                            {pcap_geterr(capture.get())})};
        if (!each({number, bytes, header->caplen, header->len}))
            return {};
    }
}
