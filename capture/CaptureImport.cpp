#include "CaptureImport.h"

#include <optional>

#include "CaptureFile.h"
#include "FrameImport.h"
#include "FrameSummary.h"
#include "WireFormat.h"
#include "Wording.h"

CaptureListing ListCaptureFrames(const std::string& path) {
    CaptureListing listing;
    const CaptureReadResult read = ReadCaptureFrames(path, [&](const CapturedFrame& frame) {
        const std::optional<FrameDefinition> def = ImportFrameLayers({frame.bytes, frame.length});
        listing.frames.push_back({frame.number, frame.length, def ? SummarizeFrame(*def) : ""});
        return true;
    });
    listing.ok = read.ok;
    listing.message = read.message;
    return listing;
}

CaptureImport ImportCaptureFrame(const std::string& path, int frameNumber) {
    CaptureImport result;
    if (frameNumber < 1)
        return {false,
                Wording(QV_TEXT("Capture", "フレーム番号には1以上の値を指定してください。")),
                {}};
    std::optional<FrameDefinition> def;
    int framesRead = 0;
    size_t length = 0;
    const CaptureReadResult read = ReadCaptureFrames(path, [&](const CapturedFrame& frame) {
        framesRead = frame.number;
        if (frame.number < frameNumber)
            return true;
        length = frame.length;
        def = ImportFrame({frame.bytes, frame.length});
        return false;
    });
    const std::string number = std::to_string(frameNumber);
    if (!read.ok)
        result.message = read.message;
    else if (framesRead < frameNumber)
        result.message = Wording(QV_TEXT("Capture",
                                         "フレーム %1 はありません。"
                                         "このキャプチャのフレームは %2 個です。"),
                                 {number, std::to_string(framesRead)});
    else if (length < wire::kEthernetHeaderLength)
        result.message = Wording(QV_TEXT("Capture",
                                         "フレーム %1 は %2 バイトで、"
                                         "イーサネットヘッダ(14 バイト)より短いため"
                                         "読み込めません。"),
                                 {number, std::to_string(length)});
    else if (!def)
        result.message = Wording(
            QV_TEXT("Capture", "フレーム %1 はフレーム定義で同じバイト列に組み立てられません。"),
            {number});
    result.ok = result.message.empty();
    if (result.ok)
        result.definition = std::move(*def);
    return result;
}
