#include "CaptureFile.h"

#include "CaptureReader.h"
#include "FileReading.h"
#include "Wording.h"

CaptureReadResult ReadCaptureFrames(const std::string& path,
                                    const std::function<bool(const CapturedFrame&)>& each) {
    int fd = -1;
    // What is no regular file is refused before a read could wait on it for ever.
    if (FileResult opened = OpenRegularFile(path, FileWording::Plain(), fd); !opened.ok)
        return {false, Wording(QV_TEXT("Capture",
                                       "キャプチャファイル(pcap/pcapng)として読み込めません。\n%1"),
                               {opened.message})};
    CaptureReader reader(fd, path);
    if (CaptureReadResult started = reader.Start(); !started.ok)
        return started;
    CapturedFrame frame;
    while (reader.Next(frame))
        if (!each(frame))
            return {};
    return reader.Result();
}
