#include "CaptureImport.h"

#include <optional>

#include "CaptureFile.h"
#include "FrameImport.h"
#include "FrameSummary.h"
#include "Layers.h"
#include "WireFormat.h"
#include "Wording.h"

namespace {

std::string FrameSummary(const CapturedFrame& frame) {
    if (frame.linkType != kLinkTypeEthernet)
        return Wording(QV_TEXT("Capture", "イーサネット以外(リンク種別 %1)"),
                       {LinkTypeName(frame.linkType)});
    const std::optional<FrameDefinition> def = ImportFrameLayers({frame.bytes, frame.length});
    return def ? SummarizeFrame(*def) : std::string();
}

}  // namespace

CaptureFrameEntry ListedFrame(const CapturedFrame& frame) {
    return {frame.number, frame.length, FrameSummary(frame), frame.linkType};
}

CaptureReadResult ListCaptureFrames(const std::string& path,
                                    const std::function<void(const CaptureFrameEntry&)>& each) {
    return ReadCaptureFrames(path, [&](const CapturedFrame& frame) {
        each(ListedFrame(frame));
        return true;
    });
}

CaptureListing ListCaptureFrames(const std::string& path) {
    CaptureListing listing;
    const CaptureReadResult read = ListCaptureFrames(
        path, [&](const CaptureFrameEntry& entry) { listing.frames.push_back(entry); });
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
    int64_t framesRead = 0;
    size_t length = 0;
    uint32_t linkType = kLinkTypeEthernet;
    const CaptureReadResult read = ReadCaptureFrames(path, [&](const CapturedFrame& frame) {
        framesRead = frame.number;
        if (frame.number < frameNumber)
            return true;
        length = frame.length;
        linkType = frame.linkType;
        if (linkType == kLinkTypeEthernet)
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
    else if (linkType != kLinkTypeEthernet)
        result.message = Wording(
            QV_TEXT("Capture", "イーサネット以外のキャプチャ(リンク種別 %1)は読み込めません。"),
            {LinkTypeName(linkType)});
    else if (length < wire::kEthernetHeaderLength)
        result.message = Wording(QV_TEXT("Capture",
                                         "フレーム %1 は %2 バイトで、"
                                         "イーサネットヘッダ(14 バイト)より短いため"
                                         "読み込めません。"),
                                 {number, std::to_string(length)});
    else if (length > static_cast<size_t>(kLargestFrameLength))
        result.message =
            Wording(QV_TEXT("Capture",
                            "フレーム %1 は %2 バイトで、"
                            "フレームの上限 %3 バイトを超えるため読み込めません。"),
                    {number, std::to_string(length), std::to_string(kLargestFrameLength)});
    else if (!def)
        result.message = Wording(
            QV_TEXT("Capture", "フレーム %1 はフレーム定義で同じバイト列に組み立てられません。"),
            {number});
    result.ok = result.message.empty();
    if (result.ok)
        result.definition = std::move(*def);
    return result;
}
