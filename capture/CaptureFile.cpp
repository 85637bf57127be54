#include "CaptureFile.h"

#include "CaptureReader.h"
#include "FileReading.h"
#include "Wording.h"

CaptureReadResult OpenCaptureFile(const std::string& path, int& fd) {
    if (FileResult opened = OpenRegularFile(path, FileWording::Plain(), fd); !opened.ok)
        return {false, Wording(QV_TEXT("Capture",
                                       "キャプチャファイル(pcap/pcapng)として読み込めません。\n%1"),
                               {opened.message})};
    return {};
}

CaptureReadResult ReadCaptureFrames(const std::string& path,
                                    const std::function<bool(const CapturedFrame&)>& each) {
    int fd = -1;
    if (CaptureReadResult opened = OpenCaptureFile(path, fd); !opened.ok)
        return opened;
    CaptureReader reader(fd, path);
    if (CaptureReadResult started = reader.Start(); !started.ok)
        return started;
    CapturedFrame frame;
    while (reader.Next(frame))
        if (!each(frame))
            return {};
    return reader.Result();
}
