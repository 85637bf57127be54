#pragma once

#include <string>

#include "Wording.h"

// The user's texts of interface discovery and sending.
inline std::string NoDeviceListMessage() {
    return Wording(QV_TEXT("Send", "デバイス情報を取得できませんでした。"));
}
inline std::string NoUsableDeviceMessage() {
    return Wording(QV_TEXT("Send", "送信可能なインタフェースがありません。"));
}
inline std::string OpenFailureMessage() {
    return Wording(QV_TEXT("Send", "Winpcapのオープンに失敗しました。"));
}
inline std::string NegativeIntervalMessage() {
    return Wording(QV_TEXT("Send", "送信間隔には0以上の値を指定してください。"));
}
inline std::string InterfaceLostMessage() {
    return Wording(QV_TEXT("Send", "送信中にインタフェースが使えなくなりました。"));
}
// Said once when frames cannot leave in batches, with the reason.
inline std::string FrameByFrameNotice(const std::string& reason) {
    return Wording(QV_TEXT("Send", "一括送信を使えないため1フレームずつ送信します: %1"), {reason});
}
